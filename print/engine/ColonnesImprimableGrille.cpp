#include "print/engine/ColonnesImprimableGrille.h"

namespace print {

Integer TColonnesImprimableGrille::PositionColonne(Integer i) const {
  const Integer n = FNbColonnesGrille;
  if (i <= 0) return 0;
  if (i <= n + 1) return FLargeurColonneGauche + (i - 1) * FLargeurColonneGrille;
  if (i == n + 2) return FLargeurColonneGauche + n * FLargeurColonneGrille;
  return FLargeurColonneGauche + n * FLargeurColonneGrille + FLargeurColonneDroite;
}

Integer TColonnesImprimableGrille::LargeurDeColonne(Integer i) const {
  if (i <= 0) return FLargeurColonneGauche;
  if (i <= FNbColonnesGrille) return FLargeurColonneGrille;
  return FLargeurColonneDroite;
}

void TColonnesImprimableGrille::LargeurVisible(Integer ALargeur) {
  TColonnesImprimable::LargeurVisible(ALargeur);
  FLargeurTotale = ALargeur;
  if (FNbColonnesGrille <= 0) FNbColonnesGrille = 1;
  FLargeurColonneGrille = (FLargeurTotale - FLargeurColonneGauche - FLargeurColonneDroite) / FNbColonnesGrille;
}

void TColonnesImprimableGrille::SetNbColonnesGrille(Integer ANbColTotal, Integer ANbColVisible) {
  // A total of 0 would divide by zero.
  const Integer total = ANbColTotal > 0 ? ANbColTotal : 1;
  FNbColonnesGrille = ANbColVisible != 0 ? ANbColVisible : total;
  FLargeurColonneGrille = (FLargeurTotale - FLargeurColonneGauche - FLargeurColonneDroite) / total;
}

}  // namespace print

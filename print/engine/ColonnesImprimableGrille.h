#pragma once
// A column layout of a left column, n grid columns of equal width and a
// right column, in pixels from the block's left.
#include "print/engine/BlocImpression.h"

namespace print {

class TColonnesImprimableGrille : public TColonnesImprimable {
 public:
  Integer NombreDeColonnes() const override { return FNbColonnesGrille; }
  // 0 up to column 0; then the grid's columns (column n + 1 begins the
  // right column), the right column's end at n + 2 and beyond it the total.
  Integer PositionColonne(Integer AIndice) const override;
  Integer LargeurDeColonne(Integer AIndice) const override;
  void LargeurVisible(Integer ALargeur) override;
  // n := the visible count when not 0, else the total; the grid width is
  // shared by the total count. A total of 0 is taken as 1.
  void SetNbColonnesGrille(Integer ANbColTotal, Integer ANbColVisible);

  Integer LargeurColonneGauche() const { return FLargeurColonneGauche; }
  Integer LargeurColonneDroite() const { return FLargeurColonneDroite; }
  void SetLargeurColonneGauche(Integer ALargeur) { FLargeurColonneGauche = ALargeur; }
  void SetLargeurColonneDroite(Integer ALargeur) { FLargeurColonneDroite = ALargeur; }
  Integer LargeurColonneGrille() const { return FLargeurColonneGrille; }

 private:
  Integer FLargeurColonneGauche = 0, FLargeurColonneDroite = 0, FLargeurColonneGrille = 0;
  Integer FNbColonnesGrille = 0, FLargeurTotale = 0;
};

}  // namespace print

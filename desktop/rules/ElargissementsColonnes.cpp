#include "desktop/rules/ElargissementsColonnes.h"

#include <limits>

#include "desktop/rules/ColonnesListe.h"

namespace desktop::rules {

void TTableElargissementsColonnes::DefinirElargissement(const core::String& ANomColonne, core::Integer ACoefficient,
                                                        core::Integer AMaximum) {
  if (ACoefficient == 0) return;
  TRegle r{ANomColonne, ACoefficient, AMaximum,
           AMaximum == 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(AMaximum) / ACoefficient};
  if (AMaximum == 0) {
    FRegles.push_back(std::move(r));
    return;
  }
  auto i = FRegles.begin();
  while (i != FRegles.end() && i->Priorite < r.Priorite) ++i;
  FRegles.insert(i, std::move(r));
}

core::Integer TTableElargissementsColonnes::Elargir(TColonnesListe& AColonnes, core::Integer AEspaceDisponible) const {
  if (FRegles.empty()) return 0;
  core::Integer somme = 0;
  for (const auto& r : FRegles)
    if (AColonnes.ColonneAfficheeParNom(r.Nom)) somme += r.Coeff;
  if (somme == 0) return 0;
  core::Integer reste = AEspaceDisponible;
  for (const auto& r : FRegles) {
    if (!AColonnes.ColonneAfficheeParNom(r.Nom) || somme == 0) continue;
    core::Integer part = static_cast<core::Integer>(static_cast<int64_t>(reste) * r.Coeff / somme);
    if (r.Maximum != 0 && part > r.Maximum) part = r.Maximum;
    AColonnes.DefinirLargeurColonneParNom(r.Nom, AColonnes.LargeurColonneParNom(r.Nom) + part);
    reste -= part;
    somme -= r.Coeff;
  }
  return AEspaceDisponible - reste;
}

}  // namespace desktop::rules

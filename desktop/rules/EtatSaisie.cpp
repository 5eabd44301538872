#include "desktop/rules/EtatSaisie.h"

namespace desktop::rules {

TEtatSaisie EtatSaisie = 0;
IChampSaisieCourant* ChampsSaisieSimpleCourant = nullptr;
IChampSaisieCourant* ChampsSaisieNumeriqueCourant = nullptr;

bool SaisieEnCours() {
  return (ChampsSaisieSimpleCourant && ChampsSaisieSimpleCourant->EstVisible()) ||
         (ChampsSaisieNumeriqueCourant && ChampsSaisieNumeriqueCourant->EstVisible());
}

std::function<bool()> FonctionSaisieEnCours = SaisieEnCours;

bool UneSaisieEstEnCours() { return FonctionSaisieEnCours ? FonctionSaisieEnCours() : SaisieEnCours(); }

bool TerminerSaisieEnCellule(bool AAbandon) {
  if (!UneSaisieEstEnCours()) return false;
  EtatSaisie = static_cast<TEtatSaisie>(EtatSaisie | esValidee | (AAbandon ? esAbandonnee : esSortie));
  return true;
}

}  // namespace desktop::rules

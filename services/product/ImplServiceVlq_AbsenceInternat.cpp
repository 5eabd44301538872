#include "services/product/ImplServiceVlq_AbsenceInternat.h"

#include "model/assessment/TableVlq_JourFerie.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "services/product/LignesContrats.h"
#include "services/product/SuivisAbsences.h"

namespace services::product {

namespace sl = model::schoollife;
using core::TDateTime;

namespace {

sl::TXiAbsenceInternat& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiAbsenceInternat(); }

// A weekday the grid opens that is no public holiday.
bool EstOuvre(const model::queries::TBaseXiVlq& ABase, TDateTime ADate) {
  const auto* grille = ABase.ParametresGrille();
  const auto* feries = ABase.XiJourFerie();
  return grille && grille->EstUnJourOuvre(ADate) && !(feries && feries->CEstUnFerie(ADate));
}

}  // namespace

TServiceAbsenceInternat::TResultat TServiceAbsenceInternat::Creer(Cardinal ANumeroEleve, TDateTime ADateDebutAbsence,
                                                                  TDateTime ADateFinAbsence, Cardinal ANumeroMotif,
                                                                  Cardinal& ANumeroCree) {
  ANumeroCree = shared::EnTransaction(*this, [&] {
    const Cardinal n = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeAbsenceInternat& a) {
      a.NumeroEleve = ANumeroEleve;
      a.DateDebut = ADateDebutAbsence;
      a.DateFin = ADateFinAbsence;
      a.NumeroMotif = ANumeroMotif;
    });
    CreerSuiviAbsence(BaseVlq(FBaseXiVlq), *FListeProxies, sl::TypeGenreSuivi::SuiviAbsenceInternat, n);
    return n;
  });
  return {};
}

#define QUORVEL_SETTER(NOM, TYPE, CHAMP)                                                               \
  TServiceAbsenceInternat::TResultat TServiceAbsenceInternat::NOM(Cardinal ANumeroAbsenceInternat, TYPE AValeur) { \
    shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceInternat,                                 \
                            [&](sl::TypeAbsenceInternat& a) { a.CHAMP = AValeur; });                   \
    return {};                                                                                         \
  }
QUORVEL_SETTER(ModifierDateDebut, TDateTime, DateDebut)
QUORVEL_SETTER(ModifierDateFin, TDateTime, DateFin)
QUORVEL_SETTER(ModifierMotif, Cardinal, NumeroMotif)
QUORVEL_SETTER(ModifierReglement, bool, Reglee)
QUORVEL_SETTER(ModifierDateEcheance, TDateTime, DateEcheance)
QUORVEL_SETTER(ModifierLettreType, Cardinal, NumeroLettreType)
QUORVEL_SETTER(ModifierSMSType, Cardinal, NumeroSMSType)
QUORVEL_SETTER(ModifierSelection, bool, Selectionnee)
QUORVEL_SETTER(ModifierSMSSelection, bool, SMSSelectionne)
#undef QUORVEL_SETTER

// The array forms run their single setter on each number.
#define QUORVEL_TABLEAU(NOM, TYPE, UNITAIRE)                                                              \
  TServiceAbsenceInternat::TResultat TServiceAbsenceInternat::NOM(const TNumeros& ATableauAbsenceInternat, \
                                                                  TYPE AValeur, TOption AOption) {         \
    return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsenceInternat, AOption,                   \
                                   [&](Cardinal n) { return UNITAIRE(n, AValeur); });                     \
  }
QUORVEL_TABLEAU(ModifierMotifTableau, Cardinal, ModifierMotif)
QUORVEL_TABLEAU(ModifierReglementTableau, bool, ModifierReglement)
QUORVEL_TABLEAU(ModifierSelectionTableau, bool, ModifierSelection)
QUORVEL_TABLEAU(ModifierSMSSelectionTableau, bool, ModifierSMSSelection)
QUORVEL_TABLEAU(ModifierDateEcheanceTableau, TDateTime, ModifierDateEcheance)
QUORVEL_TABLEAU(ModifierLettreTypeTableau, Cardinal, ModifierLettreType)
QUORVEL_TABLEAU(ModifierSMSTypeTableau, Cardinal, ModifierSMSType)
#undef QUORVEL_TABLEAU

TServiceAbsenceInternat::TResultat TServiceAbsenceInternat::Supprimer(Cardinal ANumeroAbsenceInternat) {
  sl::TXiAbsenceInternat& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroAbsenceInternat, false);
  shared::SupprimerArticle(*this, t, ANumeroAbsenceInternat, [&] {
    SupprimerSuivisAbsence(BaseVlq(FBaseXiVlq), *FListeProxies, sl::TypeGenreSuivi::SuiviAbsenceInternat,
                           ANumeroAbsenceInternat);
  });
  return {};
}

TServiceAbsenceInternat::TResultat TServiceAbsenceInternat::SupprimerTableau(const TNumeros& ATableauAbsenceInternat,
                                                                             TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauAbsenceInternat, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

TServiceAbsenceInternat::TResultat TServiceAbsenceInternat::ConvertirAbsencesInternatSuivantJoursOuvresEtFeries() {
  const model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  sl::TXiAbsenceInternat& t = Table(FBaseXiVlq);
  for (const Cardinal n : t.NumerosArticles()) {
    sl::TypeAbsenceInternat a;
    if (!t.TryGet(n, a)) continue;
    if (a.DateDebut == a.DateFin) {
      if (!EstOuvre(b, a.DateDebut)) core::LeverSiErreur(Supprimer(n));
      continue;
    }
    TDateTime debut = a.DateDebut;
    while (!EstOuvre(b, debut) && debut <= a.DateFin) debut += 1;
    // Every night on a closed day: nothing is left of the absence.
    if (debut > a.DateFin) {
      core::LeverSiErreur(Supprimer(n));
      continue;
    }
    core::LeverSiErreur(ModifierDateDebut(n, debut));
    if (debut == a.DateFin) continue;
    TDateTime fin = a.DateFin;
    while (!EstOuvre(b, fin) && fin >= a.DateDebut) fin -= 1;
    core::LeverSiErreur(ModifierDateFin(n, fin));
  }
  return {};
}

}  // namespace services::product

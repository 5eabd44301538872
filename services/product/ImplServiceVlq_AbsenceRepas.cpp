#include "services/product/ImplServiceVlq_AbsenceRepas.h"

#include "business/people/ServiceQdr_ControleDemiPension.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"
#include "services/product/SuivisAbsences.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using model::params::TypeGenreRepasEleve;
using model::shared::TypeEtatAbsenceRepas;
using model::shared::TypeSetEtatAbsenceRepas;

namespace {

sl::TXiAbsenceRepas& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiAbsenceRepas(); }

TypeGenreRepasEleve Repas(mc::TypeGenreRepasEleve AGenre) { return shared::Enumere<TypeGenreRepasEleve>(AGenre); }

// The meal's states through the table's own check of the meal index.
void EcrireEtats(sl::TXiAbsenceRepas& ATable, Cardinal ANumero, TypeGenreRepasEleve AGenre,
                 const TypeSetEtatAbsenceRepas& AEtats) {
  shared::ModifierArticle(ATable, ANumero, [&](sl::TypeAbsenceRepas& r) { r.GenreAbsenceRepas[AGenre] = AEtats; });
}

bool Contient(const sl::TypeAbsenceRepas& ALigne, TypeEtatAbsenceRepas AEtat) {
  return ALigne.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi].Contient(AEtat) ||
         ALigne.GenreAbsenceRepas[TypeGenreRepasEleve::RepasSoir].Contient(AEtat);
}

}  // namespace

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::Creer(Cardinal ANumeroEleve, core::TDateTime ADateRepas,
                                                            TGenre AGenreRepas, const TEtats& AEtatRepas,
                                                            Cardinal& ANumeroCree) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  const TypeGenreRepasEleve repas = Repas(AGenreRepas);
  ANumeroCree = shared::EnTransaction(*this, [&] {
    const Cardinal n = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeAbsenceRepas& r) {
      r.NumeroEleve = ANumeroEleve;
      r.DateRepas = ADateRepas;
      if (repas == TypeGenreRepasEleve::RepasMidi || repas == TypeGenreRepasEleve::RepasSoir)
        r.GenreAbsenceRepas[repas] = AEtatRepas;
    });
    if (n != 0) {
      const sl::TypeAbsenceRepas& r = *Table(FBaseXiVlq).Lire(n);
      if (Contient(r, TypeEtatAbsenceRepas::EAR_Effective) && Contient(r, TypeEtatAbsenceRepas::EAR_Validee))
        CreerSuiviAbsence(b, *FListeProxies, sl::TypeGenreSuivi::SuiviAbsenceRepas, n);
      TBaseCouranteDuService courante(FBaseXiVlq);
      business::people::AjusterControleDemiPension(repas, {}, AEtatRepas, ADateRepas);
    }
    return n;
  });
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::CreerPourTableauEleves(const TNumeros& ATableauEleves,
                                                                             core::TDateTime ADateRepas,
                                                                             TGenre AGenreRepas,
                                                                             const TEtats& AEtatRepas,
                                                                             TOption AOption) {
  return shared::OperationTableau(shared::TypeResultatTableau::Creation, &Table(FBaseXiVlq), ATableauEleves, AOption,
                                  [&](Cardinal eleve) {
                                    Cardinal cree = 0;
                                    return Creer(eleve, ADateRepas, AGenreRepas, AEtatRepas, cree);
                                  });
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierGenreRepas(Cardinal ANumeroAbsenceRepas,
                                                                         TGenre AGenreRepas,
                                                                         mc::TypeEtatAbsenceRepas AEtatRepas) {
  EcrireEtats(Table(FBaseXiVlq), ANumeroAbsenceRepas, Repas(AGenreRepas),
              TypeSetEtatAbsenceRepas{shared::Enumere<TypeEtatAbsenceRepas>(AEtatRepas)});
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierGenresRepas(Cardinal ANumeroAbsenceRepas,
                                                                          TGenre AGenreRepas,
                                                                          const TEtats& ASetEtatRepas) {
  EcrireEtats(Table(FBaseXiVlq), ANumeroAbsenceRepas, Repas(AGenreRepas), ASetEtatRepas);
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierGenresRepasTableau(const TNumeros& ATableauAbsenceRepas,
                                                                                 TGenre AGenreRepas,
                                                                                 const TEtats& ASetEtatRepas,
                                                                                 TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsenceRepas, AOption,
                                 [&](Cardinal n) { return ModifierGenresRepas(n, AGenreRepas, ASetEtatRepas); });
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::SupprimerTableau(const TNumeros& ATableauAbsenceRepas,
                                                                       TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauAbsenceRepas, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierReglement(Cardinal ANumeroAbsenceRepas, bool ARegle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceRepas, [&](sl::TypeAbsenceRepas& r) { r.Reglee = ARegle; });
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierReglementTableau(const TNumeros& ATableauAbsenceRepas,
                                                                               bool AReglee, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsenceRepas, AOption,
                                 [&](Cardinal n) { return ModifierReglement(n, AReglee); });
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::Modifier(Cardinal ANumeroAbsenceRepas,
                                                               const mc::TypeAbsenceRepas& AAbsenceRepas) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroAbsenceRepas, LigneDe<sl::TypeAbsenceRepas>(AAbsenceRepas));
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierLettreType(Cardinal ANumeroAbsenceRepas,
                                                                         Cardinal ANumeroLettreType) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceRepas,
                          [&](sl::TypeAbsenceRepas& r) { r.NumeroLettreType = ANumeroLettreType; });
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierLettreTypeTableau(const TNumeros& ATableauAbsenceRepas,
                                                                                Cardinal ANumeroLettreType,
                                                                                TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsenceRepas, AOption,
                                 [&](Cardinal n) { return ModifierLettreType(n, ANumeroLettreType); });
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierSMSType(Cardinal ANumeroAbsenceRepas,
                                                                      Cardinal ANumeroSMSType) {
  BaseVlq(FBaseXiVlq).XiSMSType()->VerifierReference(ANumeroSMSType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceRepas,
                          [&](sl::TypeAbsenceRepas& r) { r.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierSMSTypeTableau(const TNumeros& ATableauAbsenceRepas,
                                                                             Cardinal ANumeroSMSType,
                                                                             TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsenceRepas, AOption,
                                 [&](Cardinal n) { return ModifierSMSType(n, ANumeroSMSType); });
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierSelectionSMS(Cardinal ANumeroAbsenceRepas,
                                                                           bool AEstSelectionnee) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceRepas,
                          [&](sl::TypeAbsenceRepas& r) { r.SMSSelectionne = AEstSelectionnee; });
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierSelectionSMSTableau(
    const TNumeros& ATableauAbsenceRepas, bool ASelection, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsenceRepas, AOption,
                                 [&](Cardinal n) { return ModifierSelectionSMS(n, ASelection); });
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierDateEcheance(Cardinal ANumeroAbsenceRepas,
                                                                           core::TDateTime ADateEcheance) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceRepas,
                          [&](sl::TypeAbsenceRepas& r) { r.DateEcheance = ADateEcheance; });
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierDateEcheanceTableau(
    const TNumeros& ATableauAbsenceRepas, core::TDateTime ADateEcheance, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsenceRepas, AOption,
                                 [&](Cardinal n) { return ModifierDateEcheance(n, ADateEcheance); });
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierSelection(Cardinal ANumeroAbsenceRepas,
                                                                        bool AEstSelectionnee) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceRepas,
                          [&](sl::TypeAbsenceRepas& r) { r.Selectionnee = AEstSelectionnee; });
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierSelectionTableau(const TNumeros& ATableauAbsenceRepas,
                                                                               bool ASelection, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsenceRepas, AOption,
                                 [&](Cardinal n) { return ModifierSelection(n, ASelection); });
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::ModifierPourPublipostage(Cardinal ANumeroAbsenceRepas,
                                                                               Cardinal ANumeroLettreType,
                                                                               core::TDateTime ADateEcheance,
                                                                               bool ASelectionnee) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceRepas, [&](sl::TypeAbsenceRepas& r) {
    r.NumeroLettreType = ANumeroLettreType;
    r.DateEcheance = ADateEcheance;
    r.Selectionnee = ASelectionnee;
  });
  return {};
}

TServiceAbsenceRepas::TResultat TServiceAbsenceRepas::Supprimer(Cardinal ANumeroAbsenceRepas) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  sl::TXiAbsenceRepas& t = Table(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    const sl::TypeAbsenceRepas r = t.Get(ANumeroAbsenceRepas);
    SupprimerSuivisAbsence(b, *FListeProxies, sl::TypeGenreSuivi::SuiviAbsenceRepas, ANumeroAbsenceRepas);
    {
      TBaseCouranteDuService courante(FBaseXiVlq);
      for (const TypeGenreRepasEleve repas : {TypeGenreRepasEleve::RepasMidi, TypeGenreRepasEleve::RepasSoir})
        business::people::AjusterControleDemiPension(repas, r.GenreAbsenceRepas[repas], {}, r.DateRepas);
    }
    t.DetruireCS(ANumeroAbsenceRepas);
  });
  return {};
}

}  // namespace services::product

#include "services/product/ImplServiceVlq_Retard.h"

#include "business/assessment/VlqJoursOuvres.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"
#include "services/product/SuivisAbsences.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using shared::Cascade;
using shared::kSupprimerTableau;


namespace {

sl::TXiRetard& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiRetard(); }

// The record number of a template kept as an ident; 0 for none or for a
// template deleted since.
Cardinal NumeroDIdent(objectdb::TXiClientServeur_& ATable, Cardinal AIdent) {
  return AIdent == 0 ? 0 : ATable.IdentEnNumero(AIdent);
}

struct TModeles {
  Cardinal Lettre = 0;
  Cardinal SMS = 0;
};

// The templates of the reason AMotif (which exists), or the unknown reason's.
TModeles ModelesDuMotif(model::queries::TBaseXiVlq& ABase, Cardinal AMotif) {
  if (AMotif != 0) {
    const sl::TypeMotifRetard* m = ABase.XiMotifRetard()->Lire(AMotif);
    return {m->NumeroLettreType, m->NumeroSMSType};
  }
  const model::params::TypeInfosMotifInconnu& inconnu = ABase.ParametresAbsence()->InfosMotifInconnu();
  return {NumeroDIdent(*ABase.XiLettreType(), inconnu.IdentLettreTypeRetard),
          NumeroDIdent(*ABase.XiSMSType(), inconnu.IdentSMSTypeRetard)};
}

// Day 1 of the date scale marks a letter to send; 0 none.
core::TDateTime EcheanceDeLettre(Cardinal ALettre) { return ALettre != 0 ? 1.0 : 0.0; }

}  // namespace

TServiceRetard::TResultat TServiceRetard::CreerSurModele(const mc::TypeRetard& ARetard, Cardinal& ANumeroCree) {
  ANumeroCree = shared::EnTransaction(*this, [&] {
    const Cardinal n = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeRetard>(ARetard));
    CreerSuiviAbsence(BaseVlq(FBaseXiVlq), *FListeProxies, sl::TypeGenreSuivi::SuiviRetard, n);
    return n;
  });
  return {};
}

TServiceRetard::TResultat TServiceRetard::Creer(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif,
                                                Cardinal ADuree, const core::String& ARNE, Cardinal ANumeroProfesseur,
                                                Cardinal& ANumeroCree) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  ANumeroCree = shared::EnTransaction(*this, [&] {
    b.XiEleve()->VerifierReference(ANumeroEleve, false);
    b.XiProfesseur()->VerifierReference(ANumeroProfesseur, true);
    b.XiMotifRetard()->VerifierReference(ANumeroMotif, true);
    const TModeles modeles = ModelesDuMotif(b, ANumeroMotif);
    bool sansSMS;
    {
      TBaseCouranteDuService courante(FBaseXiVlq);
      sansSMS = business::people::TPublipostageRelationEleveResponsable::LEleveNumeroNaPasDeResponsableAvecSMS(
          ANumeroEleve);
    }
    const Cardinal n = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeRetard& r) {
      r.NumeroEleve = ANumeroEleve;
      r.Place = APlace;
      r.NumeroMotif = ANumeroMotif;
      r.NumeroLettreType = modeles.Lettre;
      r.DateEcheance = EcheanceDeLettre(modeles.Lettre);
      if (!sansSMS) r.NumeroSMSType = modeles.SMS;
      r.Duree = ADuree;
      r.NumeroRNE = ARNE;
      r.NumeroProfesseur = ANumeroProfesseur;
    });
    CreerSuiviAbsence(BaseVlq(FBaseXiVlq), *FListeProxies, sl::TypeGenreSuivi::SuiviRetard, n);
    return n;
  });
  return {};
}

TServiceRetard::TResultat TServiceRetard::Modifier(Cardinal ANumeroRetard, const mc::TypeRetard& ARetard) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroRetard, LigneDe<sl::TypeRetard>(ARetard));
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierPlace(Cardinal ANumeroRetard, Cardinal APlace) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard, [&](sl::TypeRetard& r) { r.Place = APlace; });
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierDuree(Cardinal ANumeroRetard, Cardinal ADuree) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard, [&](sl::TypeRetard& r) { r.Duree = ADuree; });
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierReglement(Cardinal ANumeroRetard, bool ARegle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard, [&](sl::TypeRetard& r) { r.Regle = ARegle; });
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierReglementTableau(const TNumeros& ATableauRetards, bool ARegle,
                                                                   TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauRetards, AOption,
                                 [&](Cardinal n) { return ModifierReglement(n, ARegle); });
}

TServiceRetard::TResultat TServiceRetard::ModifierMotifTableau(const TNumeros& ATableauRetards, Cardinal ANumeroMotif,
                                                               TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauRetards, AOption,
                                 [&](Cardinal n) { return ModifierMotifRetard(n, ANumeroMotif); });
}

TServiceRetard::TResultat TServiceRetard::ModifierMotifRetard(Cardinal ANumeroRetard, Cardinal ANumeroMotif) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  b.XiMotifRetard()->VerifierReference(ANumeroMotif, true);
  const Cardinal lettre = ModelesDuMotif(b, ANumeroMotif).Lettre;
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard, [&](sl::TypeRetard& r) {
    r.NumeroMotif = ANumeroMotif;
    r.NumeroLettreType = lettre;
    r.DateEcheance = EcheanceDeLettre(lettre);
  });
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierLettreType(Cardinal ANumeroRetard, Cardinal ANumeroLettreType) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard,
                          [&](sl::TypeRetard& r) { r.NumeroLettreType = ANumeroLettreType; });
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierLettreTypeTableau(const TNumeros& ATableauRetards,
                                                                    Cardinal ANumeroLettreType, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauRetards, AOption,
                                 [&](Cardinal n) { return ModifierLettreType(n, ANumeroLettreType); });
}

TServiceRetard::TResultat TServiceRetard::ModifierLettreTypeEntreprise(Cardinal ANumeroRetard,
                                                                       Cardinal ANumeroLettreTypeEntreprise) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreTypeEntreprise, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard,
                          [&](sl::TypeRetard& r) { r.NumeroLettreTypeEntreprise = ANumeroLettreTypeEntreprise; });
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierLettreTypeEntrepriseTableau(const TNumeros& ATableauRetards,
                                                                              Cardinal ANumeroLettreTypeEntreprise,
                                                                              TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauRetards, AOption, [&](Cardinal n) {
    return ModifierLettreTypeEntreprise(n, ANumeroLettreTypeEntreprise);
  });
}

TServiceRetard::TResultat TServiceRetard::ModifierSMSType(Cardinal ANumeroRetard, Cardinal ANumeroSMSType) {
  BaseVlq(FBaseXiVlq).XiSMSType()->VerifierReference(ANumeroSMSType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard,
                          [&](sl::TypeRetard& r) { r.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierSMSTypeTableau(const TNumeros& ATableauRetards,
                                                                 Cardinal ANumeroSMSType, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauRetards, AOption,
                                 [&](Cardinal n) { return ModifierSMSType(n, ANumeroSMSType); });
}

TServiceRetard::TResultat TServiceRetard::ModifierSelectionSMS(Cardinal ANumeroRetard, bool ASMSSelectionne) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard,
                          [&](sl::TypeRetard& r) { r.SMSSelectionne = ASMSSelectionne; });
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierSelectionSMSTableau(const TNumeros& ATableauRetards,
                                                                      bool ASMSSelectionne, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauRetards, AOption,
                                 [&](Cardinal n) { return ModifierSelectionSMS(n, ASMSSelectionne); });
}

TServiceRetard::TResultat TServiceRetard::ModifierDateEcheance(Cardinal ANumeroRetard, core::TDateTime ADateEcheance) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard,
                          [&](sl::TypeRetard& r) { r.DateEcheance = ADateEcheance; });
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierDateEcheanceTableau(const TNumeros& ATableauRetards,
                                                                      core::TDateTime ADateEcheance, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauRetards, AOption,
                                 [&](Cardinal n) { return ModifierDateEcheance(n, ADateEcheance); });
}

TServiceRetard::TResultat TServiceRetard::ModifierSelection(Cardinal ANumeroRetard, bool ASelectionne) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard, [&](sl::TypeRetard& r) { r.Selectionne = ASelectionne; });
  return {};
}

TServiceRetard::TResultat TServiceRetard::ModifierSelectionTableau(const TNumeros& ATableauRetards, bool ASelectionne,
                                                                   TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauRetards, AOption,
                                 [&](Cardinal n) { return ModifierSelection(n, ASelectionne); });
}

TServiceRetard::TResultat TServiceRetard::ModifierPourPublipostage(Cardinal ANumeroRetard, Cardinal ANumeroLettreType,
                                                                   core::TDateTime ADateEcheance, bool ASelectionne) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroRetard, [&](sl::TypeRetard& r) {
    r.NumeroLettreType = ANumeroLettreType;
    r.DateEcheance = ADateEcheance;
    r.Selectionne = ASelectionne;
  });
  return {};
}

TServiceRetard::TResultat TServiceRetard::Supprimer(Cardinal ANumeroRetard) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  sl::TXiRetard& t = *b.XiRetard();
  t.VerifierReference(ANumeroRetard, false);
  shared::SupprimerArticle(*this, t, ANumeroRetard, [&] {
    Cascade<mc::IServiceElementDossier>(
        *FListeProxies,
        b.XiElementDossier()->NumerosArticlesDElementNumeroEtGenre(ANumeroRetard, sl::TypeGenreElementDossier::GE_Retard),
        kSupprimerTableau);
    SupprimerSuivisAbsence(b, *FListeProxies, sl::TypeGenreSuivi::SuiviRetard, ANumeroRetard);
  });
  return {};
}

TServiceRetard::TResultat TServiceRetard::SupprimerTableau(const TNumeros& ATableauRetards, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauRetards, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

TServiceRetard::TResultat TServiceRetard::ConvertirSuivantJoursOuvresEtFeries() {
  sl::TXiRetard& t = Table(FBaseXiVlq);
  TBaseCouranteDuService courante(FBaseXiVlq);
  for (const Cardinal n : t.NumerosArticles()) {
    sl::TypeRetard r;
    if (!t.TryGet(n, r)) continue;
    if (!business::assessment::PlaceAnnuelleEstOuvree(r.Place)) core::LeverSiErreur(Supprimer(n));
  }
  return {};
}

}  // namespace services::product

#include "services/product/ImplServiceVlq_AbsenceEleve.h"

#include "business/people/ServiceVlq_AbsenceRepas.h"
#include "business/people/VlqAbsenceEleve.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"
#include "services/product/SuivisAbsences.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
namespace bp = business::people;
using shared::Cascade;
using shared::kSupprimerTableau;

namespace {

using sl::kPlaceFinAbsenceOuverte;
using sl::TypeAbsenceEleve;

// The report-card half-days a creation is asked to count.
constexpr Cardinal kDemiJourneesACompter = 0xFFFFFFFFu;

sl::TXiAbsenceEleve& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiAbsenceEleve(); }

// Day 1 of the date scale marks a letter to send; 0 none.
core::TDateTime EcheanceDeLettre(Cardinal ALettre) { return ALettre != 0 ? 1.0 : 0.0; }

// The record number of a template the settings keep as an ident; 0 for none
// or for a template deleted since.
Cardinal NumeroDIdent(objectdb::TXiClientServeur_& ATable, Cardinal AIdent) {
  return AIdent == 0 ? 0 : ATable.IdentEnNumero(AIdent);
}

// Every guardian of the student refuses SMS, or has no mobile.
bool SansSMS(objectdb::TBaseXi* ABase, Cardinal ANumeroEleve) {
  TBaseCouranteDuService courante(ABase);
  return bp::TPublipostageRelationEleveResponsable::LEleveNumeroNaPasDeResponsableAvecSMS(ANumeroEleve);
}

// The whole half-days of the absence as given, x 100.
Cardinal DemiJourneesBrutesCentiemes(model::queries::TBaseXiVlq& ABase, const TypeAbsenceEleve& AAbsence) {
  const auto& grille = *ABase.ParametresGrille();
  return bp::NombreDemiJourneesBrutesAbsence(AAbsence, 0, kPlaceFinAbsenceOuverte, grille.JoursLibres(),
                                             grille.JoursOuvres()) *
         100;
}

}  // namespace

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::Creer(const mc::TypeAbsenceEleve& AAbsenceEleve,
                                                            bool AffecterStatutMotif, Cardinal& ANumeroCree) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  sl::TXiAbsenceEleve& t = Table(FBaseXiVlq);
  ANumeroCree = shared::EnTransaction(*this, [&] {
    const TypeAbsenceEleve& donnee = LigneDe<TypeAbsenceEleve>(AAbsenceEleve);
    t.ExceptionSurReferencesInvalides(donnee);
    TypeAbsenceEleve a = donnee;
    if (a.NumeroMotif != 0) {
      const sl::TypeMotifAbsenceEleve motif = b.XiMotifAbsenceEleve()->Get(a.NumeroMotif);
      if (AffecterStatutMotif) {
        a.CauseSante = motif.Sante;
        a.MotifRecevable = motif.Recevable;
        a.HorsEtablissement = motif.HorsEtablissement;
        a.NumeroLettreType = motif.NumeroLettreType;
        if (!SansSMS(FBaseXiVlq, a.NumeroEleve)) a.NumeroSMSType = motif.NumeroSMSType;
        a.DateEcheance = EcheanceDeLettre(a.NumeroLettreType);
        if (b.ParametresAbsence()->ReglementAbsenceAuto()) a.Reglee = a.MotifRecevable;
      }
    } else {
      const model::params::TypeInfosMotifInconnu& inconnu = b.ParametresAbsence()->InfosMotifInconnu();
      a.NumeroLettreType = NumeroDIdent(*b.XiLettreType(), inconnu.IdentLettreTypeAbsence);
      a.DateEcheance = EcheanceDeLettre(a.NumeroLettreType);
      if (!SansSMS(FBaseXiVlq, a.NumeroEleve)) a.NumeroSMSType = NumeroDIdent(*b.XiSMSType(), inconnu.IdentSMSTypeAbsence);
    }
    const Cardinal n = t.CreerCS(a);
    if (donnee.DemiJourneesBulletin == kDemiJourneesACompter) {
      Cardinal duree;
      {
        TBaseCouranteDuService courante(FBaseXiVlq);
        duree = bp::DureeAbsenceEleveNumero(n);
      }
      core::LeverSiErreur(ModifierDJBulletin(n, duree));
    }
    CreerSuiviAbsence(BaseVlq(FBaseXiVlq), *FListeProxies, sl::TypeGenreSuivi::SuiviAbsence, n);
    TBaseCouranteDuService courante(FBaseXiVlq);
    bp::MarquerRepasDeLAbsenceNumero(n, true);
    return n;
  });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::Modifier(Cardinal ANumeroAbsenceEleve,
                                                               const mc::TypeAbsenceEleve& AAbsenceEleve) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroAbsenceEleve, LigneDe<TypeAbsenceEleve>(AAbsenceEleve));
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierPlaceFin(Cardinal ANumeroAbsenceEleve,
                                                                       Cardinal APlaceFin) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) {
    a.PlaceFin = APlaceFin;
    TBaseCouranteDuService courante(FBaseXiVlq);
    a.DemiJourneesBulletin =
        APlaceFin == kPlaceFinAbsenceOuverte ? DemiJourneesBrutesCentiemes(b, a) : bp::DureeAbsenceEleve(a);
  });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierPlaceDebut(Cardinal ANumeroAbsenceEleve,
                                                                         Cardinal APlaceDebut) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.PlaceDebut = APlaceDebut; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierMotifAbsence(Cardinal ANumeroAbsenceEleve,
                                                                           Cardinal ANumeroMotif,
                                                                           bool AvecRegroupement) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  b.XiMotifAbsenceEleve()->VerifierReference(ANumeroMotif, true);
  Cardinal eleve = 0;
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) {
    eleve = a.NumeroEleve;
    a.NumeroMotif = ANumeroMotif;
    if (ANumeroMotif == 0) {
      a.DateEcheance = 0;
      return;
    }
    const sl::TypeMotifAbsenceEleve motif = b.XiMotifAbsenceEleve()->Get(ANumeroMotif);
    a.CauseSante = motif.Sante;
    a.MotifRecevable = motif.Recevable;
    a.HorsEtablissement = motif.HorsEtablissement;
    a.NumeroLettreType = motif.NumeroLettreType;
    a.DateEcheance = EcheanceDeLettre(motif.NumeroLettreType);
    if (motif.Dispense) a.DemiJourneesBulletin = 0;
    a.NumeroSMSType = motif.NumeroSMSType;
    if (b.ParametresAbsence()->ReglementAbsenceAuto()) a.Reglee = motif.Recevable;
  });
  if (AvecRegroupement) {
    TBaseCouranteDuService courante(FBaseXiVlq);
    bp::RegrouperAbsencesEleve(eleve);
  }
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierMotifTableau(const TNumeros& ATableauAbsences,
                                                                           Cardinal ANumeroMotif, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsences, AOption,
                                 [&](Cardinal n) { return ModifierMotifAbsence(n, ANumeroMotif, true); });
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierDJBulletin(Cardinal ANumeroAbsenceEleve,
                                                                         Cardinal ADJBulletin) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.DemiJourneesBulletin = ADJBulletin; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::AffecterDJBulletinAbsenceTableau(const TNumeros& ATableauAbsences,
                                                                                       bool ADJBruteSelect,
                                                                                       TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsences, AOption, [&](Cardinal n) {
    Cardinal compte;
    {
      TBaseCouranteDuService courante(FBaseXiVlq);
      compte = ADJBruteSelect ? bp::NombreDemiJourneesBrutesAbsenceNumero(n) * 100
                              : bp::NombreDemiJourneesCalculeesAbsenceNumero(n);
    }
    return ModifierDJBulletin(n, compte);
  });
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierCauseSante(Cardinal ANumeroAbsenceEleve,
                                                                         bool ACauseSante) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.CauseSante = ACauseSante; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierRecevabiliteMotif(Cardinal ANumeroAbsenceEleve,
                                                                                bool AMotifRecevable) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.MotifRecevable = AMotifRecevable; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierRecevabiliteTableau(const TNumeros& ATableauAbsences,
                                                                                  bool ARecevable, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsences, AOption,
                                 [&](Cardinal n) { return ModifierRecevabiliteMotif(n, ARecevable); });
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierHorsEtablissement(Cardinal ANumeroAbsenceEleve,
                                                                                bool AHorsEtablissement) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.HorsEtablissement = AHorsEtablissement; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierReglement(Cardinal ANumeroAbsenceEleve, bool AReglee) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) { a.Reglee = AReglee; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierReglementTableau(const TNumeros& ATableauAbsences,
                                                                               bool AReglee, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsences, AOption,
                                 [&](Cardinal n) { return ModifierReglement(n, AReglee); });
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierLettreType(Cardinal ANumeroAbsenceEleve,
                                                                         Cardinal ANumeroLettreType) {
  // The table's reference check of the write refuses a missing template.
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.NumeroLettreType = ANumeroLettreType; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierLettreTypeTableau(const TNumeros& ATableauAbsences,
                                                                                Cardinal ANumeroLettreType,
                                                                                TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsences, AOption,
                                 [&](Cardinal n) { return ModifierLettreType(n, ANumeroLettreType); });
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierLettreTypeEntreprise(Cardinal ANumeroAbsenceEleve,
                                                                                   Cardinal ANumeroLettreTypeEntreprise) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreTypeEntreprise, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.NumeroLettreTypeEntreprise = ANumeroLettreTypeEntreprise; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierLettreTypeEntrepriseTableau(
    const TNumeros& ATableauAbsences, Cardinal ANumeroLettreTypeEntreprise, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsences, AOption, [&](Cardinal n) {
    return ModifierLettreTypeEntreprise(n, ANumeroLettreTypeEntreprise);
  });
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierNumeroProfesseur(Cardinal ANumeroAbsenceEleve,
                                                                               Cardinal ANumeroProfesseur) {
  BaseVlq(FBaseXiVlq).XiProfesseur()->VerifierReference(ANumeroProfesseur, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.NumeroProfesseur = ANumeroProfesseur; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierSMSType(Cardinal ANumeroAbsenceEleve,
                                                                      Cardinal ANumeroSMSType) {
  BaseVlq(FBaseXiVlq).XiSMSType()->VerifierReference(ANumeroSMSType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierSMSTypeTableau(const TNumeros& ATableauAbsences,
                                                                             Cardinal ANumeroSMSType, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsences, AOption,
                                 [&](Cardinal n) { return ModifierSMSType(n, ANumeroSMSType); });
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierDateEcheance(Cardinal ANumeroAbsenceEleve,
                                                                           core::TDateTime ADateEcheance) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.DateEcheance = ADateEcheance; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierDateEcheanceTableau(const TNumeros& ATableauAbsences,
                                                                                  core::TDateTime ADateEcheance,
                                                                                  TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsences, AOption,
                                 [&](Cardinal n) { return ModifierDateEcheance(n, ADateEcheance); });
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierSelection(Cardinal ANumeroAbsenceEleve,
                                                                        bool AEstSelectionnee) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.Selectionnee = AEstSelectionnee; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierSelectionTableau(const TNumeros& ATableauAbsences,
                                                                               bool ASelection, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsences, AOption,
                                 [&](Cardinal n) { return ModifierSelection(n, ASelection); });
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierSelectionSMS(Cardinal ANumeroAbsenceEleve,
                                                                           bool AEstSelectionne) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve,
                          [&](TypeAbsenceEleve& a) { a.SMSSelectionne = AEstSelectionne; });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierSelectionSMSTableau(const TNumeros& ATableauAbsences,
                                                                                  bool ASelection, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauAbsences, AOption,
                                 [&](Cardinal n) { return ModifierSelectionSMS(n, ASelection); });
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ModifierPourPublipostage(Cardinal ANumeroAbsenceEleve,
                                                                               Cardinal ANumeroLettreType,
                                                                               core::TDateTime ADateEcheance,
                                                                               bool ASelectionnee) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& a) {
    a.NumeroLettreType = ANumeroLettreType;
    a.DateEcheance = ADateEcheance;
    a.Selectionnee = ASelectionnee;
  });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::ConvertirAbsencesSuivantJoursOuvresEtFeries(
    bool ActualiserDJBulletin) {
  TBaseCouranteDuService courante(FBaseXiVlq);
  bp::ParcourirAbsences([] {
    bp::SupprimerAbsenceCouranteSurJourNonTravaille();
    return false;
  });
  bp::ParcourirAbsences([&] {
    bp::NormaliserAbsenceCourante(ActualiserDJBulletin);
    return false;
  });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::Supprimer(Cardinal ANumeroAbsenceEleve,
                                                                bool AvecModificationAbsenceRepas) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  sl::TXiAbsenceEleve& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroAbsenceEleve, false);
  shared::SupprimerArticle(*this, t, ANumeroAbsenceEleve, [&] {
    Cascade<mc::IServiceElementDossier>(
        *FListeProxies,
        b.XiElementDossier()->NumerosArticlesDElementNumeroEtGenre(ANumeroAbsenceEleve,
                                                                   sl::TypeGenreElementDossier::GE_Absence),
        kSupprimerTableau);
    SupprimerSuivisAbsence(b, *FListeProxies, sl::TypeGenreSuivi::SuiviAbsence, ANumeroAbsenceEleve);
    if (AvecModificationAbsenceRepas) {
      TBaseCouranteDuService courante(FBaseXiVlq);
      bp::MarquerRepasDeLAbsenceNumero(ANumeroAbsenceEleve, false);
    }
  });
  return {};
}

TServiceAbsenceEleve::TResultat TServiceAbsenceEleve::SupprimerTableau(const TNumeros& ATableauAbsences,
                                                                       TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauAbsences, AOption,
                                  [&](Cardinal n) { return Supprimer(n, true); });
}

}  // namespace services::product

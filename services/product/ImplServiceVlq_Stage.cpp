#include "services/product/ImplServiceVlq_Stage.h"

#include <cmath>
#include <type_traits>

#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_SecteurDActivite.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "platform/Horloge.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;
using shared::Cascade;
using shared::CascadeParArticle;
using shared::kSupprimer;
using shared::kSupprimerTableau;

// --- internship kinds

TServiceTypeDeStage::TResultat TServiceTypeDeStage::CreerSurModele(const mc::TypeTypeDeStage& ATypeDeStage,
                                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiTypeDeStage(), LigneDe<sl::TypeTypeDeStage>(ATypeDeStage));
  return {};
}

TServiceTypeDeStage::TResultat TServiceTypeDeStage::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(*BaseVlq(FBaseXiVlq).XiTypeDeStage(),
                                     [&](sl::TypeTypeDeStage& t) { t.Libelle = ALibelle; });
  return {};
}

// A built-in kind keeps its label.
TServiceTypeDeStage::TResultat TServiceTypeDeStage::ModifierLibelle(Cardinal ANumeroTypeDeStage,
                                                                    const core::String& ALibelle) {
  shared::ModifierArticleModifiable(*BaseVlq(FBaseXiVlq).XiTypeDeStage(), ANumeroTypeDeStage,
                                    [&](sl::TypeTypeDeStage& t) { t.Libelle = ALibelle; });
  return {};
}

// A built-in kind is refused before anything goes; else its sessions, with
// their own cascades, and its offers, then the kind.
TServiceTypeDeStage::TResultat TServiceTypeDeStage::Supprimer(Cardinal ANumeroTypeDeStage) {
  const Cardinal n = ANumeroTypeDeStage;
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiTypeDeStage()->VerifierReference(n, false);
  shared::SupprimerArticle(*this, *b.XiTypeDeStage(), n, [&] {
    Cascade<mc::IServiceSessionDeStage>(*FListeProxies, b.XiSessionDeStage()->NumerosArticlesDeTypeDeStageNumero(n),
                                        kSupprimerTableau);
    Cascade<mc::IServiceOffreDeStage>(*FListeProxies, b.XiOffreDeStage()->NumerosArticlesDeTypeDeStageNumero(n),
                                      kSupprimerTableau);
  });
  return {};
}

TServiceTypeDeStage::TResultat TServiceTypeDeStage::SupprimerTableau(const core::TCardinalDynArray& ATableauTypesDeStage,
                                                                     TOption AOption) {
  return shared::SupprimerTableau(*BaseVlq(FBaseXiVlq).XiTypeDeStage(), ATableauTypesDeStage, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- internship sessions

namespace {
sl::TXiSessionDeStage& Sessions(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSessionDeStage(); }
}  // namespace

TServiceSessionDeStage::TResultat TServiceSessionDeStage::CreerSurModele(const mc::TypeSessionDeStage& ASessionDeStage,
                                                                         Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Sessions(FBaseXiVlq), LigneDe<sl::TypeSessionDeStage>(ASessionDeStage));
  return {};
}

// A new session is of the table's default kind, the internship in company.
TServiceSessionDeStage::TResultat TServiceSessionDeStage::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  sl::TXiSessionDeStage& t = Sessions(FBaseXiVlq);
  ANumeroCree = shared::CreerArticle(t, [&](sl::TypeSessionDeStage& s) {
    s.Libelle = ALibelle;
    s.NumeroTypeDeStage = t.NumeroTypeDeStageParDefaut();
  });
  return {};
}

TServiceSessionDeStage::TResultat TServiceSessionDeStage::ModifierLibelle(Cardinal ANumeroSessionDeStage,
                                                                          const core::String& ALibelle) {
  shared::ModifierArticle(Sessions(FBaseXiVlq), ANumeroSessionDeStage,
                          [&](sl::TypeSessionDeStage& s) { s.Libelle = ALibelle; });
  return {};
}

TServiceSessionDeStage::TResultat TServiceSessionDeStage::ModifierDateDebut(Cardinal ANumeroSessionDeStage,
                                                                            core::TDateTime ADateDebut) {
  shared::ModifierArticle(Sessions(FBaseXiVlq), ANumeroSessionDeStage,
                          [&](sl::TypeSessionDeStage& s) { s.DateDebut = ADateDebut; });
  return {};
}

TServiceSessionDeStage::TResultat TServiceSessionDeStage::ModifierDateFin(Cardinal ANumeroSessionDeStage,
                                                                          core::TDateTime ADateFin) {
  shared::ModifierArticle(Sessions(FBaseXiVlq), ANumeroSessionDeStage,
                          [&](sl::TypeSessionDeStage& s) { s.DateFin = ADateFin; });
  return {};
}

TServiceSessionDeStage::TResultat TServiceSessionDeStage::ModifierTypeDeStage(Cardinal ANumeroSessionDeStage,
                                                                              Cardinal ANumeroTypeDeStage) {
  BaseVlq(FBaseXiVlq).XiTypeDeStage()->VerifierReference(ANumeroTypeDeStage, false);
  shared::ModifierArticle(Sessions(FBaseXiVlq), ANumeroSessionDeStage,
                          [&](sl::TypeSessionDeStage& s) { s.NumeroTypeDeStage = ANumeroTypeDeStage; });
  return {};
}

// Its class links and its internships, then the session.
TServiceSessionDeStage::TResultat TServiceSessionDeStage::Supprimer(Cardinal ANumeroSessionDeStage) {
  const Cardinal n = ANumeroSessionDeStage;
  auto& b = BaseVlq(FBaseXiVlq);
  sl::TXiSessionDeStage& t = Sessions(FBaseXiVlq);
  t.VerifierReference(n, false);
  shared::EnTransaction(*this, [&] {
    Cascade<mc::IServiceRelationSessionDeStageClasse>(
        *FListeProxies, b.XiRelationSessionDeStageClasse()->NumerosArticlesDeSessionDeStageNumero(n), kSupprimerTableau);
    Cascade<mc::IServiceStage>(*FListeProxies, b.XiStage()->NumerosArticlesDeSessionDeStageNumero(n), kSupprimerTableau);
    t.DetruireCS(n);
  });
  return {};
}

TServiceSessionDeStage::TResultat TServiceSessionDeStage::SupprimerTableau(
    const core::TCardinalDynArray& ATableauSessionsDeStage, TOption AOption) {
  return shared::SupprimerTableau(Sessions(FBaseXiVlq), ATableauSessionsDeStage, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- students' internships

namespace {

sl::TXiStage& Stages(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiStage(); }

template <class F>
core::TRef<core::IResultat> EcrireStage(objectdb::TBaseXi* ABase, Cardinal ANumero, F&& AChanger) {
  shared::ModifierArticle(Stages(ABase), ANumero, std::forward<F>(AChanger));
  return {};
}

}  // namespace

TServiceStage::TResultat TServiceStage::CreerSurModele(const mc::TypeStage& AStage, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Stages(FBaseXiVlq), LigneDe<sl::TypeStage>(AStage));
  return {};
}

TServiceStage::TResultat TServiceStage::Creer(Cardinal ANumeroSessionDeStage, Cardinal ANumeroEleve,
                                              Cardinal ANumeroEntreprise, Cardinal ANumeroSujetDeStage,
                                              Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Stages(FBaseXiVlq), [&](sl::TypeStage& s) {
    s.NumeroEleve = ANumeroEleve;
    s.NumeroSessionDeStage = ANumeroSessionDeStage;
    s.NumeroEntreprise = ANumeroEntreprise;
    s.NumeroSujetDeStage = ANumeroSujetDeStage;
  });
  return {};
}

TServiceStage::TResultat TServiceStage::ModifierDateDebut(Cardinal ANumeroStage, core::TDateTime ADateDebut) {
  return EcrireStage(FBaseXiVlq, ANumeroStage, [&](sl::TypeStage& s) { s.DateDebut = ADateDebut; });
}

TServiceStage::TResultat TServiceStage::ModifierDateFin(Cardinal ANumeroStage, core::TDateTime ADateFin) {
  return EcrireStage(FBaseXiVlq, ANumeroStage, [&](sl::TypeStage& s) { s.DateFin = ADateFin; });
}

TServiceStage::TResultat TServiceStage::ModifierSujetDetaille(Cardinal ANumeroStage, const core::String& ASujetDetaille) {
  return EcrireStage(FBaseXiVlq, ANumeroStage, [&](sl::TypeStage& s) { s.SujetDetaille = ASujetDetaille; });
}

// The interruption date follows the state: cleared out of the interrupted
// state, today's date (of the injected clock) when interrupted within the
// internship's dates without one; the state and the date go in one write.
TServiceStage::TResultat TServiceStage::ModifierEtat(Cardinal ANumeroStage, mc::TypeEtatStage AEtat) {
  const auto etat = static_cast<sl::TypeEtatStage>(static_cast<std::underlying_type_t<mc::TypeEtatStage>>(AEtat));
  return EcrireStage(FBaseXiVlq, ANumeroStage, [&](sl::TypeStage& s) {
    s.Etat = etat;
    if (etat != sl::TypeEtatStage::ST_Interrompu) {
      if (s.DateInterruption != 0) s.DateInterruption = 0;
      return;
    }
    if (s.DateInterruption != 0) return;
    const core::TDateTime aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
    if (aujourdhui >= std::floor(s.DateDebut) && aujourdhui <= std::floor(s.DateFin)) s.DateInterruption = aujourdhui;
  });
}

TServiceStage::TResultat TServiceStage::ModifierSignatureConvention(Cardinal ANumeroStage, bool ASignatureConvention) {
  return EcrireStage(FBaseXiVlq, ANumeroStage, [&](sl::TypeStage& s) { s.SignatureConvention = ASignatureConvention; });
}

TServiceStage::TResultat TServiceStage::ModifierOffreDeStage(Cardinal ANumeroStage, Cardinal ANumeroOffreDeStage) {
  BaseVlq(FBaseXiVlq).XiOffreDeStage()->VerifierReference(ANumeroOffreDeStage, true);
  return EcrireStage(FBaseXiVlq, ANumeroStage, [&](sl::TypeStage& s) { s.NumeroOffreDeStage = ANumeroOffreDeStage; });
}

TServiceStage::TResultat TServiceStage::ModifierEntreprise(Cardinal ANumeroStage, Cardinal ANumeroEntreprise) {
  BaseVlq(FBaseXiVlq).XiEntreprise()->VerifierReference(ANumeroEntreprise, false);
  return EcrireStage(FBaseXiVlq, ANumeroStage, [&](sl::TypeStage& s) { s.NumeroEntreprise = ANumeroEntreprise; });
}

TServiceStage::TResultat TServiceStage::ModifierSujetDeStage(Cardinal ANumeroStage, Cardinal ANumeroSujetDeStage) {
  BaseVlq(FBaseXiVlq).XiSujetDeStage()->VerifierReference(ANumeroSujetDeStage, false);
  return EcrireStage(FBaseXiVlq, ANumeroStage, [&](sl::TypeStage& s) { s.NumeroSujetDeStage = ANumeroSujetDeStage; });
}

TServiceStage::TResultat TServiceStage::ModifierSujetDeStageTableau(const core::TCardinalDynArray& ATableauStages,
                                                                    Cardinal ANumeroSujetDeStage, TOption AOption) {
  return shared::ModifierTableau(Stages(FBaseXiVlq), ATableauStages, AOption,
                                 [&](Cardinal n) { return ModifierSujetDeStage(n, ANumeroSujetDeStage); });
}

TServiceStage::TResultat TServiceStage::ModifierDateInterruption(Cardinal ANumeroStage, core::TDateTime ADateInterruption) {
  return EcrireStage(FBaseXiVlq, ANumeroStage, [&](sl::TypeStage& s) { s.DateInterruption = ADateInterruption; });
}

// Its tutor links, its teacher links and its follow-up entries, then the internship.
TServiceStage::TResultat TServiceStage::Supprimer(Cardinal ANumeroStage) {
  const Cardinal n = ANumeroStage;
  auto& b = BaseVlq(FBaseXiVlq);
  sl::TXiStage& t = Stages(FBaseXiVlq);
  t.VerifierReference(n, false);
  shared::EnTransaction(*this, [&] {
    const auto& l = *FListeProxies;
    Cascade<mc::IServiceRelationStageMaitreDeStage>(l, b.XiRelationStageMaitreDeStage()->NumerosArticlesDeStageNumero(n),
                                                    kSupprimerTableau);
    Cascade<mc::IServiceRelationStageProfesseur>(l, b.XiRelationStageProfesseur()->NumerosArticlesDeStageNumero(n),
                                                 kSupprimerTableau);
    Cascade<mc::IServiceSuiviStage>(l, b.XiSuiviStage()->NumerosArticlesDeStageNumero(n), kSupprimerTableau);
    t.DetruireCS(n);
  });
  return {};
}

TServiceStage::TResultat TServiceStage::SupprimerTableau(const core::TCardinalDynArray& ATableauStages, TOption AOption) {
  return shared::SupprimerTableau(Stages(FBaseXiVlq), ATableauStages, AOption, [&](Cardinal n) { return Supprimer(n); });
}

// --- internship follow-up entries

namespace {

sl::TXiSuiviStage& Suivis(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSuiviStage(); }

// A reference of the entry, checked on its table first (0 allowed or not).
core::TRef<core::IResultat> ReferenceSuivi(objectdb::TBaseXi* ABase, Cardinal ANumero, objectdb::TXiClientServeur_& ACible,
                                           bool AZeroPermis, Cardinal sl::TypeSuiviStage::*AChamp, Cardinal AValeur) {
  ACible.VerifierReference(AValeur, AZeroPermis);
  shared::ModifierArticle(Suivis(ABase), ANumero, [&](sl::TypeSuiviStage& s) { s.*AChamp = AValeur; });
  return {};
}

}  // namespace

TServiceSuiviStage::TResultat TServiceSuiviStage::CreerSurModele(const mc::TypeSuiviStage& ASuiviStage,
                                                                 Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Suivis(FBaseXiVlq), LigneDe<sl::TypeSuiviStage>(ASuiviStage));
  return {};
}

TServiceSuiviStage::TResultat TServiceSuiviStage::Creer(Cardinal ANumeroStage, Cardinal ANumeroObjetDossier,
                                                        core::TDateTime ADate, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiStage()->VerifierReference(ANumeroStage, false);
  b.XiObjetDossier()->VerifierReference(ANumeroObjetDossier, false);
  ANumeroCree = shared::CreerArticle(Suivis(FBaseXiVlq), [&](sl::TypeSuiviStage& s) {
    s.NumeroStage = ANumeroStage;
    s.NumeroObjetDossier = ANumeroObjetDossier;
    s.Date = ADate;
  });
  return {};
}

TServiceSuiviStage::TResultat TServiceSuiviStage::ModifierDate(Cardinal ANumeroSuiviStage, core::TDateTime ADate) {
  shared::ModifierArticle(Suivis(FBaseXiVlq), ANumeroSuiviStage, [&](sl::TypeSuiviStage& s) { s.Date = ADate; });
  return {};
}

TServiceSuiviStage::TResultat TServiceSuiviStage::ModifierObjetDossier(Cardinal ANumeroSuiviStage,
                                                                       Cardinal ANumeroObjetDossier) {
  return ReferenceSuivi(FBaseXiVlq, ANumeroSuiviStage, *BaseVlq(FBaseXiVlq).XiObjetDossier(), false,
                        &sl::TypeSuiviStage::NumeroObjetDossier, ANumeroObjetDossier);
}

TServiceSuiviStage::TResultat TServiceSuiviStage::ModifierLieuDossier(Cardinal ANumeroSuiviStage,
                                                                      Cardinal ANumeroLieuDossier) {
  return ReferenceSuivi(FBaseXiVlq, ANumeroSuiviStage, *BaseVlq(FBaseXiVlq).XiLieuDossier(), true,
                        &sl::TypeSuiviStage::NumeroLieuDossier, ANumeroLieuDossier);
}

TServiceSuiviStage::TResultat TServiceSuiviStage::ModifierCommentaire(Cardinal ANumeroSuiviStage,
                                                                      const core::String& ACommentaire) {
  shared::ModifierArticle(Suivis(FBaseXiVlq), ANumeroSuiviStage,
                          [&](sl::TypeSuiviStage& s) { s.Commentaire = ACommentaire; });
  return {};
}

TServiceSuiviStage::TResultat TServiceSuiviStage::ModifierLettreType(Cardinal ANumeroSuiviStage,
                                                                     Cardinal ANumeroLettreType) {
  return ReferenceSuivi(FBaseXiVlq, ANumeroSuiviStage, *BaseVlq(FBaseXiVlq).XiLettreType(), true,
                        &sl::TypeSuiviStage::NumeroLettreType, ANumeroLettreType);
}

TServiceSuiviStage::TResultat TServiceSuiviStage::ModifierSMSType(Cardinal ANumeroSuiviStage, Cardinal ANumeroSMSType) {
  return ReferenceSuivi(FBaseXiVlq, ANumeroSuiviStage, *BaseVlq(FBaseXiVlq).XiSMSType(), true,
                        &sl::TypeSuiviStage::NumeroSMSType, ANumeroSMSType);
}

TServiceSuiviStage::TResultat TServiceSuiviStage::ModifierMaitreDeStage(Cardinal ANumeroSuiviStage,
                                                                        Cardinal ANumeroMaitreDeStage) {
  return ReferenceSuivi(FBaseXiVlq, ANumeroSuiviStage, *BaseVlq(FBaseXiVlq).XiMaitreDeStage(), true,
                        &sl::TypeSuiviStage::NumeroMaitreDeStage, ANumeroMaitreDeStage);
}

// Nothing refers to an entry: no transaction.
TServiceSuiviStage::TResultat TServiceSuiviStage::Supprimer(Cardinal ANumeroSuiviStage) {
  DetruireVerifie(Suivis(FBaseXiVlq), ANumeroSuiviStage);
  return {};
}

TServiceSuiviStage::TResultat TServiceSuiviStage::SupprimerTableau(const core::TCardinalDynArray& ATableauSuiviStage,
                                                                   TOption AOption) {
  return shared::SupprimerTableau(Suivis(FBaseXiVlq), ATableauSuiviStage, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- business sectors

namespace {
sl::TXiSecteurDActivite& Secteurs(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSecteurDActivite(); }
sl::TXiSpecialite& Specialites(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSpecialite(); }
}  // namespace

TServiceSecteurDActivite::TResultat TServiceSecteurDActivite::CreerSurModele(
    const mc::TypeSecteurDActivite& ASecteurDActivite, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Secteurs(FBaseXiVlq), LigneDe<sl::TypeSecteurDActivite>(ASecteurDActivite));
  return {};
}

TServiceSecteurDActivite::TResultat TServiceSecteurDActivite::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Secteurs(FBaseXiVlq), [&](sl::TypeSecteurDActivite& s) { s.Libelle = ALibelle; });
  return {};
}

TServiceSecteurDActivite::TResultat TServiceSecteurDActivite::Modifier(Cardinal ANumeroSecteurDActivite,
                                                                       const mc::TypeSecteurDActivite& ASecteurDActivite) {
  shared::ModifierEnregistrement(Secteurs(FBaseXiVlq), ANumeroSecteurDActivite,
                                 LigneDe<sl::TypeSecteurDActivite>(ASecteurDActivite));
  return {};
}

// Its specialities stay, without sector, written back through their service.
TServiceSecteurDActivite::TResultat TServiceSecteurDActivite::Supprimer(Cardinal ANumeroSecteurDActivite) {
  const Cardinal n = ANumeroSecteurDActivite;
  sl::TXiSecteurDActivite& t = Secteurs(FBaseXiVlq);
  t.VerifierReference(n, false);
  shared::EnTransaction(*this, [&] {
    sl::TXiSpecialite& specialites = Specialites(FBaseXiVlq);
    CascadeParArticle<mc::IServiceSpecialite>(*FListeProxies, specialites.NumerosArticlesDeSecteurDActiviteNumero(n),
                                              [&](mc::IServiceSpecialite& s, Cardinal e) {
                                                sl::TypeSpecialite ligne = specialites.Get(e);
                                                ligne.NumeroSecteurDActivite = 0;
                                                core::LeverSiErreur(
                                                    s.Modifier(e, shared::ContratDe<mc::TypeSpecialite>(ligne)));
                                              });
    t.DetruireCS(n);
  });
  return {};
}

// --- vocational specialities

TServiceSpecialite::TResultat TServiceSpecialite::CreerSurModele(const mc::TypeSpecialite& ASpecialite,
                                                                 Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Specialites(FBaseXiVlq), LigneDe<sl::TypeSpecialite>(ASpecialite));
  return {};
}

TServiceSpecialite::TResultat TServiceSpecialite::Creer(const core::String& ALibelle, Cardinal ANumeroOrientation,
                                                        Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiOrientation()->VerifierReference(ANumeroOrientation, false);
  ANumeroCree = shared::CreerArticle(Specialites(FBaseXiVlq), [&](sl::TypeSpecialite& s) {
    s.Libelle = ALibelle;
    s.NumeroOrientation = ANumeroOrientation;
  });
  return {};
}

TServiceSpecialite::TResultat TServiceSpecialite::Modifier(Cardinal ANumeroSpecialite,
                                                           const mc::TypeSpecialite& ASpecialite) {
  shared::ModifierEnregistrement(Specialites(FBaseXiVlq), ANumeroSpecialite, LigneDe<sl::TypeSpecialite>(ASpecialite));
  return {};
}

// Its option and establishment links go one by one; the students' guidance
// rows naming it stay, without speciality, written through their service.
TServiceSpecialite::TResultat TServiceSpecialite::Supprimer(Cardinal ANumeroSpecialite) {
  const Cardinal n = ANumeroSpecialite;
  auto& b = BaseVlq(FBaseXiVlq);
  sl::TXiSpecialite& t = Specialites(FBaseXiVlq);
  t.VerifierReference(n, false);
  shared::EnTransaction(*this, [&] {
    const auto& l = *FListeProxies;
    CascadeParArticle<mc::IServiceRelationSpecialiteOption>(
        l, b.XiRelationSpecialiteOption()->NumerosArticlesDeSpecialiteNumero(n), kSupprimer);
    CascadeParArticle<mc::IServiceRelationSpecialiteEtablissement>(
        l, b.XiRelationSpecialiteEtablissement()->NumerosArticlesDeSpecialiteNumero(n), kSupprimer);
    sl::TXiOrientationEleve& orientations = *b.XiOrientationEleve();
    CascadeParArticle<mc::IServiceOrientationEleve>(l, orientations.NumerosArticlesDeSpecialiteNumero(n),
                                                    [&](mc::IServiceOrientationEleve& s, Cardinal e) {
                                                      sl::TypeOrientationEleve ligne = orientations.Get(e);
                                                      ligne.NumeroSpecialite = 0;
                                                      core::LeverSiErreur(s.Modifier(
                                                          e, shared::ContratDe<mc::TypeOrientationEleve>(ligne)));
                                                    });
    t.DetruireCS(n);
  });
  return {};
}

TServiceSpecialite::TResultat TServiceSpecialite::SupprimerTableau(const core::TCardinalDynArray& ATableauSpecialite,
                                                                   TOption AOption) {
  return shared::SupprimerTableau(Specialites(FBaseXiVlq), ATableauSpecialite, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

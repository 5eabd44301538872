#include "services/product/ImplServiceVlq_CadreOrientation.h"

#include "model/schoollife/TableVlq_ModeleOrientation.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using model::queries::TBaseXiVlq;

namespace {

// A plain deletion: the number must be a row; no transaction of its own.
void Detruire(objectdb::TXiClientServeur_& ATable, Cardinal ANumero) {
  ATable.VerifierReference(ANumero, false);
  ATable.DetruireCS(ANumero);
}

template <class S>
core::TRef<core::IResultat> TableauDeSuppressions(S& AService, objectdb::TXiClientServeur_& ATable,
                                            const core::TCardinalDynArray& ANumeros, objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(ATable, ANumeros, AOption, [&](Cardinal n) { return AService.Supprimer(n); });
}

}  // namespace

// --- display templates

TServiceModeleOrientation::TResultat TServiceModeleOrientation::CreerSurModele(
    const mc::TypeModeleOrientation& AModeleOrientation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiModeleOrientation(),
                                       LigneDe<sl::TypeModeleOrientation>(AModeleOrientation));
  return {};
}

TServiceModeleOrientation::TResultat TServiceModeleOrientation::Creer(const core::String& ALibelle,
                                                                      Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(*BaseVlq(FBaseXiVlq).XiModeleOrientation(),
                                     [&](sl::TypeModeleOrientation& m) { m.Libelle = ALibelle; });
  return {};
}

TServiceModeleOrientation::TResultat TServiceModeleOrientation::Modifier(
    Cardinal ANumeroModeleOrientation, const mc::TypeModeleOrientation& AModeleOrientation) {
  shared::ModifierEnregistrement(*BaseVlq(FBaseXiVlq).XiModeleOrientation(), ANumeroModeleOrientation,
                                 LigneDe<sl::TypeModeleOrientation>(AModeleOrientation));
  return {};
}

TServiceModeleOrientation::TResultat TServiceModeleOrientation::Supprimer(Cardinal ANumeroModeleOrientation) {
  auto& t = *BaseVlq(FBaseXiVlq).XiModeleOrientation();
  shared::TServicesBase::VerifierSupprimable(t, ANumeroModeleOrientation);
  t.DetruireCS(ANumeroModeleOrientation);
  return {};
}

// --- kinds of move

TServiceNature::TResultat TServiceNature::CreerSurModele(const mc::TypeNature& ANature, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiNature(), LigneDe<sl::TypeNature>(ANature));
  return {};
}

TServiceNature::TResultat TServiceNature::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(*BaseVlq(FBaseXiVlq).XiNature(), [&](sl::TypeNature& n) { n.Libelle = ALibelle; });
  return {};
}

TServiceNature::TResultat TServiceNature::Modifier(Cardinal ANumeroNature, const mc::TypeNature& ANature) {
  shared::ModifierEnregistrement(*BaseVlq(FBaseXiVlq).XiNature(), ANumeroNature, LigneDe<sl::TypeNature>(ANature));
  return {};
}

TServiceNature::TResultat TServiceNature::Supprimer(Cardinal ANumeroNature) {
  TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::SupprimerArticle(*this, *b.XiNature(), ANumeroNature, [&] {
    shared::CascadeParArticle<mc::IServiceRelationOrientationNiveau>(
        *FListeProxies, b.XiRelationOrientationNiveau()->NumerosArticlesDeNatureNumero(ANumeroNature),
        [](auto& s, Cardinal n) { core::LeverSiErreur(s.ModifierNature(n, 0)); });
  });
  return {};
}

TServiceNature::TResultat TServiceNature::SupprimerTableau(const core::TCardinalDynArray& ATableauNatures,
                                                           TOption AOption) {
  return TableauDeSuppressions(*this, *BaseVlq(FBaseXiVlq).XiNature(), ATableauNatures, AOption);
}

// --- paths open at a level

TServiceRelationOrientationNiveau::TResultat TServiceRelationOrientationNiveau::CreerSurModele(
    const mc::TypeRelationOrientationNiveau& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationOrientationNiveau(),
                                       LigneDe<sl::TypeRelationOrientationNiveau>(ARelation));
  return {};
}

TServiceRelationOrientationNiveau::TResultat TServiceRelationOrientationNiveau::Creer(Cardinal ANumeroOrientation,
                                                                                      Cardinal ANumeroNiveau,
                                                                                      Cardinal ANumeroNature,
                                                                                      Cardinal& ANumeroCree) {
  TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  b.XiOrientation()->VerifierReference(ANumeroOrientation, false);
  b.XiNiveau()->VerifierReference(ANumeroNiveau, false);
  b.XiNature()->VerifierReference(ANumeroNature, true);
  ANumeroCree = shared::CreerArticle(*b.XiRelationOrientationNiveau(), [&](sl::TypeRelationOrientationNiveau& r) {
    r.NumeroOrientation = ANumeroOrientation;
    r.NumeroNiveau = ANumeroNiveau;
    r.NumeroNature = ANumeroNature;
  });
  return {};
}

TServiceRelationOrientationNiveau::TResultat TServiceRelationOrientationNiveau::Modifier(
    Cardinal ANumeroRelationOrientationNiveau, const mc::TypeRelationOrientationNiveau& ARelation) {
  shared::ModifierEnregistrement(*BaseVlq(FBaseXiVlq).XiRelationOrientationNiveau(), ANumeroRelationOrientationNiveau,
                                 LigneDe<sl::TypeRelationOrientationNiveau>(ARelation));
  return {};
}

TServiceRelationOrientationNiveau::TResultat TServiceRelationOrientationNiveau::ModifierNature(
    Cardinal ANumeroRelationOrientationNiveau, Cardinal ANumeroNature) {
  TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  b.XiNature()->VerifierReference(ANumeroNature, true);
  shared::ModifierArticle(*b.XiRelationOrientationNiveau(), ANumeroRelationOrientationNiveau,
                          [&](sl::TypeRelationOrientationNiveau& r) { r.NumeroNature = ANumeroNature; });
  return {};
}

TServiceRelationOrientationNiveau::TResultat TServiceRelationOrientationNiveau::Supprimer(
    Cardinal ANumeroRelationOrientationNiveau) {
  Detruire(*BaseVlq(FBaseXiVlq).XiRelationOrientationNiveau(), ANumeroRelationOrientationNiveau);
  return {};
}

TServiceRelationOrientationNiveau::TResultat TServiceRelationOrientationNiveau::SupprimerTableau(
    const core::TCardinalDynArray& ATableauRelationOrientationNiveau, TOption AOption) {
  return TableauDeSuppressions(*this, *BaseVlq(FBaseXiVlq).XiRelationOrientationNiveau(),
                               ATableauRelationOrientationNiveau, AOption);
}

// --- schools receiving a path

TServiceRelationOrientationEtablissement::TResultat TServiceRelationOrientationEtablissement::CreerSurModele(
    const mc::TypeRelationOrientationEtablissement& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationOrientationEtablissement(),
                                       LigneDe<sl::TypeRelationOrientationEtablissement>(ARelation));
  return {};
}

TServiceRelationOrientationEtablissement::TResultat TServiceRelationOrientationEtablissement::Creer(
    Cardinal ANumeroOrientation, Cardinal ANumeroEtablissementAccueil, Cardinal& ANumeroCree) {
  TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  b.XiOrientation()->VerifierReference(ANumeroOrientation, false);
  b.XiEtablissement()->VerifierReference(ANumeroEtablissementAccueil, false);
  ANumeroCree =
      shared::CreerArticle(*b.XiRelationOrientationEtablissement(), [&](sl::TypeRelationOrientationEtablissement& r) {
        r.NumeroOrientation = ANumeroOrientation;
        r.NumeroEtablissement = ANumeroEtablissementAccueil;
      });
  return {};
}

TServiceRelationOrientationEtablissement::TResultat TServiceRelationOrientationEtablissement::Supprimer(
    Cardinal ANumeroRelationOrientationEtablissement) {
  Detruire(*BaseVlq(FBaseXiVlq).XiRelationOrientationEtablissement(), ANumeroRelationOrientationEtablissement);
  return {};
}

TServiceRelationOrientationEtablissement::TResultat TServiceRelationOrientationEtablissement::SupprimerTableau(
    const core::TCardinalDynArray& ATableauRelationOrientationEtablissement, TOption AOption) {
  return TableauDeSuppressions(*this, *BaseVlq(FBaseXiVlq).XiRelationOrientationEtablissement(),
                               ATableauRelationOrientationEtablissement, AOption);
}

// --- schools receiving a specialty

TServiceRelationSpecialiteEtablissement::TResultat TServiceRelationSpecialiteEtablissement::CreerSurModele(
    const mc::TypeRelationSpecialiteEtablissement& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationSpecialiteEtablissement(),
                                       LigneDe<sl::TypeRelationSpecialiteEtablissement>(ARelation));
  return {};
}

TServiceRelationSpecialiteEtablissement::TResultat TServiceRelationSpecialiteEtablissement::Creer(
    Cardinal ANumeroSpecialite, Cardinal ANumeroEtablissementAccueil, Cardinal& ANumeroCree) {
  TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  b.XiSpecialite()->VerifierReference(ANumeroSpecialite, false);
  b.XiEtablissement()->VerifierReference(ANumeroEtablissementAccueil, false);
  ANumeroCree =
      shared::CreerArticle(*b.XiRelationSpecialiteEtablissement(), [&](sl::TypeRelationSpecialiteEtablissement& r) {
        r.NumeroSpecialite = ANumeroSpecialite;
        r.NumeroEtablissement = ANumeroEtablissementAccueil;
      });
  return {};
}

TServiceRelationSpecialiteEtablissement::TResultat TServiceRelationSpecialiteEtablissement::Supprimer(
    Cardinal ANumeroRelationSpecialiteEtablissement) {
  Detruire(*BaseVlq(FBaseXiVlq).XiRelationSpecialiteEtablissement(), ANumeroRelationSpecialiteEtablissement);
  return {};
}

// --- specialty-option pairs

TServiceRelationSpecialiteOption::TResultat TServiceRelationSpecialiteOption::CreerSurModele(
    const mc::TypeRelationSpecialiteOption& ARelationSpecialiteOption, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationSpecialiteOption(),
                                       LigneDe<sl::TypeRelationSpecialiteOption>(ARelationSpecialiteOption));
  return {};
}

TServiceRelationSpecialiteOption::TResultat TServiceRelationSpecialiteOption::Creer(Cardinal ANumeroOption,
                                                                                    Cardinal ANumeroSpecialite,
                                                                                    Cardinal& ANumeroCree) {
  TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  b.XiOption()->VerifierReference(ANumeroOption, false);
  b.XiSpecialite()->VerifierReference(ANumeroSpecialite, false);
  ANumeroCree = shared::CreerArticle(*b.XiRelationSpecialiteOption(), [&](sl::TypeRelationSpecialiteOption& r) {
    r.NumeroOption = ANumeroOption;
    r.NumeroSpecialite = ANumeroSpecialite;
  });
  return {};
}

TServiceRelationSpecialiteOption::TResultat TServiceRelationSpecialiteOption::Supprimer(
    Cardinal ANumeroRelationSpecialiteOption) {
  const Cardinal n = ANumeroRelationSpecialiteOption;
  TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    b.XiRelationSpecialiteOption()->VerifierReference(n, false);
    shared::Cascade<mc::IServiceRelationOptionEtablissement>(
        *FListeProxies, b.XiRelationOptionEtablissement()->NumerosArticlesDeRelationSpecialiteOptionNumero(n),
        [](auto& s, const core::TCardinalDynArray& t) {
          // A school row left behind makes the pair's own deletion refuse.
          core::IgnorerResultat(s.SupprimerTableau(t, shared::kAnnulerSiErreur), u"the pair's deletion decides");
        });
    b.XiRelationSpecialiteOption()->DetruireCS(n);
  });
  return {};
}

// --- schools receiving a specialty-option pair

TServiceRelationOptionEtablissement::TResultat TServiceRelationOptionEtablissement::CreerSurModele(
    const mc::TypeRelationOptionEtablissement& ARelationOptionEtablissement, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationOptionEtablissement(),
                                       LigneDe<sl::TypeRelationOptionEtablissement>(ARelationOptionEtablissement));
  return {};
}

TServiceRelationOptionEtablissement::TResultat TServiceRelationOptionEtablissement::Creer(
    Cardinal ANumeroRelationSpecialiteOption, Cardinal ANumeroEtablissementAccueil, Cardinal& ANumeroCree) {
  TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  b.XiRelationSpecialiteOption()->VerifierReference(ANumeroRelationSpecialiteOption, false);
  b.XiEtablissement()->VerifierReference(ANumeroEtablissementAccueil, false);
  ANumeroCree =
      shared::CreerArticle(*b.XiRelationOptionEtablissement(), [&](sl::TypeRelationOptionEtablissement& r) {
        r.NumeroRelationSpecialiteOption = ANumeroRelationSpecialiteOption;
        r.NumeroEtablissement = ANumeroEtablissementAccueil;
      });
  return {};
}

TServiceRelationOptionEtablissement::TResultat TServiceRelationOptionEtablissement::Supprimer(
    Cardinal ANumeroRelationOptionEtablissement) {
  Detruire(*BaseVlq(FBaseXiVlq).XiRelationOptionEtablissement(), ANumeroRelationOptionEtablissement);
  return {};
}

TServiceRelationOptionEtablissement::TResultat TServiceRelationOptionEtablissement::SupprimerTableau(
    const core::TCardinalDynArray& ATableauRelationOptionEtablissement, TOption AOption) {
  return TableauDeSuppressions(*this, *BaseVlq(FBaseXiVlq).XiRelationOptionEtablissement(),
                               ATableauRelationOptionEtablissement, AOption);
}

}  // namespace services::product

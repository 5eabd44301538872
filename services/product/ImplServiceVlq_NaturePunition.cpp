#include "services/product/ImplServiceVlq_NaturePunition.h"

#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {
sl::TXiNaturePunition& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiNaturePunition(); }
}  // namespace

TServiceNaturePunition::TResultat TServiceNaturePunition::CreerSurModele(const mc::TypeNaturePunition& ANaturePunition,
                                                                         Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeNaturePunition>(ANaturePunition));
  return {};
}

TServiceNaturePunition::TResultat TServiceNaturePunition::Creer(const core::String& ALibelle,
                                                                mc::TypeGenrePunition AGenre, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeNaturePunition& n) {
    n.Libelle = ALibelle;
    n.GenrePunition = shared::Enumere<sl::TypeGenrePunition>(AGenre);
  });
  return {};
}

TServiceNaturePunition::TResultat TServiceNaturePunition::ModifierSurModele(
    Cardinal ANumeroNaturePunition, const mc::TypeNaturePunition& ANaturePunition) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroNaturePunition,
                                 LigneDe<sl::TypeNaturePunition>(ANaturePunition));
  return {};
}

TServiceNaturePunition::TResultat TServiceNaturePunition::ModifierLibelle(Cardinal ANumeroNaturePunition,
                                                                          const core::String& ALibelle) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroNaturePunition,
                                    [&](sl::TypeNaturePunition& n) { n.Libelle = ALibelle; });
  return {};
}

TServiceNaturePunition::TResultat TServiceNaturePunition::ModifierLettre(Cardinal ANumeroNaturePunition,
                                                                         Cardinal ANumeroLettreType) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroNaturePunition,
                          [&](sl::TypeNaturePunition& n) { n.NumeroLettreType = ANumeroLettreType; });
  return {};
}

TServiceNaturePunition::TResultat TServiceNaturePunition::ModifierSMS(Cardinal ANumeroNaturePunition,
                                                                      Cardinal ANumeroSMSType) {
  BaseVlq(FBaseXiVlq).XiSMSType()->VerifierReference(ANumeroSMSType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroNaturePunition,
                          [&](sl::TypeNaturePunition& n) { n.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TServiceNaturePunition::TResultat TServiceNaturePunition::ModifierGenre(Cardinal ANumeroNaturePunition,
                                                                        mc::TypeGenrePunition AGenrePunition) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroNaturePunition, [&](sl::TypeNaturePunition& n) {
    n.GenrePunition = shared::Enumere<sl::TypeGenrePunition>(AGenrePunition);
  });
  return {};
}

TServiceNaturePunition::TResultat TServiceNaturePunition::Supprimer(Cardinal ANumeroNaturePunition) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::SupprimerArticle(*this, Table(FBaseXiVlq), ANumeroNaturePunition, [&] {
    shared::Cascade<mc::IServicePunition>(
        *FListeProxies, b.XiPunition()->NumerosArticlesDeNaturePunitionNumero(ANumeroNaturePunition),
        shared::kSupprimerTableau);
  });
  return {};
}

TServiceNaturePunition::TResultat TServiceNaturePunition::SupprimerTableau(
    const core::TCardinalDynArray& ATableauNaturesPunition, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauNaturesPunition, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

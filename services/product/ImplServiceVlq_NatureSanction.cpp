#include "services/product/ImplServiceVlq_NatureSanction.h"

#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {
sl::TXiNatureSanction& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiNatureSanction(); }
}  // namespace

TServiceNatureSanction::TResultat TServiceNatureSanction::CreerSurModele(const mc::TypeNatureSanction& ANatureSanction,
                                                                         Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeNatureSanction>(ANatureSanction));
  return {};
}

TServiceNatureSanction::TResultat TServiceNatureSanction::Creer(const core::String& ALibelle,
                                                                mc::TypeGenreSanction AGenre, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeNatureSanction& n) {
    n.Libelle = ALibelle;
    n.GenreSanction = shared::Enumere<sl::TypeGenreSanction>(AGenre);
  });
  return {};
}

TServiceNatureSanction::TResultat TServiceNatureSanction::ModifierSurModele(
    Cardinal ANumeroNatureSanction, const mc::TypeNatureSanction& ANatureSanction) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroNatureSanction,
                                 LigneDe<sl::TypeNatureSanction>(ANatureSanction));
  return {};
}

TServiceNatureSanction::TResultat TServiceNatureSanction::ModifierLibelle(Cardinal ANumeroNatureSanction,
                                                                          const core::String& ALibelle) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroNatureSanction,
                                    [&](sl::TypeNatureSanction& n) { n.Libelle = ALibelle; });
  return {};
}

TServiceNatureSanction::TResultat TServiceNatureSanction::ModifierGenre(Cardinal ANumeroNatureSanction,
                                                                        mc::TypeGenreSanction AGenreSanction) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroNatureSanction, [&](sl::TypeNatureSanction& n) {
    n.GenreSanction = shared::Enumere<sl::TypeGenreSanction>(AGenreSanction);
  });
  return {};
}

TServiceNatureSanction::TResultat TServiceNatureSanction::ModifierLettre(Cardinal ANumeroNatureSanction,
                                                                         Cardinal ANumeroLettreType) {
  BaseVlq(FBaseXiVlq).XiLettreType()->VerifierReference(ANumeroLettreType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroNatureSanction,
                          [&](sl::TypeNatureSanction& n) { n.NumeroLettreType = ANumeroLettreType; });
  return {};
}

TServiceNatureSanction::TResultat TServiceNatureSanction::ModifierSMS(Cardinal ANumeroNatureSanction,
                                                                      Cardinal ANumeroSMSType) {
  BaseVlq(FBaseXiVlq).XiSMSType()->VerifierReference(ANumeroSMSType, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroNatureSanction,
                          [&](sl::TypeNatureSanction& n) { n.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TServiceNatureSanction::TResultat TServiceNatureSanction::Supprimer(Cardinal ANumeroNatureSanction) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::SupprimerArticle(*this, Table(FBaseXiVlq), ANumeroNatureSanction, [&] {
    shared::Cascade<mc::IServiceSanction>(
        *FListeProxies, b.XiSanction()->NumerosArticlesDeNatureSanctionNumero(ANumeroNatureSanction),
        shared::kSupprimerTableau);
  });
  return {};
}

TServiceNatureSanction::TResultat TServiceNatureSanction::SupprimerTableau(
    const core::TCardinalDynArray& ATableauNaturesSanction, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauNaturesSanction, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

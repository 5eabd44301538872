#include "services/product/ImplServiceVlq_SousMatiere.h"

#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;

namespace {
as::TXiSousMatiere& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSousMatiere(); }
}  // namespace

TServiceSousMatiere::TResultat TServiceSousMatiere::CreerSurModele(const mc::TypeSousMatiere& ASousMatiere,
                                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<as::TypeSousMatiere>(ASousMatiere));
  return {};
}

TServiceSousMatiere::TResultat TServiceSousMatiere::Creer(Cardinal ANumeroMatiereMere,
                                                          const core::String& ALibelleSousMatiere, Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiMatiere()->VerifierReference(ANumeroMatiereMere, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeSousMatiere& s) {
    s.NumeroMatiereMere = ANumeroMatiereMere;
    s.Libelle = ALibelleSousMatiere;
  });
  return {};
}

TServiceSousMatiere::TResultat TServiceSousMatiere::Modifier(Cardinal ANumeroSousMatiere,
                                                             const mc::TypeSousMatiere& ASousMatiere) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroSousMatiere, LigneDe<as::TypeSousMatiere>(ASousMatiere));
  return {};
}

TServiceSousMatiere::TResultat TServiceSousMatiere::ModifierLibelle(Cardinal ANumeroSousMatiere,
                                                                    const core::String& ALibelle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSousMatiere, [&](as::TypeSousMatiere& s) { s.Libelle = ALibelle; });
  return {};
}

TServiceSousMatiere::TResultat TServiceSousMatiere::Supprimer(Cardinal ANumeroSousMatiere) {
  as::TXiSousMatiere& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroSousMatiere, false);
  shared::SupprimerArticle(*this, t, ANumeroSousMatiere, [&] {
    shared::Cascade<mc::IServiceService>(
        *FListeProxies, BaseVlq(FBaseXiVlq).XiService()->NumerosArticlesDeSousMatiereNumero(ANumeroSousMatiere),
        shared::kSupprimerTableau);
  });
  return {};
}

}  // namespace services::product

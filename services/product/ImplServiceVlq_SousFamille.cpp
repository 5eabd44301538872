#include "services/product/ImplServiceVlq_SousFamille.h"

#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;
using shared::Cascade;
using shared::kSupprimerTableau;

namespace {
as::TXiSousFamille& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSousFamille(); }
}  // namespace

TServiceSousFamille::TResultat TServiceSousFamille::Creer(Cardinal ANumeroFamille, const core::String& ANom,
                                                          Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiFamille()->VerifierReference(ANumeroFamille, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeSousFamille& s) {
    s.NumeroFamille = ANumeroFamille;
    s.Nom = ANom;
  });
  return {};
}

TServiceSousFamille::TResultat TServiceSousFamille::ModifierNom(Cardinal ANumeroSousFamille, const core::String& ANom) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSousFamille, [&](as::TypeSousFamille& s) { s.Nom = ANom; });
  return {};
}

TServiceSousFamille::TResultat TServiceSousFamille::ModifierFamille(Cardinal ANumeroSousFamille, Cardinal ANumeroFamille) {
  BaseVlq(FBaseXiVlq).XiFamille()->VerifierReference(ANumeroFamille, false);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSousFamille,
                          [&](as::TypeSousFamille& s) { s.NumeroFamille = ANumeroFamille; });
  return {};
}

TServiceSousFamille::TResultat TServiceSousFamille::Supprimer(Cardinal ANumeroSousFamille) {
  as::TXiSousFamille& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroSousFamille, false);
  shared::SupprimerArticle(*this, t, ANumeroSousFamille, [&] {
    Cascade<mc::IServiceRelationFamille>(
        *FListeProxies, BaseVlq(FBaseXiVlq).XiRelationFamille()->NumerosArticlesDeSousFamilleNumero(ANumeroSousFamille),
        kSupprimerTableau);
  });
  return {};
}

TServiceSousFamille::TResultat TServiceSousFamille::SupprimerTableau(const core::TCardinalDynArray& ATableauSousFamilles,
                                                                     TOption AOption) {
  return shared::OperationTableau(shared::TypeResultatTableau::Suppression, &Table(FBaseXiVlq), ATableauSousFamilles,
                                  AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

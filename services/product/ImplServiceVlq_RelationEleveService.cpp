#include "services/product/ImplServiceVlq_RelationEleveService.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"

namespace services::product {

namespace as = model::assessment;
using as::TypeRelationEleveService;

namespace {

as::TXiRelationEleveService& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiRelationEleveService(); }

core::Word Bonus(Cardinal AValeur) { return static_cast<core::Word>(AValeur & 0xFFFF); }

}  // namespace

TRef<core::IResultat> TServiceRelationEleveService::CreerSurModele(const model::contracts::TypeRelationEleveService& A,
                                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<TypeRelationEleveService>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationEleveService::Creer(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriode,
                                                          Cardinal ABonus, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiRelationPeriodeNotationService()->VerifierReference(ANumeroRelationPeriode, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeRelationEleveService& r) {
    r.NumeroEleve = ANumeroEleve;
    r.NumeroRelationPeriodeNotationService = ANumeroRelationPeriode;
    r.Bonus = Bonus(ABonus);
  });
  return {};
}

TRef<core::IResultat> TServiceRelationEleveService::ModifierBonus(Cardinal ANumero, Cardinal ABonus) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](TypeRelationEleveService& r) { r.Bonus = Bonus(ABonus); });
  return {};
}

TRef<core::IResultat> TServiceRelationEleveService::ModifierNumeroRelationPeriodeService(Cardinal ANumero,
                                                                                         Cardinal ARelationPeriode) {
  BaseVlq(FBaseXiVlq).XiRelationPeriodeNotationService()->VerifierReference(ARelationPeriode, false);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](TypeRelationEleveService& r) {
    r.NumeroRelationPeriodeNotationService = ARelationPeriode;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationEleveService::Supprimer(Cardinal ANumero) {
  DetruireVerifie(Table(FBaseXiVlq), ANumero);
  return {};
}

TRef<core::IResultat> TServiceRelationEleveService::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                                     TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

#include "services/shared/ImplServiceQdr_SousItem.h"

#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/queries/Requetes_Competence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/OrdresQdr.h"

namespace services::shared {

using model::shared::TypeSousItem;
using TService = TServiceSousItem;

namespace {

model::shared::TXiSousItem& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiSousItem(); }

}  // namespace

void SupprimerRelationsEvaluation(model::queries::TBaseXiVlq& ABase, const objectdb::TListeProxiesServicesInvocables& AListe,
                                  const core::TCardinalDynArray& ARelations) {
  if (ARelations.empty()) return;
  const core::TCardinalDynArray evaluations = ABase.XiRelationEvaluationSousItem()->NumerosEvaluationsDeRelations(ARelations);
  Cascade<mc::IServiceRelationEvaluationSousItem>(AListe, ARelations, kSupprimerTableau);
  Cascade<mc::IServiceEvaluation>(
      AListe, ABase.RequetesCompetence()->NumerosEvaluationsSansRelationANettoyer(evaluations), kSupprimerTableau);
}

TService::TRes TService::CreerSurModele(const mc::TypeSousItem& ASousItem, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeSousItem>(ASousItem));
  return {};
}

TService::TRes TService::Modifier(Cardinal ANumeroSousItem, const mc::TypeSousItem& ASousItem) {
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroSousItem, LigneQdrDe<TypeSousItem>(ASousItem));
  return {};
}

TService::TRes TService::ModifierLibelle(Cardinal ANumeroSousItem, const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroSousItem, [&](TypeSousItem& s) { s.Libelle = ALibelle; });
  return {};
}

TService::TRes TService::ModifierCode(Cardinal ANumeroSousItem, const core::String& ACode) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroSousItem, [&](TypeSousItem& s) { s.Code = ACode; });
  return {};
}

TService::TRes TService::EchangerOrdre(Cardinal ANumeroSousItemA, Cardinal ANumeroSousItemB) {
  EchangerOrdres(*this, Table(FBaseXiQDR), ANumeroSousItemA, ANumeroSousItemB, kOrdreTemporaireMinimal);
  return {};
}

void TService::Detruire(Cardinal ANumeroSousItem) {
  auto& table = Table(FBaseXiQDR);
  const auto& liste = *FListeProxies;
  const Cardinal s = ANumeroSousItem;
  DetruireEtRenumeroter(
      table, s,
      [&] {
        if (auto* vlq = BaseVlqDe(FBaseXiQDR)) {
          Cascade<mc::IServiceRelationEleveSousItem>(
              liste, vlq->XiRelationEleveSousItem()->NumerosArticlesDeSousItemNumero(s), kSupprimerTableau);
          SupprimerRelationsEvaluation(*vlq, liste, vlq->XiRelationEvaluationSousItem()->NumerosArticlesDeSousItemNumero(s));
        }
      },
      [&](const TypeSousItem& ASousItem) { return table.NumeroArticlesTriesParOrdre(ASousItem.NumeroCompetence); });
}

TService::TRes TService::Supprimer(Cardinal ANumeroSousItem) {
  TServicesBase::VerifierSupprimable(Table(FBaseXiQDR), ANumeroSousItem);
  EnTransaction(*this, [&] { Detruire(ANumeroSousItem); });
  return {};
}

void TService::SupprimerDansLaTransaction(Cardinal ANumeroSousItem) {
  TServicesBase::VerifierSupprimable(Table(FBaseXiQDR), ANumeroSousItem);
  Detruire(ANumeroSousItem);
}

}  // namespace services::shared

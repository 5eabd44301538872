#include "services/shared/ImplServiceQdr_Competence.h"

#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/queries/Requetes_Competence.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "services/shared/ImplServiceQdr_SousItem.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/OrdresQdr.h"

namespace services::shared {

using model::shared::TypeCompetence;
using TService = TServiceCompetence;

namespace {

model::shared::TXiCompetence& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiCompetence(); }

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypeCompetence& ACompetence, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeCompetence>(ACompetence));
  return {};
}

TService::TRes TService::Creer(Cardinal ANumeroElementPilierDeCompetence, core::Integer AOrdre,
                               const core::String& ALibelle, const core::String& AIdCompetence, bool ADepuisXML,
                               Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeCompetence& c) {
    c.NumeroElementPilierDeCompetence = ANumeroElementPilierDeCompetence;
    c.Ordre = AOrdre;
    c.Libelle = ALibelle;
    c.IdCompetence = AIdCompetence;
    c.DepuisXML = ADepuisXML;
  });
  return {};
}

TService::TRes TService::ModifierSurModele(Cardinal ANumeroCompetence, const mc::TypeCompetence& ACompetence) {
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroCompetence, LigneQdrDe<TypeCompetence>(ACompetence));
  return {};
}

TService::TRes TService::ModifierCode(Cardinal ANumeroCompetence, const core::String& ACode) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroCompetence, [&](TypeCompetence& c) { c.CodeReference = ACode; });
  return {};
}

TService::TRes TService::ModifierTexteLibelle(Cardinal ANumeroCompetence, const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroCompetence, [&](TypeCompetence& c) { c.Libelle = ALibelle; });
  return {};
}

TService::TRes TService::EchangerOrdre(Cardinal ANumeroCompetenceA, Cardinal ANumeroCompetenceB) {
  EchangerOrdres(*this, Table(FBaseXiQDR), ANumeroCompetenceA, ANumeroCompetenceB, kOrdreTemporaireReferentiel);
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroCompetence) {
  auto& table = Table(FBaseXiQDR);
  const auto& liste = *FListeProxies;
  const Cardinal c = ANumeroCompetence;
  SupprimerEtRenumeroter(
      *this, table, c,
      [&] {
        // This transaction holds the sub-items' deletions and is rolled back
        // when one raises: the service of this layer does them in it.
        CascadeParArticle<mc::IServiceSousItem>(
            liste, BaseQdr(FBaseXiQDR).XiSousItem()->NumerosArticlesDeCompetenceNumero(c),
            [](mc::IServiceSousItem& ASousItems, Cardinal n) {
              if (auto* local = dynamic_cast<TServiceSousItem*>(&ASousItems)) local->SupprimerDansLaTransaction(n);
              else kSupprimer(ASousItems, n);
            });
        if (auto* vlq = BaseVlqDe(FBaseXiQDR)) {
          Cascade<mc::IServiceRelationEleveCompetence>(
              liste, vlq->XiRelationEleveCompetence()->NumerosArticlesDeCompetenceNumero(c), kSupprimerTableau);
          SupprimerRelationsEvaluation(*vlq, liste,
                                       vlq->XiRelationEvaluationSousItem()->NumerosArticlesDeCompetenceNumero(c));
        }
      },
      [&](const TypeCompetence& ACompetence) {
        return table.NumeroArticlesSelonOrdreDElementPilier(ACompetence.NumeroElementPilierDeCompetence);
      });
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauCompetences, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauCompetences, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

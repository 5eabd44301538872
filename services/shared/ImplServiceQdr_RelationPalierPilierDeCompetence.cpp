#include "services/shared/ImplServiceQdr_RelationPalierPilierDeCompetence.h"

#include "formats/shared/ImportCompetences.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeRelationPalierPilierDeCompetence;
using TService = TServiceRelationPalierPilierDeCompetence;

namespace {

model::shared::TXiRelationPalierPilierDeCompetence& Table(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiRelationPalierPilierDeCompetence();
}

}  // namespace

TService::TRes TService::Creer(Cardinal ANumeroPalier, Cardinal ANumeroPilierDeCompetence, bool ALectureSeule,
                               bool AAvecSousItems, bool AAvecValidationDomaine, const core::String& AReferenceBO,
                               bool ADepuisXML, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeRelationPalierPilierDeCompetence& r) {
    r.NumeroPalier = ANumeroPalier;
    r.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    r.LectureSeule = ALectureSeule;
    r.AvecSousItems = AAvecSousItems;
    r.AvecValidationDomaine = AAvecValidationDomaine;
    r.ReferenceBO = AReferenceBO;
    r.DepuisXML = ADepuisXML;
  });
  return {};
}

TService::TRes TService::ModifierAvecSousItems(Cardinal ANumeroRelationPalierPilierDeCompetence, bool AAvecSousItems) {
  auto& table = Table(FBaseXiQDR);
  const Cardinal n = ANumeroRelationPalierPilierDeCompetence;
  EnTransaction(*this, [&] {
    TServicesBase::VerifierModifiable(table, n);
    TypeRelationPalierPilierDeCompetence relation = table.Get(n);
    relation.AvecSousItems = AAvecSousItems;
    if (!AAvecSousItems)
      CascadeParArticle<mc::IServiceSousItem>(
          *FListeProxies,
          BaseQdr(FBaseXiQDR).XiSousItem()->NumerosArticlesDePilierEtPalier(relation.NumeroPilierDeCompetence,
                                                                            relation.NumeroPalier),
          kSupprimer);
    table.ModifierCS(n, relation);
  });
  return {};
}

TService::TRes TService::ModifierAvecValidationDomaine(Cardinal ANumeroRelationPalierPilierDeCompetence,
                                                       bool AAvecValidationDomaine) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroRelationPalierPilierDeCompetence,
                            [&](TypeRelationPalierPilierDeCompetence& r) { r.AvecValidationDomaine = AAvecValidationDomaine; });
  return {};
}

TService::TRes TService::ModifierLectureSeule(Cardinal ANumeroRelationPalierPilierDeCompetence, bool ALectureSeule) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroRelationPalierPilierDeCompetence,
                            [&](TypeRelationPalierPilierDeCompetence& r) { r.LectureSeule = ALectureSeule; });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroRelationPalierPilierDeCompetence) {
  auto& table = Table(FBaseXiQDR);
  const auto& liste = *FListeProxies;
  const Cardinal n = ANumeroRelationPalierPilierDeCompetence;
  TServicesBase::VerifierSupprimable(table, n);
  EnTransaction(*this, [&] {
    const TypeRelationPalierPilierDeCompetence relation = table.Get(n);
    const Cardinal pilier = relation.NumeroPilierDeCompetence, palier = relation.NumeroPalier;
    // The class rows that fail stay, the others go, and the link goes all the same.
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      Cascade<mc::IServiceRelationClassePilierDeCompetence>(
          liste, vlq->XiRelationClassePilierDeCompetence()->NumerosArticlesDePilierEtPalier(pilier, palier),
          [](mc::IServiceRelationClassePilierDeCompetence& s, const TCardinalDynArray& t) {
            core::IgnorerResultat(s.SupprimerTableau(t, kContinuerSiErreur), u"the rows that failed are kept");
          });
    Cascade<mc::IServiceElementPilierDeCompetence>(
        liste, BaseQdr(FBaseXiQDR).XiElementPilierDeCompetence()->NumeroArticlesDePilierPalierTriesParOrdre(pilier, palier),
        kSupprimerTableau);
    table.DetruireCS(n);
  });
  return {};
}

void TService::RechargerSousItemsDepuisXML() { formats::shared::RechargerSousItemsDepuisXML(FBaseXiQDR); }

}  // namespace services::shared

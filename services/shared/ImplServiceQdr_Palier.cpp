#include "services/shared/ImplServiceQdr_Palier.h"

#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/OrdresQdr.h"

namespace services::shared {

using model::shared::TypePalier;
using TService = TServicePalier;

namespace {

model::shared::TXiPalier& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiPalier(); }

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypePalier& APalier, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypePalier>(APalier));
  return {};
}

TService::TRes TService::Creer(const core::String& ALibelle, const core::String& ACode, core::Integer AOrdre,
                               const core::String& AEquivalenceCadreEuropeen, bool ADepuisXML, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypePalier& p) {
    p.Libelle = ALibelle;
    p.Code = ACode;
    p.Ordre = AOrdre;
    p.EquivalenceCadreEuropeen = AEquivalenceCadreEuropeen;
    p.DepuisXML = ADepuisXML;
  });
  return {};
}

TService::TRes TService::Modifier(Cardinal ANumeroPalier, const mc::TypePalier& APalier) {
  auto& table = Table(FBaseXiQDR);
  TypePalier palier = LigneQdrDe<TypePalier>(APalier);
  const TypePalier stocke = table.Get(ANumeroPalier);
  palier.Ident = stocke.Ident;
  // The stage that holds the new order (this one included) takes this one's first.
  if (const Cardinal detenteur = table.NumeroArticleDOrdre(palier.Ordre))
    LeverSiErreur(EchangerOrdre(ANumeroPalier, detenteur));
  table.ModifierCS(ANumeroPalier, palier);
  return {};
}

TService::TRes TService::ModifierLibelle(Cardinal ANumeroPalier, const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroPalier, [&](TypePalier& p) { p.Libelle = ALibelle; });
  return {};
}

TService::TRes TService::ModifierCode(Cardinal ANumeroPalier, const core::String& ACode) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroPalier, [&](TypePalier& p) { p.Code = ACode; });
  return {};
}

TService::TRes TService::ModifierEquivalenceCadreEuropeen(Cardinal ANumeroPalier,
                                                          const core::String& AEquivalenceCadreEuropeen) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroPalier,
                            [&](TypePalier& p) { p.EquivalenceCadreEuropeen = AEquivalenceCadreEuropeen; });
  return {};
}

TService::TRes TService::EchangerOrdre(Cardinal ANumeroPalierA, Cardinal ANumeroPalierB) {
  EchangerOrdres(*this, Table(FBaseXiQDR), ANumeroPalierA, ANumeroPalierB, kOrdreTemporaireReferentiel);
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroPalier) {
  auto& base = BaseQdr(FBaseXiQDR);
  const auto& liste = *FListeProxies;
  const Cardinal p = ANumeroPalier;
  SupprimerArticle(*this, Table(FBaseXiQDR), p, [&] {
    CascadeParArticle<mc::IServiceRelationPalierPilierDeCompetence>(
        liste, base.XiRelationPalierPilierDeCompetence()->NumerosArticlesDePalierNumero(p), kSupprimer);
    // What the links' deletions left of the stage's items.
    CascadeParArticle<mc::IServiceElementPilierDeCompetence>(
        liste, base.XiElementPilierDeCompetence()->NumerosArticlesDePalierNumero(p), kSupprimer);
    if (auto* vlq = BaseVlqDe(FBaseXiQDR)) {
      Cascade<mc::IServiceRelationClassePilierDeCompetence>(
          liste, vlq->XiRelationClassePilierDeCompetence()->NumerosArticlesDePalierNumero(p), kSupprimerTableau);
      Cascade<mc::IServiceRelationElevePilierDeCompetence>(
          liste, vlq->XiRelationElevePilierDeCompetence()->NumerosArticlesDePalierNumero(p), kSupprimerTableau);
    }
  });
  return {};
}

TService::TRes TService::SupprimerTableauPiliersDeCompetence(const TNumeros& ATableauPiliersDeCompetence,
                                                             TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauPiliersDeCompetence, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

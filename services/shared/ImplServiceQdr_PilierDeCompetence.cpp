#include "services/shared/ImplServiceQdr_PilierDeCompetence.h"

#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/OrdresQdr.h"

namespace services::shared {

using model::shared::TypePilierDeCompetence;
using TService = TServicePilierDeCompetence;

namespace {

model::shared::TXiPilierDeCompetence& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiPilierDeCompetence(); }

// The order a pillar is displayed at, or the special one of the pillars
// kept apart; raised before anything is written.
constexpr core::Integer kOrdreHorsRang = -99;
void VerifierOrdre(core::Integer AOrdre) {
  if (AOrdre < 1 && AOrdre != kOrdreHorsRang) throw EOrdrePlusPetitQueUn();
}

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypePilierDeCompetence& APilierDeCompetence, Cardinal& ANumeroCree) {
  const TypePilierDeCompetence& pilier = LigneQdrDe<TypePilierDeCompetence>(APilierDeCompetence);
  VerifierOrdre(pilier.Ordre);
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), pilier);
  return {};
}

TService::TRes TService::Creer(const core::String& ALibelle, const core::String& ALibelleCourt, const core::String& ACode,
                               core::Integer AOrdre, mc::TypeOrigineCreationPilier AOrigineCreation, bool ADepuisXML,
                               Cardinal& ANumeroCree) {
  VerifierOrdre(AOrdre);
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypePilierDeCompetence& p) {
    p.Libelle = ALibelle;
    p.LibelleCourt = ALibelleCourt;
    p.Code = ACode;
    p.Ordre = AOrdre;
    p.OrigineCreation = Enumere<model::shared::TypeOrigineCreationPilier>(AOrigineCreation);
    p.DepuisXML = ADepuisXML;
  });
  return {};
}

TService::TRes TService::ModifierCode(Cardinal ANumeroPilierDeCompetence, const core::String& ACode) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroPilierDeCompetence, [&](TypePilierDeCompetence& p) { p.Code = ACode; });
  return {};
}

TService::TRes TService::ModifierLibelle(Cardinal ANumeroPilierDeCompetence, const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroPilierDeCompetence,
                            [&](TypePilierDeCompetence& p) { p.Libelle = ALibelle; });
  return {};
}

TService::TRes TService::ModifierLibelleCourt(Cardinal ANumeroPilierDeCompetence, const core::String& ALibelleCourt) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroPilierDeCompetence,
                            [&](TypePilierDeCompetence& p) { p.LibelleCourt = ALibelleCourt; });
  return {};
}

TService::TRes TService::EchangerOrdre(Cardinal ANumeroPilierA, Cardinal ANumeroPilierB) {
  EchangerOrdres(*this, Table(FBaseXiQDR), ANumeroPilierA, ANumeroPilierB, kOrdreTemporaireMinimal);
  return {};
}

TService::TRes TService::ModifierOrdre(Cardinal ANumeroPilierDeCompetence, core::Integer AOrdre) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroPilierDeCompetence,
                            [&](TypePilierDeCompetence& p) { p.Ordre = AOrdre; });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroPilierDeCompetence) {
  auto& table = Table(FBaseXiQDR);
  auto& base = BaseQdr(FBaseXiQDR);
  const auto& liste = *FListeProxies;
  const Cardinal p = ANumeroPilierDeCompetence;
  TServicesBase::VerifierSupprimable(table, p);
  EnTransaction(*this, [&] {
    table.VerifierReference(p, false);
    if (auto* vlq = BaseVlqDe(FBaseXiQDR)) {
      Cascade<mc::IServiceRelationClassePilierDeCompetence>(
          liste, vlq->XiRelationClassePilierDeCompetence()->NumerosArticlesDePilierDeCompetenceNumero(p),
          kSupprimerTableau);
      Cascade<mc::IServiceRelationElevePilierDeCompetence>(
          liste, vlq->XiRelationElevePilierDeCompetence()->NumerosArticlesDePilierDeCompetenceNumero(p),
          kSupprimerTableau);
    }
    Cascade<mc::IServiceElementPilierDeCompetence>(
        liste, base.XiElementPilierDeCompetence()->NumerosArticlesDePilierDeCompetenceNumero(p), kSupprimerTableau);
    CascadeParArticle<mc::IServiceMetaMatiere>(liste, base.XiMetaMatiere()->NumerosArticlesDePilierDeCompetenceNumero(p),
                                               [](mc::IServiceMetaMatiere& s, Cardinal n) {
                                                 LeverSiErreur(s.ModifierPilierDeCompetence(n, 0));
                                               });
    CascadeParArticle<mc::IServiceRelationPalierPilierDeCompetence>(
        liste, base.XiRelationPalierPilierDeCompetence()->NumerosArticlesDePilierDeCompetenceNumero(p), kSupprimer);
    const core::Integer ordreSupprime = table.Get(p).Ordre;
    table.DetruireCS(p);
    // The pillars ranked after it close its gap, in ascending order so that
    // each takes a free order; a gap that was there before stays, and a
    // pillar of order 0 or less keeps its order.
    if (ordreSupprime <= 0) return;
    for (const Cardinal n : table.NumerosArticlesTriesParOrdre()) {
      const core::Integer actuel = table.Get(n).Ordre;
      if (actuel > ordreSupprime) LeverSiErreur(ModifierOrdre(n, actuel - 1));
    }
  });
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauPiliersDeCompetence, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauPiliersDeCompetence, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

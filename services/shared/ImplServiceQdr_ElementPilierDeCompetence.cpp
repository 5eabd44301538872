#include "services/shared/ImplServiceQdr_ElementPilierDeCompetence.h"

#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/OrdresQdr.h"

namespace services::shared {

using model::shared::TypeElementPilierDeCompetence;
using TService = TServiceElementPilierDeCompetence;

namespace {

model::shared::TXiElementPilierDeCompetence& Table(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiElementPilierDeCompetence();
}

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypeElementPilierDeCompetence& AElementPilierDeCompetence,
                                        Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR),
                                       LigneQdrDe<TypeElementPilierDeCompetence>(AElementPilierDeCompetence));
  return {};
}

TService::TRes TService::Creer(Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier, core::Integer AOrdre,
                               const core::String& ALibelle, const core::String& ACodeReference, bool ADepuisXML,
                               Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeElementPilierDeCompetence& e) {
    e.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    e.NumeroPalier = ANumeroPalier;
    e.Ordre = AOrdre;
    e.Libelle = ALibelle;
    e.CodeReference = ACodeReference;
    e.DepuisXML = ADepuisXML;
  });
  return {};
}

TService::TRes TService::ModifierCode(Cardinal ANumeroElementPilierDeCompetence, const core::String& ACode) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroElementPilierDeCompetence,
                            [&](TypeElementPilierDeCompetence& e) { e.CodeReference = ACode; });
  return {};
}

TService::TRes TService::ModifierPalier(Cardinal ANumeroElementPilierDeCompetence, Cardinal ANumeroPalier) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroElementPilierDeCompetence,
                            [&](TypeElementPilierDeCompetence& e) { e.NumeroPalier = ANumeroPalier; });
  return {};
}

TService::TRes TService::ModifierLibelle(Cardinal ANumeroElementPilierDeCompetence, const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroElementPilierDeCompetence,
                            [&](TypeElementPilierDeCompetence& e) { e.Libelle = ALibelle; });
  return {};
}

TService::TRes TService::EchangerOrdre(Cardinal ANumeroElementPilierA, Cardinal ANumeroElementPilierB) {
  EchangerOrdres(*this, Table(FBaseXiQDR), ANumeroElementPilierA, ANumeroElementPilierB, kOrdreTemporaireReferentiel);
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroElementPilierDeCompetence) {
  auto& table = Table(FBaseXiQDR);
  const auto& liste = *FListeProxies;
  const Cardinal e = ANumeroElementPilierDeCompetence;
  SupprimerEtRenumeroter(
      *this, table, e,
      [&] {
        Cascade<mc::IServiceCompetence>(
            liste, BaseQdr(FBaseXiQDR).XiCompetence()->NumeroArticlesSelonOrdreDElementPilier(e), kSupprimerTableau);
        if (auto* vlq = BaseVlqDe(FBaseXiQDR))
          Cascade<mc::IServiceRelationEleveElementPilier>(
              liste, vlq->XiRelationEleveElementPilier()->NumerosArticlesDElementPilierNumero(e), kSupprimerTableau);
      },
      [&](const TypeElementPilierDeCompetence& AElement) {
        return table.NumeroArticlesDePilierPalierTriesParOrdre(AElement.NumeroPilierDeCompetence, AElement.NumeroPalier);
      });
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauElementsPilierDeCompetence, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauElementsPilierDeCompetence, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

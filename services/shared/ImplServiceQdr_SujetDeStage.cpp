#include "services/shared/ImplServiceQdr_SujetDeStage.h"

#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeSujetDeStage;

namespace {

model::shared::TXiSujetDeStage& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiSujetDeStage(); }

}  // namespace

TServiceSujetDeStage::TRes TServiceSujetDeStage::CreerSurModele(const mc::TypeSujetDeStage& ASujetDeStage,
                                                                Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeSujetDeStage>(ASujetDeStage));
  return {};
}

TServiceSujetDeStage::TRes TServiceSujetDeStage::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeSujetDeStage& s) { s.Libelle = ALibelle; });
  return {};
}

TServiceSujetDeStage::TRes TServiceSujetDeStage::ModifierLibelle(Cardinal ANumeroSujetDeStage,
                                                                 const core::String& ALibelle) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroSujetDeStage, [&](TypeSujetDeStage& s) { s.Libelle = ALibelle; });
  return {};
}

TServiceSujetDeStage::TRes TServiceSujetDeStage::Supprimer(Cardinal ANumeroSujetDeStage) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroSujetDeStage, false);
  EnTransaction(*this, [&] {
    if (auto* vlq = BaseVlqDe(FBaseXiQDR)) {
      const auto supprimer = [](auto& s, const TCardinalDynArray& t) {
        LeverSiErreur(s.SupprimerTableau(t, kAnnulerSiErreur));
      };
      Cascade<mc::IServiceOffreDeStage>(
          *FListeProxies, vlq->XiOffreDeStage()->NumerosArticlesDeSujetDeStageNumero(ANumeroSujetDeStage), supprimer);
      Cascade<mc::IServiceStage>(*FListeProxies,
                                 vlq->XiStage()->NumerosArticlesDeSujetDeStageNumero(ANumeroSujetDeStage), supprimer);
    }
    table.DetruireCS(ANumeroSujetDeStage);
  });
  return {};
}

TServiceSujetDeStage::TRes TServiceSujetDeStage::SupprimerTableau(const core::TCardinalDynArray& ATableauSujetsDeStage,
                                                                  TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauSujetsDeStage, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

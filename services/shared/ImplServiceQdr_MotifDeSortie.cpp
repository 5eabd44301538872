#include "services/shared/ImplServiceQdr_MotifDeSortie.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeMotifDeSortie;
using TService = TServiceMotifDeSortie;

namespace {

model::shared::TXiMotifDeSortie& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiMotifDeSortie(); }

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypeMotifDeSortie& AMotifDeSortie, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeMotifDeSortie>(AMotifDeSortie));
  return {};
}

TService::TRes TService::Creer(const core::String& ALibelleLong, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeMotifDeSortie& m) { m.LibelleLong = ALibelleLong; });
  return {};
}

TService::TRes TService::ModifierLibelleLong(Cardinal ANumeroMotifDeSortie, const core::String& ALibelleLong) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroMotifDeSortie, [&](TypeMotifDeSortie& m) { m.LibelleLong = ALibelleLong; });
  return {};
}

TService::TRes TService::ModifierLibelleCourt(Cardinal ANumeroMotifDeSortie, const core::String& ALibelleCourt) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroMotifDeSortie,
                  [&](TypeMotifDeSortie& m) { m.LibelleCourt = ALibelleCourt; });
  return {};
}

TService::TRes TService::ModifierCodeSconet(Cardinal ANumeroMotifDeSortie, const core::String& ACodeSconet) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroMotifDeSortie, [&](TypeMotifDeSortie& m) { m.CodeSconet = ACodeSconet; });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroMotifDeSortie) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroMotifDeSortie, false);
  EnTransaction(*this, [&] {
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      CascadeParArticle<mc::IServiceEleve>(*FListeProxies,
                                           vlq->XiEleve()->NumerosArticlesDeMotifDeSortieNumero(ANumeroMotifDeSortie),
                                           [](mc::IServiceEleve& s, Cardinal n) { LeverSiErreur(s.ModifierMotifDeSortie(n, 0)); });
    table.DetruireCS(ANumeroMotifDeSortie);
  });
  return {};
}

}  // namespace services::shared

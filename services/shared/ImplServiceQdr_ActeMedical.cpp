#include "services/shared/ImplServiceQdr_ActeMedical.h"

#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeActeMedical;
using TService = TServiceActeMedical;

namespace {

model::shared::TXiActeMedical& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiActeMedical(); }

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypeActeMedical& AActeMedical, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeActeMedical>(AActeMedical));
  return {};
}

TService::TRes TService::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeActeMedical& a) { a.Libelle = ALibelle; });
  return {};
}

TService::TRes TService::ModifierLibelle(Cardinal ANumeroActeMedical, const core::String& ALibelle) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroActeMedical, [&](TypeActeMedical& a) { a.Libelle = ALibelle; });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroActeMedical) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroActeMedical, false);
  EnTransaction(*this, [&] {
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      CascadeParArticle<mc::IServicePassageInfirmerie>(
          *FListeProxies, vlq->XiPassageInfirmerie()->NumerosArticlesDActeMedicalNumero(ANumeroActeMedical),
          [](mc::IServicePassageInfirmerie& s, Cardinal n) { LeverSiErreur(s.ModifierActeMedical(n, 0)); });
    table.DetruireCS(ANumeroActeMedical);
  });
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauActesMedicals, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauActesMedicals, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

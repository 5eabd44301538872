#include "services/shared/ImplServiceQdr_ActeurDossier.h"

#include "model/schoollife/TableVlq_Dossier.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeActeurDossier;
using TService = TServiceActeurDossier;

namespace {

model::shared::TXiActeurDossier& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiActeurDossier(); }

}  // namespace

TService::TRes TService::Creer(const mc::TypeActeurDossier& AActeurDossier, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeActeurDossier>(AActeurDossier));
  return {};
}

TService::TRes TService::Modifier(Cardinal ANumeroActeurDossier, const mc::TypeActeurDossier& AActeurDossier) {
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroActeurDossier, LigneQdrDe<TypeActeurDossier>(AActeurDossier));
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroActeurDossier) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroActeurDossier, false);
  EnTransaction(*this, [&] {
    if (auto* vlq = BaseVlqDe(FBaseXiQDR)) {
      auto& dossiers = *vlq->XiDossier();
      CascadeParArticle<mc::IServiceDossier>(*FListeProxies, dossiers.NumerosArticlesDeVictimeNumero(ANumeroActeurDossier),
                                             [](mc::IServiceDossier& s, Cardinal n) {
                                               LeverSiErreur(s.ModifierVictime(n, 0));
                                             });
      CascadeParArticle<mc::IServiceDossier>(*FListeProxies, dossiers.NumerosArticlesDeTemoinNumero(ANumeroActeurDossier),
                                             [](mc::IServiceDossier& s, Cardinal n) {
                                               LeverSiErreur(s.ModifierTemoin(n, 0));
                                             });
    }
    table.DetruireCS(ANumeroActeurDossier);
  });
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauActeursDossier, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauActeursDossier, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

#include "services/shared/ImplServiceQdr_SurMatiere.h"

#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeSurMatiere;
using TService = TServiceSurMatiere;

namespace {

model::shared::TXiSurMatiere& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiSurMatiere(); }

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypeSurMatiere& ASurMatiere, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeSurMatiere>(ASurMatiere));
  return {};
}

TService::TRes TService::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeSurMatiere& s) { s.Libelle = ALibelle; });
  return {};
}

TService::TRes TService::ModifierLibelle(Cardinal ANumeroSurMatiere, const core::String& ALibelle) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroSurMatiere, [&](TypeSurMatiere& s) { s.Libelle = ALibelle; });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroSurMatiere) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroSurMatiere, false);
  EnTransaction(*this, [&] {
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      CascadeParArticle<mc::IServiceService>(*FListeProxies,
                                             vlq->XiService()->NumerosArticlesDeSurMatiereNumero(ANumeroSurMatiere),
                                             [](mc::IServiceService& s, Cardinal n) {
                                               LeverSiErreur(s.ModifierSurMatiere(n, 0));
                                             });
    table.DetruireCS(ANumeroSurMatiere);
  });
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauSurMatieres, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauSurMatieres, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

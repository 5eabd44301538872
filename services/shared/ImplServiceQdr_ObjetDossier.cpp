#include "services/shared/ImplServiceQdr_ObjetDossier.h"

#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeObjetDossier;
using TService = TServiceObjetDossier;

namespace {

model::shared::TXiObjetDossier& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiObjetDossier(); }

}  // namespace

TService::TRes TService::Creer(const mc::TypeObjetDossier& AObjetDossier, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeObjetDossier>(AObjetDossier));
  return {};
}

TService::TRes TService::Modifier(Cardinal ANumeroObjetDossier, const mc::TypeObjetDossier& AObjetDossier) {
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroObjetDossier, LigneQdrDe<TypeObjetDossier>(AObjetDossier));
  return {};
}

TService::TRes TService::ModifierCouleur(Cardinal ANumeroObjetDossier, core::Integer AColor) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroObjetDossier, [&](TypeObjetDossier& o) { o.Couleur = AColor; });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroObjetDossier) {
  auto& table = Table(FBaseXiQDR);
  // The check runs inside the transaction.
  EnTransaction(*this, [&] {
    table.VerifierReference(ANumeroObjetDossier, false);
    if (auto* vlq = BaseVlqDe(FBaseXiQDR)) {
      const Cardinal n = ANumeroObjetDossier;
      const auto& liste = *FListeProxies;
      Cascade<mc::IServiceDossier>(liste, vlq->XiDossier()->NumerosArticlesDObjetDossierNumero(n), kSupprimerTableau);
      Cascade<mc::IServicePunition>(liste, vlq->XiPunition()->NumerosArticlesDObjetDossierNumero(n), kSupprimerTableau);
      Cascade<mc::IServiceSanction>(liste, vlq->XiSanction()->NumerosArticlesDObjetDossierNumero(n), kSupprimerTableau);
      Cascade<mc::IServiceSuiviStage>(liste, vlq->XiSuiviStage()->NumerosArticlesDObjetDossierNumero(n),
                                      kSupprimerTableau);
    }
    table.DetruireCS(ANumeroObjetDossier);
  });
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauObjetsDossier, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauObjetsDossier, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

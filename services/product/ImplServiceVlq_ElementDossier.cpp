#include "services/product/ImplServiceVlq_ElementDossier.h"

#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {

sl::TXiElementDossier& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiElementDossier(); }

}  // namespace

TServiceElementDossier::TResultat TServiceElementDossier::CreerSurModele(const mc::TypeElementDossier& AElementDossier,
                                                                         Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypeElementDossier>(AElementDossier));
  return {};
}

TServiceElementDossier::TResultat TServiceElementDossier::ModifierPublicationWeb(Cardinal ANumeroElementDossier,
                                                                                 bool AEstPublie) {
  sl::TXiElementDossier& t = Table(FBaseXiVlq);
  shared::ModifierArticle(t, ANumeroElementDossier, [&](sl::TypeElementDossier& e) { e.PublicationWeb = AEstPublie; });
  if (!AEstPublie) return {};
  const Cardinal dossier = t.Get(ANumeroElementDossier).NumeroDossier;
  if (BaseVlq(FBaseXiVlq).XiDossier()->Get(dossier).PublicationWeb) return {};
  return mc::Acceder<mc::IServiceDossier>(*FListeProxies)->ModifierPublicationWeb(dossier, true, false);
}

TServiceElementDossier::TResultat TServiceElementDossier::ModifierPublicationWebTableau(
    const TNumeros& ATableauElementsDossier, bool AEstPublie, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauElementsDossier, AOption,
                                 [&](Cardinal n) { return ModifierPublicationWeb(n, AEstPublie); });
}

TServiceElementDossier::TResultat TServiceElementDossier::Supprimer(Cardinal ANumeroElementDossier) {
  DetruireVerifie(Table(FBaseXiVlq), ANumeroElementDossier);
  return {};
}

TServiceElementDossier::TResultat TServiceElementDossier::SupprimerTableau(const TNumeros& ATableauElementDossiers,
                                                                           TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauElementDossiers, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

#include "services/shared/ImplServiceQdr_StatsPageInternet.h"

#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/shared/TableQdr_StatsPageInternet.h"
#include "model/shared/Type_GenreOngletInternet.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeStatsPageInternet;

namespace {

model::shared::TXiStatsPageInternet& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiStatsPageInternet(); }

}  // namespace

TServiceStatsPageInternet::TRes TServiceStatsPageInternet::CreerSurModele(
    const mc::TypeStatsPageInternet& AStatsPageInternet, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeStatsPageInternet>(AStatsPageInternet));
  return {};
}

TServiceStatsPageInternet::TRes TServiceStatsPageInternet::Creer(mc::TypeGenreOngletInternet AOnglet,
                                                                 mc::TypeGenreEspace AEspace, core::TDateTime ADate,
                                                                 Cardinal ANombreDAcces, Cardinal ANombreDeVisualisation,
                                                                 core::TDateTime ATempsSurPage, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeStatsPageInternet& s) {
    s.Onglet = Enumere<model::shared::TypeGenreOngletInternet>(AOnglet);
    s.Espace = static_cast<core::Byte>(AEspace);
    s.Date = ADate;
    s.NombreDAcces = ANombreDAcces;
    s.NombreDeVisualisation = ANombreDeVisualisation;
    s.TempsSurPage = ATempsSurPage;
  });
  return {};
}

TServiceStatsPageInternet::TRes TServiceStatsPageInternet::ModifierNombreDAcces(Cardinal ANumeroStatsPageInternet,
                                                                                Cardinal ANombreDAcces) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroStatsPageInternet,
                  [&](TypeStatsPageInternet& s) { s.NombreDAcces = ANombreDAcces; });
  return {};
}

TServiceStatsPageInternet::TRes TServiceStatsPageInternet::Supprimer(Cardinal ANumeroStatsPageInternet) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroStatsPageInternet, false);
  table.DetruireCS(ANumeroStatsPageInternet);
  return {};
}

}  // namespace services::shared

#include "services/product/ImplServiceVlq_StatsUtilisateurInternet.h"

#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using TRes = TServiceStatsUtilisateurInternet::TRes;

namespace {
sl::TXiStatsUtilisateurInternet& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiStatsUtilisateurInternet(); }
}  // namespace

TRes TServiceStatsUtilisateurInternet::Creer(mc::TypeGenreEspace AEspace, Cardinal ANumeroArticleEspace,
                                             const model::shared::TypeTableauFixeDeDomaineJour& AConnexion, Cardinal& ANumeroCree) {
  auto& table = Table(FBaseXiVlq);
  const auto espace = shared::Enumere<webserver::TypeGenreEspace>(AEspace);
  objectdb::TXiClientServeur_* utilisateurs = BaseVlq(FBaseXiVlq).InfoParGenre().TableDuGenre(
      &core::DescriptionDe<webserver::TypeGenreEspace>(), sl::TXiStatsUtilisateurInternet::Stocke(espace));
  if (!utilisateurs) throw objectdb::EExceptionArticleInexistant(&table, ANumeroArticleEspace);
  utilisateurs->VerifierReference(ANumeroArticleEspace, false);
  ANumeroCree = shared::CreerArticle(table, [&](sl::TypeStatsUtilisateurInternet& s) {
    s.Espace = sl::TXiStatsUtilisateurInternet::Stocke(espace);
    s.NumeroUtilisateur = ANumeroArticleEspace;
    s.RangUtilisateur = 0;
    s.Connexion = AConnexion;
  });
  return {};
}

TRes TServiceStatsUtilisateurInternet::ModifierConnexion(Cardinal ANumero,
                                                         const model::shared::TypeTableauFixeDeDomaineJour& AConnexion) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](sl::TypeStatsUtilisateurInternet& s) {
    s.Connexion = AConnexion;
  });
  return {};
}

TRes TServiceStatsUtilisateurInternet::Supprimer(Cardinal ANumero) {
  DetruireVerifie(Table(FBaseXiVlq), ANumero);
  return {};
}

}  // namespace services::product

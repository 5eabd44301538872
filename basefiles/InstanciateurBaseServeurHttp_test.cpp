#include "basefiles/InstanciateurBaseServeurHttp.h"

#include <gtest/gtest.h>

#include "basefiles/VlqNetBaseServeurHttp.h"
#include "web/pages/HttpDivers.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/ObjetsReseau.h"

namespace basefiles::instanciateur_base_serveur_http_test {
namespace {

TRef<objectdb::IProxyServiceInvocable> Proxy(const core::TGUID& AGuid) {
  return TRef<objectdb::IProxyServiceInvocable>(core::CreerRef<objectdb::TProxyServiceInvocable>(AGuid));
}

TEST(WebServerBaseFactory, MakesTheWebServersBaseOverAProductBaseAndPublishesTheMainOne) {
  app::TListeNetBases liste;
  const auto instanciateur = core::CreerRef<TInstanciateurBaseServeurHttp>();
  objectdb::TNetBase* base = liste.GetNetBase(0, instanciateur.Get());
  auto* serveur = dynamic_cast<TVlqNetBaseServeurHttp*>(base);
  ASSERT_NE(serveur, nullptr);
  EXPECT_NE(dynamic_cast<model::queries::TBaseXiVlq*>(liste.GetBaseXi(0)), nullptr);
  EXPECT_EQ(serveur->BaseXiVlq(), liste.GetBaseXi(0));
  EXPECT_EQ(serveur->ControleBase()->GetSuffixe(), u".vlq");
  EXPECT_EQ(&app::TCustomInstanciateurBase::NetBasePubliee(), base);
  EXPECT_EQ(serveur->Cache().BaseXi(), liste.GetBaseXi(0));
  liste.Vider();
  EXPECT_EQ(app::TCustomInstanciateurBase::NetBasePublieeOuNil(), nullptr);
}

TEST(WebServerBaseFactory, AFileShownByAPageIsMadeAPriorityOfThePublishedBasesCache) {
  InstallerPrioriteFichiersAffiches();
  core::String url = u"x";
  // No published base yet: nothing asked, nothing raised.
  web::pages::THttpDivers::GetUrlFichierExterne(nullptr, 7, url);
  EXPECT_EQ(url, u"");
  app::TListeNetBases liste;
  const auto instanciateur = core::CreerRef<TInstanciateurBaseServeurHttp>();
  auto* serveur = dynamic_cast<TVlqNetBaseServeurHttp*>(liste.GetNetBase(0, instanciateur.Get()));
  ASSERT_NE(serveur, nullptr);
  serveur->Cache().Infos().AjouterInfosFichier(7, TypeEtatFichierExterne::EFX_ATransferer);
  web::pages::THttpDivers::GetUrlFichierExterne(nullptr, 7, url);
  ASSERT_TRUE(serveur->Cache().Infos().InfosDeFichier(7));
  EXPECT_EQ(serveur->Cache().Infos().InfosDeFichier(7)->FPriorite, 2u);
  liste.Vider();
  web::pages::InstallerPrioriteTelechargementFichierExterne({});
}

TEST(WebServerBaseFactory, TheRemoteListGetsTheLocalProxiesOfTheTwoLocalServicesOnlyWhenTheRegistryHasThem) {
  app::TListeNetBases liste;
  const auto instanciateur = core::CreerRef<TInstanciateurBaseServeurHttp>();
  objectdb::TNetBase& base = *liste.GetNetBase(1, instanciateur.Get());
  ASSERT_FALSE(base.CreerBaseMemoire(true));
  auto distants = core::Creer<objectdb::TListeProxiesServicesInvocables>();
  const core::TGUID autre = core::GuidDe("{0F2C52B0-5F43-4D1E-9D1B-3C1D8B7E6A21}");
  distants->SetProxy(autre, Proxy(autre));
  TInstanciateurBaseServeurHttp::InstallerProxies(base, std::move(distants));
  objectdb::TListeProxiesServicesInvocables& locaux = *base.ProxiesServicesLocaux();
  objectdb::TListeProxiesServicesInvocables& remote = *base.ProxiesServicesDistants();
  EXPECT_TRUE(remote.ProxyRecense(autre));
  for (const core::TGUID& g : {kServicesEtablissementsLocaux, kServicesDisciplinesLocaux}) {
    EXPECT_EQ(remote.ProxyRecense(g), locaux.ProxyRecense(g));
    if (locaux.ProxyRecense(g)) {
      EXPECT_EQ(remote.GetProxy(g).Get(), locaux.GetProxy(g).Get());
    }
  }
  EXPECT_EQ(base.ProxiesServicesPersistance(), &remote);
}

TEST(WebServerBaseFactory, CopiesNothingUnderTheTwoGuidsWhenTheLocalListLacksThem) {
  objectdb::TListeProxiesServicesInvocables locaux, distants;
  locaux.SetProxy(kServicesEtablissementsLocaux, Proxy(kServicesEtablissementsLocaux));
  CopierProxiesLocauxServeurHttp(locaux, distants);
  EXPECT_TRUE(distants.ProxyRecense(kServicesEtablissementsLocaux));
  EXPECT_EQ(distants.GetProxy(kServicesEtablissementsLocaux).Get(), locaux.GetProxy(kServicesEtablissementsLocaux).Get());
  EXPECT_FALSE(distants.ProxyRecense(kServicesDisciplinesLocaux));
}

}  // namespace
}  // namespace basefiles::instanciateur_base_serveur_http_test

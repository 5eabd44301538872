// The discipline service's local-only check, copied into the web server
// base's remote list, runs in this process on the in-memory base.
#include <gtest/gtest.h>

#include "basefiles/InstanciateurBaseServeurHttp.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Discipline.h"
#include "services/shared/ImplServiceQdr_Discipline.h"

namespace basefiles {
namespace {

TEST(WebServerBaseDisciplines, TheRemoteListAnswersTheDisciplineCheckOnTheInMemoryBase) {
  app::TListeNetBases liste;
  const auto instanciateur = core::CreerRef<TInstanciateurBaseServeurHttp>();
  objectdb::TNetBase& base = *liste.GetNetBase(1, instanciateur.Get());
  ASSERT_FALSE(base.CreerBaseMemoire(true));
  TInstanciateurBaseServeurHttp::InstallerProxies(base, core::Creer<objectdb::TListeProxiesServicesInvocables>());
  auto& xi = dynamic_cast<model::queries::TBaseXiVlq&>(*liste.GetBaseXi(1));
  model::shared::TypeDiscipline d;
  xi.XiDiscipline()->InitialiserArticle(d);
  d.Ident = xi.XiDiscipline()->GetIdentValide();
  d.Nom = u"MUSIQUE";
  const core::Cardinal libre = xi.XiDiscipline()->CreerArticle(d);
  ASSERT_NE(libre, 0u);
  objectdb::TListeProxiesServicesInvocables& remote = *base.ProxiesServicesDistants();
  ASSERT_TRUE(remote.ProxyRecense(services::shared::IServiceDisciplineLocal::IID));
  auto locale = core::Interroger<services::shared::IServiceDisciplineLocal>(
      remote.GetService(services::shared::IServiceDisciplineLocal::IID));
  ASSERT_TRUE(locale);
  EXPECT_TRUE(locale->EstSupprimableEtInutilisee(libre));
  xi.XiDiscipline()->AjouterPreExistants(libre);
  EXPECT_FALSE(locale->EstSupprimableEtInutilisee(libre));
  liste.Vider();
}

}  // namespace
}  // namespace basefiles

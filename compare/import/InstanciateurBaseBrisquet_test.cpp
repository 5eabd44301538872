#include "compare/import/InstanciateurBaseBrisquet.h"

#include <gtest/gtest.h>

#include "app/ConfigurationFichierExterne.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/GardeSortie.h"

namespace compare::import {
namespace {

TEST(TeacherBaseFactory, ItsDocumentsTakeTheProductsFoldersForItsIdentifierAndItsServiceIsLocal) {
  auto& liste = app::GetListeNetBases();
  // Never rank 0, the published base's.
  const core::Integer rang = 1;
  ASSERT_FALSE(liste.NetBaseAssignee(rang));
  const auto instanciateur = core::CreerRef<TInstanciateurClientServeurBaseBrisquet>();
  objectdb::TNetBase* base = liste.GetNetBase(rang, instanciateur.Get());
  ASSERT_NE(base, nullptr);
  const platform::GardeSortie liberer([&] { liste.FreeNetBase(rang); });
  auto* xi = dynamic_cast<model::queries::TBaseXiVlq*>(base->GetBaseXi());
  ASSERT_NE(xi, nullptr);

  // The identifier is the one the teacher base holds once read.
  xi->ParametresPropriete()->SetIdentificateurBase(4242);
  const core::String envoyees = xi->XiFichierExterne()->GetRepertoireRacinePourGenre(app::kGenreLettreEnvoyee);
  EXPECT_FALSE(envoyees.empty());
  EXPECT_EQ(envoyees,
            app::TConfigurationFichierExterneBaseVlq(4242).GetRepertoireRacinePourGenre(app::kGenreLettreEnvoyee));
  EXPECT_NE(envoyees,
            app::TConfigurationFichierExterneBaseVlq(0).GetRepertoireRacinePourGenre(app::kGenreLettreEnvoyee));
  EXPECT_FALSE(xi->XiFichierExterne()->GetRepertoireRacinePourGenre(app::kGenreLettreType).empty());

  objectdb::TListeProxiesServicesInvocables* locaux = base->ProxiesServicesLocaux();
  ASSERT_NE(locaux, nullptr);
  EXPECT_TRUE(locaux->ProxyRecense(model::contracts::IServiceFichierExterne::IID));
  EXPECT_TRUE(model::contracts::GetServiceFichierExterne(*locaux));
}

}  // namespace
}  // namespace compare::import

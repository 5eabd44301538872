#include "services/product/ImplServiceVlq_ParametresConfiguration.h"

#include "model/params/ParametresVLQ_Configuration.h"
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"

namespace services::product::essai::impl_service_vlq_parametres_configuration_test {
namespace {

namespace mp = model::params;

class ParametresConfiguration : public ServicesParametres {
 protected:
  ParametresConfiguration() { Enregistre(C.Base->ParametresConfiguration()); }
  const mp::TParametresConfiguration& Cf() { return *C.Base->ParametresConfiguration(); }
  core::TRef<mc::IServiceParametresConfiguration> Service = S<mc::IServiceParametresConfiguration>();
};

TEST_F(ParametresConfiguration, TheMailCounterRisesByOneACall) {
  const Cardinal avant = Cf().NumeroCourrier();
  Service->IncrementerNumeroCourrier();
  Service->IncrementerNumeroCourrier();
  EXPECT_EQ(Cf().NumeroCourrier(), avant + 2);
  ASSERT_EQ(Envois().size(), 2u);
  EXPECT_EQ(Envois()[1].Methode, 5);
}

TEST_F(ParametresConfiguration, AMealKindChangesOnlyItsFlagAndAnEqualFlagSendsNothing) {
  const bool midi = Cf().GetActivationGestionDemiPension(mp::TypeGenreRepasEleve::RepasMidi);
  const bool soir = Cf().GetActivationGestionDemiPension(mp::TypeGenreRepasEleve::RepasSoir);
  const auto repasSoir = static_cast<mc::TypeGenreRepasEleve>(mp::TypeGenreRepasEleve::RepasSoir);
  Service->ModifierActivationParGenreRepas(!soir, repasSoir);
  EXPECT_EQ(Cf().GetActivationGestionDemiPension(mp::TypeGenreRepasEleve::RepasMidi), midi);
  EXPECT_EQ(Cf().GetActivationGestionDemiPension(mp::TypeGenreRepasEleve::RepasSoir), !soir);
  ASSERT_EQ(Envois().size(), 1u);
  EXPECT_EQ(Envois()[0].Methode, 9);
  EXPECT_EQ(model::params::essai::Noms(Envois()[0]), (std::vector<String>{u"ADPS"}));
  Service->ModifierActivationParGenreRepas(!soir, repasSoir);
  EXPECT_EQ(Envois().size(), 1u);
  EXPECT_THROW(Service->ModifierActivationParGenreRepas(true, static_cast<mc::TypeGenreRepasEleve>(2)), core::EResultat);
}

TEST_F(ParametresConfiguration, TheSuspensionEndKeepsBothSlotsAndASlotIsOneOrTwo) {
  Service->ModifierCreneauxSuspensionImport(2, true, 0.25, 0.5);
  const mp::TypeSuspensionImport avant = Cf().SuspensionImport();
  Service->ModifierDateFinSuspensionImport(45000);
  EXPECT_EQ(Cf().SuspensionImport().DateFinSuspensionImport, 45000);
  EXPECT_EQ(Cf().SuspensionImport().CreneauxSuspensionImport, avant.CreneauxSuspensionImport);
  EXPECT_EQ(Cf().SuspensionImport().CreneauxSuspensionImport[1], (mp::TypeCreneauSuspensionImport{true, 0.25, 0.5}));
  const size_t envois = Envois().size();
  for (const Cardinal creneau : {0u, 3u}) {
    SCOPED_TRACE(creneau);
    EXPECT_THROW(Service->ModifierCreneauxSuspensionImport(creneau, true, 0.1, 0.2), core::EResultat);
  }
  EXPECT_EQ(Cf().SuspensionImport().CreneauxSuspensionImport, avant.CreneauxSuspensionImport);
  EXPECT_EQ(Envois().size(), envois);
}

TEST_F(ParametresConfiguration, TheDisconnectionPairChangesMemberByMember) {
  const mp::TypeParametresDeconnexionAutomatique avant = Cf().ParametresDeconnexionAutomatique();
  Service->ModifierDelaiDeconnexionAutomatique(avant.Delai + 60);
  Service->ModifierActivationDeconnexionAutomatique(!avant.Activation);
  EXPECT_EQ(Cf().ParametresDeconnexionAutomatique(),
            (mp::TypeParametresDeconnexionAutomatique{!avant.Activation, avant.Delai + 60}));
  ASSERT_EQ(Envois().size(), 2u);
  EXPECT_EQ(model::params::essai::Noms(Envois()[0]), (std::vector<String>{u"DELAI"}));
  EXPECT_EQ(model::params::essai::Noms(Envois()[1]), (std::vector<String>{u"DECO"}));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_parametres_configuration_test

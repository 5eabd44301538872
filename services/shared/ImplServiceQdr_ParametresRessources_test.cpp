#include "services/shared/ImplServiceQdr_ParametresRessources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/params/ParametresQdr_Ressources.h"
#include "platform/ContexteProcessus.h"
#include "services/shared/CoteParametres_test.h"

namespace services::shared::essai::impl_service_qdr_parametres_ressources_test {
namespace {

namespace mc = model::contracts;
namespace mp = model::params;
using O = mp::TEnumOptionsNomGroupe;
using ::testing::HasSubstr;

class ServiceRessources : public ::testing::Test {
 protected:
  ServiceRessources() {
    platform::ReinitialiserContexteProcessus();
    C.CreerServices();
    Service = mc::Acceder<mc::IServiceParametresRessources>(C.Liste);
  }
  ~ServiceRessources() override { platform::ReinitialiserContexteProcessus(); }
  mp::TParametresRessources& R() { return *C.Base->ParametresRessources(); }

  TCoteParametres C;
  core::TRef<mc::IServiceParametresRessources> Service;
};

TEST_F(ServiceRessources, ThePartNamingTakesEveryArgumentInItsField) {
  Service->ModifierNommageParties(false, true, u"std", u"dbl", u"F", u"G", u"1/3", u"2/3", u"pd", u"p13", u"pgf",
                                  u"pa", false, u"S#");
  const mp::TypeNommagePartie& n = R().NommagePartiesGenerees();
  EXPECT_FALSE(n.FPrefixerAvecClasse);
  EXPECT_TRUE(n.FPrefixerAvecMatiere);
  EXPECT_FALSE(n.FPrefixerPartiesDblAvecClasse);
  const std::vector<core::String> textes = {n.FPrefixeStd,           n.FPrefixeDedoublement,     n.FNomPartieFille,
                                            n.FNomPartieGarcon,      n.FNomPartie1Tiers,         n.FNomPartie2Tiers,
                                            n.FPartitionDedoublement, n.FPartitionUnTiersDeuxTiers,
                                            n.FPartitionGarconsFilles, n.FPartitionArbitraire,   n.FSuffixePartiesDbl};
  EXPECT_EQ(textes, (std::vector<core::String>{u"std", u"dbl", u"F", u"G", u"1/3", u"2/3", u"pd", u"p13", u"pgf",
                                                u"pa", u"S#"}));
}

TEST_F(ServiceRessources, TheGroupPatternFillsTheFourPlacesInOrder) {
  Service->ModifierNommageGroupes({O::eongNiveau, O::eongSuff, O::eongNumABC, O::eongCodeMatiere}, u"Grp");
  EXPECT_EQ(R().NommageGroupesGeneres().PatternNom,
            (mp::TypePatternNomGroupe{O::eongNiveau, O::eongSuff, O::eongNumABC, O::eongCodeMatiere}));
  EXPECT_EQ(R().NommageGroupesGeneres().SuffixeNom, u"Grp");
  // A shorter pattern leaves the places after it empty.
  Service->ModifierNommageGroupes({O::eongClasse}, u"G");
  EXPECT_EQ(R().NommageGroupesGeneres().PatternNom,
            (mp::TypePatternNomGroupe{O::eongClasse, O::eongVide, O::eongVide, O::eongVide}));
}

TEST_F(ServiceRessources, APatternTheSetCannotHoldIsRefusedAndChangesNothing) {
  const mp::TypeNommageGroupe avant = R().NommageGroupesGeneres();
  const struct {
    const char* Cas;
    TDynTypePatternNommageGroupe Pattern;
    const char* Message;
  } cas[] = {
      {"five values", {O::eongClasse, O::eongClasse, O::eongClasse, O::eongClasse, O::eongSuff}, "quatre options"},
      {"a byte past the last option", {O::eongClasse, static_cast<O>(7)}, "option inconnue"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    try {
      Service->ModifierNommageGroupes(c.Pattern, u"X");
      ADD_FAILURE() << "accepted";
    } catch (const core::EResultat& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.Message));
    }
    EXPECT_EQ(R().NommageGroupesGeneres(), avant);
  }
}

TEST_F(ServiceRessources, TheDefaultQuotaIsSet) {
  Service->ModifierQuotiteProfesseurParDefaut(0.5);
  EXPECT_EQ(R().QuotiteProfesseurParDefaut(), core::TypeDuree::DepuisReel(0.5));
}

// The pattern crosses the link as the peer's dynamic array of one-byte
// options; a refusal comes back to the caller.
TEST(ServiceRessourcesADistance, ThePatternArrivesWholeAndARefusalComesBack) {
  platform::ReinitialiserContexteProcessus();
  {
    TParametresADistance d;
    for (const std::string& l : d.Bouclage.Journal) ADD_FAILURE() << l;
    auto ressources = d.Distant<mc::IServiceParametresRessources>();
    ASSERT_TRUE(ressources);
    ASSERT_EQ(dynamic_cast<TServiceParametresRessources*>(ressources.Get()), nullptr);
    mp::TParametresRessources& r = *d.Serveur.Base->ParametresRessources();

    ressources->ModifierNommageGroupes({O::eongNum123, O::eongNiveau, O::eongVide, O::eongNumABC}, u"Gé");
    EXPECT_EQ(r.NommageGroupesGeneres().PatternNom,
              (mp::TypePatternNomGroupe{O::eongNum123, O::eongNiveau, O::eongVide, O::eongNumABC}));
    EXPECT_EQ(r.NommageGroupesGeneres().SuffixeNom, u"Gé");

    const mp::TypeNommageGroupe avant = r.NommageGroupesGeneres();
    try {
      ressources->ModifierNommageGroupes({static_cast<O>(200)}, u"X");
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
      EXPECT_THAT(e.what(), HasSubstr("option inconnue"));
    }
    EXPECT_EQ(r.NommageGroupesGeneres(), avant);
  }
  platform::ReinitialiserContexteProcessus();
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_parametres_ressources_test

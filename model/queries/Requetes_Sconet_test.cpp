#include "model/queries/Requetes_Sconet.h"

#include <gtest/gtest.h>

#include <deque>

#include "model/queries/EssaiContacts_test.h"
#include "platform/Aleatoire.h"

namespace model::queries::requetes_sconet_test {
namespace {

using essai::TContacts;
using model::shared::kIdentSconetAucun;

// Gives the queued values, then the last one again; counts the draws and
// keeps the bound asked.
class TSourceFixe : public platform::SourceAleatoire {
 public:
  explicit TSourceFixe(std::deque<uint32_t> AValeurs) : FValeurs(std::move(AValeurs)) {}
  uint32_t Suivant(uint32_t ABorne) override {
    ++FTirages;
    FBorne = ABorne;
    const uint32_t v = FValeurs.front();
    if (FValeurs.size() > 1) FValeurs.pop_front();
    return v;
  }
  std::deque<uint32_t> FValeurs;
  Cardinal FTirages = 0;
  uint32_t FBorne = 0;
};

class RegistryIdentifiers : public ::testing::Test, protected TContacts {
 protected:
  ~RegistryIdentifiers() override { platform::InstallerSourceAleatoire(nullptr); }
  TSourceFixe& Fixer(std::deque<uint32_t> AValeurs) {
    auto source = std::make_unique<TSourceFixe>(std::move(AValeurs));
    TSourceFixe& r = *source;
    platform::InstallerSourceAleatoire(std::move(source));
    return r;
  }
  Cardinal Determiner(Cardinal AResponsable, bool& AParSconet) {
    return RequetesSconet.DeterminerIdentSconetDisponiblePourLeResponsable(AResponsable, AParSconet);
  }
};

TEST(RegistryIdentifierValues, ClassesAndTranslations) {
  struct Cas {
    Cardinal Valeur;
    bool Valide, NonValorise, Traduit;
    Cardinal VersTraduit, VersSconet;
  };
  for (const Cas& c : {
           Cas{0, true, false, false, 100000, 100000},
           Cas{5, true, false, false, 100005, 100005},
           Cas{99999, true, false, false, 199999, 199999},
           Cas{100000, false, false, true, 100000, 0},
           Cas{123456, false, false, true, 123456, 23456},
           Cas{4294967294u, false, false, true, 4294967294u, 67294},
           Cas{kIdentSconetAucun, false, true, false, kIdentSconetAucun, kIdentSconetAucun},
       }) {
    EXPECT_EQ(TRequetesSconet::EstValideIdentSconet(c.Valeur), c.Valide) << c.Valeur;
    EXPECT_EQ(TRequetesSconet::NEstPasValoriseIdentSconet(c.Valeur), c.NonValorise) << c.Valeur;
    EXPECT_EQ(TRequetesSconet::EstTranslatedIdentSconet(c.Valeur), c.Traduit) << c.Valeur;
    EXPECT_EQ(TRequetesSconet::IdentSconetToTranslatedIdentSconet(c.Valeur), c.VersTraduit) << c.Valeur;
    EXPECT_EQ(TRequetesSconet::TranslatedIdentSconetToIdentSconet(c.Valeur), c.VersSconet) << c.Valeur;
  }
}

TEST_F(RegistryIdentifiers, AValueIsTakenByAnotherGuardianHoldingItOrItsTranslatedForm) {
  const Cardinal porteur = Responsable(u"A", u"a", 0, 123456);
  Responsable(u"B", u"b", 0, 42);
  // 23456 is free itself, but its placeholder 123456 is held.
  EXPECT_FALSE(RequetesSconet.EstUnIdentSconetDisponiblePourLesResponsables(23456, 0, true));
  EXPECT_TRUE(RequetesSconet.EstUnIdentSconetDisponiblePourLesResponsables(23456, porteur, true));
  EXPECT_FALSE(RequetesSconet.EstUnIdentSconetDisponiblePourLesResponsables(42, 0, true));
  EXPECT_TRUE(RequetesSconet.EstUnIdentSconetDisponiblePourLesResponsables(43, 0, true));
  // None is never available; a translated value only when it need not be valid.
  EXPECT_FALSE(RequetesSconet.EstUnIdentSconetDisponiblePourLesResponsables(kIdentSconetAucun, 0, false));
  EXPECT_FALSE(RequetesSconet.EstUnIdentSconetDisponiblePourLesResponsables(100043, 0, true));
  EXPECT_TRUE(RequetesSconet.EstUnIdentSconetDisponiblePourLesResponsables(100043, 0, false));
  EXPECT_FALSE(RequetesSconet.EstUnIdentSconetDisponiblePourLesResponsables(123456, 0, false));
}

TEST_F(RegistryIdentifiers, GuardianKeepsItsRegistryValueOrGetsItsTranslatedOneBack) {
  bool parSconet = false;
  const Cardinal inscrit = Responsable(u"A", u"a", 0, 42);
  EXPECT_EQ(Determiner(inscrit, parSconet), 42u);
  EXPECT_TRUE(parSconet);

  const Cardinal traduit = Responsable(u"B", u"b", 0, 123456);
  TSourceFixe& source = Fixer({7});
  EXPECT_EQ(Determiner(traduit, parSconet), 23456u);
  EXPECT_FALSE(parSconet);
  EXPECT_EQ(source.FTirages, 0u);

  parSconet = true;
  EXPECT_EQ(Determiner(9999, parSconet), kIdentSconetAucun);
  EXPECT_FALSE(parSconet);
}

TEST_F(RegistryIdentifiers, GuardianWithoutValueTakesItsIdentWhenFreeElseADrawnFreeValue) {
  bool parSconet = true;
  const Cardinal sans = Responsable(u"A", u"a");
  const Cardinal ident = Responsables->Get(sans).Ident;
  TSourceFixe& source = Fixer({7});
  EXPECT_EQ(Determiner(sans, parSconet), ident);
  EXPECT_FALSE(parSconet);
  EXPECT_EQ(source.FTirages, 0u);

  // Its ident held by another, and the first draws taken too.
  Responsable(u"B", u"b", 0, ident);
  Responsable(u"C", u"c", 0, 100500);
  TSourceFixe& tirage = Fixer({ident, 500, 501});
  EXPECT_EQ(Determiner(sans, parSconet), 501u);
  EXPECT_EQ(tirage.FTirages, 3u);
  EXPECT_EQ(tirage.FBorne, 100000u);
}

TEST_F(RegistryIdentifiers, NoFreeValueAfterAllDrawsGivesNone) {
  const Cardinal sans = Responsable(u"A", u"a");
  Responsable(u"B", u"b", 0, Responsables->Get(sans).Ident);
  Responsable(u"C", u"c", 0, 7);
  TSourceFixe& tirage = Fixer({7});
  bool parSconet = true;
  EXPECT_EQ(Determiner(sans, parSconet), kIdentSconetAucun);
  EXPECT_FALSE(parSconet);
  EXPECT_EQ(tirage.FTirages, 100000u);
}

}  // namespace
}  // namespace model::queries::requetes_sconet_test

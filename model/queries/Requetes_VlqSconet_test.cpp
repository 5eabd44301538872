#include "model/queries/Requetes_VlqSconet.h"

#include <gtest/gtest.h>

#include "core/Resultat.h"

#include <deque>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Aleatoire.h"

namespace model::queries::requetes_vlq_sconet_test {
namespace {

using model::shared::kIdentSconetAucun;

class TSourceSuite : public platform::SourceAleatoire {
 public:
  explicit TSourceSuite(std::deque<uint32_t> AValeurs) : FValeurs(std::move(AValeurs)) {}
  uint32_t Suivant(uint32_t) override {
    ++FTirages;
    const uint32_t v = FValeurs.front();
    if (FValeurs.size() > 1) FValeurs.pop_front();
    return v;
  }
  std::deque<uint32_t> FValeurs;
  Cardinal FTirages = 0;
};

class StudentRegistryIdentifiers : public ::testing::Test {
 protected:
  ~StudentRegistryIdentifiers() override { platform::InstallerSourceAleatoire(nullptr); }
  Cardinal Eleve(Cardinal AIdentSconet, Cardinal AIdent = 0) {
    auto& t = *Base->XiEleve();
    model::assessment::TypeEleve e;
    t.InitialiserArticle(e);
    if (AIdent) t.SetCompteurIdent(AIdent - 1);
    e.Ident = t.GetIdentValide();
    e.Nom = u"Eleve" + core::FormaterMessage(u"%d", {core::Int64(e.Ident)});
    e.IdentSconet = AIdentSconet;
    return t.CreerCS(e);
  }
  TSourceSuite& Tirer(std::deque<uint32_t> AValeurs) {
    auto s = std::make_unique<TSourceSuite>(std::move(AValeurs));
    TSourceSuite& r = *s;
    platform::InstallerSourceAleatoire(std::move(s));
    return r;
  }
  bool Libre(Cardinal AIdent, Cardinal ASauf, bool AValide) const {
    return Base->RequetesVlqSconet()->EstUnIdentSconetDisponiblePourLesEleves(AIdent, ASauf, AValide);
  }
  Cardinal Determiner(Cardinal AEleve, bool& ADonne) const {
    return Base->RequetesVlqSconet()->DeterminerIdentSconetDisponiblePourLEleve(AEleve, ADonne);
  }

  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
};

TEST_F(StudentRegistryIdentifiers, AvailabilityLooksAtTheValueAndItsTranslatedForm) {
  const Cardinal a = Eleve(100005);
  const Cardinal b = Eleve(42);
  EXPECT_FALSE(Libre(5, 0, true));        // 100005 stands for 5
  EXPECT_TRUE(Libre(5, a, true));         // unless its holder is the one ignored
  EXPECT_FALSE(Libre(100005, 0, false));  // tested as it is, no further translation
  EXPECT_FALSE(Libre(42, 0, true));
  EXPECT_TRUE(Libre(42, b, true));
  EXPECT_TRUE(Libre(43, 0, true));
  EXPECT_FALSE(Libre(kIdentSconetAucun, 0, false));
  EXPECT_FALSE(Libre(100006, 0, true));  // not valid when validity is required
  EXPECT_TRUE(Libre(100006, 0, false));
  Eleve(42);
  EXPECT_FALSE(Libre(42, b, true));  // a second holder still takes it
}

TEST_F(StudentRegistryIdentifiers, ARegistryValueIsKeptEvenWhenShared) {
  const Cardinal a = Eleve(4217);
  Eleve(4217);
  bool donne = false;
  EXPECT_EQ(Determiner(a, donne), 4217u);
  EXPECT_TRUE(donne);
}

TEST_F(StudentRegistryIdentifiers, OwnCandidateWhenFreeElseADrawnFreeValue) {
  bool donne = true;
  const Cardinal sans = Eleve(kIdentSconetAucun, 12);
  EXPECT_EQ(Determiner(sans, donne), 12u);
  EXPECT_FALSE(donne);
  const Cardinal traduit = Eleve(100013, 500);
  EXPECT_EQ(Determiner(traduit, donne), 13u);
  // 12 is taken by another student's translated form: the draws go on past the taken values.
  Eleve(100012);
  auto& source = Tirer({12, 13, 777});
  EXPECT_EQ(Determiner(sans, donne), 777u);
  EXPECT_EQ(source.FTirages, 3u);
  // An Ident beyond the registry's range goes to the draws.
  const Cardinal grand = Eleve(kIdentSconetAucun, 250000);
  Tirer({31});
  EXPECT_EQ(Determiner(grand, donne), 31u);
}

TEST_F(StudentRegistryIdentifiers, MissingStudentOrNoFreeDrawGivesNone) {
  bool donne = true;
  EXPECT_EQ(Determiner(999, donne), kIdentSconetAucun);
  EXPECT_TRUE(donne);  // untouched
  const Cardinal e = Eleve(kIdentSconetAucun, 250000);
  Eleve(9);
  auto& source = Tirer({9});
  EXPECT_EQ(Determiner(e, donne), kIdentSconetAucun);
  EXPECT_FALSE(donne);
  EXPECT_EQ(source.FTirages, 100000u);
}

}  // namespace
}  // namespace model::queries::requetes_vlq_sconet_test

#include "web/pages/HttpDivers.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace web::pages::http_divers_test {
namespace {

class TGestionnaireEssai : public IGestionnaireFichiersPublies {
 public:
  String GetUrlFichierExterne(Cardinal ANumero) override {
    const auto it = Urls.find(ANumero);
    return it == Urls.end() ? String() : it->second;
  }
  std::map<Cardinal, String> Urls;
};

class FichiersExternes : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallerPrioriteTelechargementFichierExterne(
        [this](Cardinal ANumero, Integer APriorite) { Priorites.emplace_back(ANumero, APriorite); });
  }
  void TearDown() override { InstallerPrioriteTelechargementFichierExterne({}); }
  std::vector<std::pair<Cardinal, Integer>> Priorites;
};

TEST_F(FichiersExternes, AddressComesFromTheManagerAndTheFileBecomesAPriority) {
  TGestionnaireEssai gestionnaire;
  gestionnaire.Urls[7] = u"FichiersExternes/7/plan.pdf";
  String url = u"ancienne";
  THttpDivers::GetUrlFichierExterne(&gestionnaire, 7, url);
  EXPECT_EQ(url, u"FichiersExternes/7/plan.pdf");
  THttpDivers::GetUrlFichierExterne(&gestionnaire, 8, url);
  EXPECT_EQ(url, u"");
  url = u"ancienne";
  THttpDivers::GetUrlFichierExterne(nullptr, 9, url);
  EXPECT_EQ(url, u"");
  EXPECT_EQ(Priorites, (std::vector<std::pair<Cardinal, Integer>>{{7, 2}, {8, 2}, {9, 2}}));
}

TEST_F(FichiersExternes, WithoutACacheNothingIsAsked) {
  InstallerPrioriteTelechargementFichierExterne({});
  String url;
  EXPECT_NO_THROW(THttpDivers::GetUrlFichierExterne(nullptr, 3, url));
  EXPECT_EQ(url, u"");
  EXPECT_TRUE(Priorites.empty());
}

}  // namespace
}  // namespace web::pages::http_divers_test

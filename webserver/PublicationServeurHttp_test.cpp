#include "webserver/PublicationServeurHttp.h"

#include <gtest/gtest.h>

namespace webserver {
namespace {

TEST(PublicationServeurHttp, StateNamesAndSpaceNumbers) {
  EXPECT_EQ(NomEtatVelmareServeurHttp(TypeEtatVelmareServeurHttp::EPS_DeconnecteDuServeur), u"EPS_DeconnecteDuServeur");
  EXPECT_EQ(NomEtatVelmareServeurHttp(TypeEtatVelmareServeurHttp::EPS_Logue), u"EPS_Logue");
  EXPECT_EQ(NomEtatVelmareServeurHttp(TypeEtatVelmareServeurHttp::EPS_EnEdition), u"EPS_EnEdition");
  EXPECT_EQ(NomEtatVelmareServeurHttp(static_cast<TypeEtatVelmareServeurHttp>(15)), u"???");
  EXPECT_EQ(NomEtatVelmareServeurHttp(static_cast<TypeEtatVelmareServeurHttp>(255)), u"???");
  // The settings screen tags its boxes with these numbers.
  EXPECT_EQ(static_cast<int>(TypeGenreEspace::Mobile_Professeur), 8);
  EXPECT_EQ(static_cast<int>(TypeGenreEspace::Espace_Etablissement), 13);
}

TEST(PublicationServeurHttp, SubscribersGetTheEventPathUntilTheyLeave) {
  EXPECT_EQ(TPublisherServeurHttp::EvenementServeurHttp(TypeEvenementServeurHttp::ESHTTP_OnChangementPublication),
            std::vector<core::String>{u"ESHTTP_OnChangementPublication"});
  std::vector<core::String> vus;
  int argumentVu = 0, appelsPartant = 0;
  const int argument = 7;
  const size_t a = TPublisherServeurHttp::Abonner([&](const std::vector<core::String>& chemin, const void* arg) {
    vus.insert(vus.end(), chemin.begin(), chemin.end());
    argumentVu = *static_cast<const int*>(arg);
  });
  // A subscriber that leaves while it is notified.
  size_t b = 0;
  b = TPublisherServeurHttp::Abonner([&](const std::vector<core::String>&, const void*) {
    ++appelsPartant;
    TPublisherServeurHttp::Desabonner(b);
  });
  TPublisherServeurHttp::NotifierEvenementServeurHttp(TypeEvenementServeurHttp::ESHTTP_OnChangementPublication, &argument);
  TPublisherServeurHttp::NotifierEvenementServeurHttp(TypeEvenementServeurHttp::ESHTTP_OnChangementPublication, &argument);
  EXPECT_EQ(vus, (std::vector<core::String>{u"ESHTTP_OnChangementPublication", u"ESHTTP_OnChangementPublication"}));
  EXPECT_EQ(argumentVu, 7);
  EXPECT_EQ(appelsPartant, 1);
  TPublisherServeurHttp::Desabonner(a);
  TPublisherServeurHttp::NotifierEvenementServeurHttp(TypeEvenementServeurHttp::ESHTTP_OnChangementPublication, &argument);
  EXPECT_EQ(vus.size(), 2u);
}

}  // namespace
}  // namespace webserver

#include "basefiles/VlqNetBaseServeurHttp.h"

#include <gtest/gtest.h>

#include "basefiles/EssaiBasefiles_test.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "platform/Texte.h"

namespace basefiles {
namespace {

using essai::Flux;

// Records the synchronisation calls; a stop need not follow a start.
struct TSynchronisationEnregistree {
  std::vector<std::string> Appels;
  TSynchronisationEnregistree() {
    SynchronisationFichiersPublies().Demarrer = [this](objectdb::TNetBase&, model::shared::TXiFichierExterne* ATable) {
      Appels.push_back(ATable ? "Demarrer " + platform::U8(ATable->ClassName()) : "Demarrer sans table");
    };
    SynchronisationFichiersPublies().Stopper = [this] { Appels.push_back("Stopper"); };
  }
  ~TSynchronisationEnregistree() { SynchronisationFichiersPublies() = {}; }
};

std::vector<String> Demarrages(const TGestionnaireCacheFichiersExternes& ACache) {
  std::vector<String> r;
  for (const String& a : ACache.Appels())
    if (a.rfind(u"Demarrer", 0) == 0) r.push_back(a);
  return r;
}

TEST(WebServerBase, EveryLoadStartsTheCacheAndTheSynchronisationAgainAndEveryCloseStopsItFirst) {
  TSynchronisationEnregistree synchro;
  const std::vector<uint8_t> octets = essai::FluxEcole();
  auto b = essai::BaseServeurHttp();
  for (int chargement = 1; chargement <= 2; ++chargement) {
    auto f = Flux(octets);
    ASSERT_FALSE(b->Net->LireBaseDepuisStream(f.get()));
    EXPECT_EQ(Demarrages(b->Net->Cache()).size(), static_cast<size_t>(chargement));
  }
  EXPECT_EQ(synchro.Appels, (std::vector<std::string>{"Demarrer TXiFichierExterne", "Demarrer TXiFichierExterne"}));
  // One subscription after two loads: a change reaches the cache once.
  const size_t avant = b->Net->Cache().Appels().size();
  b->Xi->Publisher().NotifierXiCS(b->Xi->XiFichierExterne(), objectdb::TypeOperation::cNotifApresCreation, nullptr, 4);
  ASSERT_EQ(b->Net->Cache().Appels().size(), avant + 1);
  EXPECT_EQ(b->Net->Cache().Appels().back().rfind(u"OnChangeFichiersExternes", 0), 0u);
  b->Net->FermerBase();
  EXPECT_EQ(synchro.Appels.back(), "Stopper");
}

TEST(WebServerBase, ClosingABaseNeverLoadedStopsASynchronisationNeverStarted) {
  {
    auto b = essai::BaseServeurHttp();
    EXPECT_NO_THROW(b->Net->FermerBase());  // no hook installed
  }
  TSynchronisationEnregistree synchro;
  auto b = essai::BaseServeurHttp();
  EXPECT_NO_THROW(b->Net->FermerBase());
  EXPECT_EQ(synchro.Appels, std::vector<std::string>{"Stopper"});
  EXPECT_TRUE(Demarrages(b->Net->Cache()).empty());
}

TEST(WebServerBase, AnswersTheCacheInterfaceWhoseCallsReachTheCacheInOrder) {
  auto b = essai::BaseServeurHttp();
  auto cache = core::Interroger<IGestionnaireCacheFichiersExternes>(
      TRef<core::IInterface>(static_cast<objectdb::INetBaseDonnees*>(b->Net.get())));
  ASSERT_TRUE(cache);
  core::TMemoryStream flux;
  cache->NotificationArriveeFlux(12, core::TGUID{}, 3, &flux);
  cache->RendrePrioritaireTelechargementFichierExterne(5, 2);
  EXPECT_FALSE(cache->JournalActif());
  cache->AfficherJournal();
  EXPECT_EQ(b->Net->Cache().Appels(),
            (std::vector<String>{u"NotificationArriveeFlux 12 3", u"RendrePrioritaireTelechargementFichierExterne 5 2",
                                 u"JournalActif", u"AfficherJournal"}));
  // Queries on the forwarding interface go to the base.
  EXPECT_TRUE(core::Interroger<objectdb::IInfosNetBase>(TRef<core::IInterface>(cache.Get())));
}

}  // namespace
}  // namespace basefiles

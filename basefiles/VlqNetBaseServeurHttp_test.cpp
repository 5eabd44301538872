#include "basefiles/VlqNetBaseServeurHttp.h"

#include <gtest/gtest.h>

#include "basefiles/EssaiBasefiles_test.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "platform/Texte.h"

namespace basefiles::vlq_net_base_serveur_http_test {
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

TEST(WebServerBase, EveryLoadStartsTheCacheAndTheSynchronisationAgainAndEveryCloseStopsItFirst) {
  TSynchronisationEnregistree synchro;
  const std::vector<uint8_t> octets = essai::FluxEcole();
  auto b = essai::BaseServeurHttp();
  // The cache's callbacks on the external-files table's node.
  const auto abonnes = [&] {
    const objectdb::TNoeudEvenement* n = b->Xi->Publisher().Noeud(objectdb::TPublisherBaseXi::CheminXiCS(
        b->Xi->XiFichierExterne(), objectdb::TypeOperation::cNotifGenerique, 0));
    return n ? n->FCallbacks.size() : size_t{0};
  };
  std::vector<size_t> abonnements;
  for (int chargement = 1; chargement <= 2; ++chargement) {
    auto f = Flux(octets);
    ASSERT_FALSE(b->Net->LireBaseDepuisStream(f.get()));
    EXPECT_EQ(b->Net->Cache().NombreDemarrages(), static_cast<Cardinal>(chargement));
    abonnements.push_back(abonnes());
  }
  EXPECT_EQ(synchro.Appels, (std::vector<std::string>{"Demarrer TXiFichierExterne", "Demarrer TXiFichierExterne"}));
  // No more subscriptions after two loads than after one: a change reaches the cache once.
  EXPECT_EQ(abonnements, (std::vector<size_t>{1, 1}));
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
  EXPECT_EQ(b->Net->Cache().NombreDemarrages(), 0u);
}

TEST(WebServerBase, ABaseDestroyedLoadedStopsItsSynchronisationAndOneClosedDoesNotStopItAgain) {
  TSynchronisationEnregistree synchro;
  const std::vector<uint8_t> octets = essai::FluxEcole();
  for (const bool fermer : {false, true}) {
    auto b = essai::BaseServeurHttp();
    auto f = Flux(octets);
    ASSERT_FALSE(b->Net->LireBaseDepuisStream(f.get()));
    if (fermer) b->Net->FermerBase();
    b.reset();
  }
  EXPECT_EQ(synchro.Appels, (std::vector<std::string>{"Demarrer TXiFichierExterne", "Stopper",
                                                      "Demarrer TXiFichierExterne", "Stopper"}));
}

TEST(WebServerBase, AnswersTheCacheInterfaceWhoseCallsReachTheCacheInOrder) {
  auto b = essai::BaseServeurHttp();
  auto cache = core::Interroger<IGestionnaireCacheFichiersExternes>(
      TRef<core::IInterface>(static_cast<objectdb::INetBaseDonnees*>(b->Net.get())));
  ASSERT_TRUE(cache);
  // An entry of the cache's list takes the priority asked through the base.
  b->Net->Cache().Infos().AjouterInfosFichier(5, TypeEtatFichierExterne::EFX_ATransferer);
  cache->RendrePrioritaireTelechargementFichierExterne(5, 2);
  ASSERT_TRUE(b->Net->Cache().Infos().InfosDeFichier(5));
  EXPECT_EQ(b->Net->Cache().Infos().InfosDeFichier(5)->FPriorite, 2u);
  // No download runs: an answer changes nothing.
  core::TMemoryStream flux;
  cache->NotificationArriveeFlux(12, core::TGUID{}, 3, &flux);
  EXPECT_EQ(b->Net->Cache().Infos().InfosDeFichier(5)->FNombreErreur, 0u);
  EXPECT_FALSE(cache->JournalActif());
  cache->AfficherJournal();
  // Queries on the forwarding interface go to the base.
  EXPECT_TRUE(core::Interroger<objectdb::IInfosNetBase>(TRef<core::IInterface>(cache.Get())));
}

}  // namespace
}  // namespace basefiles::vlq_net_base_serveur_http_test

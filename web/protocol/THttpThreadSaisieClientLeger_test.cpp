#include "web/protocol/THttpThreadSaisieClientLeger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>

#include "model/contracts/Contrats.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"

namespace web::protocol::test {
namespace {

using core::String;
using namespace std::chrono_literals;

struct TSaisieRecue {
  String Xml;
  std::vector<String> Flux;
  std::thread::id Fil;
};

// A loop on the test's thread, which stands for the main thread, and what
// the main thread was handed.
class ThreadSaisie : public ::testing::Test {
 protected:
  void Demarrer(THttpThreadSaisieClientLeger::TypeTraitement ATraitement = {}) {
    if (!ATraitement)
      ATraitement = [this](const String& AXml, model::contracts::TDictionnaireFlux* AFlux) {
        Recues.push_back({AXml, AFlux ? AFlux->Noms() : std::vector<String>{}, std::this_thread::get_id()});
      };
    Thread = std::make_unique<THttpThreadSaisieClientLeger>(
        Buffer,
        [this](std::function<void()> AMessage) {
          ++Postes;
          Boucle.Poster(std::move(AMessage));
        },
        std::move(ATraitement),
        [this](core::StringView l) {
          std::lock_guard v(VerrouLignes);
          Lignes.emplace_back(l);
        });
  }
  core::Integer Ecrire(core::StringView AXml, core::StringView AIdSaisie = u"", TypeSessionSaisie ASession = {}) {
    auto document = webserver::TXmlDonnees::Creer(AXml);
    core::Integer ident = 0;
    EXPECT_EQ(Buffer.EcrireRequeteSaisie(2, *document, false, ident, AIdSaisie, ASession), TypeReponseEcritureRequete::RER_OK);
    return ident;
  }
  // Runs the loop until APredicat holds. The bound only catches a hang: each
  // input costs the worker a short pause, and a loaded machine stretches it.
  bool TournerJusqua(const std::function<bool()>& APredicat) {
    const auto fin = std::chrono::steady_clock::now() + 120s;
    while (!APredicat() && std::chrono::steady_clock::now() < fin) {
      Boucle.Tour(false);
      std::this_thread::yield();
    }
    return APredicat();
  }
  std::vector<String> LignesLues() {
    std::lock_guard v(VerrouLignes);
    return Lignes;
  }
  static String Racine(const String& AXml) {
    auto document = webserver::TXmlDonnees::Creer(AXml);
    return webserver::TXmlDonnees::GetRacine(*document).Nom();
  }

  platform::BoucleEvenements Boucle;
  THttpBufferSaisieClientLeger Buffer{[](core::StringView) {}};
  std::vector<TSaisieRecue> Recues;
  std::mutex VerrouLignes;
  std::vector<String> Lignes;
  std::unique_ptr<THttpThreadSaisieClientLeger> Thread;
  // Messages posted to the main thread.
  std::atomic<int> Postes{0};
};

TEST_F(ThreadSaisie, InputsAreAppliedOnTheMainThreadInTheOrderWrittenWithTheirFiles) {
  const TypeSessionSaisie session{2, 10002};
  core::TMemoryStream a, b;
  a.Write("abc", 3);
  b.Write("de", 2);
  // The files come first, as the browser uploads them before the input.
  Buffer.AjouterStream(session, u"S1", u"F1", a);
  Buffer.AjouterStream(session, u"S1", u"F2", b);
  Ecrire(u"<SaisieNotes/>", u"S1", session);
  Ecrire(u"<SaisieAppreciations/>");
  Ecrire(u"<SaisieAbsences/>", u"S1");
  Demarrer();
  ASSERT_TRUE(TournerJusqua([&] { return Thread->NbRequetesTraitees() == 3; }));
  ASSERT_EQ(Recues.size(), 3u);
  const std::vector<String> ordre = {Racine(Recues[0].Xml), Racine(Recues[1].Xml), Racine(Recues[2].Xml)};
  EXPECT_EQ(ordre, (std::vector<String>{u"SaisieNotes", u"SaisieAppreciations", u"SaisieAbsences"}));
  for (const auto& r : Recues) EXPECT_EQ(r.Fil, std::this_thread::get_id());
  EXPECT_EQ(Recues[0].Flux, (std::vector<String>{u"F1", u"F2"}));
  EXPECT_TRUE(Recues[2].Flux.empty()) << "the same identifier from no session gets no file";
  EXPECT_TRUE(Buffer.GetEstVide());
  EXPECT_EQ(Buffer.NombreDictionnaires(), 0u);
}

TEST_F(ThreadSaisie, ARaisingServiceIsTracedItsInputRemovedAndTheNextHandedOver) {
  Demarrer([this](const String& AXml, model::contracts::TDictionnaireFlux*) {
    if (Racine(AXml) == u"SaisieInformations") throw std::invalid_argument("refus du serveur");
    Recues.push_back({AXml, {}, std::this_thread::get_id()});
  });
  Ecrire(u"<SaisieInformations><Nom T=\"1\">Durand</Nom><MotDePasse T=\"1\">secret</MotDePasse></SaisieInformations>");
  Ecrire(u"<SaisieNotes/>");
  ASSERT_TRUE(TournerJusqua([&] { return Thread->NbRequetesTraitees() == 2; }));
  ASSERT_EQ(Recues.size(), 1u);
  EXPECT_EQ(Racine(Recues[0].Xml), u"SaisieNotes");
  const auto lignes = LignesLues();
  ASSERT_EQ(lignes.size(), 1u);
  const String& l = lignes[0];
  EXPECT_EQ(l.rfind(u"TraiterSaisie> [Erreur] invalid_argument; refus du serveur;\n", 0), 0u) << platform::U8(l);
  EXPECT_NE(l.find(u"Durand"), String::npos) << "the input's text follows";
  EXPECT_NE(l.find(u"EcritureSurServeur"), String::npos);
  EXPECT_EQ(l.find(u"secret"), String::npos) << "a password never reaches the trace";
  EXPECT_EQ(l.back(), u'\n');
  EXPECT_TRUE(Buffer.GetEstVide());
}

TEST_F(ThreadSaisie, AnInputHandedOverWhileTheMainThreadWaitsOnTheLoopIsAppliedOnceAfterTheWait) {
  // The main thread's synchronous call to the database server turns the loop
  // until its answer; the link refuses a second call from within that wait.
  bool appelEnCours = false;
  Demarrer([&](const String& AXml, model::contracts::TDictionnaireFlux*) {
    if (appelEnCours) throw std::runtime_error("EnvoyerOrdreReseauSynchrone : réentrance");
    Recues.push_back({AXml, {}, std::this_thread::get_id()});
  });
  bool attenteFinie = false;
  Boucle.Poster([&] {
    appelEnCours = true;
    Ecrire(u"<SaisieNotes/>");
    // The answer comes once the input has been handed over more than once.
    const auto fin = std::chrono::steady_clock::now() + 120s;
    while (Postes < 3 && Recues.empty() && LignesLues().empty() && std::chrono::steady_clock::now() < fin) {
      Boucle.Tour(false);
      std::this_thread::yield();
    }
    appelEnCours = false;
    attenteFinie = true;
  });
  ASSERT_TRUE(TournerJusqua([&] { return attenteFinie; }));
  EXPECT_TRUE(LignesLues().empty()) << platform::U8(LignesLues().front());
  EXPECT_GE(Postes.load(), 3) << "the input was handed back during the wait";
  ASSERT_TRUE(TournerJusqua([&] { return Thread->NbRequetesTraitees() == 1; }));
  ASSERT_EQ(Recues.size(), 1u);
  EXPECT_EQ(Racine(Recues[0].Xml), u"SaisieNotes");
  EXPECT_TRUE(Buffer.GetEstVide());
  EXPECT_TRUE(LignesLues().empty());
}

TEST_F(ThreadSaisie, InputsWrittenWhileTheWorkerFallsAsleepAreAppliedWithoutAWakeUpCall) {
  Demarrer();
  // Each write finds the worker going back to sleep after the previous one;
  // only the write itself wakes it.
  constexpr int kNombre = 400;
  for (int i = 1; i <= kNombre; ++i) {
    Ecrire(u"<SaisieNotes/>");
    ASSERT_TRUE(TournerJusqua([&] { return Thread->NbRequetesTraitees() == static_cast<core::Cardinal>(i); })) << i;
  }
  // And a burst, written from the main thread while the worker drains it.
  for (int i = 0; i < kNombre; ++i) {
    Ecrire(u"<SaisieNotes/>");
    if (i % 7 == 0) Boucle.Tour(false);
  }
  ASSERT_TRUE(TournerJusqua([&] { return Thread->NbRequetesTraitees() == 2 * kNombre; }));
  EXPECT_EQ(Recues.size(), 2u * kNombre);
}

TEST_F(ThreadSaisie, ShuttingDownWithInputsWaitingEndsAndAppliesNothingTwice) {
  Ecrire(u"<SaisieNotes/>");
  Ecrire(u"<SaisieAppreciations/>");
  Demarrer();
  // The loop is not run: the worker waits for a main thread that has stopped.
  const auto debut = std::chrono::steady_clock::now();
  for (;;) {
    core::Integer position = 0, total = 0;
    bool enCours = false;
    if (Buffer.UneRequeteSaisiesEstEnAttente(1, position, enCours, total) && enCours) break;
    ASSERT_LT(std::chrono::steady_clock::now() - debut, 10s) << "the worker never took the first input";
    std::this_thread::yield();
  }
  auto arret = std::async(std::launch::async, [this] { Thread.reset(); });
  if (arret.wait_for(10s) != std::future_status::ready) {
    ADD_FAILURE() << "the input thread did not stop";
    std::abort();
  }
  const auto lignes = LignesLues();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].rfind(u"TraiterSaisie> [Arret] ", 0), 0u);
  EXPECT_NE(lignes[0].find(u"<SaisieNotes>"), String::npos);
  // The message posted for it runs now and must not apply it.
  for (int i = 0; i < 10; ++i) Boucle.Tour(false);
  EXPECT_TRUE(Recues.empty());
  EXPECT_EQ(Buffer.GetNombreRequetes(), 2u) << "the entry left stays, unapplied";
}

// The product's service, as the base's proxies hold it.
class TRozozEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceRozozUva {
 public:
  TRozozEssai() : core::TObjetInterfacable(true) {}
  core::TRef<core::IResultat> TraiterSaisiesNet(const String& AXml, model::contracts::TDictionnaireFlux* AFlux) override {
    Xml.push_back(AXml);
    Flux.push_back(AFlux);
    return {};
  }
  std::vector<String> Xml;
  std::vector<model::contracts::TDictionnaireFlux*> Flux;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceRozozUva>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST(TraiterSaisiesParService, TheBasesServiceGetsTheInputAndNoBaseRaises) {
  auto liste = core::Creer<objectdb::TListeProxiesServicesInvocables>();
  objectdb::TListeProxiesServicesInvocables* courante = nullptr;
  auto traiter = TraiterSaisiesParService([&] { return courante; });
  EXPECT_THROW(traiter(u"<SaisieNotes/>", nullptr), std::runtime_error);
  courante = liste.get();
  EXPECT_THROW(traiter(u"<SaisieNotes/>", nullptr), objectdb::EServiceNonRecense);
  auto service = core::CreerRef<TRozozEssai>();
  auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(model::contracts::IServiceRozozUva::IID);
  proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(service.Get())));
  liste->SetProxy(model::contracts::IServiceRozozUva::IID, core::TRef<objectdb::IProxyServiceInvocable>(proxy.Get()));
  model::contracts::TDictionnaireFlux fichiers;
  traiter(u"<SaisieNotes/>", &fichiers);
  ASSERT_EQ(service->Xml.size(), 1u);
  EXPECT_EQ(service->Xml[0], u"<SaisieNotes/>");
  EXPECT_EQ(service->Flux[0], &fichiers);
}

}  // namespace
}  // namespace web::protocol::test

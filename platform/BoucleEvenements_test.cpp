#include "platform/BoucleEvenements.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Records every step of the loop in one journal.
struct Trace {
  std::vector<std::string> Pas;
  void operator()(const std::string& s) { Pas.push_back(s); }
};

// Only a turn begun inside a handler counts as nested, once per turn, and
// the count goes on after the handler.
TEST(BoucleEvenements, TurnsBegunInsideAHandlerAreCounted) {
  BoucleEvenements b;
  const uint64_t depart = BoucleEvenements::ToursImbriques();
  b.Tour(false);
  b.Tour(false);
  EXPECT_EQ(BoucleEvenements::ToursImbriques(), depart);
  uint64_t dansLeMessage = 0;
  b.Poster([&] {
    b.Tour(false);
    b.Poster([&] { dansLeMessage = BoucleEvenements::ToursImbriques(); });
    b.Tour(false);  // handles the message above, two turns deep
  });
  b.Tour(false);
  EXPECT_EQ(dansLeMessage, depart + 2);
  EXPECT_EQ(BoucleEvenements::ToursImbriques(), depart + 2);
  b.Tour(false);
  EXPECT_EQ(BoucleEvenements::ToursImbriques(), depart + 2);
}

TEST(BoucleEvenements, MessagesTimersAndIdleInterleaveInTurnOrder) {
  BoucleEvenements b;
  Trace t;
  int inactivites = 0;
  b.SurFileVide([&] { t("vide"); });
  b.SurInactivite([&] {
    t("inactif");
    if (++inactivites == 1) b.DemarrerMinuteur(5ms, [&] { t("minuteur"); b.Terminer(); }, false);
    return false;
  });
  b.Poster([&] { t("m1"); });
  b.Poster([&] { t("m2"); });
  b.Run();
  // Queued messages are handled one per turn without an idle run between
  // them; once the queue is empty, "queue empty" then idle, then the loop
  // blocks until the timer; the quit message ends the loop at the next turn.
  const std::vector<std::string> attendu{"m1", "m2", "vide", "inactif", "minuteur"};
  EXPECT_EQ(t.Pas, attendu);
  EXPECT_EQ(b.NombreMinuteurs(), 0u);
}

TEST(BoucleEvenements, IdleHookAskingForMoreRunsEveryTurnWithoutBlocking) {
  BoucleEvenements b;
  Trace t;
  int n = 0;
  b.SurFileVide([&] { t("vide"); });
  b.SurInactivite([&] {
    t("inactif");
    if (++n == 3) b.Terminer();
    return true;
  });
  b.Run();
  const std::vector<std::string> attendu{"vide", "inactif", "vide", "inactif", "vide", "inactif"};
  EXPECT_EQ(t.Pas, attendu);
}

// The timer that ends the loop is armed by the "queue empty" hook, so that
// the queue is surely found empty first, however late the loop starts.
TEST(BoucleEvenements, DisabledIdleHandlingSkipsOnlyTheIdleHook) {
  BoucleEvenements b;
  Trace t;
  b.SetInactiviteActive(false);
  b.SurFileVide([&] {
    if (t.Pas.size() == 2) b.DemarrerMinuteur(1ms, [&] { t("minuteur"); b.Terminer(); }, false);
    t("vide");
  });
  b.SurInactivite([&] { t("inactif"); return false; });
  b.Tour(false);
  b.Tour(false);
  EXPECT_EQ(t.Pas, (std::vector<std::string>{"vide", "vide"}));
  // Blocking turns too: the loop waits for the timer without the idle hook.
  b.Run();
  EXPECT_EQ(t.Pas, (std::vector<std::string>{"vide", "vide", "vide", "minuteur"}));
}

TEST(BoucleEvenements, MessagePostedByTheQueueEmptyHookIsHandledInTheSameTurn) {
  BoucleEvenements b;
  Trace t;
  bool poste = false;
  b.SurFileVide([&] {
    t("vide");
    if (!poste) {
      poste = true;
      b.Poster([&] { t("m"); b.Terminer(); });
    }
  });
  b.SurInactivite([&] { t("inactif"); return false; });
  b.Run();
  const std::vector<std::string> attendu{"vide", "m"};
  EXPECT_EQ(t.Pas, attendu);
}

TEST(BoucleEvenements, TerminateLetsEarlierMessagesRunThenRunReturns) {
  BoucleEvenements b;
  Trace t;
  b.Poster([&] { t("a"); });
  b.Terminer();
  b.Poster([&] { t("apres"); });
  b.Run();
  EXPECT_EQ(t.Pas, std::vector<std::string>{"a"});
  EXPECT_TRUE(b.Termine());
  b.Run();  // already terminated: returns without handling anything
  EXPECT_EQ(t.Pas, std::vector<std::string>{"a"});
  b.Reprendre();
  b.Terminer();
  b.Run();
  EXPECT_EQ(t.Pas, (std::vector<std::string>{"a", "apres"}));
}

TEST(BoucleEvenements, ExceptionIsReportedAndTheLoopGoesOn) {
  BoucleEvenements b;
  std::vector<std::string> erreurs;
  bool suite = false;
  b.SurException([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      erreurs.push_back(x.what());
    }
  });
  b.Poster([] { throw std::runtime_error("message"); });
  b.Poster([&] { suite = true; });
  int n = 0;
  b.SurInactivite([&]() -> bool {
    if (++n == 1) throw std::runtime_error("inactif");
    b.Terminer();
    return false;
  });
  b.Run();
  EXPECT_EQ(erreurs, (std::vector<std::string>{"message", "inactif"}));
  EXPECT_TRUE(suite);
}

TEST(BoucleEvenements, RepeatingTimerAndStopFromItsOwnAction) {
  BoucleEvenements b;
  int tics = 0;
  BoucleEvenements::IdMinuteur id = 0;
  id = b.DemarrerMinuteur(1ms, [&] {
    if (++tics == 3) {
      b.ArreterMinuteur(id);
      b.DemarrerMinuteur(5ms, [&] { b.Terminer(); }, false);
    }
  });
  b.Run();
  EXPECT_EQ(tics, 3);
  EXPECT_EQ(b.NombreMinuteurs(), 0u);
  b.ArreterMinuteur(id);  // unknown id now: harmless
}

TEST(BoucleEvenements, MessagesFromOtherThreadsWakeTheBlockedLoopAndRunOnIt) {
  BoucleEvenements b;
  const auto principal = std::this_thread::get_id();
  int recus = 0;
  bool tousSurLaBoucle = true;
  b.SurInactivite([] { return false; });
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&] {
      for (int k = 0; k < 250; ++k)
        b.Poster([&] {
          tousSurLaBoucle = tousSurLaBoucle && std::this_thread::get_id() == principal;
          if (++recus == 1000) b.Terminer();
        });
    });
  b.Run();
  for (auto& th : threads) th.join();
  EXPECT_EQ(recus, 1000);
  EXPECT_TRUE(tousSurLaBoucle);
}

TEST(BoucleEvenements, SocketLayersShareTheContext) {
  BoucleEvenements b;
  bool vu = false;
  boost::asio::post(b.Contexte(), [&] { vu = true; b.Terminer(); });
  b.Run();
  EXPECT_TRUE(vu);
}

TEST(BoucleEvenements, SigtermBecomesTheQuitMessage) {
  BoucleEvenements b;
  int signalRecu = 0;
  b.GererSignauxArret([&](int n) { signalRecu = n; });
  b.Poster([] { std::raise(SIGTERM); });
  b.Run();
  EXPECT_EQ(signalRecu, SIGTERM);
  // A second signal is handled the same way.
  b.Reprendre();
  b.Poster([] { std::raise(SIGINT); });
  b.Run();
  EXPECT_EQ(signalRecu, SIGINT);
  b.CesserGererSignaux();
}

// With a stop routine the signal leaves the loop running: the routine ends
// it when its drain is over.
TEST(BoucleEvenements, AStopRoutineDecidesWhenTheLoopEnds) {
  BoucleEvenements b;
  std::vector<std::string> trace;
  b.GererSignauxArret(nullptr, [&] {
    trace.push_back("arret");
    b.Poster([&] {
      trace.push_back("vidange");
      b.Terminer();
    });
  });
  b.Poster([] { std::raise(SIGTERM); });
  b.Run();
  EXPECT_EQ(trace, (std::vector<std::string>{"arret", "vidange"}));
  b.CesserGererSignaux();
}

TEST(BoucleEvenements, OneNonBlockingTurnReturnsWithNothingToDo) {
  BoucleEvenements b;
  Trace t;
  b.SurFileVide([&] { t("vide"); });
  b.SurInactivite([&] { t("inactif"); return false; });
  b.Tour(false);
  EXPECT_EQ(t.Pas, (std::vector<std::string>{"vide", "inactif"}));
}

double TempsCpuThreadMs() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

TEST(BoucleEvenements, IdleLoopBlocksInsteadOfSpinning) {
  BoucleEvenements b;
  int inactivites = 0;
  b.SurFileVide([] {});
  b.SurInactivite([&] { ++inactivites; return false; });
  b.DemarrerMinuteur(300ms, [&] { b.Terminer(); }, false);
  const double avant = TempsCpuThreadMs();
  b.Run();
  const double cpu = TempsCpuThreadMs() - avant;
  // 300 ms idle: a spinning loop would burn nearly all of it.
  EXPECT_LT(cpu, 50.0);
  EXPECT_LE(inactivites, 3);
}

}  // namespace
}  // namespace platform

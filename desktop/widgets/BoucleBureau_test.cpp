#include "desktop/widgets/BoucleBureau.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <boost/asio/io_context.hpp>
#include <boost/asio/local/connect_pair.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <thread>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "platform/BoucleEvenements.h"

namespace desktop::widgets::bouclebureau_test {

using namespace std::chrono_literals;

double TempsCpuThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class BoucleBureau : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationTest();
    // A test that fails leaves Qt's loop instead of hanging.
    FGarde = new QTimer;
    FGarde->setSingleShot(true);
    QObject::connect(FGarde, &QTimer::timeout, [this] {
      FGardeEchue = true;
      QCoreApplication::exit(1);
    });
    FGarde->start(20s);
  }
  void TearDown() override { delete FGarde; }

  platform::BoucleEvenements FBoucle;
  QTimer* FGarde = nullptr;
  bool FGardeEchue = false;
};

// Messages from another thread, timers and socket completions all run on the
// main thread inside Qt's loop, and terminating the loop leaves Qt's loop.
TEST_F(BoucleBureau, PostsTimersAndSocketsRunOnTheMainThreadInsideQtsLoop) {
  TBoucleBureau integration(FBoucle);
  const auto principal = std::this_thread::get_id();
  int surPrincipal = 0, total = 0;
  auto noter = [&] {
    ++total;
    if (std::this_thread::get_id() == principal) ++surPrincipal;
  };
  using socket = boost::asio::local::stream_protocol::socket;
  socket a(FBoucle.Contexte()), b(FBoucle.Contexte());
  boost::asio::local::connect_pair(a, b);
  char recu[5] = {};
  bool lu = false;
  boost::asio::async_read(b, boost::asio::buffer(recu, 4), [&](const boost::system::error_code& e, size_t) {
    noter();
    lu = !e;
    // Qt's events still flow: a Qt timer ends the test once the read is in.
    QTimer::singleShot(0, [&] { FBoucle.Terminer(); });
  });
  bool minuteur = false;
  std::thread ecrivain;
  FBoucle.DemarrerMinuteur(10ms, [&] {
    noter();
    minuteur = true;
    // The writer thread posts, then writes the socket from outside the loop.
    ecrivain = std::thread([&] {
      FBoucle.Poster(noter);
      EXPECT_EQ(::write(a.native_handle(), "abcd", 4), 4);
    });
  }, false);
  EXPECT_EQ(integration.Executer(), 0);
  if (ecrivain.joinable()) ecrivain.join();
  EXPECT_FALSE(FGardeEchue);
  EXPECT_TRUE(minuteur);
  EXPECT_TRUE(lu);
  EXPECT_STREQ(recu, "abcd");
  EXPECT_EQ(total, 3);
  EXPECT_EQ(surPrincipal, total);
  EXPECT_TRUE(FBoucle.Termine());
}

// A modal loop (here a dialog's exec) keeps the program's loop running: a
// message posted from another thread while it shows closes it.
TEST_F(BoucleBureau, ModalLoopsRunTheProgramsMessages) {
  TBoucleBureau integration(FBoucle);
  int resultat = -1;
  bool messageDansModale = false;
  QTimer::singleShot(0, [&] {
    QDialog dialogue;
    QTimer::singleShot(0, &dialogue, [&] {
      std::thread([&] {
        FBoucle.Poster([&] {
          messageDansModale = dialogue.isVisible();
          dialogue.done(7);
        });
      }).join();
    });
    resultat = dialogue.exec();
    FBoucle.Terminer();
  });
  EXPECT_EQ(integration.Executer(), 0);
  EXPECT_FALSE(FGardeEchue);
  EXPECT_TRUE(messageDansModale);
  EXPECT_EQ(resultat, 7);
}

// The queue-empty and idle hooks run when Qt is about to wait, once per
// wait, and a posted quit message before Executer returns at once.
TEST_F(BoucleBureau, HooksRunWhenQtWaitsAndATerminatedLoopReturnsAtOnce) {
  TBoucleBureau integration(FBoucle);
  int vides = 0, inactivites = 0;
  FBoucle.SurFileVide([&] { ++vides; });
  FBoucle.SurInactivite([&] {
    ++inactivites;
    return false;
  });
  FBoucle.Poster([&] { QTimer::singleShot(0, [&] { FBoucle.Poster([&] { FBoucle.Terminer(); }); }); });
  EXPECT_EQ(integration.Executer(), 0);
  EXPECT_FALSE(FGardeEchue);
  EXPECT_GE(vides, 1);
  EXPECT_GE(inactivites, 1);
  EXPECT_EQ(integration.Executer(), 0);  // already terminated
}

// Idle under Qt's loop the thread sleeps: 300 ms idle cost little CPU and
// the idle hook ran only a few times.
TEST_F(BoucleBureau, IdleLoopBlocksInsteadOfSpinning) {
  TBoucleBureau integration(FBoucle);
  int inactivites = 0;
  FBoucle.SurFileVide([] {});
  FBoucle.SurInactivite([&] {
    ++inactivites;
    return false;
  });
  FBoucle.DemarrerMinuteur(300ms, [&] { FBoucle.Terminer(); }, false);
  const double avant = TempsCpuThreadMs();
  EXPECT_EQ(integration.Executer(), 0);
  const double cpu = TempsCpuThreadMs() - avant;
  EXPECT_LT(cpu, 50.0);
  EXPECT_LE(inactivites, 5);
}

}  // namespace desktop::widgets::bouclebureau_test

#include "platform/SocketFlux.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

struct PaireSockets {
  PaireSockets() {
    int fd[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fd), 0);
    A = std::make_unique<SocketFlux>(fd[0], true);
    B = std::make_unique<SocketFlux>(fd[1], true);
  }
  std::unique_ptr<SocketFlux> A, B;
};

TEST(SocketFlux, WaitingBytesAreCountedAndRead) {
  PaireSockets p;
  char tampon[16] = {};
  EXPECT_EQ(p.B->Disponible(), 0);
  EXPECT_EQ(p.B->Recevoir(tampon, sizeof tampon), 0);  // nothing there: no wait
  ASSERT_EQ(p.A->Envoyer("bonjour", 7), 7);
  EXPECT_EQ(p.B->Disponible(), 7);
  EXPECT_EQ(p.B->Recevoir(tampon, 4), 4);
  EXPECT_EQ(p.B->Disponible(), 3);
  EXPECT_EQ(p.B->Recevoir(tampon + 4, sizeof tampon - 4), 3);
  EXPECT_EQ(std::string(tampon, 7), "bonjour");
}

TEST(SocketFlux, AFullSocketTakesWhatItCanThenNothing) {
  PaireSockets p;
  int petit = 4096;
  ::setsockopt(p.A->Descripteur(), SOL_SOCKET, SO_SNDBUF, &petit, sizeof petit);
  const std::vector<char> bloc(65536, 'x');
  int64_t total = 0;
  int32_t n = 0;
  while ((n = p.A->Envoyer(bloc.data(), static_cast<int32_t>(bloc.size()))) > 0) total += n;
  EXPECT_EQ(n, 0);  // would block: taken nothing, no wait, no failure
  EXPECT_GT(total, 0);
}

TEST(SocketFlux, AClosedPeerIsAFailureNotASignal) {
  PaireSockets p;
  p.B.reset();
  char c = 0;
  EXPECT_EQ(p.A->Recevoir(&c, 1), 0);  // end of stream
  EXPECT_EQ(p.A->Envoyer("x", 1), -1);
  SocketFlux invalide(-1);
  EXPECT_EQ(invalide.Disponible(), -1);
  EXPECT_EQ(invalide.Recevoir(&c, 1), -1);
}

}  // namespace
}  // namespace platform

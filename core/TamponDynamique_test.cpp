#include "core/TamponDynamique.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <numeric>
#include <vector>

namespace core {
namespace {

// A socket that records what it is sent and accepts a scripted amount.
class TSocketTest : public ISocketTampon {
 public:
  std::vector<Integer> Acceptes;  // per send; -1 or absent = everything
  std::vector<Integer> Envois;    // sizes offered
  std::vector<Byte> Recus;        // bytes accepted
  std::vector<Byte> AEnvoyer;     // what ReceiveBuf hands out
  Integer ReponseReceive = 0;     // 0: the full request

  Integer ReceiveLength() override { return static_cast<Integer>(AEnvoyer.size()); }
  Integer ReceiveBuf(void* ABuf, Integer ACount) override {
    const Integer n = ReponseReceive != 0 ? ReponseReceive : ACount;
    if (n > 0) std::copy(AEnvoyer.begin(), AEnvoyer.begin() + n, static_cast<Byte*>(ABuf));
    return n;
  }
  Integer SendBuf(const void* ABuf, Integer ACount) override {
    const size_t i = Envois.size();
    Envois.push_back(ACount);
    Integer pris = (i < Acceptes.size() && Acceptes[i] >= 0) ? Acceptes[i] : ACount;
    const Byte* b = static_cast<const Byte*>(ABuf);
    Recus.insert(Recus.end(), b, b + std::max(pris, 0));
    return pris;
  }
};

std::vector<Byte> Suite(int n, Byte depart = 0) {
  std::vector<Byte> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), depart);
  return v;
}

class BufferDynamique : public ::testing::Test {
 protected:
  void SetUp() override {
    const Byte a[] = {1, 2, 3}, b[] = {4, 5, 6, 7, 8};
    ASSERT_TRUE(t.Put(a, 3));
    ASSERT_TRUE(t.Put(b, 5));
  }
  TBufferDynamique t;
};

TEST_F(BufferDynamique, GetAcrossChunks) {
  EXPECT_EQ(t.Size(), 8);
  Byte lu[4] = {};
  ASSERT_TRUE(t.Get(lu, 4));
  EXPECT_EQ(std::vector<Byte>(lu, lu + 4), (std::vector<Byte>{1, 2, 3, 4}));
  EXPECT_EQ(t.Size(), 4);
  EXPECT_TRUE(t.Check());
}

TEST_F(BufferDynamique, TooLongGetReadsNothing) {
  Byte lu[9] = {};
  EXPECT_FALSE(t.Get(lu, 9));
  EXPECT_EQ(t.Size(), 8);
  EXPECT_FALSE(t.Get(lu, -1));
  ASSERT_TRUE(t.Get(lu, 1));
  EXPECT_EQ(lu[0], 1);
}

TEST_F(BufferDynamique, RestoreGoesBackCommitFrees) {
  Byte lu[8] = {};
  t.Sauver();
  ASSERT_TRUE(t.Get(lu, 6));
  t.Restaurer();
  EXPECT_EQ(t.Size(), 8);
  Byte encore[6] = {};
  ASSERT_TRUE(t.Get(encore, 6));
  EXPECT_EQ(std::vector<Byte>(encore, encore + 6), std::vector<Byte>(lu, lu + 6));

  t.Clear();
  const Byte x[] = {9, 9};
  t.Put(x, 2);
  t.Sauver();
  ASSERT_TRUE(t.Get(lu, 2));
  t.ReInitSauvegarde();
  EXPECT_TRUE(t.EstVide());
  EXPECT_TRUE(t.Check());
  const Byte y[] = {7};
  t.Put(y, 1);
  ASSERT_TRUE(t.Get(lu, 1));
  EXPECT_EQ(lu[0], 7);
}

TEST_F(BufferDynamique, FullCommitEmptiesTheChain) {
  Byte lu[8];
  t.Sauver();
  ASSERT_TRUE(t.Get(lu, 8));
  t.ReInitSauvegarde();
  EXPECT_TRUE(t.EstVide());
  EXPECT_EQ(t.Size(), 0);
  EXPECT_TRUE(t.Check());
  EXPECT_EQ(t.FreeSize(), 134217726);
}

TEST_F(BufferDynamique, SavePointAtTheEndSeesLaterAppends) {
  Byte lu[8];
  ASSERT_TRUE(t.Get(lu, 8));
  t.Sauver();
  const Byte z[] = {42};
  t.Put(z, 1);
  t.Restaurer();
  EXPECT_EQ(t.Size(), 1);
  ASSERT_TRUE(t.Get(lu, 1));
  EXPECT_EQ(lu[0], 42);
}

TEST(BufferDynamiqueSocket, SendsByPiecesOf1024) {
  TBufferDynamique t;
  const auto donnees = Suite(3000);
  t.Put(donnees.data(), 3000);
  TSocketTest s;
  EXPECT_TRUE(t.EcrireSocket(s));
  EXPECT_EQ(s.Envois, (std::vector<Integer>{1024, 1024, 952}));
  EXPECT_EQ(s.Recus, donnees);
  EXPECT_TRUE(t.EstVide());
}

TEST(BufferDynamiqueSocket, PartialSendStopsAndKeepsTheRest) {
  TBufferDynamique t;
  const auto donnees = Suite(3000);
  t.Put(donnees.data(), 3000);
  TSocketTest s;
  s.Acceptes = {-1, 100};
  EXPECT_TRUE(t.EcrireSocket(s));
  EXPECT_EQ(s.Envois, (std::vector<Integer>{1024, 1024}));
  EXPECT_EQ(t.Size(), 3000 - 1124);
  Byte suivant;
  ASSERT_TRUE(t.Get(&suivant, 1));
  EXPECT_EQ(suivant, donnees[1124]);
  // A refused send consumes nothing.
  TBufferDynamique u;
  u.Put(donnees.data(), 10);
  TSocketTest refus;
  refus.Acceptes = {0};
  u.EcrireSocket(refus);
  EXPECT_EQ(u.Size(), 10);
}

TEST(BufferDynamiqueSocket, ReadsWhatIsWaiting) {
  TBufferDynamique t;
  TSocketTest s;
  EXPECT_FALSE(t.LireSocket(s));  // nothing waiting
  s.AEnvoyer = Suite(5, 10);
  EXPECT_TRUE(t.LireSocket(s));
  EXPECT_EQ(t.Size(), 5);
  s.ReponseReceive = 2;  // short read: the chunk keeps 2 bytes
  EXPECT_TRUE(t.LireSocket(s));
  EXPECT_EQ(t.Size(), 7);
  s.ReponseReceive = -1;  // failed read appends nothing
  EXPECT_TRUE(t.LireSocket(s));
  EXPECT_EQ(t.Size(), 7);
  Byte lu[7];
  ASSERT_TRUE(t.Get(lu, 7));
  EXPECT_EQ(std::vector<Byte>(lu, lu + 7), (std::vector<Byte>{10, 11, 12, 13, 14, 10, 11}));
}

// Through the platform's sockets: what one buffer sends, another reads.
TEST(BufferDynamiqueSocket, CrossesARealSocket) {
  int fd[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fd), 0);
  platform::SocketFlux emetteur(fd[0], true), recepteur(fd[1], true);
  TBufferDynamique sortie, entree;
  const auto donnees = Suite(3000, 7);
  sortie.Put(donnees.data(), 3000);
  EXPECT_FALSE(entree.LireSocket(recepteur));  // nothing waiting yet
  EXPECT_TRUE(sortie.EcrireSocket(emetteur));
  EXPECT_TRUE(sortie.EstVide());
  while (entree.Size() < 3000 && entree.LireSocket(recepteur)) {
  }
  std::vector<Byte> lu(3000);
  ASSERT_TRUE(entree.Get(lu.data(), 3000));
  EXPECT_EQ(lu, donnees);
}

TEST(BufferDynamiqueSocket, LastHolderFrees) {
  TBufferDynamique* t = TBufferDynamique::Creer(4096);
  t->AddRef();
  t->ReleaseRef();
  const Byte a = 1;
  t->Put(&a, 1);
  EXPECT_EQ(t->Size(), 1);
  t->ReleaseRef();  // frees it (the sanitizer build checks that nothing leaks)
}

}  // namespace
}  // namespace core

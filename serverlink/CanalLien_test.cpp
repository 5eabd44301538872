#include "serverlink/CanalLien.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <vector>

#include "platform/BoucleEvenements.h"

namespace serverlink::canal_lien_test {
namespace {

const TCleTrame kCle{u"00112233445566778899AABBCCDDEEFF"};

// Two channels over loopback, the receiver's messages handed to SurMessage.
class CanalLien : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(FEcouteur.Demarrer("127.0.0.1", 0, [this](std::shared_ptr<platform::ConnexionTcp> c) {
      TCanalLien::Rappels r;
      r.SurMessage = [this](const TypeEnteteOrdre& e, std::string_view corps) { SurMessage(e, corps); };
      r.SurTrameRefusee = [this](TypeErreurTrame e) { Refus.push_back(e); };
      FRecepteur = std::make_unique<TCanalLien>(c, kCle, r);
      FRecepteur->Demarrer();
    }, erreur)) << erreur;
    TCanalLien::Rappels r;
    bool connecte = false;
    r.SurConnecte = [&connecte] { connecte = true; };
    FEmetteur = TCanalLien::Connecter(FBoucle.Contexte(), "127.0.0.1", FEcouteur.Port(), kCle, r);
    ASSERT_TRUE(Attendre([&] { return connecte && FRecepteur; }));
  }

  // Runs the loop until the condition holds, for five seconds at most.
  template <class F>
  bool Attendre(F condition) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition() && std::chrono::steady_clock::now() < fin) FBoucle.Tour(false);
    return condition();
  }

  // Runs the loop until a timer of ADelai has fired.
  void Laisser(std::chrono::milliseconds ADelai) {
    bool fini = false;
    FBoucle.DemarrerMinuteur(ADelai, [&fini] { fini = true; }, false);
    ASSERT_TRUE(Attendre([&] { return fini; }));
  }

  std::function<void(const TypeEnteteOrdre&, std::string_view)> SurMessage;
  std::vector<TypeErreurTrame> Refus;
  platform::BoucleEvenements FBoucle;
  platform::EcouteurTcp FEcouteur{FBoucle.Contexte()};
  std::unique_ptr<TCanalLien> FEmetteur, FRecepteur;
};

std::string Aleatoire(size_t n, uint32_t graine) {
  std::mt19937 g(graine);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(g());
  return s;
}

TEST_F(CanalLien, BodiesOfChangingSizesArriveWholeThroughTheKeptBuffer) {
  // Enciphered only (up to 512 bytes) and deflated, compressible and not,
  // each smaller than the one before it at some point.
  const std::vector<std::string> corps{std::string(200000, 'a'), "court", Aleatoire(70000, 3), "", Aleatoire(300, 4),
                                       std::string(1000, 'b'), Aleatoire(150000, 5)};
  std::vector<std::string> recus;
  SurMessage = [&](const TypeEnteteOrdre& e, std::string_view c) {
    EXPECT_EQ(e.Sequence, recus.size());
    recus.emplace_back(c);
  };
  TypeEnteteOrdre e;
  for (const std::string& c : corps) {
    FEmetteur->Envoyer(e, c);
    ++e.Sequence;
  }
  ASSERT_TRUE(Attendre([&] { return recus.size() == corps.size(); }));
  for (size_t i = 0; i < corps.size(); ++i) EXPECT_EQ(recus[i], corps[i]) << "message " << i;
}

// The deadline runs only while a frame is begun and not whole.
TEST_F(CanalLien, AFrameLeftUnfinishedPastItsDeadlineClosesTheChannelWholeFramesNever) {
  std::vector<std::string> recus;
  SurMessage = [&](const TypeEnteteOrdre&, std::string_view c) { recus.emplace_back(c); };
  FRecepteur->SetDelaiTrame(FBoucle, std::chrono::milliseconds(100));
  TypeEnteteOrdre e;
  FEmetteur->Envoyer(e, "entière");
  ASSERT_TRUE(Attendre([&] { return recus.size() == 1; }));
  Laisser(std::chrono::milliseconds(300));
  EXPECT_TRUE(Refus.empty());
  EXPECT_TRUE(FRecepteur->Ouvert());

  const std::string trame = FEmetteur->Construire(e, Aleatoire(3000, 7));
  FEmetteur->EnvoyerTrame(trame.substr(0, trame.size() / 2));
  ASSERT_TRUE(Attendre([&] { return !Refus.empty(); }));
  EXPECT_EQ(Refus, std::vector<TypeErreurTrame>{TypeErreurTrame::DelaiDepasse});
  EXPECT_FALSE(FRecepteur->Ouvert());
  EXPECT_EQ(recus.size(), 1u);
}

// Lowered while frames are in, the limit refuses them; raised, it lets big ones in.
TEST_F(CanalLien, TheFrameLimitFollowsItsOwner) {
  std::vector<size_t> recus;
  SurMessage = [&](const TypeEnteteOrdre&, std::string_view c) { recus.push_back(c.size()); };
  FRecepteur->SetChargeMax(kTailleMaxChargeAvantLogin);
  TypeEnteteOrdre e;
  FEmetteur->Envoyer(e, Aleatoire(500, 8));
  ASSERT_TRUE(Attendre([&] { return recus.size() == 1; }));
  FRecepteur->SetChargeMax(kTailleMaxCharge);
  FEmetteur->Envoyer(e, Aleatoire(100000, 9));
  ASSERT_TRUE(Attendre([&] { return recus.size() == 2; }));
  FRecepteur->SetChargeMax(kTailleMaxChargeAvantLogin);
  FEmetteur->Envoyer(e, Aleatoire(100000, 10));
  ASSERT_TRUE(Attendre([&] { return !Refus.empty(); }));
  EXPECT_EQ(Refus, std::vector<TypeErreurTrame>{TypeErreurTrame::TailleExcessive});
  EXPECT_EQ(recus, (std::vector<size_t>{500, 100000}));
  EXPECT_FALSE(FRecepteur->Ouvert());
}

}  // namespace
}  // namespace serverlink::canal_lien_test

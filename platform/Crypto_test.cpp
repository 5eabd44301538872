#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Crypto.h"
#include "platform/Hexa.h"

namespace platform {
namespace {

std::vector<uint8_t> DeHexa(const std::string& h) {
  std::vector<uint8_t> r;
  for (size_t i = 0; i + 1 < h.size(); i += 2) r.push_back(uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
  return r;
}

using platform::EnHexa;
template <class C>
std::string EnHexa(const C& c) { return platform::EnHexa(c.data(), c.size()); }

TEST(Crypto, Aes128BlockMatchesPublishedVectorBothWays) {
  const auto cle = DeHexa("000102030405060708090a0b0c0d0e0f");
  const auto clair = DeHexa("00112233445566778899aabbccddeeff");
  Aes128 aes(cle.data());
  uint8_t chiffre[16], retour[16];
  aes.ChiffrerBloc(clair.data(), chiffre);
  EXPECT_EQ(EnHexa(chiffre, 16), "69c4e0d86a7b0430d8cdb78070b4c55a");
  aes.DechiffrerBloc(chiffre, retour);
  EXPECT_EQ(EnHexa(retour, 16), EnHexa(clair));
}

TEST(Crypto, CtrMatchesPublishedVectorAndContinuesAcrossCalls) {
  const auto cle = DeHexa("2b7e151628aed2a6abf7158809cf4f3c");
  const auto iv = DeHexa("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
  const auto clair = DeHexa("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  std::vector<uint8_t> sortie(clair.size());
  Aes128Ctr ctr(cle.data(), iv.data());
  ctr.Traiter(clair.data(), sortie.data(), 7);  // uneven pieces keep the keystream aligned
  ctr.Traiter(clair.data() + 7, sortie.data() + 7, clair.size() - 7);
  EXPECT_EQ(EnHexa(sortie), "874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff");
  Aes128Ctr inverse(cle.data(), iv.data());
  inverse.Traiter(sortie.data(), sortie.data(), sortie.size());
  EXPECT_EQ(sortie, clair);
}

TEST(Crypto, CtrCounterCarriesThroughAllSixteenBytes) {
  const auto cle = DeHexa("2b7e151628aed2a6abf7158809cf4f3c");
  const std::vector<uint8_t> plein(16, 0xFF), zero(16, 0);
  std::vector<uint8_t> a(32, 0), b(16, 0);
  Aes128Ctr(cle.data(), plein.data()).Traiter(a.data(), a.data(), a.size());
  Aes128Ctr(cle.data(), zero.data()).Traiter(b.data(), b.data(), b.size());
  EXPECT_EQ(std::vector<uint8_t>(a.begin() + 16, a.end()), b);
}

TEST(Crypto, DigestsMatchPublishedVectors) {
  EXPECT_EQ(EnHexa(Md5("", 0)), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(EnHexa(Md5(std::string_view("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(EnHexa(Sha256("abc", 3)), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  Condensat md5(Condensat::Algorithme::Md5);
  md5.Ajouter("a", 1);
  md5.Ajouter("bc", 2);
  EXPECT_EQ(EnHexa(md5.Terminer()), "900150983cd24fb0d6963f7d28e17f72");
  Condensat sha(Condensat::Algorithme::Sha256);
  sha.Ajouter("ab", 2);
  sha.Ajouter("c", 1);
  EXPECT_EQ(EnHexa(sha.Terminer()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Crypto, Base64RoundTripsPublishedVectors) {
  const std::pair<std::string, std::string> cas[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
  for (const auto& [clair, code] : cas) {
    EXPECT_EQ(Base64Encoder(clair.data(), clair.size()), code);
    auto retour = Base64Decoder(code);
    ASSERT_TRUE(retour) << code;
    EXPECT_EQ(std::string(retour->begin(), retour->end()), clair);
  }
}

TEST(Crypto, Base64RefusesMalformedText) {
  for (const char* mauvais : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\n", "Zm-v", "=Zm9", "Zg=a"})
    EXPECT_FALSE(Base64Decoder(mauvais)) << mauvais;
}

TEST(Crypto, ConstantTimeEqualityOfBuffersAndTexts) {
  const uint8_t a[4] = {1, 2, 3, 4}, b[4] = {1, 2, 3, 5};
  EXPECT_TRUE(EgalTempsConstant(a, a, 4));
  EXPECT_FALSE(EgalTempsConstant(a, b, 4));
  EXPECT_TRUE(EgalTempsConstant(a, b, 3));
  EXPECT_TRUE(EgalTempsConstant(std::string_view("abc"), std::string_view("abc")));
  EXPECT_FALSE(EgalTempsConstant(std::string_view("abc"), std::string_view("abd")));
  EXPECT_FALSE(EgalTempsConstant(std::string_view("abc"), std::string_view("abcd")));
  EXPECT_TRUE(EgalTempsConstant(std::string_view(), std::string_view()));
}

TEST(Crypto, WipedSecretIsZero) {
  uint8_t s[5] = {9, 8, 7, 6, 5};
  EffacerSecret(s, sizeof s);
  for (uint8_t o : s) EXPECT_EQ(o, 0);
}

}  // namespace
}  // namespace platform

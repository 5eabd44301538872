#include "platform/ZlibCompression.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace platform {
namespace {

std::string Aleatoire(size_t n, uint32_t graine) {
  std::mt19937 g(graine);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(g());
  return s;
}

// Text-like, compressible bodies and incompressible ones, around the sizes
// where the fast paths change step.
std::vector<std::string> Corps() {
  std::vector<std::string> v{"", "a", std::string(5000, 'x'), Aleatoire(70000, 1)};
  std::string texte;
  for (size_t i = 0; texte.size() < (1u << 20); ++i) texte += "ligne " + std::to_string(i * 7919 % 10007) + ";";
  v.push_back(texte);
  return v;
}

TEST(ZlibCompression, VectorisedAdler32MatchesZlibsAtEveryBoundary) {
  const std::string octets = Aleatoire(20000, 7);
  const std::string pleins(20000, '\xFF');  // the largest sums a lane can hold
  for (const std::string* s : {&octets, &pleins})
    for (size_t n : {0, 1, 31, 32, 33, 63, 5535, 5536, 5537, 11072, 11105, 19999})
      for (size_t debut : {0, 1, 17})
        for (uint32_t depart : {1u, 0xFFF0FFF0u, 0x12345678u % 65521u}) {
          const size_t m = std::min(n, s->size() - debut);
          EXPECT_EQ(Adler32(depart, s->data() + debut, m), Adler32Reference(depart, s->data() + debut, m))
              << "n=" << m << " debut=" << debut;
        }
}

TEST(ZlibCompression, FastDeflateWritesZlibsOwnBytes) {
  for (const std::string& corps : Corps())
    for (int niveau : {-1, 1, 6, 9}) {
      std::string rapide, reference;
      ASSERT_TRUE(CompresserZlib(corps, FormatZlib::Deflate, rapide, niveau));
      ASSERT_TRUE(CompresserZlibReference(corps, FormatZlib::Deflate, reference, niveau));
      EXPECT_EQ(rapide, reference) << "taille " << corps.size() << " niveau " << niveau;
    }
}

TEST(ZlibCompression, FastInflateAcceptsAndRefusesWhatZlibDoes) {
  for (const std::string& corps : Corps()) {
    std::string flux;
    ASSERT_TRUE(CompresserZlibReference(corps, FormatZlib::Deflate, flux, 6));
    std::vector<std::string> cas{flux, flux + "suite ignorée", flux.substr(0, flux.size() - 1),
                                 flux.substr(0, flux.size() / 2), flux.substr(0, 2)};
    std::string trailer = flux;
    trailer.back() = static_cast<char>(trailer.back() ^ 1);
    cas.push_back(trailer);
    std::string milieu = flux;
    if (milieu.size() > 8) milieu[milieu.size() / 2] = static_cast<char>(milieu[milieu.size() / 2] ^ 0x40);
    cas.push_back(milieu);
    for (size_t i = 0; i < cas.size(); ++i)
      for (size_t limite : {corps.size(), corps.size() + 1, corps.size() ? corps.size() - 1 : 0}) {
        std::string rapide = "avant", reference = "avant";
        const bool okRapide = DecompresserZlib(cas[i], rapide, limite);
        const bool okReference = DecompresserZlibReference(cas[i], reference, limite);
        EXPECT_EQ(okRapide, okReference) << "taille " << corps.size() << " cas " << i << " limite " << limite;
        EXPECT_EQ(rapide, reference);
        if (okRapide) {
          EXPECT_EQ(rapide, corps);
        }
      }
  }
}

TEST(ZlibCompression, GzipAndUnusualHeadersStillGoThroughZlib) {
  const std::string corps = Corps().back();
  std::string gz, lu;
  ASSERT_TRUE(CompresserZlib(corps, FormatZlib::Gzip, gz, 9));
  EXPECT_EQ(gz.substr(0, 2), "\x1f\x8b");
  ASSERT_TRUE(DecompresserZlib(gz, lu));
  EXPECT_EQ(lu, corps);
  // A preset dictionary (FLG bit 5) is refused as zlib refuses it.
  std::string dictionnaire = "\x78\xbb";
  dictionnaire += std::string(8, '\0');
  EXPECT_FALSE(DecompresserZlib(dictionnaire, lu));
  EXPECT_TRUE(lu.empty());
}

}  // namespace
}  // namespace platform

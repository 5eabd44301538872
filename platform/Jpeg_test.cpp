#include "platform/Jpeg.h"

#include <gtest/gtest.h>

#include "platform/JpegEssai_test.h"

namespace platform {
namespace {

TEST(Jpeg, SoundImageIsAcceptedWithItsDimensions) {
  const std::string image = essai::JpegEssai(24, 10);
  TDimensionsJpeg d;
  EXPECT_EQ(VerifierJpeg(image, &d), "");
  EXPECT_EQ(d.Largeur, 24u);
  EXPECT_EQ(d.Hauteur, 10u);
}

TEST(Jpeg, BrokenOrForeignBytesAreRefusedWithAReason) {
  const std::string image = essai::JpegEssai(32, 32);
  std::string corrompu = image;
  for (size_t i = image.size() / 2; i < image.size() - 2; ++i) corrompu[i] = '\xFF';
  for (const std::string& octets : {std::string(), std::string("BM not a jpeg"), image.substr(0, image.size() / 2),
                                    image.substr(0, 2), corrompu}) {
    SCOPED_TRACE(octets.size());
    EXPECT_NE(VerifierJpeg(octets), "");
  }
}

TEST(Jpeg, BoundsOnSizeAndDimensions) {
  EXPECT_NE(VerifierJpeg(std::string(static_cast<size_t>(kTailleMaxJpeg) + 1, '\xFF')), "");
  EXPECT_EQ(VerifierJpeg(essai::JpegEssai(kCoteMaxJpeg, 1)), "");
  EXPECT_EQ(VerifierJpeg(essai::JpegEssai(kCoteMaxJpeg + 1, 1)), "dimensions hors limites");
}

}  // namespace
}  // namespace platform

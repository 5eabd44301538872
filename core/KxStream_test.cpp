#include "core/KxStream.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/DescriptionTypesMacros.h"
#include "core/Serialisation.h"

namespace core {
namespace {

enum class TypeCouleurEssai : Byte { CE_Rouge, CE_Vert, CE_Bleu };
QUORVEL_DECRIRE_ENUM(TypeCouleurEssai, CE_Rouge, CE_Vert, CE_Bleu)

TEST(KxStream, ABlockIsItsSizeThenItsBytesAndReadsBackOnlyAtThatSize) {
  TMemoryStream flux;
  const uint8_t valeur[] = {0xDE, 0xAD, 0xBE};
  ASSERT_TRUE(TKxStream::EcrireDansStream(flux, valeur, 3));
  EXPECT_EQ(flux.Donnees(), (std::vector<uint8_t>{3, 0, 0, 0, 0xDE, 0xAD, 0xBE}));
  flux.SetPosition(0);
  uint8_t lu[3] = {};
  ASSERT_TRUE(TKxStream::LireDansStream(flux, lu, 3));
  EXPECT_EQ(std::memcmp(lu, valeur, 3), 0);
  // Another expected size is the stream's read error, and fills nothing.
  for (Integer taille : {2, 4}) {
    flux.SetPosition(0);
    uint8_t autre[4] = {};
    try {
      TKxStream::LireDansStream(flux, autre, taille);
      ADD_FAILURE() << "size " << taille << " read";
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
    }
    EXPECT_EQ(autre[0], 0);
  }
  // A stream that takes nothing.
  TVueMemoire lecture(valeur, 3);
  EXPECT_FALSE(TKxStream::EcrireDansStream(lecture, valeur, 3));
}

TEST(KxStream, WithAnEnumerationTheValueReadMustHaveAName) {
  const TDescriptionType* couleur = DescriptionSiConnue<TypeCouleurEssai>();
  for (Byte b : {Byte(0), Byte(2), Byte(3), Byte(200)}) {
    TMemoryStream flux;
    ASSERT_TRUE(TKxStream::EcrireDansStream(flux, &b, 1));
    flux.SetPosition(0);
    TypeCouleurEssai lu{};
    EXPECT_EQ(TKxStream::LireDansStream(flux, &lu, 1, couleur), b <= 2) << int(b);
    EXPECT_EQ(static_cast<Byte>(lu), b) << "read whatever its validity";
  }
}

}  // namespace
}  // namespace core

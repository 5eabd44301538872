#include "core/NormalisationBooleens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "core/DescriptionTypesMacros.h"

namespace core::essai_booleens {

struct TypeDrapeaux {
  Byte Octet;
  bool Drapeau;
  bool Semaine[3];
};
QUORVEL_DECRIRE_RECORD(TypeDrapeaux, Octet, Drapeau, Semaine)

struct TypeImbrique {
  bool Premier;
  TypeDrapeaux Interieur;
};
QUORVEL_DECRIRE_RECORD(TypeImbrique, Premier, Interieur)

// Stored bytes as a damaged base may hold them, read back as bytes; by the
// description walked for the value, then by the offsets found once for the type.
TEST(NormalisationBooleens, EveryBooleanOfARecordItsArraysAndNestedRecordsBecomesZeroOrOne) {
  const TDescriptionType& type = *DescriptionSiConnue<TypeImbrique>();
  const std::vector<Integer> decalages = DecalagesBooleens(type);
  const std::function<void(void*)> manieres[] = {
      [&](void* AValeur) { NormaliserBooleens(type, AValeur); },
      [&](void* AValeur) { NormaliserBooleens(decalages, AValeur); },
  };
  for (const auto& normaliser : manieres) {
    unsigned char octets[sizeof(TypeImbrique)];
    std::memset(octets, 0, sizeof octets);
    const size_t interieur = offsetof(TypeImbrique, Interieur);
    octets[offsetof(TypeImbrique, Premier)] = 208;
    octets[interieur + offsetof(TypeDrapeaux, Octet)] = 208;  // a byte, not a flag: kept
    octets[interieur + offsetof(TypeDrapeaux, Drapeau)] = 2;
    octets[interieur + offsetof(TypeDrapeaux, Semaine)] = 0;
    octets[interieur + offsetof(TypeDrapeaux, Semaine) + 1] = 255;
    octets[interieur + offsetof(TypeDrapeaux, Semaine) + 2] = 1;

    normaliser(octets);

    EXPECT_EQ(octets[offsetof(TypeImbrique, Premier)], 1);
    EXPECT_EQ(octets[interieur + offsetof(TypeDrapeaux, Octet)], 208);
    EXPECT_EQ(octets[interieur + offsetof(TypeDrapeaux, Drapeau)], 1);
    EXPECT_EQ(octets[interieur + offsetof(TypeDrapeaux, Semaine)], 0);
    EXPECT_EQ(octets[interieur + offsetof(TypeDrapeaux, Semaine) + 1], 1);
    EXPECT_EQ(octets[interieur + offsetof(TypeDrapeaux, Semaine) + 2], 1);
  }
}

}  // namespace core::essai_booleens

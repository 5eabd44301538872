#include "core/ValeursEnumerees.h"

#include <algorithm>
#include <vector>

namespace core {

namespace {

constexpr Int64 kBitsMaximum = 256;

// The enumeration of a set's members, nullptr for a set of another type.
const TDescriptionType* EnumerationDesMembres(const TDescriptionType& AEnsemble) {
  const TDescriptionType* e = AEnsemble.TypeElement;
  return e && e->Genre == TTypeKind::tkEnumeration ? e : nullptr;
}

// The ordinals present in the set, ascending: its image read bit by bit,
// as many bits as the enumeration has values, in whole bytes; the image
// starts at the byte that holds the lowest ordinal.
std::vector<Int64> Membres(const void* AValeur, const TDescriptionType& AEnsemble, const TDescriptionType& AEnum) {
  const Int64 bits = std::min<Int64>(((AEnum.Max - AEnum.Min + 1 + 7) / 8) * 8, kBitsMaximum);
  std::vector<uint8_t> image(static_cast<size_t>(std::max<Integer>(AEnsemble.TailleImage, 0)));
  if (AEnsemble.VersImage)
    AEnsemble.VersImage(AValeur, image.data());
  else
    std::copy_n(static_cast<const uint8_t*>(AValeur), image.size(), image.begin());
  const Int64 base = AEnsemble.Min >= 0 ? (AEnsemble.Min / 8) * 8 : -(((-AEnsemble.Min) + 7) / 8) * 8;
  std::vector<Int64> r;
  for (Int64 i = 0; i < bits && static_cast<size_t>(i / 8) < image.size(); ++i)
    if (image[static_cast<size_t>(i / 8)] & (1u << (i % 8))) r.push_back(base + i);
  return r;
}

}  // namespace

bool EstValeurEnumereeValide(const void* AValeur, const TDescriptionType* ATypeInfo) {
  if (!ATypeInfo) return true;
  if (ATypeInfo->Genre == TTypeKind::tkEnumeration)
    return !ATypeInfo->NomValeur(ATypeInfo->LireOrdinal(AValeur)).empty();
  if (ATypeInfo->Genre != TTypeKind::tkSet) return true;
  const TDescriptionType* e = EnumerationDesMembres(*ATypeInfo);
  if (!e) return true;
  const auto membres = Membres(AValeur, *ATypeInfo, *e);
  return std::all_of(membres.begin(), membres.end(), [&](Int64 o) { return !e->NomValeur(o).empty(); });
}

void StrValeurEnumeree(const void* AValeur, const TDescriptionType* ATypeInfo, String& AResult) {
  AResult.clear();
  if (!ATypeInfo) return;
  if (ATypeInfo->Genre == TTypeKind::tkEnumeration) {
    AResult = ATypeInfo->NomValeur(ATypeInfo->LireOrdinal(AValeur));
    return;
  }
  if (ATypeInfo->Genre != TTypeKind::tkSet) {
    AResult = u"Unknown type";
    return;
  }
  const TDescriptionType* e = EnumerationDesMembres(*ATypeInfo);
  if (!e) return;
  AResult = u"[";
  bool premier = true;
  for (Int64 o : Membres(AValeur, *ATypeInfo, *e)) {
    if (!premier) AResult += u", ";
    AResult += e->NomValeur(o);
    premier = false;
  }
  AResult += u"]";
}

}  // namespace core

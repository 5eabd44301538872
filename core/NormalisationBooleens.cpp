#include "core/NormalisationBooleens.h"

#include <cstdint>

namespace core {

namespace {

// Calls AVoir with the offset of each Boolean of AType, placed at ADecalage.
template <class F>
void ParcourirBooleens(const TDescriptionType& AType, Integer ADecalage, const F& AVoir) {
  if (&AType == DescriptionSiConnue<bool>()) {
    AVoir(ADecalage);
  } else if (AType.Genre == TTypeKind::tkRecord) {
    for (const TChampDescription& c : AType.Champs)
      if (c.Type) ParcourirBooleens(*c.Type, ADecalage + c.Offset, AVoir);
  } else if (AType.Genre == TTypeKind::tkArray && AType.TypeElement && AType.NombreElements > 0) {
    const Integer taille = AType.Taille / AType.NombreElements;
    for (Integer i = 0; i < AType.NombreElements; ++i)
      ParcourirBooleens(*AType.TypeElement, ADecalage + i * taille, AVoir);
  }
}

}  // namespace

void NormaliserBooleens(const TDescriptionType& AType, void* AValeur) {
  auto* octets = static_cast<uint8_t*>(AValeur);
  ParcourirBooleens(AType, 0, [&](Integer ADecalage) { octets[ADecalage] = octets[ADecalage] != 0; });
}

std::vector<Integer> DecalagesBooleens(const TDescriptionType& AType) {
  std::vector<Integer> r;
  ParcourirBooleens(AType, 0, [&](Integer ADecalage) { r.push_back(ADecalage); });
  return r;
}

}  // namespace core

#include "core/NormalisationBooleens.h"

#include <cstdint>

namespace core {

void NormaliserBooleens(const TDescriptionType& AType, void* AValeur) {
  auto* octets = static_cast<uint8_t*>(AValeur);
  if (&AType == DescriptionSiConnue<bool>()) {
    *octets = *octets != 0;
  } else if (AType.Genre == TTypeKind::tkRecord) {
    for (const TChampDescription& c : AType.Champs)
      if (c.Type) NormaliserBooleens(*c.Type, octets + c.Offset);
  } else if (AType.Genre == TTypeKind::tkArray && AType.TypeElement && AType.NombreElements > 0) {
    const Integer taille = AType.Taille / AType.NombreElements;
    for (Integer i = 0; i < AType.NombreElements; ++i) NormaliserBooleens(*AType.TypeElement, octets + i * taille);
  }
}

}  // namespace core

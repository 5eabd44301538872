// The table's generic code, compiled once for every unit that uses it.
#include "model/shared/TableQdr_Palier.h"

#include <string>

#include "platform/Texte.h"

namespace model::shared {

bool TXiPalier::LePalierEstUnPalierDuSocleCommun(Cardinal ANumero) const {
  const TypePalier p = Get(ANumero);
  return p.DepuisXML && p.Code != kCodePalierPersDefault;
}

String TXiPalier::GetCodeUnique() const {
  return u"Palier" + platform::U16(std::to_string(static_cast<uint64_t>(CompteurIdent()) + 1));
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypePalier);

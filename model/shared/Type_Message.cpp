#include "model/shared/Type_Message.h"

#include <cmath>
#include <utility>

#include "core/ExceptionsRTL.h"
#include "core/Listes.h"

namespace model::shared {

using core::Cardinal;
using core::Integer;

Cardinal TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AValeur) {
  uint8_t octet = 0;
  AValeur.VersOctets(&octet);
  return octet;
}

TypeOptionsVisibiliteMessage TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(Cardinal AValeur) {
  const auto octet = static_cast<uint8_t>(AValeur & 0xFFu);
  return TypeOptionsVisibiliteMessage::DepuisOctets(&octet);
}

TypeOptionsVisibiliteMessage OptionsDepuisValeurAncienne(Integer AValeurAncienne) {
  static constexpr std::pair<Integer, Cardinal> kTable[] = {{0, 0},   {4, 2},   {25, 12}, {34, 20},
                                                             {36, 32}, {45, 36}, {53, 41}, {70, 52}};
  for (const auto& [ancienne, octet] : kTable)
    if (ancienne == AValeurAncienne) return TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(octet);
  return {};
}

Integer EnumereEnEntier(const core::TDescriptionType& AType, Integer AOrdinal) {
  if (AType.Genre != core::TTypeKind::tkEnumeration) throw core::EConvertError("AValeur doit être un énuméré ou un ensemble");
  const Integer v = static_cast<core::Byte>(AOrdinal);
  // A value beyond one byte is outside every one-byte enumeration too.
  if (v != AOrdinal || v < AType.Min || v > AType.Max) throw core::ERangeError("Valeur hors limites");
  return v;
}

core::TDateTime DateMinMessages(bool AExiste, core::TDateTime APremiere, core::TDateTime ADateMinDefaut) {
  if (!AExiste || ADateMinDefaut <= APremiere) return ADateMinDefaut;
  return std::trunc(APremiere);
}

core::TDateTime DateMaxMessages(bool AExiste, core::TDateTime ADerniere, core::TDateTime ADateMaxDefaut) {
  if (!AExiste || ADerniere < ADateMaxDefaut) return ADateMaxDefaut;
  return std::trunc(ADerniere) + 1;
}

}  // namespace model::shared

#pragma once
// Which marks and annotations of a teaching service a bulletin prints.
#include <array>

#include "core/Ensemble.h"
#include "core/Types.h"

namespace model::params {

enum class TypeGenreServiceBulletin : core::Byte { Service, SousService };

enum class TypeOptionImpressionServiceBulletin : core::Byte {
  OISB_Absent,
  OISB_NonNote,
  OISB_Dispense,
  OISB_Inapte,
  OISB_NonRendu,
  OISB_AucuneNotation,
  OISB_SansDevoir,
  OISB_CoeffNul,
  OISB_SansAppreciation
};
using TypeOptionsImpressionServiceBulletin = core::TEnsemble<TypeOptionImpressionServiceBulletin, 0, 8>;

class TMethodesOptionsImpressionServiceBulletin {
 public:
  // Bit n for option n, over 16 bits.
  static core::Cardinal EnsembleEnCardinal(const TypeOptionsImpressionServiceBulletin& AValeur);
  static TypeOptionsImpressionServiceBulletin CardinalEnEnsemble(core::Cardinal AValeur);
};

struct TypeParametresImpressionBulletin {
  // By kind of service, at the kind's ordinal.
  std::array<TypeOptionsImpressionServiceBulletin, 2> Imprimer{TypeOptionsImpressionServiceBulletin::Plein(),
                                                               TypeOptionsImpressionServiceBulletin::Plein()};
  bool ImprimerAnnotation = true;
  friend bool operator==(const TypeParametresImpressionBulletin&, const TypeParametresImpressionBulletin&) = default;
};

}  // namespace model::params

#pragma once
// Which marks and annotations of a teaching service a report prints.
#include <array>

#include "core/Ensemble.h"
#include "core/Types.h"

namespace model::params {

enum class TypeGenreServiceReleve : core::Byte { ServiceReleve, SousServiceReleve };

enum class TypeOptionImpressionServiceReleve : core::Byte {
  OISR_Absent,
  OISR_NonNote,
  OISR_Dispense,
  OISR_Inapte,
  OISR_NonRendu,
  OISR_AucuneNotation,
  OISR_SansDevoir,
  OISR_CoeffNul
};
using TypeOptionsImpressionServiceReleve = core::TEnsemble<TypeOptionImpressionServiceReleve, 0, 7>;

class TMethodesOptionsImpressionServiceReleve {
 public:
  // Bit n for option n, over 8 bits.
  static core::Cardinal EnsembleEnCardinal(const TypeOptionsImpressionServiceReleve& AValeur);
  static TypeOptionsImpressionServiceReleve CardinalEnEnsemble(core::Cardinal AValeur);
};

struct TypeConfigurationImpressionServiceReleve {
  // By kind of service, at the kind's ordinal.
  std::array<TypeOptionsImpressionServiceReleve, 2> Imprimer{TypeOptionsImpressionServiceReleve::Plein(),
                                                             TypeOptionsImpressionServiceReleve::Plein()};
  bool ImprimerAnnotation = true;
  friend bool operator==(const TypeConfigurationImpressionServiceReleve&,
                         const TypeConfigurationImpressionServiceReleve&) = default;
};

// Both sets full, the annotation printed.
void InitialiserParametresImpressionServiceReleve(TypeConfigurationImpressionServiceReleve& AValeur);

}  // namespace model::params

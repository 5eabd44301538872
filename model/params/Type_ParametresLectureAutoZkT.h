#pragma once
// The settings of the automatic timetable import and its alert messages.
#include <array>

#include "core/Ensemble.h"
#include "core/Types.h"

namespace model::params {

enum class TypeFrequenceDActivation : core::Byte { FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente };
inline constexpr int kDerniereFrequenceDActivation = static_cast<int>(TypeFrequenceDActivation::FA_Permanente);

// The timetabling product or the planning product.
enum class TypeImportAutomatique : core::Byte { TI_ZKT, TI_Zq };
inline constexpr int kDernierImportAutomatique = static_cast<int>(TypeImportAutomatique::TI_Zq);

enum class TypeMessageAlerteImportAutoZkT : core::Byte {
  MessageIA_NbrProf,
  MessageIA_AnneePrecedente,
  MessageIA_PremierLundi,
  MessageIA_JoursOuvres,
  MessageIA_Correspondance,
  MessageIA_LibellesHeure,
  MessageIA_ParametresGrille,
  MessageIA_DemiJournee,
  MessageIA_PasDeDBF,
  MessageIA_PasDeCours,
  MessageIA_ChgtClasse,
  MessageIA_PbCahierDeTextes,
  MessageIA_Autre2,
  MessageIA_PremierJourSemaine
};
using TypeEnsembleMessagesDAlerte = core::TEnsemble<TypeMessageAlerteImportAutoZkT, 0, 13>;

class TMethodesEnsembleMessagesDAlerteImportAutoZkt {
 public:
  // Bit n for value n; 16 bits used.
  static core::Cardinal EnsembleEnCardinal(const TypeEnsembleMessagesDAlerte& AValeur);
  // The low 16 bits; bits past the last value are dropped.
  static TypeEnsembleMessagesDAlerte CardinalEnEnsemble(core::Cardinal AValeur);
};

inline constexpr int kNombreDatesGenerationZkT = 7;

struct TypeParametresLectureAutoZkT {
  TypeFrequenceDActivation FrequenceDActivation = TypeFrequenceDActivation::FA_Aucune;
  core::TDateTime HeureImport = 0;  // a time of day
  core::Cardinal IntervalleDImport = 2;
  // A folder in its stored Windows form, with its final backslash; turned
  // into a path only through the path helper.
  core::String RepertoireDeLecture;
  std::array<core::TDateTime, kNombreDatesGenerationZkT> DateGenerationZkT{};
  TypeEnsembleMessagesDAlerte MessagesDAlerte;
  core::TDateTime DateTimeProchainImportAutoZkT = 0;
  TypeImportAutomatique ImportAutomatiqueDe = TypeImportAutomatique::TI_ZKT;
  friend bool operator==(const TypeParametresLectureAutoZkT&, const TypeParametresLectureAutoZkT&) = default;
};

// The record's defaults, reading from ARepertoireDeLecture.
void InitialiserParametresLectureAutoZkt(TypeParametresLectureAutoZkT& AParametres,
                                         const core::String& ARepertoireDeLecture);

}  // namespace model::params

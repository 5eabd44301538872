#pragma once
// The options of the construction of next year's base from this one: set by
// the cleaning dialog, read by the cleaning. They outlive the dialog and
// start cleared with the process. Process-wide, main thread only.
#include "core/Types.h"

namespace app {

struct TypeOptionsNettoyage {
  bool SuppressionEleve = false;
  bool SuppressionOptionEleve = false;
  bool SuppressionService = false;
  bool SuppressionSousService = false;
  bool CompleterHistorique = false;
  // The first day of the new year.
  core::TDateTime PremierJourNouvelleAnnee = 0;
  friend bool operator==(const TypeOptionsNettoyage&, const TypeOptionsNettoyage&) = default;
};

class TOptionsNettoyage {
 public:
  TOptionsNettoyage() = delete;
  static TypeOptionsNettoyage& Courantes();
  // Every option back to false, the first day to 0.
  static void Reinitialiser();
};

}  // namespace app

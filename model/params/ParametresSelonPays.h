#pragma once
// The installation's country and the defaults that follow from it. The
// country is process-wide: it lives in one context object, read by the
// tables and parameter sets when they set their defaults; tests reset it.
#include <array>

#include "core/Duree.h"
#include "model/params/Type_DemiJournee.h"

namespace model::params {

// 0 France, 1 to 7 the other countries (a byte, as stored).
using TypePays = Byte;
inline constexpr TypePays kPaysFrance = 0;
inline constexpr TypePays kDernierPays = 7;

class TContexteInstallation {
 public:
  static TContexteInstallation& Courant();

  TypePays PaysDeLInstallation() const { return FPays; }
  void SetPaysDeLInstallation(TypePays APays) { FPays = APays; }
  // Back to France, for the tests.
  void Reinitialiser() { FPays = kPaysFrance; }

 private:
  TypePays FPays = kPaysFrance;
};

inline TypePays PaysDeLInstallation() { return TContexteInstallation::Courant().PaysDeLInstallation(); }

struct TypeParametresSelonPays {
  Cardinal PlacesParSequenceDef = 2;
  Cardinal SequencesParJourDef = 10;
  core::TypeDuree QuotiteProfesseurParDefautDef{0.75};
  Cardinal NombreSemainesParDefaut = 36;
  TypeDemiJoursLibres JoursLibresDef{};
  String IndicatifTelephoniqueDef = u"+33";
  // Worked weeks of the first two trimesters and of the first semester of
  // the built calendars; every country takes France's until it has its own.
  Integer NbSemainesT1 = 12;
  Integer NbSemainesT2 = 12;
  Integer NbSemainesS1 = 18;
};

// The defaults of the installation's country; a code past the last known
// country gets the French ones.
void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres);
TypeParametresSelonPays ParametresSelonPays();

// Open days over the weekly day 0..6 (0 is the grid's first day of the week).
using TypeJoursOuvres = std::array<bool, 7>;

struct TypeParametresGrilleNouvelleBase {
  TypeJoursOuvres JoursOuvres{};
  Cardinal PremierJourSemaine = 2;
  Cardinal PlacesParSequence = 0;
  Cardinal SequencesParJour = 0;
  core::TypeDuree DureeSequence{};
};

// A new base's grid: the country's sizes, one-hour sequences, weeks from
// Monday, weekly days 0 to 5 open.
void InitialiserParametresGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AParametres);

}  // namespace model::params

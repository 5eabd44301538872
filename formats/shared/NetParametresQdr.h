#pragma once
// The five stored parameter blocks of the shared base, inside the base's
// "PARAMBASE" item: "GRL" (grid), "ANNEE" (school year), "PRV" (forecast),
// "CTCT" (contact), "RESS" (resources). Each block is its name (string),
// then its values in a fixed order, groups of values separated by the guard
// word 0xFFEFCDAB; Booleans 1 byte, Integer and Cardinal 4, Double and
// TDateTime 8, strings the formatter's form, all little-endian.
//
// GRL: SequencesParJour, PlacesParSequence (Cardinal), DureeSequence
//   (Double), PremierJourSemaine (Cardinal), guard, 7 open days (Boolean),
//   guard, JourneeContinue, guard, half-board: Activation, Repartition
//   (Boolean), Debut, Fin (Cardinal), then 4 services each Debut, Fin,
//   Effectif (Cardinal), 52 x 7 filling Cardinals, Actif (Boolean), guard,
//   7 half-board days (Boolean), guard, the 2 inter-classes each Active
//   (Boolean) and Place (Cardinal, of which the low byte is kept), guard,
//   14 free half-days (morning of days 0-6, then afternoon), guard,
//   AvecHeuresPleinesApresMidi, guard, GrilleImposeeparZKT. No final guard.
// ANNEE: first and last date (Double, whole days), NombreSemaines
//   (Cardinal), guard, 3 frequency domains (Int64 images), guard, 4 colours
//   of numerator 2 (Integer), guard, frequencies active (Boolean), guard,
//   closure half-days (per half-day: Integer count, then that many Double
//   dates), guard, NbDemiJourneesOuvrees (Integer), guard, guard, 6 official
//   period end dates (TDateTime), guard, guard, notation start, guard,
//   notation end, guard, school-year label (string).
// PRV: CalculParClassePrev (Boolean), hidden columns (Cardinal bits),
//   DateDerniereRecup (TDateTime), AffecterServicesSansDiscipline,
//   TenirCompteIndisposRepartition (Boolean), TotalDGH, TotalHS (Double),
//   students per class and per group (Cardinal).
// CTCT: the telephone country code (string).
// RESS: the part naming (2 Booleans, 10 strings, Boolean, string), guard,
//   the group naming (pattern as 4 raw bytes, suffix string), guard, the
//   default teacher share (Double).
//
// Reading replaces the set's values through its setters; a wrong name or
// guard is a file-reading exception, a short stream the formatter's reading
// error; what was read before stays in the set.
//
// The year block of this product's bases before 12.0.0.0 (stored name "TPS"
// or "ANNEE") has an older form that also carried the open days and the
// school's half-days, which now belong to the grid: first and last date
// (Double), the 6 official period end dates, notation start and end
// (Double), the school-year label, the 7 open days (Monday first), the 14
// half-days the school is open (per day from Monday, morning then
// afternoon). Before 11.0.0.0 the period dates, open days and half-days are
// raw blocks (48, 7, 14 bytes); from it each is guard, values, guard. The
// label is a 13-byte ANSI short string before 11.0.0, a string from it.
// The open days go to the grid in its own week order, and each open day
// gets as free half-days those the school was not open; what the older
// form lacks (frequencies, closures, weeks) keeps the set's values.
#include <array>

#include "objectdb/NetFormatter.h"
#include "objectdb/NetParametresBase.h"

namespace model::params {
class TParametresGrille;
class TParametresAnnee;
class TParametresPrevisionnel;
class TParametresContact;
class TParametresRessources;
}  // namespace model::params

namespace objectdb {
class TNetBase;
}

namespace formats::shared {

using core::String;

// "PARAMBASE" of the shared layer; reads and writes nothing itself.
class TNetDonneeParametresBaseMarvix : public objectdb::TNetDonneeParametresBase {
  QUORVEL_CLASSE(TNetDonneeParametresBaseMarvix, objectdb::TNetDonneeParametresBase)

 public:
  using objectdb::TNetDonneeParametresBase::TNetDonneeParametresBase;
};

// A block of the shared layer: in this product's bases before 12.0.0.0 the
// stored name "TPS" stands for "ANNEE".
class TNetParametresBaseMarvix : public objectdb::TNetParametresBase {
 public:
  TNetParametresBaseMarvix(core::IInterface* ANetBase, const String& ANom, objectdb::TParametresBase* AParametres);
  void Lire(core::IFormatter* AFormatter) override;

 protected:
  // The base's version, as the base says it.
  core::TypeVersion VersionBase() const;
  // This product's bases before 12.0.0.0.
  bool EstBaseVelmareAvant12() const;
  objectdb::TNetBase* FNetBaseObjet;
};

// The readers of the year's older form, by the version of the data, that
// the control block's oldest layout reads its dates and half-days with.
using TypeDatesFinPeriodesAvant12 = std::array<double, 6>;
using TypeDemiJourneesEtablissementAvant12 = std::array<std::array<bool, 2>, 7>;  // [day][morning, afternoon]
TypeDatesFinPeriodesAvant12 LireDatesFinPeriodeJQAvant12(core::IFormatter* AFormatter,
                                                         const core::TypeVersion& AVersion);
TypeDemiJourneesEtablissementAvant12 LireDemiJourneesEtablissementJQAvant12(core::IFormatter* AFormatter,
                                                                            const core::TypeVersion& AVersion);

// A block whose values one field list of its set reads and writes (the
// grid recomputes its derived values once read; the year reads its older
// form in this product's bases before 12.0.0.0).
template <class Set>
class TNetParametresChampsMarvix : public TNetParametresBaseMarvix {
 public:
  TNetParametresChampsMarvix(core::IInterface* ANetBase, Set* AParametres);
  void Lire(core::IFormatter* AFormatter) override;
  void Ecrire(core::IFormatter* AFormatter) override;

 private:
  Set* FParametres;
};
using TNetParametresGrille = TNetParametresChampsMarvix<model::params::TParametresGrille>;
using TNetParametresAnnee = TNetParametresChampsMarvix<model::params::TParametresAnnee>;
using TNetParametresPrevisionnel = TNetParametresChampsMarvix<model::params::TParametresPrevisionnel>;
using TNetParametresContact = TNetParametresChampsMarvix<model::params::TParametresContact>;
using TNetParametresRessources = TNetParametresChampsMarvix<model::params::TParametresRessources>;

}  // namespace formats::shared

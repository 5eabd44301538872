#pragma once
// School holidays of a zone, read from "vacances.xml" in the program's
// folder, to propose the first and last days of a new school year.
//
// The file: <calendrier><zone libelle="A"><vacances debut="yyyy-mm-dd"
// fin="yyyy-mm-dd"/>...</zone>...</calendrier>, the "calendrier" element
// anywhere in the document. A missing file reads as no holidays; a file that
// does not parse, or a date whose digits are not digits, raises
// EVacancesScolaires naming the file (and the attribute).
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/Types.h"

namespace model::params {

using core::TDateTime;
using core::Word;

enum class TypeZoneDeVacances : core::Byte {
  ZoneNulle,
  ZoneA,
  ZoneB,
  ZoneC,
  ZoneCorse,
  ZoneGuadeloupe,
  ZoneMartinique,
  ZoneGuyane,
  ZoneReunion,
  ZoneMayotte,
  ZoneCaledonie,
  ZonePolynesie,
  ZoneStPierreMiquelon,
  ZoneWallisFutuna
};

// The zone's label in the holiday file; empty for ZoneNulle.
core::StringView LibelleZoneDeVacances(TypeZoneDeVacances AZone);

struct TypePlageVacances {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  friend bool operator==(const TypePlageVacances&, const TypePlageVacances&) = default;
};
using TypeTableauVacancesScolaires = std::vector<TypePlageVacances>;

class EVacancesScolaires : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char16_t* kNomFichierVacances = u"vacances.xml";

class TRecuperateurDatesAnneeScolaireZone {
 public:
  // Reads the file at once. ADossier: the folder of "vacances.xml", the
  // program's folder when empty.
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateDepartPourCalcul,
                                      TDateTime ADateLimitePourCalcul, const std::filesystem::path& ADossier = {});

  bool LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }
  // The end of the holiday that spans the year's start, 0 when none.
  TDateTime GetDateDebutAnneeScolaire() const;
  // The start of the holiday that spans the year's end, 0 when none.
  TDateTime GetDateFinAnneeScolaire() const;

  TypeZoneDeVacances Zone() const { return FZone; }
  Word AnneePourCalcul() const { return FAnneePourCalcul; }
  const TypeTableauVacancesScolaires& Vacances() const { return FVacances; }

 private:
  bool AnneeCivile() const;
  void Lire(const std::filesystem::path& AFichier);
  TDateTime DerniereVacanceAutourDe(TDateTime AReference, bool ASaFin) const;

  TypeZoneDeVacances FZone;
  Word FAnneePourCalcul = 0;
  TypeTableauVacancesScolaires FVacances;
};

}  // namespace model::params

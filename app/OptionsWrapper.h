#pragma once
// Option records bound to option files. Each record (the library options of
// the core, the application options here) lists its options by dotted path;
// its file lies in the program's folder, named after the record's option set
// ("Options Librairies.xml", "Options Velmare.xml"), document element
// "Options".
//
// File format: each value is a child element named after its kind, with
// attribute "nom" (one level of the path) and, for the kinds that have one,
// "val"; a nested record is a "Proprietes" element holding its values.
//   <Options>
//     <Boolean nom="debug" val="-1"/>          true is "-1", false "0"
//     <Proprietes nom="xi">
//       <Boolean nom="verifindexes" val="0"/>
//     </Proprietes>
//     <Integer nom="..." val="-1"/>            enumerations by their ordinal
//     <Cardinal nom="..." val="64"/>
//   </Options>
// The other kinds ("Int64", "Extended", "String", "Set", "Blob",
// "TDateTime") are known but bind to no option of these records.
//
// Reading asks first, through the message routine, whether a file that may
// not hold the production options is to be read; without a "yes" nothing is
// read. A file that does not read (unknown element, malformed or mistyped
// value) is put aside under a new name, never deleted; the values read
// before the fault stay.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/Types.h"

namespace app {

enum class TypeGenreOptionLiee { Booleen, Entier, Cardinal, Enumeration };

struct TypeOptionLiee {
  core::String Chemin;  // "xi.verifindexes"
  core::String Description;
  TypeGenreOptionLiee Genre = TypeGenreOptionLiee::Booleen;
  // The value as a number: 0 or 1, the integer, the ordinal.
  std::function<core::Int64()> Lire;
  std::function<void(core::Int64)> Ecrire;
  core::Int64 Minimum = 0, Maximum = 1;
};

class TOptionsWrapper {
 public:
  TOptionsWrapper(core::String ANomClasse, core::String ANomOptions, std::vector<TypeOptionLiee> AOptions,
                  std::filesystem::path ARepertoire);

  enum class TypeLecture { Absent, Refuse, Lu, MisDeCote };
  // AMessage says what happened to a file put aside.
  TypeLecture FromFile(core::String& AMessage);
  // Writes every option's current value; false when the file cannot be saved.
  bool ToFile();
  // A missing file is no error.
  bool DeleteFile();

  std::filesystem::path FichierSauvegarde() const;
  const core::String& NomOptions() const { return FNomOptions; }
  const std::vector<TypeOptionLiee>& Options() const { return FOptions; }

 private:
  const TypeOptionLiee* Chercher(core::StringView AChemin) const;
  core::String FNomClasse, FNomOptions;
  std::vector<TypeOptionLiee> FOptions;
  std::filesystem::path FRepertoire;
};

// The core's library options ("Options Librairies").
TOptionsWrapper OptionsWrapperLibrairies(const std::filesystem::path& ARepertoire);
// The application options ("Options Velmare").
TOptionsWrapper OptionsWrapperVelmare(const std::filesystem::path& ARepertoire);

// At start-up, in this order: the library options, then the application
// options. AMessages gets one line per file put aside.
void ChargerFichiersOptions(const std::filesystem::path& ARepertoire, std::vector<core::String>& AMessages);

}  // namespace app

#pragma once
// Option wrappers: they bind the fields of an option record to paths of a
// property tree, keep a second tree of default values and a description per
// option, load the record from its XML file and save it again.
//
// The file is the option set's name + ".xml", document element "Options",
// written by TSauvegardeurXML. It is written only in the configuration
// folder; it is read from there, or when that folder has none, from beside
// the program, where an installation may ship one and which is never
// written, whether it can be or not.
// Reading a file asks first whether a file that may not hold the production
// options is to be read; without a screen the answer is yes and the event
// journal says which file was read and which options differ from their
// defaults. A file that does not read is journalled, and put aside under a
// new name unless it lies beside the program; the values copied before the
// fault stay.
//
// Main thread only, like the records themselves.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/DescriptionTypes.h"
#include "core/Types.h"
#include "model/params/Proprietes.h"

namespace app::options {

using model::params::TProprietes;

enum class TypeModeLiaison : uint8_t { mlInitWrapper = 0, mlValidWrapper = 1 };

// What the option list shows beside a value.
struct TAutreInfo {
  core::String Description;
  core::String StrDuType;               // the enumeration or set type's name
  std::vector<core::String> ListeEnum;  // the value names, in order
};

// The input service of the option-setting form.
struct IOptionSaisiesDiverses {
  virtual ~IOptionSaisiesDiverses() = default;
  // True when the user accepted a new value, left in AValeur.
  virtual bool SaisirUneValeurPropriete(TProprietes::TypeValeurProp& AValeur, const core::String& ACaption,
                                        const std::vector<core::String>& AListeEnum, void* AParent) = 0;
};

// Where the wrappers report: a title, the detail, and whether it is an
// anomaly (otherwise a warning). The default writes to the event journals.
using TJournalOptions = std::function<void(core::StringView ATitre, core::StringView ADetail, bool AAnomalie)>;
void JournalOptionsParDefaut(core::StringView ATitre, core::StringView ADetail, bool AAnomalie);

// The folders of the option files, process-wide: the configuration folder,
// where they are written (empty gives the user's), and the program's, read
// for a file the first one lacks (empty gives the executable's).
std::filesystem::path RepertoireFichiersOptions();
std::filesystem::path RepertoireProgrammeOptions();
void DefinirRepertoireFichiersOptions(std::filesystem::path AConfiguration, std::filesystem::path AProgramme);

class TOptionsWrapper {
 public:
  TOptionsWrapper();
  virtual ~TOptionsWrapper();
  TOptionsWrapper(const TOptionsWrapper&) = delete;
  TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

  virtual void BindOptions(TypeModeLiaison AMode) = 0;
  // The class's name, as the question before reading a file shows it.
  virtual core::String NomClasse() const = 0;

  // mlInitWrapper: the trees take the variable's and the default's values
  // and the option's information is recorded. mlValidWrapper: the variable
  // takes the tree's value when the tree has one.
  void Bind(core::StringView APath, core::Integer& AVariable, TypeModeLiaison AMode, core::StringView ADescr,
            const core::Integer& ADefaut);
  void Bind(core::StringView APath, core::Cardinal& AVariable, TypeModeLiaison AMode, core::StringView ADescr,
            const core::Cardinal& ADefaut);
  void Bind(core::StringView APath, core::Int64& AVariable, TypeModeLiaison AMode, core::StringView ADescr,
            const core::Int64& ADefaut);
  void Bind(core::StringView APath, long double& AVariable, TypeModeLiaison AMode, core::StringView ADescr,
            const long double& ADefaut);
  void Bind(core::StringView APath, core::TDateTime& AVariable, TypeModeLiaison AMode, core::StringView ADescr,
            const core::TDateTime& ADefaut);
  void Bind(core::StringView APath, core::String& AVariable, TypeModeLiaison AMode, core::StringView ADescr,
            const core::String& ADefaut);
  void Bind(core::StringView APath, bool& AVariable, TypeModeLiaison AMode, core::StringView ADescr,
            const bool& ADefaut);
  // A one-byte enumeration, kept as an Integer; its value names come from
  // its description. A stored ordinal outside the enumeration raises.
  void BindEnum(core::StringView APath, core::Byte& AVariable, TypeModeLiaison AMode,
                const core::TDescriptionType& AType, core::StringView ADescr, core::Byte ADefaut);
  // A set by its stored image of ATaille bytes; with a type, its element
  // names are shown.
  void BindSet(core::StringView APath, TProprietes::TypeByteSet& AImage, TypeModeLiaison AMode,
               const core::TDescriptionType* AType, core::Integer ATaille, core::StringView ADescr,
               const TProprietes::TypeByteSet& ADefaut);
  void AddSubTree(core::StringView APath);

  void Vider();
  void Initialiser();
  void Valider();

  // The file written, in the configuration folder.
  std::filesystem::path FichierSauvegarde() const;
  // The file read: the one written when it exists, else the one beside the
  // program.
  std::filesystem::path FichierALire() const;
  enum class TypeLecture { Absent, Refuse, Lu, MisDeCote };
  TypeLecture FromFile(const TJournalOptions& AJournal = JournalOptionsParDefaut);
  // False (and journalled) when the file cannot be written.
  bool ToFile(const TJournalOptions& AJournal = JournalOptionsParDefaut);
  bool DeleteFile();
  template <class W>
  static TypeLecture ChargerDepuisFichier(const TJournalOptions& AJournal = JournalOptionsParDefaut) {
    W w;
    return w.FromFile(AJournal);
  }

  const core::String& NomOptions() const { return FNomOptions; }
  const TProprietes& ValeurOptions() const { return FValeurOptions; }
  const TProprietes& ValeursParDefaut() const { return FValeursParDefaut; }
  void SetOptionSaisiesDiverses(IOptionSaisiesDiverses* ASaisie) { FOptionSaisiesDiverses = ASaisie; }

  // Options are the leaves of the value tree, depth first, from 0.
  core::Integer NbOptions() const;
  bool GetOptionNumero(core::Integer ANumero, core::String& APath, TProprietes::TypeValeurProp& AValeur) const;
  core::String GetNomOptionNumero(core::Integer ANumero) const;
  core::String GetDescriptionOptionNumero(core::Integer ANumero) const;
  core::String GetTypeOptionNumero(core::Integer ANumero) const;
  core::String GetValeurOptionNumeroEnChaine(core::Integer ANumero) const;
  bool EstValeurParDefautOptionNumero(core::Integer ANumero) const;
  bool EditerOptionNumero(core::Integer ANumero, void* AParent);
  bool AffecterValeurParDefautAOptionNumero(core::Integer ANumero);

 protected:
  core::String FNomOptions;
  TProprietes FValeurOptions;
  TProprietes FValeursParDefaut;

  // The generic binder's table, filled from a record's description.
  struct TypeInfoOpt {
    core::String Name;
    core::String Descr;
    core::Integer Offset = 0;
    core::Integer Taille = 0;
    const core::TDescriptionType* TypeInf = nullptr;
  };
  std::vector<TypeInfoOpt> FOpts;
  // The paths of the secret options, whose values no journal shows.
  std::vector<core::String> FSecretes;
  void CollecterOptions(const core::TDescriptionType& AType, core::Integer ABase, const core::String& APrefixe);
  // Binds one collected option by its type; other types are skipped.
  void BindParDescription(const TypeInfoOpt& AOption, void* AVariable, const void* ADefaut, TypeModeLiaison AMode);

 private:
  TAutreInfo* Info(core::StringView APath) const;
  TAutreInfo& AjouterInfo(core::StringView APath, core::StringView ADescr);
  template <typename T>
  void BindValeur(core::StringView APath, T& AVariable, TypeModeLiaison AMode, core::StringView ADescr,
                  const T& ADefaut);
  core::String TexteValeur(const core::String& APath, const TProprietes::TypeValeurProp& AValeur) const;

  std::vector<std::pair<core::String, std::unique_ptr<TAutreInfo>>> FAutresInfos;
  IOptionSaisiesDiverses* FOptionSaisiesDiverses = nullptr;
};

// The wrapper of a record whose declaration block names its option set and
// describes its options (core/DescriptionTypesMacros.h): each instance gives
// the record's global variable and its constant defaults, and the record's
// header declares `DescriptionDeOptions(T*)`. Nested records give dotted
// paths; Int64, floating and date fields are skipped.
template <class T>
class TOptionsWrapperRTTI : public TOptionsWrapper {
 public:
  void BindOptions(TypeModeLiaison AMode) override {
    for (const auto& o : FOpts)
      BindParDescription(o, reinterpret_cast<unsigned char*>(FAddrGlobale) + o.Offset,
                         reinterpret_cast<const unsigned char*>(&FOptionsDef) + o.Offset, AMode);
  }

 protected:
  void InitialiserDepuisRTTI(T& AGlobale, const T& ADefauts) {
    FAddrGlobale = &AGlobale;
    FOptionsDef = ADefauts;
    const core::TDescriptionType& d = DescriptionDeOptions(static_cast<T*>(nullptr));
    FNomOptions = core::AttributTexte(d.Attributs, core::kDeclNomOptions).value_or(core::String());
    FOpts.clear();
    FSecretes.clear();
    CollecterOptions(d, 0, core::String());
  }

 private:
  T* FAddrGlobale = nullptr;
  T FOptionsDef{};
};

}  // namespace app::options

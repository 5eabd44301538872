#pragma once
// dBase III table files (.dbf): some reference data arrives in this form.
// TFichierDBase reads a file or stream record by record and field by field,
// and builds new files, on disk or in memory for exporters. Text is stored in
// code page 850 or in the ANSI code page (Windows-1252), as the caller asks
// for each field access. Memo contents (a separate file) are not handled:
// memo fields are only described.
//
// Layout (little-endian): a 32-byte header (signature: version byte, then
// year since 1900, month, day; record count Int32; offset of the first record
// UInt16; record size UInt16 including the deletion flag; 20 reserved bytes),
// one 32-byte descriptor per field (name 10 bytes zero-padded, a zero, type
// letter, 4 reserved, size, decimals, 14 reserved), the 2 bytes 0D 00, the
// records (flag byte ' ' live, '*' or more deleted, then the fields padded
// with spaces), and 0x1A.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Flux.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace objectdb {

using core::Byte;
using core::Integer;
using core::String;

class EDBError : public std::runtime_error {
 public:
  explicit EDBError(const String& AMessage);
  const String& Message() const { return FMessage; }

 private:
  String FMessage;
};

enum class TypeChampDBase { DBDATE, DBBOOL, DBMEMO, DBCHAINE, DBNUM };

#pragma pack(push, 1)
struct TypeInfoEntete {
  Byte Signature[4] = {};
  Integer NombreArticles = 0;
  core::Word OffsetArticles = 0;
  core::Word TailleArticle = 0;
  Byte Dummy[20] = {};
};
struct TypeInfoDBChamp {
  char Nom[10] = {};
  Byte ZeroC = 0;
  char Genre = 'C';
  Integer Dummy = 0;
  Byte TailleChamp = 0;
  Byte Dont = 0;
  Byte Dummy2[14] = {};
};
#pragma pack(pop)
static_assert(sizeof(TypeInfoEntete) == 32 && sizeof(TypeInfoDBChamp) == 32, "stored layouts");

// Code page 850 as a multi-byte encoding: each call answers the count
// produced (the count that would be produced when the output is null).
class TEncodageDBase {
 public:
  Integer CharToBytes(const char16_t* AChars, Integer ACharCount, Byte* ABytes, Integer AByteCount) const;
  Integer BytesToChars(const Byte* ABytes, Integer AByteCount, char16_t* AChars, Integer ACharCount) const;
};

class TFichierDBase;

class TInfoChampDBase {
 public:
  Integer FOffsetDansArticle = 0;  // the flag byte is position 0
  TypeInfoDBChamp FInfoChamp;
  String FNomChamp;
  TypeChampDBase FGenre = TypeChampDBase::DBCHAINE;
  String FDescription;           // free text, not stored in the file
  TFichierDBase* FFichier = nullptr;  // not owned

  // Moves a value between AResultat and the current record buffer, over
  // exactly the field's size. AAConversion: code page 850, else ANSI.
  void TransfererValeur(bool AOnEcrit, String& AResultat, bool AAConversion);
};

// Text of the structure, file name, stream and date of an export.
struct IFluxImportExport : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{6B0E3C55-5E51-4C0B-9E77-2F1F3A4C8D21}");
  virtual String GetDescription() = 0;
  virtual String GetNomFichier() = 0;
  virtual core::TStream* GetStream() = 0;
  virtual core::TDateTime GetDate() = 0;
};

using TypeActionDBase = std::function<bool(TFichierDBase&)>;  // true asks to stop

class TFichierDBase : public core::TObjetInterfacable, public virtual IFluxImportExport {
 public:
  // A new, empty definition (see CreerFichier / CreerStream to write it).
  explicit TFichierDBase(const String& ANomFichier);
  ~TFichierDBase() override;

  // Opens the file read-only; none on any failure.
  static core::TRef<TFichierDBase> OpenFile(const String& ANomComplet);
  // Takes ownership of AStream and reads the header and descriptors.
  // Raises EDBError on a malformed header.
  static core::TRef<TFichierDBase> CreateFromStream(const String& ANomComplet, std::unique_ptr<core::TStream> AStream);

  void DefinirChamp(const String& ANomChamp, TypeChampDBase ATypeChamp, Byte ATailleChamp, Byte ADont,
                    const String& ADescription = {});
  TInfoChampDBase* ChampDuNumero(Integer ANumeroChamp) const;
  TInfoChampDBase* GetChampDuNom(const String& ANomChamp, bool ANotifierSiInexistant);
  TInfoChampDBase* GetChampDuNomDeType(const String& ANomChamp, TypeChampDBase ATypeChamp);
  static void LireChampChaine(TFichierDBase& AFichier, const String& ANomChamp, String& AValeur, bool AAConversion);

  void ViderArticleDB();
  bool LireArticleDB();
  void EcrireArticleDB(core::TStream& AStream);

  void CreerFichier();
  void CreerStream();
  void EcrireEntete(core::TStream& AStream);

  // Builds the content in memory with the writing pass; answers the export.
  core::TRef<IFluxImportExport> RemplirContenu(const TypeActionDBase& APreActionDBase,
                                               const TypeActionDBase& AActionDBase,
                                               const TypeActionDBase& APostActionDBase);
  void PasseLecture(const TypeActionDBase& AAction);
  void PasseEcriture(const TypeActionDBase& APreAction, const TypeActionDBase& AAction,
                     const TypeActionDBase& APostAction);

  // Frees AFichier and opens the file; a failure is shown and answers false.
  static bool OuvrirFichier(const String& ANomComplet, core::TRef<TFichierDBase>& AFichier);
  // Opens the file and runs the reading pass with AAction; see the .cpp for
  // how failures are reported.
  static void ParcourirFichier(const String& ANomComplet, const TypeActionDBase& AAction);

  String GetDescription() override;
  String GetNomFichier() override { return Nom; }
  core::TStream* GetStream() override { return FStream.get(); }
  core::TDateTime GetDate() override { return 0; }

  Byte Sequence[2] = {0x0D, 0x00};
  std::vector<std::unique_ptr<TInfoChampDBase>> ListeChamps;
  Integer FNombreChamps = 0;
  TEncodageDBase FEncodeur;
  std::string FArticle;
  String Nom;
  TypeInfoEntete InfoEntete;
  Integer NumeroRecord = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  TFichierDBase() = default;
  std::unique_ptr<core::TStream> FStream;
  std::unordered_map<String, TInfoChampDBase*> FCacheLookup;  // includes names found absent (nullptr)
};

}  // namespace objectdb

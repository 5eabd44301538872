#pragma once
// Field descriptions of a record type, built once per table from the core's
// type descriptions: every field and sub-field as a path ("Adresse.Ville",
// "Notes[P1]"), with its offset from the start of the record, its size and
// the comparison an index uses on it. Indexes order records with a
// comparator list (TypeComparateurChamps) over such fields.
//
// Each field has two comparisons: the order, which must be a total order so
// that sorted lists stay valid, and the equality used to decide that two keys
// are the same. They differ only for floating-point fields: ordered by exact
// value, equal within a relative tolerance of 1e-12.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/DescriptionTypes.h"
#include "core/Types.h"

namespace objectdb {

using core::Integer;
using core::String;
using core::StringView;
using core::TTypeKind;

// Negative, zero or positive.
using TComparateur_ = int (*)(const void* a, const void* b);
// An order-keeping 32-bit prefix of a value: a < b when prefix(a) < prefix(b).
// Lets an index decide most comparisons without reading the records.
using TAbreviateur_ = uint32_t (*)(const void* valeur);
// The whole order key of a value, bytes compared unsigned: a < b exactly when
// key(a) < key(b). The value's abbreviation, where it has one, is the key's
// first four bytes (zero-padded). Lets an index sort many records with one
// key each instead of a comparison per step, where comparing costs much more
// than a byte compare (texts under a collation).
using TCleTri_ = void (*)(const void* valeur, std::string& cle);
// Appends a value's part of a row key (TypeComparateurChamps::CleLigne):
// bytes compared unsigned in the field's order, of a fixed width (the
// field's FLargeurCle) or, when that width is 0, ending in a zero byte and
// holding no other one, so that the parts of several fields compare as the
// fields in turn. Only for exact orders.
using TAjoutCle_ = void (*)(const void* valeur, std::string& cle);
// The abbreviation a whole order key gives: its first four bytes, zero-padded.
inline uint32_t AbregerCle(const std::string& cle) {
  uint32_t a = 0;
  for (size_t k = 0; k < 4; ++k) a = (a << 8) | (k < cle.size() ? static_cast<uint8_t>(cle[k]) : 0u);
  return a;
}

class EExceptionErreurCreationIndex : public std::runtime_error {
 public:
  explicit EExceptionErreurCreationIndex(const String& message);
  const String& Message() const { return FMessage; }

 private:
  String FMessage;
};

enum class TypeModeFiltreChamps : uint8_t { mfRaw, mfStd };

// The comparisons chosen for a type: a type's own comparer, else by kind.
// Null when the type cannot be an index field.
struct TComparaisonsType {
  TComparateur_ Ordre = nullptr;
  TComparateur_ Egalite = nullptr;  // same sign as Ordre except within tolerance
  TAbreviateur_ Abreviateur = nullptr;  // only for exact orders
  TCleTri_ CleTri = nullptr;            // only for exact orders
  TAjoutCle_ AjoutCle = nullptr;        // only for exact orders
  uint8_t LargeurCle = 0;               // of AjoutCle's part, 0 when it ends in a zero byte
};
TComparaisonsType ComparaisonsDuType(const core::TDescriptionType* type, Integer taille);

// Base comparisons used by the fields (-1, 0 or 1).
int ComparerTexteIndex(const void* a, const void* b);   // ignoring case, accents significant
int ComparerRealTolerant(const void* a, const void* b);  // 1e-12 relative tolerance
int ComparerDoubleExact(const void* a, const void* b);

class TInfoChamp {
 public:
  TInfoChamp(TInfoChamp* parent, const core::TDescriptionType* typeInfo, Integer size, Integer offset,
             String nomChamp);

  String FNomChamp;
  TInfoChamp* FParent = nullptr;
  Integer FOffset = 0;
  Integer FSize = -1;
  const core::TDescriptionType* FTypeInfo = nullptr;
  TTypeKind FTypeKind = TTypeKind::tkUnknown;
  uint8_t FLargeurCle = 0;
  TComparateur_ FComparateur = nullptr;
  TComparateur_ FComparateurEgalite = nullptr;
  TAbreviateur_ FAbreviateur = nullptr;
  TCleTri_ FCleTri = nullptr;
  TAjoutCle_ FAjoutCle = nullptr;
  core::TSerialiseur_ FSerialiseur = nullptr;
  core::TClassStringReprDecl FStringRepr = nullptr;

  // An array indexed by an enumeration: the enumeration's value names, in
  // index order (the element paths' brackets); none for another field.
  std::vector<String> ValeursEnum() const;
  // Text of the field's value in a record; never raises.
  String StrContenuChamp(const void* record) const;
  // Path + " @" + offset + " : " + kind name.
  String ToString() const;
  bool Parent_Has_Repr() const;
  const void* Adresse(const void* record) const { return static_cast<const uint8_t*>(record) + FOffset; }
};

class TInfosChamps {
 public:
  explicit TInfosChamps(const core::TDescriptionType* typeRecord);
  TInfosChamps(const TInfosChamps&) = delete;
  TInfosChamps& operator=(const TInfosChamps&) = delete;

  // Case is ignored; null when absent.
  TInfoChamp* GetInfoChamp(StringView path) const;
  // "[*]" expands to every value of the enumeration indexing the array.
  std::vector<TInfoChamp*> GetChamps(StringView path) const;
  const std::vector<TInfoChamp*>& GetListeChamps() const { return FListe; }
  std::vector<TInfoChamp*> CompareContenus(const void* a, const void* b) const;
  std::vector<String> StrContenu(const void* record, bool avecNoms) const;
  String ToString() const;

  class TDebugStream;
  void AjouterNomsChamps(TDebugStream& flux, TypeModeFiltreChamps filtre) const;
  void AjouterStrContenu(const void* record, TDebugStream& flux, TypeModeFiltreChamps filtre) const;
  void AjouterContenuInexistant(TDebugStream& flux, TypeModeFiltreChamps filtre) const;
  static bool PasseFiltre(const TInfoChamp& c, TypeModeFiltreChamps filtre);

 private:
  void Parcourir(const core::TDescriptionType* type, const String& prefixe, Integer base, TInfoChamp* parent);
  TInfoChamp* Ajouter(TInfoChamp* parent, const core::TDescriptionType* type, Integer taille, Integer offset,
                      String chemin);
  // Every table keeps its fields for the whole process: they are held by
  // value, counted before they are made so that the vector never moves them
  // (the list, the parents and the indexes point into it).
  std::vector<TInfoChamp> FChamps;
  std::vector<TInfoChamp*> FListe;
  // Positions in FChamps ordered by path ignoring ASCII case; among equal
  // paths, the first made comes first and is the one found.
  std::vector<uint32_t> FOrdreNoms;
};

// Strings as 32-bit little-endian byte count + UTF-8 bytes.
class TInfosChamps::TDebugStream {
 public:
  void AjouterChaine(const String& texte);
  const std::vector<uint8_t>& Octets() const { return FOctets; }
  static std::vector<String> Decoder(const uint8_t* octets, size_t taille);

 private:
  std::vector<uint8_t> FOctets;
};
using TDebugStream = TInfosChamps::TDebugStream;

// The ordering of an index: fields in significance order, each ascending or
// descending.
class TypeComparateurChamps {
 public:
  struct Entree {
    TInfoChamp* FField = nullptr;
    Integer FOffset = 0;
    TComparateur_ FComparateur = nullptr;
    TComparateur_ FEgalite = nullptr;
    TAbreviateur_ FAbreviateur = nullptr;
    bool FDescendant = false;
    TCleTri_ FCleTri = nullptr;
    TAjoutCle_ FAjoutCle = nullptr;
    uint8_t FLargeurCle = 0;
  };

  // Names with a leading "!" sort descending. Raises EExceptionErreurCreationIndex.
  void Initialiser(const std::vector<String>& noms, const TInfosChamps& infos);
  // Ascending entries over given fields (null fields have no comparer).
  void Initialiser(const std::vector<TInfoChamp*>& champs);

  // Exact order over the first `level` entries (all when level <= 0).
  int Comparer(const void* a, const void* b, int level) const {
    const int n = Borne(level);
    const uint8_t* pa = static_cast<const uint8_t*>(a);
    const uint8_t* pb = static_cast<const uint8_t*>(b);
    for (int i = 0; i < n; ++i) {
      const Entree& e = FComparateurs[static_cast<size_t>(i)];
      if (!e.FComparateur) continue;
      const int c = e.FComparateur(pa + e.FOffset, pb + e.FOffset);
      if (c != 0) return e.FDescendant ? -c : c;
    }
    return 0;
  }
  // The same with the tolerant equality of floating-point fields.
  int ComparerRecherche(const void* a, const void* b, int level) const {
    const int n = Borne(level);
    const uint8_t* pa = static_cast<const uint8_t*>(a);
    const uint8_t* pb = static_cast<const uint8_t*>(b);
    for (int i = 0; i < n; ++i) {
      const Entree& e = FComparateurs[static_cast<size_t>(i)];
      if (!e.FEgalite) continue;
      const int c = e.FEgalite(pa + e.FOffset, pb + e.FOffset);
      if (c != 0) return e.FDescendant ? -c : c;
    }
    return 0;
  }
  bool AvecTolerance() const { return FAvecTolerance; }
  // The first field has an order-keeping prefix.
  bool Abreviable() const { return FNbChamps > 0 && FComparateurs[0].FAbreviateur != nullptr; }
  uint32_t Abreger(const void* record) const {
    const Entree& e = FComparateurs[0];
    const uint32_t a = e.FAbreviateur(static_cast<const uint8_t*>(record) + e.FOffset);
    return e.FDescendant ? ~a : a;
  }

  // The first field has a whole order key, ascending (see TCleTri_).
  bool AvecCleTri() const {
    return FNbChamps > 0 && FComparateurs[0].FCleTri != nullptr && !FComparateurs[0].FDescendant;
  }
  void CleTri(const void* record, std::string& cle) const {
    const Entree& e = FComparateurs[0];
    e.FCleTri(static_cast<const uint8_t*>(record) + e.FOffset, cle);
  }

  // Row keys: the leading fields that have a key part (TAjoutCle_), up to
  // a second text, their parts end to end, descending fields' bytes
  // inverted (a zero-ended part then ends in 0xFF). Two records' row keys
  // over the same fields compare byte for byte as Comparer over those
  // fields, so an index may keep one per row and compare them instead of
  // the records. None (0 fields) unless one of them is a text or another
  // field whose comparison costs more than its key's (one with a whole
  // order key, TCleTri_).
  int ChampsCle() const { return FChampsCle; }
  // Appends the row key of the first `champs` fields (at most ChampsCle()).
  void CleLigne(const void* record, std::string& cle, int champs) const;
  // Length of the part of the first `champs` fields of a row key.
  size_t FinCle(std::string_view cle, int champs) const;
  // Comparer (or ComparerRecherche) over the fields debut .. level - 1.
  int ComparerDepuis(const void* a, const void* b, int debut, int level, bool recherche) const {
    const int n = Borne(level);
    const uint8_t* pa = static_cast<const uint8_t*>(a);
    const uint8_t* pb = static_cast<const uint8_t*>(b);
    for (int i = debut; i < n; ++i) {
      const Entree& e = FComparateurs[static_cast<size_t>(i)];
      const TComparateur_ f = recherche ? e.FEgalite : e.FComparateur;
      if (!f) continue;
      const int c = f(pa + e.FOffset, pb + e.FOffset);
      if (c != 0) return e.FDescendant ? -c : c;
    }
    return 0;
  }
  // The number of fields a comparison on `level` reads.
  int Champs(int level) const { return Borne(level); }

  std::vector<TInfoChamp*> GetChamps() const;
  String ToString() const;
  int NbChamps() const { return FNbChamps; }
  const std::vector<Entree>& Entrees() const { return FComparateurs; }

 private:
  int Borne(int level) const { return (level <= 0 || level > FNbChamps) ? FNbChamps : level; }
  void CompterChampsCle();
  std::vector<Entree> FComparateurs;
  int FNbChamps = 0;
  int FChampsCle = 0;
  bool FAvecTolerance = false;
};

}  // namespace objectdb

#pragma once
// The property tree: named, typed values addressed by dotted paths ("a.b.c",
// one name per level). Options live in it: the option records bind their
// fields to paths, and a saver writes the whole tree out and reads it back.
//
// One TProprietes is one level: its entries are sorted by name, names are
// compared ignoring case (accents significant) by the platform's collation,
// and a name occurs once. A level owns its values; a value owns its payload
// (sub-tree, blob, text), so freeing a tree frees everything below it.
//
// A TypeValeurProp record is a plain value. One read from a tree is a copy,
// except that its sub-tree pointer still designates the tree's own level.
// Storing a record never shares a level: its sub-tree is copied. Ownership
// of a sub-tree passes only as a std::unique_ptr.
//
// Arrays are sub-trees whose children are named "_0", "_1", ...; they are
// read back by the number in those names, so "_10" comes after "_9".
//
// No locking: one thread uses a tree at a time.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Ensemble.h"
#include "core/Flux.h"
#include "core/Types.h"

namespace model::params {

using core::Byte;
using core::Cardinal;
using core::Int64;
using core::Integer;
using core::String;
using core::StringView;
using core::TDateTime;
using Extended = long double;

// Every error of the tree carries its formatted message (UTF-8 in what()).
class EExceptionPropriete : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EExceptionProprieteTypeMismatch : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprieteInexistante : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
class EExceptionProprietePathInvalide : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
// Raised by savers.
class EExceptionSauvegardeur : public EExceptionPropriete {
 public:
  using EExceptionPropriete::EExceptionPropriete;
};
// Adding a name a level already holds: the sorted list's own error,
// "La liste de chaînes n'autorise pas les doublons".
class EListeDoublons : public std::runtime_error {
 public:
  EListeDoublons();
};

class TProprietes {
 public:
  // The numbers are those the savers write.
  enum class TypeTypeProp : uint8_t {
    tvInteger = 0,
    tvCardinal = 1,
    tvInt64 = 2,
    tvExtended = 3,
    tvString = 4,
    tvBoolean = 5,
    tvProprietes = 6,
    tvSet = 7,
    tvBlob = 8,
    tvTDateTime = 9,
  };
  enum class TypeSensLiaison : uint8_t { sLire = 0, sEcrire = 1 };

  // A set of the values 0 to 255, 32 bytes in its stored image.
  using TypeByteSet = core::TEnsemble<Byte, 0, 255>;
  static constexpr Integer kTailleByteSet = static_cast<Integer>(TypeByteSet::kOctets);
  using TypeBlob = std::vector<Byte>;

  // One value of each kind; the alternative's index is its kind number.
  using TypeContenuProp = std::variant<Integer, Cardinal, Int64, Extended, String, bool, TProprietes*, TypeByteSet,
                                       TypeBlob, TDateTime>;

  struct TypeValeurProp {
    TypeContenuProp Contenu;

    TypeValeurProp() = default;
    TypeValeurProp(Integer v) : Contenu(std::in_place_index<0>, v) {}
    TypeValeurProp(Cardinal v) : Contenu(std::in_place_index<1>, v) {}
    TypeValeurProp(Int64 v) : Contenu(std::in_place_index<2>, v) {}
    TypeValeurProp(Extended v) : Contenu(std::in_place_index<3>, v) {}
    TypeValeurProp(String v) : Contenu(std::in_place_index<4>, std::move(v)) {}
    // Without it a literal would convert to bool.
    TypeValeurProp(const char16_t* v) : Contenu(std::in_place_index<4>, v) {}
    TypeValeurProp(bool v) : Contenu(std::in_place_index<5>, v) {}
    // Not owned: storing the record copies the sub-tree.
    TypeValeurProp(TProprietes* v) : Contenu(std::in_place_index<6>, v) {}
    TypeValeurProp(const TypeByteSet& v) : Contenu(std::in_place_index<7>, v) {}
    TypeValeurProp(TypeBlob v) : Contenu(std::in_place_index<8>, std::move(v)) {}
    TypeValeurProp(TDateTime v) : Contenu(std::in_place_index<9>, v) {}

    TypeTypeProp TypeProp() const { return static_cast<TypeTypeProp>(Contenu.index()); }
    // Same kind and same payload: a sub-tree by identity, extended floats
    // within the core's relative tolerance, texts by the case-sensitive
    // collation, sets on all 32 bytes, blobs on size and bytes.
    friend bool operator==(const TypeValeurProp& a, const TypeValeurProp& b);
  };

  struct TypeCoupleEnumere {
    String PathProp;  // the full dotted path
    TypeValeurProp ValeurProp;
  };

  // One stored value; it owns its sub-tree, blob or text.
  class TValeurProp {
   public:
    // A sub-tree in the record is copied (a null one gives an empty tree).
    explicit TValeurProp(TypeValeurProp AValeur);
    // Takes the sub-tree (a null one gives an empty tree).
    explicit TValeurProp(std::unique_ptr<TProprietes> ASousArbre);
    ~TValeurProp();
    TValeurProp(const TValeurProp&) = delete;
    TValeurProp& operator=(const TValeurProp&) = delete;
    // Moving keeps the sub-tree where it is, so the record's pointer holds.
    TValeurProp(TValeurProp&&) noexcept;
    TValeurProp& operator=(TValeurProp&&) noexcept;

    // A sub-tree with one child per element, named "_" and the position.
    static std::unique_ptr<TValeurProp> CreateIntegers(const std::vector<Integer>& AValeurs);
    static std::unique_ptr<TValeurProp> CreateStrings(const std::vector<String>& AValeurs);
    // The set cleared, then its first ATaille bytes (0 to 32) taken from ASet.
    static std::unique_ptr<TValeurProp> CreateSet(const TypeByteSet& ASet, Integer ATaille);
    static std::unique_ptr<TValeurProp> CreateBlob(const void* ABuffer, Integer ATaille);
    // The stream's remaining bytes, from its position to its end.
    static std::unique_ptr<TValeurProp> CreateBlob(core::TStream& AFlux);
    static std::unique_ptr<TValeurProp> CreateBlobVide();

    const TypeValeurProp& Valeur() const { return FValeur; }
    TypeTypeProp TypeProp() const { return FValeur.TypeProp(); }
    // The owned sub-tree, or null when the value is not a sub-tree.
    TProprietes* SousArbre() const { return FSousArbre.get(); }
    std::unique_ptr<TProprietes> RetirerSousArbre();

   private:
    TypeValeurProp FValeur;  // for a sub-tree, points at FSousArbre
    std::unique_ptr<TProprietes> FSousArbre;
  };

  // One entry of a level. Values sit in the level's own storage: a walk
  // or a lookup reads them without following a pointer per entry.
  struct TEntree {
    String Nom;
    TValeurProp Valeur;
  };

  // A depth-first walk over the leaves (values that are not sub-trees),
  // each level in its sorted order. It must not outlive the tree, and the
  // levels must not change under it.
  class TEnumerateurProprietes {
   public:
    TEnumerateurProprietes(const TProprietes& AProps, String APrefixe);
    ~TEnumerateurProprietes();
    bool MoveNext();
    // The current leaf of the deepest walk, with its full path.
    TypeCoupleEnumere GetCurrent() const { return FCourant; }
    // The same without a copy, valid until the next MoveNext.
    const TypeCoupleEnumere& Courant() const { return FCourant; }

   private:
    bool Avancer();
    const TEntree& EntreeCourante() const;

    const TProprietes* FProps;
    Integer FIndice = -1;
    String FPrefixe;  // the level's path, empty at the top
    std::unique_ptr<TEnumerateurProprietes> FFils;
    // Filled by the walk the caller drives, reusing its path's storage:
    // only the name changes while the deepest walk stays the same.
    TypeCoupleEnumere FCourant;
    size_t FLongueurPrefixe = 0;
    TEnumerateurProprietes* FFeuille = nullptr;  // the deepest walk, in FFils's chain
    bool FPrefixeCopie = false;  // this walk's prefix is in its caller's path
  };

  TProprietes();
  ~TProprietes();
  TProprietes(const TProprietes&) = delete;
  TProprietes& operator=(const TProprietes&) = delete;

  void Vider();

  // Intermediate sub-trees are made as needed. Ajouter requires the last
  // name to be new (EListeDoublons otherwise); Affecter replaces its value.
  void Ajouter(StringView APath, TypeValeurProp AValeur);
  void Affecter(StringView APath, TypeValeurProp AValeur);
  // These take the sub-tree. Templates, so that a literal 0 stays an Integer.
  template <typename P>
    requires std::is_same_v<P, std::unique_ptr<TProprietes>>
  void Ajouter(StringView APath, P ASousArbre) {
    SetValeur(APath, std::make_unique<TValeurProp>(std::move(ASousArbre)), false);
  }
  template <typename P>
    requires std::is_same_v<P, std::unique_ptr<TProprietes>>
  void Affecter(StringView APath, P ASousArbre) {
    SetValeur(APath, std::make_unique<TValeurProp>(std::move(ASousArbre)), true);
  }
  void AjouterIntegers(StringView APath, const std::vector<Integer>& AValeurs);
  void AffecterIntegers(StringView APath, const std::vector<Integer>& AValeurs);
  void AjouterStrings(StringView APath, const std::vector<String>& AValeurs);
  void AffecterStrings(StringView APath, const std::vector<String>& AValeurs);
  void AjouterSet(StringView APath, const TypeByteSet& ASet, Integer ATaille);
  void AffecterSet(StringView APath, const TypeByteSet& ASet, Integer ATaille);
  void AjouterBlob(StringView APath, const void* ABuffer, Integer ATaille);
  void AffecterBlob(StringView APath, const void* ABuffer, Integer ATaille);
  void AjouterBlob(StringView APath, core::TStream& AFlux);
  void AffecterBlob(StringView APath, core::TStream& AFlux);
  // The tree takes the value. A failed store leaves the tree as it was,
  // except for intermediate sub-trees already made.
  void SetValeur(StringView APath, std::unique_ptr<TValeurProp> AValeur, bool AModifiable);

  // The stored value, or the default when the path does not exist; another
  // kind raises EExceptionProprieteTypeMismatch.
  Integer Get(StringView APath, Integer ADefaut) const;
  Cardinal Get(StringView APath, Cardinal ADefaut) const;
  Int64 Get(StringView APath, Int64 ADefaut) const;
  Extended Get(StringView APath, Extended ADefaut) const;
  TDateTime Get(StringView APath, TDateTime ADefaut) const;
  String Get(StringView APath, const String& ADefaut) const;
  String Get(StringView APath, const char16_t* ADefaut) const;
  bool Get(StringView APath, bool ADefaut) const;
  // The tree's own sub-tree (still owned by the tree).
  TProprietes* Get(StringView APath, TProprietes* ADefaut) const;
  std::vector<Integer> GetIntegers(StringView APath, const std::vector<Integer>& ADefaut) const;
  std::vector<String> GetStrings(StringView APath, const std::vector<String>& ADefaut) const;
  // When the path exists, replaces the first ATaille bytes of ASet by those
  // of the stored set (a value of another kind reads as the empty set).
  bool GetSet(StringView APath, TypeByteSet& ASet, Integer ATaille) const;
  // Empty when the path does not exist.
  TypeBlob GetBlob(StringView APath) const;
  // When the path exists, writes the bytes at the stream's position, then
  // puts the stream at position 0.
  void BlobToStream(StringView APath, core::TStream& AFlux) const;
  TypeValeurProp GetAvecException(StringView APath) const;
  // Never raises: a malformed path or a component that is not a sub-tree
  // answers false.
  bool ProprieteExiste(StringView APath) const;

  // Removes the value; with ASupprimerVides, sub-trees this leaves empty go
  // too. False when the path does not exist.
  bool Supprimer(StringView APath, bool ASupprimerVides);
  // Takes the sub-tree at the path out of the tree. Null when a component
  // does not exist, and when the path names a value of another kind (which
  // stays in place).
  std::unique_ptr<TProprietes> DetacherSousPropriete(StringView APath);
  std::unique_ptr<TProprietes> CreerCopie() const;

  Integer NbProprietes() const { return static_cast<Integer>(FEntrees.size()); }
  // The entry at that position of the sorted level.
  void GetPropNumero(Integer APosition, String& ANom, TypeValeurProp& AValeur) const;
  std::unique_ptr<TEnumerateurProprietes> GetEnumerator() const;

  // For each leaf of this tree that ASource also holds: takes a copy of the
  // source's value and, with APurger, removes it from the source (with the
  // sub-trees this empties). Other paths of the source stay where they are.
  void Update(TProprietes& ASource, bool APurger);

  // sLire: when the path exists, the variable takes the stored value (a
  // kind mismatch raises); otherwise it is left as it is. sEcrire: the
  // variable is stored with Ajouter (the path must be new).
  void Lier(StringView APath, Integer& AVariable, TypeSensLiaison ASens);
  void Lier(StringView APath, Cardinal& AVariable, TypeSensLiaison ASens);
  void Lier(StringView APath, Int64& AVariable, TypeSensLiaison ASens);
  void Lier(StringView APath, Extended& AVariable, TypeSensLiaison ASens);
  void Lier(StringView APath, TDateTime& AVariable, TypeSensLiaison ASens);
  void Lier(StringView APath, String& AVariable, TypeSensLiaison ASens);
  void Lier(StringView APath, bool& AVariable, TypeSensLiaison ASens);
  // Reading gives the tree's own sub-tree; writing stores a copy.
  void Lier(StringView APath, TProprietes*& AVariable, TypeSensLiaison ASens);
  void Lier(StringView APath, std::vector<Integer>& AVariable, TypeSensLiaison ASens);
  void Lier(StringView APath, std::vector<String>& AVariable, TypeSensLiaison ASens);
  // A one-byte enumeration, written as an integer; reading takes the low
  // byte of an integer or unsigned value without checking the kind (other
  // kinds leave the variable as it is).
  void LierEnum(StringView APath, Byte& AVariable, TypeSensLiaison ASens);
  template <typename E>
    requires(std::is_enum_v<E> && sizeof(E) == 1)
  void LierEnum(StringView APath, E& AVariable, TypeSensLiaison ASens) {
    Byte b = static_cast<Byte>(AVariable);
    LierEnum(APath, b, ASens);
    AVariable = static_cast<E>(b);
  }
  // Reads with GetSet, writes with AjouterSet.
  void LierSet(StringView APath, TypeByteSet& ASet, Integer ATaille, TypeSensLiaison ASens);
  // Any core set of at most 32 bytes, by its stored image.
  template <typename E, int Min, int Max>
  void LierSet(StringView APath, core::TEnsemble<E, Min, Max>& ASet, TypeSensLiaison ASens) {
    using T = core::TEnsemble<E, Min, Max>;
    static_assert(T::kOctets <= TypeByteSet::kOctets, "set larger than 32 bytes");
    uint8_t image[TypeByteSet::kOctets] = {};
    ASet.VersOctets(image);
    TypeByteSet s = TypeByteSet::DepuisOctets(image);
    LierSet(APath, s, static_cast<Integer>(T::kOctets), ASens);
    s.VersOctets(image);
    ASet = T::DepuisOctets(image);
  }
  // Reads with BlobToStream, writes with AffecterBlob (replacing a value).
  void LierBlob(StringView APath, core::TStream& AFlux, TypeSensLiaison ASens);

 private:
  // Position of the name, or of where it would go, and whether it is there.
  bool Trouver(StringView ANom, size_t& APosition) const;
  // The stored value at the path; null when it does not exist. With
  // ALever, a component that is not a sub-tree and a malformed path raise;
  // without, they answer null.
  const TValeurProp* Chercher(StringView APath, bool ALever) const;
  template <typename T>
  T GetType(StringView APath, T ADefaut) const;
  template <typename T>
  void LierType(StringView APath, T& AVariable, TypeSensLiaison ASens);

  std::vector<TEntree> FEntrees;
};

// The abstract saver of a property tree.
class TSauvegardeur {
 public:
  virtual ~TSauvegardeur() = default;
  // Reads the saved properties into the tree.
  virtual bool Lire(TProprietes& AProprietes) = 0;
  virtual void Ecrire(const TProprietes& AProprietes) = 0;
  // Prepares to read the saved data again from the start.
  virtual void Rewind() = 0;

  // Reads the saved data and updates AReference from it: afterwards
  // AReference holds the saved values of the paths it knows and, when
  // given, AInconnues (emptied first) those of the paths it does not know.
  // Answers what Lire answered.
  bool MettreAJour(TProprietes& AReference, TProprietes* AInconnues);
};

}  // namespace model::params

#pragma once
// Typed arrays: growable sequences of one element kind, left in insertion
// order or kept sorted (with or without duplicates), searched by bisection
// when sorted, copied, and written to formatters. The element work (clear,
// compare, null test, binary form) is the value methods' of the kind.
//
// Positions are 0-based. The capacity (Taille) grows by IncrementTaille when
// an insertion finds it full; the arrays of the system start at capacity 0
// with increment 100.
//
// Ownership: only object elements are ever freed, and only by an array whose
// LibererElements is set. A copy (Assign, Dupliquer) never owns what it
// copied; Ajouter between two owning arrays moves the objects; objects made
// by reading a stream belong to the array that read them, whatever the
// stream says.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "core/ObjetSerialisable.h"
#include "core/Parametres.h"
#include "core/ParametresMethodes.h"
#include "core/Serialisation.h"
#include "core/TableauIndex.h"
#include "core/Traceur.h"
#include "core/Types.h"

namespace core {

// A stream that does not hold a valid array.
class EFluxTableauInvalide : public EReadError {
 public:
  explicit EFluxTableauInvalide(const char* ARaison);
  const char* what() const noexcept override { return FRaison.c_str(); }

 private:
  std::string FRaison;
};

class TCustomArray : public TObjetSerialisable {
  QUORVEL_CLASSE(TCustomArray, TObjetSerialisable)

 public:
  ~TCustomArray() override = default;

  // --- settings ---
  Integer NombreElements() const { return GetNombreElements(); }
  Integer Taille() const { return GetTaille(); }
  Integer IncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(Integer AValeur) { FIncrementTaille = AValeur; }
  bool LibererElements() const { return FLibererElements; }
  void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }
  bool Trie() const { return FTrie; }
  Integer ModeComparaison() const { return FModeComparaison; }
  TObject* ParamComparaison() const { return FParamComparaison; }
  bool ToujoursTrie() const { return FToujoursTrie; }
  bool DoublonsAutorises() const { return FDoublonsAutorises; }
  bool TraceActive() const { return FTraceActive; }
  void SetTraceActive(bool AValeur) { FTraceActive = AValeur; }

  void SetModeComparaison(Integer Value);
  void SetParamComparaison(TObject* Value);
  void SetToujoursTrie(bool Value);
  void SetDoublonsAutorises(bool Value);

  void Vider();
  void Trier(Integer AMode, TObject* AParam);
  void Trier() { Trier(FModeComparaison, FParamComparaison); }
  bool IlYADesDoublons(Integer AMode, TObject* AParam) const;
  bool IlYADesDoublons() const { return IlYADesDoublons(FModeComparaison, FParamComparaison); }

  // --- element-kind operations ---
  virtual Integer GetNombreElements() const = 0;
  virtual void SetNombreElements(Integer AValeur) = 0;
  virtual Integer GetTaille() const = 0;
  virtual void SetTaille(Integer AValeur) = 0;
  virtual void ViderElement(Integer AIndice) = 0;
  virtual TypeResultatComparaison ComparerElements(Integer AIndice1, Integer AIndice2, Integer AMode,
                                                   TObject* AParam) const = 0;
  virtual String TracerElement(Integer AIndice, bool AComplet, TCustomTraceur* ATraceur) const = 0;
  virtual void SerialiserElement(Integer AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElement(Integer AIndice, IFormatter* AFormatter,
                                   TypeClasseFormatSerialisation AFormat) = 0;
  virtual void ExtraireElement(Integer AIndice) = 0;
  virtual bool EstValeurNulle(Integer AIndice) const = 0;
  // Raises std::bad_cast for an array of another element kind.
  virtual void Assign(const TCustomArray& ATableau);
  virtual std::unique_ptr<TCustomArray> Dupliquer() const = 0;
  virtual void Ajouter(TCustomArray& ATableau) = 0;
  virtual void Enlever(const TCustomArray& ATableau) = 0;
  virtual void EchangerElements(Integer AIndice1, Integer AIndice2) = 0;
  virtual void DeplacerElement(Integer AIndiceSrc, Integer AIndiceDst) = 0;

  // Typed parameters; a parameter of another class raises std::bad_cast.
  virtual void GetElementParam(Integer AIndice, TCustomParametre& AValeur) const = 0;
  virtual void SetElementParam(Integer AIndice, const TCustomParametre& AValeur) = 0;
  virtual void InsererElementParam(const TCustomParametre& AValeur, Integer AIndice) = 0;
  virtual Integer AjouterElementParam(const TCustomParametre& AValeur) = 0;
  virtual Integer SupprimerValeurParam(const TCustomParametre& AValeur, Integer AMaxElementsASupprimer) = 0;
  virtual bool ChercherElementParam(const TCustomParametre& AValeur, Integer AMode, TObject* AParam,
                                    Integer& AIndiceTrouve, Integer AIndiceDepart, bool ACroissant) const = 0;
  bool SupprimerElementParam(const TCustomParametre& AValeur) { return SupprimerValeurParam(AValeur, -1) > 0; }
  bool ChercherElementParam(const TCustomParametre& AValeur, Integer& AIndiceTrouve, Integer AIndiceDepart,
                            bool ACroissant) const {
    return ChercherElementParam(AValeur, FModeComparaison, FParamComparaison, AIndiceTrouve, AIndiceDepart,
                                ACroissant);
  }
  bool ElementParamExiste(const TCustomParametre& AValeur) const {
    Integer i;
    return ChercherElementParam(AValeur, i, 0, true);
  }
  virtual TRef<IMetaInfo> MetaInfoTypeElements() const = 0;

  // --- serialization and tracing ---
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Empty while tracing is off; a nil tracer means the default one.
  String TracerAttributs(TCustomTraceur* ATraceur) const;
  String TracerElements(bool AComplet, TCustomTraceur* ATraceur) const;
  String Tracer(bool AComplet, TCustomTraceur* ATraceur) const;
  String TraceDebug() const { return Tracer(false, nullptr); }

 protected:
  TCustomArray(Integer AIncrementTaille);
  explicit TCustomArray(bool ADetacher);  // the stream reader's constructor: increment 0

  // Sorts 0..count-1 under the stored mode and parameter.
  virtual void TrierTout() = 0;
  // Element reading into a staging area, committed when the whole stream is read.
  virtual void PreparerLecture(Integer ANombre) = 0;
  virtual void LireElementEnAttente(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void AbandonnerLecture() = 0;
  virtual void ValiderLecture(Integer ATaille) = 0;
  Integer IncrementEffectif() const { return FIncrementTaille > 0 ? FIncrementTaille : 100; }
  // The capacity after growing from ANombre elements; an increment read from
  // a stream may be anything, the capacity stays a 32-bit count.
  Integer TailleAgrandie(Integer ANombre) const {
    return static_cast<Integer>(std::min<Int64>(static_cast<Int64>(ANombre) + IncrementEffectif(), 0x7FFFFFFF));
  }
  void CopierReglages(const TCustomArray& ATableau);

  Integer FIncrementTaille = 0;
  bool FLibererElements = false;
  bool FTrie = true;
  Integer FModeComparaison = 0;
  TObject* FParamComparaison = nullptr;  // not owned, unless read from a stream
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = true;
  bool FTraceActive = true;
  // A comparison parameter made by reading a stream belongs to this array.
  std::unique_ptr<TObject, TLibereur> FParamLu;
};

// The element-kind work, once per kind (M: the value methods; P: the
// parameter class of the kind).
template <class M, class P>
class _ARRAY_Classe : public TCustomArray {
 public:
  using T = typename M::TypeValeur;
  using _ARRAY_TableauNatif = std::vector<T>;

  class _ARRAY_Iterateur {
   public:
    explicit _ARRAY_Iterateur(const _ARRAY_Classe* ATableau) : FTableau(ATableau) {}
    bool MoveNext() { return ++FIndiceCourant < FTableau->GetNombreElements(); }
    T GetCurrent() const { return FTableau->GetValeur(FIndiceCourant); }

   private:
    const _ARRAY_Classe* FTableau;
    Integer FIndiceCourant = -1;
  };

  explicit _ARRAY_Classe(Integer ATaille = 0, Integer AIncrementTaille = 100) : TCustomArray(AIncrementTaille) {
    SetTaille(ATaille);
  }
  explicit _ARRAY_Classe(bool ADetacher) : TCustomArray(ADetacher) {}
  ~_ARRAY_Classe() override { Vider(); }

  Integer GetNombreElements() const override { return static_cast<Integer>(FElements.size()); }
  void SetNombreElements(Integer AValeur) override {
    if (AValeur < 0) return;
    FElements.resize(static_cast<size_t>(AValeur));
    if (AValeur > FTaille) FTaille = AValeur;
  }
  Integer GetTaille() const override { return FTaille; }
  // Only above the count; may shrink spare capacity.
  void SetTaille(Integer AValeur) override {
    if (AValeur > GetNombreElements()) FTaille = AValeur;
  }

  // The null value outside 0..count-1.
  T GetValeur(Integer AIndice) const { return Dans(AIndice) ? FElements[static_cast<size_t>(AIndice)] : Nulle(); }
  const T* Donnees() const { return FElements.data(); }

  void SetValeur(Integer AIndice, const T& AValeur) {
    if (FToujoursTrie || !Dans(AIndice)) return;
    T& e = FElements[static_cast<size_t>(AIndice)];
    if (!Identique(e, AValeur)) M::Vider(e, FLibererElements);
    e = AValeur;
    FTrie = false;
  }
  void InsererElement(const T& AValeur, Integer AIndice) {
    if (FToujoursTrie || AIndice < 0 || AIndice > GetNombreElements()) return;
    InsererA(AIndice, AValeur);
    FTrie = false;
  }
  Integer AjouterElement(const T& AValeur) {
    if (!FToujoursTrie) {
      const Integer i = GetNombreElements();
      InsererA(i, AValeur);
      FTrie = false;
      return i;
    }
    Integer idx;
    const bool trouve = ChercherElement(AValeur, idx, 0, true);
    if (!trouve || FDoublonsAutorises) InsererA(idx, AValeur);
    return idx;
  }
  Integer SupprimerValeur(const T& AValeur, Integer AMaxElementsASupprimer) {
    Integer n = 0, idx;
    while ((AMaxElementsASupprimer < 0 || n < AMaxElementsASupprimer) && ChercherElement(AValeur, idx, 0, true)) {
      RetirerA(idx);
      ++n;
    }
    return n;
  }
  bool SupprimerElement(const T& AValeur) { return SupprimerValeur(AValeur, -1) > 0; }

  bool ChercherElement(const T& AValeur, Integer AMode, TObject* AParam, Integer& AIndiceTrouve,
                       Integer AIndiceDepart, bool ACroissant) const;
  bool ChercherElement(const T& AValeur, Integer& AIndiceTrouve, Integer AIndiceDepart = 0,
                       bool ACroissant = true) const {
    return ChercherElement(AValeur, FModeComparaison, FParamComparaison, AIndiceTrouve, AIndiceDepart, ACroissant);
  }
  bool ElementExiste(const T& AValeur) const {
    Integer i;
    return ChercherElement(AValeur, i, 0, true);
  }
  bool EstInclusDans(const _ARRAY_Classe& AContenant) const {
    if (FElements.empty()) return false;
    for (const T& e : FElements)
      if (!AContenant.ElementExiste(e)) return false;
    return true;
  }

  void ViderElement(Integer AIndice) override {
    if (Dans(AIndice)) M::Vider(FElements[static_cast<size_t>(AIndice)], FLibererElements);
  }
  TypeResultatComparaison ComparerElements(Integer AIndice1, Integer AIndice2, Integer AMode,
                                           TObject* AParam) const override {
    return M::Comparer(GetValeur(AIndice1), GetValeur(AIndice2), AMode, AParam);
  }
  String TracerElement(Integer AIndice, bool AComplet, TCustomTraceur* ATraceur) const override {
    return TracerValeur<M>(GetValeur(AIndice), AComplet, ATraceur);
  }
  void SerialiserElement(Integer AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    M::Serialiser(GetValeur(AIndice), *AFormatter, AFormat);
  }
  void DeserialiserElement(Integer AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    T v = M::Deserialiser(*AFormatter, AFormat);
    if (Dans(AIndice)) {
      ViderElement(AIndice);
      FElements[static_cast<size_t>(AIndice)] = std::move(v);
    } else {
      M::Vider(v, true);  // nowhere to keep what was read
    }
  }
  void ExtraireElement(Integer AIndice) override {
    if (Dans(AIndice)) RetirerA(AIndice);
  }
  bool EstValeurNulle(Integer AIndice) const override {
    return !Dans(AIndice) || M::EstValeurNulle(FElements[static_cast<size_t>(AIndice)]);
  }
  void Assign(const TCustomArray& ATableau) override {
    if (&ATableau == this) return;
    const auto& source = dynamic_cast<const _ARRAY_Classe&>(ATableau);
    TCustomArray::Assign(ATableau);
    FElements = source.FElements;
    FTaille = GetNombreElements();
    // One owner per object: the source keeps its elements.
    if (!FElements.empty() && ContientObjets()) FLibererElements = false;
  }
  void Ajouter(TCustomArray& ATableau) override {
    auto& source = dynamic_cast<_ARRAY_Classe&>(ATableau);
    if (&source == this) {
      const _ARRAY_TableauNatif copie = FElements;
      const bool possede = FLibererElements;
      FLibererElements = possede && !ContientObjets();
      for (const T& e : copie) AjouterElement(e);
      FLibererElements = possede;
      return;
    }
    const bool deplacer = ContientObjets() && FLibererElements && source.FLibererElements;
    const _ARRAY_TableauNatif elements = source.FElements;
    for (const T& e : elements) {
      const Integer avant = GetNombreElements();
      AjouterElement(e);
      // Between two owners, an object taken here leaves the source.
      if (deplacer && GetNombreElements() > avant) source.Detacher(e);
    }
  }
  void Enlever(const TCustomArray& ATableau) override {
    const auto& source = dynamic_cast<const _ARRAY_Classe&>(ATableau);
    const _ARRAY_TableauNatif elements = source.FElements;
    for (const T& e : elements) SupprimerElement(e);
  }
  void EchangerElements(Integer AIndice1, Integer AIndice2) override {
    if (AIndice1 == AIndice2 || !Dans(AIndice1) || !Dans(AIndice2)) return;
    std::swap(FElements[static_cast<size_t>(AIndice1)], FElements[static_cast<size_t>(AIndice2)]);
  }
  // A kept-sorted array cannot take the element back: nothing moves there.
  void DeplacerElement(Integer AIndiceSrc, Integer AIndiceDst) override {
    if (AIndiceSrc == AIndiceDst || FToujoursTrie || !Dans(AIndiceSrc)) return;
    T e = std::move(FElements[static_cast<size_t>(AIndiceSrc)]);
    FElements.erase(FElements.begin() + AIndiceSrc);
    const Integer dst = std::min(std::max(AIndiceDst, 0), GetNombreElements());
    FElements.insert(FElements.begin() + dst, std::move(e));
    FTrie = false;
  }

  void GetElementParam(Integer AIndice, TCustomParametre& AValeur) const override {
    dynamic_cast<P&>(AValeur).SetValeur(GetValeur(AIndice));
  }
  void SetElementParam(Integer AIndice, const TCustomParametre& AValeur) override {
    SetValeur(AIndice, dynamic_cast<const P&>(AValeur).Valeur());
  }
  void InsererElementParam(const TCustomParametre& AValeur, Integer AIndice) override {
    InsererElement(dynamic_cast<const P&>(AValeur).Valeur(), AIndice);
  }
  Integer AjouterElementParam(const TCustomParametre& AValeur) override {
    return AjouterElement(dynamic_cast<const P&>(AValeur).Valeur());
  }
  Integer SupprimerValeurParam(const TCustomParametre& AValeur, Integer AMaxElementsASupprimer) override {
    return SupprimerValeur(dynamic_cast<const P&>(AValeur).Valeur(), AMaxElementsASupprimer);
  }
  bool ChercherElementParam(const TCustomParametre& AValeur, Integer AMode, TObject* AParam,
                            Integer& AIndiceTrouve, Integer AIndiceDepart, bool ACroissant) const override {
    return ChercherElement(dynamic_cast<const P&>(AValeur).Valeur(), AMode, AParam, AIndiceTrouve, AIndiceDepart,
                           ACroissant);
  }
  TRef<IMetaInfo> MetaInfoTypeElements() const override { return M::DeclarerMetaInfo(); }

  _ARRAY_Iterateur GetEnumerator() const { return _ARRAY_Iterateur(this); }
  // Range-for over the live elements.
  auto begin() const { return FElements.begin(); }
  auto end() const { return FElements.end(); }

 protected:
  static constexpr bool ContientObjets() { return std::is_same_v<T, TObject*>; }
  static T Nulle() {
    if constexpr (std::is_floating_point_v<T>)
      return std::numeric_limits<T>::quiet_NaN();
    else
      return T{};
  }
  static bool Identique(const T& a, const T& b) {
    if constexpr (ContientObjets())
      return a == b;
    else
      return false;
  }
  bool Dans(Integer AIndice) const { return AIndice >= 0 && AIndice < GetNombreElements(); }

  void InsererA(Integer AIndice, const T& AValeur) {
    if (GetNombreElements() >= FTaille) FTaille = TailleAgrandie(GetNombreElements());
    FElements.insert(FElements.begin() + AIndice, AValeur);
  }
  void RetirerA(Integer AIndice) {
    M::Vider(FElements[static_cast<size_t>(AIndice)], FLibererElements);
    FElements.erase(FElements.begin() + AIndice);
  }
  // Removes one occurrence of an object without freeing it.
  void Detacher(const T& AValeur) {
    for (size_t i = 0; i < FElements.size(); ++i)
      if (Identique(FElements[i], AValeur)) {
        FElements.erase(FElements.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }

  void TrierTout() override;
  void PreparerLecture(Integer ANombre) override {
    FEnAttente.clear();
    FEnAttente.reserve(static_cast<size_t>(std::min(ANombre, 4096)));
  }
  void LireElementEnAttente(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    FEnAttente.push_back(M::Deserialiser(*AFormatter, AFormat));
  }
  void AbandonnerLecture() override {
    for (T& e : FEnAttente) M::Vider(e, true);  // made by the failed read: nobody else holds them
    FEnAttente.clear();
  }
  void ValiderLecture(Integer ATaille) override {
    Vider();
    FElements = std::move(FEnAttente);
    FEnAttente.clear();
    FTaille = std::max(ATaille, GetNombreElements());
    // Objects made by this read belong to this array.
    if (ContientObjets()) FLibererElements = !FElements.empty();
    // A stream cannot make an unsorted array pass for a sorted one.
    if (FTrie && !EnOrdre()) {
      FTrie = false;
      FToujoursTrie = false;
    }
  }
  bool EnOrdre() const {
    for (size_t i = 1; i < FElements.size(); ++i)
      if (M::Comparer(FElements[i - 1], FElements[i], FModeComparaison, FParamComparaison) > 0) return false;
    return true;
  }

  _ARRAY_TableauNatif FElements;
  Integer FTaille = 0;

 private:
  // Returns false when a comparison answered out of -1..1.
  bool TrierPlage(Integer lo, Integer hi);
  bool BisecterEntiers(const T& AValeur, Integer AMode, Integer& AIndiceTrouve, Integer AIndiceDepart,
                       bool ACroissant) const;
  _ARRAY_TableauNatif FEnAttente;
};

// --- the instances ---

#define QUORVEL_ARRAY_INSTANCE(C, M, P)                                              \
  class C : public _ARRAY_Classe<M, P> {                                             \
    QUORVEL_CLASSE(C, TCustomArray)                                                  \
                                                                                     \
   public:                                                                           \
    using _ARRAY_Classe::_ARRAY_Classe;                                              \
    std::unique_ptr<TCustomArray> Dupliquer() const override {                       \
      auto r = std::make_unique<C>(0, 100);                                          \
      r->AfterConstruction();                                                        \
      r->Assign(*this);                                                              \
      return r;                                                                      \
    }                                                                                \
  };

QUORVEL_ARRAY_INSTANCE(TArrayOfObject, TMethodesObject, TParametreObject)
QUORVEL_ARRAY_INSTANCE(TArrayOfString, TMethodesString, TParametreString)
QUORVEL_ARRAY_INSTANCE(TArrayOfClass, TMethodesClass, TParametreClass)
QUORVEL_ARRAY_INSTANCE(TArrayOfInteger, TMethodesInteger, TParametreInteger)
QUORVEL_ARRAY_INSTANCE(TArrayOfDateTime, TMethodesDateTime, TParametreDateTime)

class TArrayOfCardinal : public _ARRAY_Classe<TMethodesCardinal, TParametreCardinal> {
  QUORVEL_CLASSE(TArrayOfCardinal, TCustomArray)

 public:
  using _ARRAY_Classe::_ARRAY_Classe;
  std::unique_ptr<TCustomArray> Dupliquer() const override;

  TCardinalDynArray Items() const { return FElements; }
  void SetItems(const TCardinalDynArray& AItems);
  void AjouterElements(const TCardinalDynArray& ATableau);
  bool MemesValeursQue(const TArrayOfCardinal& ATableau) const { return FElements == ATableau.FElements; }
};

// The array of record numbers.
class TArrayOfNumero : public TArrayOfCardinal {
  QUORVEL_CLASSE(TArrayOfNumero, TArrayOfCardinal)

 public:
  TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie);
  explicit TArrayOfNumero(Integer ATaille = 0, Integer AIncrementTaille = 100)
      : TArrayOfCardinal(ATaille, AIncrementTaille) {}
  explicit TArrayOfNumero(bool ADetacher) : TArrayOfCardinal(ADetacher) {}
  std::unique_ptr<TCustomArray> Dupliquer() const override;
};

void TableauIndicesVersArrayOfNumero(const TypeTableauIndices& ASrc, TArrayOfNumero& ATableau);

}  // namespace core

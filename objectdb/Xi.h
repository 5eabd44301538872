#pragma once
// TXi: the in-memory table every table of the base is built on. Fixed-size
// records of one type, each identified by its record number (counted from 1).
// The table hands out numbers (the lowest free one first), stores the records
// in articles taken from block allocators, tells its hooks (the indexes) of
// every change so they can refuse or follow it, keeps a creation-order index,
// and takes part in nested transactions (objectdb/Transactions.h).
//
// Lookup by number is one bounds test and one array access. The untyped
// change operations never raise: they return 0/false and leave a code in
// FResultat. Main thread only; nothing is locked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/DescriptionTypes.h"
#include "core/Types.h"
#include "objectdb/CollectionsJournalisees.h"
#include "objectdb/DescriptionsChamps.h"

namespace objectdb {

using core::Cardinal;
using core::Integer;
using core::String;

class TXi;
class TInfosTransaction;
class TInstantaneXi;
class TNiveauxTransactionBase;

// Exceptions of the tables carry their text as UTF-16; what() is UTF-8.
class EExceptionXi : public std::runtime_error {
 public:
  explicit EExceptionXi(const String& message);
  const String& Message() const { return FMessage; }

 private:
  String FMessage;
};

class EExceptionArticleInexistant : public EExceptionXi {
 public:
  EExceptionArticleInexistant(const TXi* table, Cardinal numero);
  const TXi* FTable;
  Cardinal FNumeroArticle;
};

// One record held by a table; the record follows the header at a fixed offset.
class TArticleXi_ {
 public:
  Integer FTag = 0;
  Cardinal FNumero = 0;
  static bool IsNil(const TArticleXi_* a) { return a == nullptr; }
};

template <class T>
class TArticleXi : public TArticleXi_ {
 public:
  T FContenu;
  static bool IsNil(const TArticleXi* a) { return a == nullptr; }
  // Taken on raw storage: nothing is constructed or read.
  static Integer OffsetContenu() {
    alignas(TArticleXi) static unsigned char stockage[sizeof(TArticleXi)];
    const auto* a = reinterpret_cast<const TArticleXi*>(stockage);
    return static_cast<Integer>(reinterpret_cast<const unsigned char*>(&a->FContenu) - stockage);
  }
};

// How a table builds, copies and clears its records.
struct TypeGestionContenuArticle {
  const core::TDescriptionType* FTypeInfo = nullptr;
  bool FIsManaged = false;
  bool FForcerDestructeur = false;
  Integer FOffsetContenu = 0;
  Integer FTailleContenu = 0;
  Integer FTailleArticle = 0;
  // The slots' stride is a multiple of this, no more: a 24-byte row rounded
  // to 16 would take a third more.
  Integer FAlignementArticle = alignof(std::max_align_t);
  void (*FProcConstruire)(void* record) = nullptr;
  void (*FProcDetruire)(void* record) = nullptr;
  void (*FProcCopie)(const void* source, void* destination) = nullptr;
  // FProcConstruire then FProcCopie on raw storage, in one call: what a
  // creation does to its new record.
  void (*FProcConstruireCopie)(const void* source, void* destination) = nullptr;
  // Releases the managed values; with the flag, leaves the record as new (zero).
  void (*FProcFinalise)(void* record, bool zero) = nullptr;

  template <class T>
  static TypeGestionContenuArticle De() {
    TypeGestionContenuArticle g;
    g.FTypeInfo = core::DescriptionSiConnue<T>();
    g.FIsManaged = !std::is_trivially_copyable_v<T>;
    g.FOffsetContenu = TArticleXi<T>::OffsetContenu();
    g.FTailleContenu = static_cast<Integer>(sizeof(T));
    g.FTailleArticle = static_cast<Integer>(sizeof(TArticleXi<T>));
    static_assert(alignof(TArticleXi<T>) <= alignof(std::max_align_t), "blocks are aligned for max_align_t only");
    g.FAlignementArticle = static_cast<Integer>(alignof(TArticleXi<T>));
    g.FProcConstruire = [](void* r) { new (r) T(); };
    g.FProcDetruire = [](void* r) { static_cast<T*>(r)->~T(); };
    g.FProcCopie = [](const void* s, void* d) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    g.FProcConstruireCopie = [](const void* s, void* d) {
      T* r = new (d) T();
      *r = *static_cast<const T*>(s);
    };
    g.FProcFinalise = [](void* r, bool zero) {
      if (zero) *static_cast<T*>(r) = T();
      else if constexpr (!std::is_trivially_copyable_v<T>) *static_cast<T*>(r) = T();
    };
    return g;
  }
};

// Fixed-size slots taken in blocks (each block half again as large as the
// previous plus one); freed slots are reused last freed first. A free slot
// keeps its link after its first 8 bytes, so the tag of a released article
// (-1) can still be read by the transaction lists that name it.
class TAllocateurBlocs {
 public:
  // Slots of `taille` bytes, each aligned on `alignement` (at most
  // max_align_t's, which the blocks have).
  TAllocateurBlocs(size_t taille, size_t premierBloc, size_t alignement = alignof(std::max_align_t))
      : FTaille(Arrondir(taille, alignement)), FPremierBloc(premierBloc), FProchainBloc(premierBloc) {}
  TAllocateurBlocs(const TAllocateurBlocs&) = delete;
  TAllocateurBlocs& operator=(const TAllocateurBlocs&) = delete;
  void* Allouer() {
    if (FLibres) {
      uint8_t* l = FLibres;
      std::memcpy(&FLibres, l + kLien, sizeof(FLibres));
      return l;
    }
    if (FRestant == 0) NouveauBloc();
    void* p = FCourant;
    FCourant += FTaille;
    --FRestant;
    return p;
  }
  void Liberer(void* p) {
    uint8_t* l = static_cast<uint8_t*>(p);
    std::memcpy(l + kLien, &FLibres, sizeof(FLibres));
    FLibres = l;
  }
  // Room for `nombre` more slots: when the current block cannot hold them,
  // the next block is made large enough, so a load that knows its row count
  // takes its rows from one block instead of a score of growing ones. Those
  // slots are about to be filled: their pages are taken in one go with the
  // block rather than faulted in one by one. Before any block, the first one
  // is exactly the reserved slots: a table loaded with one row takes one.
  void Reserver(size_t nombre) {
    if (nombre <= FRestant) return;
    FProchainBloc = FBlocs.empty() ? nombre : std::max(FProchainBloc, nombre - FRestant);
    FAPreparer = nombre - FRestant;
  }
  // Frees every block (the caller has finalised what needed it); the next
  // fill starts again from the first block's size, so a table emptied and
  // refilled at each load does not take ever larger blocks.
  void Vider() {
    FBlocs.clear();
    FLibres = nullptr;
    FCourant = nullptr;
    FRestant = 0;
    FProchainBloc = FPremierBloc;
    FAPreparer = 0;
    FMemoire = 0;
  }
  size_t MemoireOctets() const { return FMemoire; }

 private:
  static constexpr size_t kLien = 8;
  static size_t Arrondir(size_t t, size_t alignement) {
    alignement = std::clamp<size_t>(alignement, 1, alignof(std::max_align_t));
    t = std::max(t, kLien + sizeof(uint8_t*));
    return (t + alignement - 1) / alignement * alignement;
  }
  static constexpr std::align_val_t kAlignement{alignof(std::max_align_t)};
  struct TLibereBloc {
    void operator()(uint8_t* p) const { ::operator delete(p, kAlignement); }
  };
  void NouveauBloc();
  size_t FTaille;
  size_t FPremierBloc;
  size_t FProchainBloc;
  std::vector<std::unique_ptr<uint8_t, TLibereBloc>> FBlocs;
  uint8_t* FLibres = nullptr;
  uint8_t* FCourant = nullptr;
  size_t FRestant = 0;
  size_t FAPreparer = 0;  // slots of the next block reserved for filling
  size_t FMemoire = 0;
};

// What a hook hands to a transaction level when it opens, to get it back on
// commit or rollback.
class TBackupHook {
 public:
  virtual ~TBackupHook() = default;
};

// Objects told of every change of a table. By default they accept everything.
class THookXi {
 public:
  virtual ~THookXi();
  virtual bool AvantCreation(Cardinal numero, const void* record);
  virtual void ApresCreation(Cardinal numero);
  virtual bool AvantModification(Cardinal numero, const void* ancien, const void* nouveau);
  virtual void ApresModification(Cardinal numero);
  virtual bool AvantSuppression(Cardinal numero, const void* record);
  virtual void ApresSuppression(Cardinal numero);
  virtual void HookVider();
  // A level's opening and its end. The defaults do nothing and note that
  // they ran, so that a table calls them no more: an override never calls
  // them.
  virtual std::unique_ptr<TBackupHook> HookInitTrans();
  virtual void HookRollback(TBackupHook* backup);
  virtual void HookCommit(TBackupHook* backup);
  // The table is done growing for now (a load has read it): storage kept
  // for growth can be given back. Nothing a hook answers changes.
  virtual void HookTasser() {}
  virtual Integer Identifiant() const;
  // The table forgets the hook (it is being destroyed, or detaches it).
  virtual void TableDetruite() { FTableHook = nullptr; }
  TXi* TableDuHook() const { return FTableHook; }

 protected:
  friend class TXi;
  TXi* FTableHook = nullptr;

 public:
  // Its HookInitTrans, its HookCommit was seen to be the default one.
  bool SansInitTrans() const { return FSansInitTrans; }
  bool SansCommit() const { return FSansCommit; }

 private:
  bool FSansInitTrans = false;
  bool FSansCommit = false;
};

// An index over a table's records. Ranks count from 1; rank 0 and number 0
// mean none.
class TIndexXi : public THookXi {
 public:
  explicit TIndexXi(TXi* xi) : FXi(xi) {}
  void HookVider() override { Vider(); }
  virtual void VerifierTri() {}
  virtual void Vider() {}
  virtual int ComparaisonArticles_(const void* a, const void* b, int level) = 0;
  virtual void Suivant(Cardinal& rang, Cardinal& numero) = 0;
  virtual Cardinal NumeroDuRang(Cardinal rang) = 0;
  virtual Cardinal RangDuNumero(Cardinal numero) = 0;
  virtual Cardinal RangArticle(const void* record, Cardinal numero, int level) = 0;
  virtual TCardinalDynArray NumerosArticles() = 0;
  virtual Cardinal Count() = 0;

  TCardinalDynArray ListeArticles() { return NumerosArticles(); }
  std::vector<Cardinal> RangDesNumeros(const TCardinalDynArray& numeros);
  // The existing records among the numbers, sorted by the index's comparison, then by number.
  TCardinalDynArray TrierNumeros(const TCardinalDynArray& numeros);
  virtual String ToString() const;

  TXi* FXi;
  Cardinal DernierRangTrouve = 0;
};

// Rank of a record = its position in ascending number order, read from the
// table's count and holes alone.
class TIndexCreation_ : public TIndexXi {
 public:
  explicit TIndexCreation_(TXi* xi) : TIndexXi(xi) {}
  int ComparaisonArticles_(const void*, const void*, int) override { return 0; }
  void Suivant(Cardinal& rang, Cardinal& numero) override;
  Cardinal NumeroDuRang(Cardinal rang) override;
  Cardinal RangDuNumero(Cardinal numero) override;
  Cardinal RangArticle(const void*, Cardinal numero, int) override { return RangDuNumero(numero); }
  TCardinalDynArray NumerosArticles() override;
  Cardinal Count() override;
  std::unique_ptr<TBackupHook> HookInitTrans() override { return nullptr; }
};

class TXi {
 public:
  // Result codes left in FResultat.
  static constexpr Integer kCree = 1, kOk = 0, kCreationRefusee = -2, kSuppressionInexistant = -3,
                           kModificationInexistant = -4, kModificationRefusee = -5;

  using TFabriqueIndexCreation = std::unique_ptr<TIndexCreation_> (*)(TXi* xi);
  explicit TXi(const TypeGestionContenuArticle& gestion, TFabriqueIndexCreation fabrique = nullptr);
  virtual ~TXi();
  TXi(const TXi&) = delete;
  TXi& operator=(const TXi&) = delete;

  // Class name as the messages show it ("TXiEleve").
  virtual String ClassName() const;

  // --- virtual operations
  std::vector<uint8_t> DebugListeChamps();
  std::vector<uint8_t> DebugContenu(TIndexXi* index, Cardinal premierRang, Integer nombre);
  virtual void Commit();
  virtual void Rollback();
  virtual Cardinal CreerArticle_Untyped(const void* record);
  virtual bool ModifierArticle_Untyped(Cardinal numero, const void* record);
  virtual bool DetruireArticle(Cardinal numero);
  virtual TXi* InitTransaction();
  virtual void Vider();
  virtual bool GetContenuArticle_(Cardinal numero, void* record) const;

  // --- records
  TArticleXi_* GetArticle_(Cardinal numero) const {
    if (numero == 0 || numero > static_cast<Cardinal>(FArticles.Count())) return nullptr;
    return FArticles[numero - 1];
  }
  bool Existe(Cardinal numero) const { return GetArticle_(numero) != nullptr; }
  bool ExisteOuNul(Cardinal numero) const { return numero == 0 || Existe(numero); }
  void VerifierReference(Cardinal numero, bool zeroAutorise) const;
  // Address of a record in place; null when the number is not in use.
  const void* Contenu(Cardinal numero) const {
    const TArticleXi_* a = GetArticle_(numero);
    return a ? ContenuDe(a) : nullptr;
  }
  const void* ContenuDe(const TArticleXi_* a) const {
    return reinterpret_cast<const uint8_t*>(a) + FGestionContenu.FOffsetContenu;
  }
  void* ContenuDe(TArticleXi_* a) const { return reinterpret_cast<uint8_t*>(a) + FGestionContenu.FOffsetContenu; }
  TCardinalDynArray NumerosArticles() const;
  Cardinal NumeroDArticleAleatoire();
  Cardinal NombreArticles() const { return FNombreArticles; }
  Cardinal PlusGrandNumero() const { return FNombreArticles + static_cast<Cardinal>(FTableauTrous.Count()); }
  const TEnsemble_Transactionnel& Trous() const { return FTableauTrous; }
  // A load is about to create about `nombre` rows: their storage and the
  // article list are taken at once rather than grown row by row. Nothing
  // else changes (numbers, hooks, results are those of plain creations).
  void PreparerCreations(Cardinal nombre);
  // The load is over: the hooks give back the room they kept for growth.
  void TasserApresChargement() {
    for (THookXi* h : FHooks) h->HookTasser();
  }

  // --- hooks
  void AjouterHook(THookXi* hook);
  void EnleverHook(THookXi* hook);
  // The table frees this hook when it is destroyed (its indexes).
  void AjouterHookPossede(std::unique_ptr<THookXi> hook);
  const std::vector<THookXi*>& Hooks() const { return FHooks; }

  const TypeGestionContenuArticle& GestionContenu() const { return FGestionContenu; }
  void VideArticle_(void* record) const { FGestionContenu.FProcFinalise(record, true); }
  const TInfosChamps& GetInfosChamps();

  // Scratch record buffers (search keys). Constructed and zero.
  void* AllouerBufferTemporaire(bool zero = true);
  void LibererBufferTemporaire(void* buffer, bool finaliser = true);

  bool EnTransaction() const;
  TIndexCreation_* IndexCreation() const { return FIndexCreation_.get(); }
  TIndexXi* IndexComparaison(Cardinal numero) const {
    return numero >= 1 && numero <= FIndexesComparaison.size() ? FIndexesComparaison[numero - 1] : nullptr;
  }
  void EnregistrerIndexNumero(Cardinal numero, TIndexXi* index);
  size_t NombreIndexesNumerotes() const { return FIndexesComparaison.size(); }

  // Range over the numbers in use, ascending.
  struct TypeIterateurNumero {
    const TXi* FXi;
    Cardinal FCurrent;
    Cardinal operator*() const { return FCurrent; }
    TypeIterateurNumero& operator++() {
      const Cardinal h = FXi->PlusGrandNumero();
      do ++FCurrent; while (FCurrent <= h && !FXi->Existe(FCurrent));
      if (FCurrent > h) FCurrent = 0;
      return *this;
    }
    bool operator!=(const TypeIterateurNumero& o) const { return FCurrent != o.FCurrent; }
  };
  TypeIterateurNumero begin() const {
    TypeIterateurNumero it{this, 0};
    return ++it;
  }
  TypeIterateurNumero end() const { return TypeIterateurNumero{this, 0}; }

  // Bytes held by the records, the article list and the hole set (indexes not included).
  size_t MemoireOctets() const;

  Integer FResultat = 0;
  THookXi* FIndexErreur = nullptr;
  Cardinal NBDemandesTransaction = 0;

  // The base's levels, which the table joins when it first needs to know
  // them (see TNiveauxTransactionBase); null outside a base.
  void AttacherNiveauxBase(TNiveauxTransactionBase* ANiveaux);

 protected:
  friend class TInfosTransaction;
  friend class TNiveauxTransactionBase;
  friend class TIndexCreation_;
  // Snapshot of the state that rollbacks restore; subclasses add theirs.
  virtual std::unique_ptr<TInstantaneXi> CreerInstantane() const;
  virtual void SauverEtat(TInstantaneXi& instantane) const;
  virtual void Assign(const TInstantaneXi& instantane);

  void OuvrirNiveauDemande();
  // Keeps an ended level, with its snapshot, for the next one to open
  // (ANiveau is then emptied); otherwise it is left to its owner.
  void GarderNiveauLibre(std::unique_ptr<TInfosTransaction>& ANiveau);
  // Takes on the base levels opened since the table last looked.
  void RattraperNiveauxBase();
  // Some base level was opened since the table last looked (defined with
  // the base's levels, objectdb/Transactions.h).
  inline bool NiveauxBaseNonVus() const;
  // The steps of a creation; the policy walks the hooks before and after,
  // and builds the record on the common road (objectdb/CreationXi.h).
  // CreerArticle_Untyped and a load's entry share it.
  template <class P>
  Cardinal CreerArticleSelon(const void* record, P& politique);
  TArticleXi_* NouvelArticle();
  void FinaliserArticle(TArticleXi_* a);
  void LibererArticleSupprime(TArticleXi_* a);
  void* NouveauBackup();
  void LibererBackup(void* b);

  TypeGestionContenuArticle FGestionContenu;
  std::unique_ptr<TInfosTransaction> FInfosTransaction;
  std::unique_ptr<TInfosTransaction> FNiveauLibre;  // an ended level, kept for reuse
  TAllocateurBlocs FAllocateurArticles;
  TAllocateurBlocs FAllocateurBackups;
  TAllocateurBlocs FAllocateurBufferTmp;
  Cardinal FNombreArticles = 0;
  std::vector<THookXi*> FHooks;  // changed by AjouterHook, EnleverHook and Detruire only
  uint64_t FVersionHooks = 0;    // counts the changes of FHooks
  std::vector<std::unique_ptr<THookXi>> FHooksPossedes;
  TListeArticlesXi FArticles;
  TEnsemble_Transactionnel FTableauTrous;
  std::unique_ptr<TInfosChamps> FInfosChamps;
  std::unique_ptr<TIndexCreation_> FIndexCreation_;
  std::vector<TIndexXi*> FIndexesComparaison;
  TNiveauxTransactionBase* FNiveauxBase = nullptr;  // not owned
  Cardinal FNiveauBaseVu = 0;  // base levels counted in NBDemandesTransaction

 private:
  void Detruire();
  bool FDetruit = false;
};

}  // namespace objectdb

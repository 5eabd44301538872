#pragma once
// Sorted indexes of a table. An index is a hook of its table: it refuses the
// creations and modifications that would break its uniqueness, follows every
// change and answers lookups by key. Each record is placed according to a
// per-record indexing mode (not indexed, unique, non-unique). Entries are
// ordered by key, then by mode (unique first), then by record number.
// Non-unique records that change are only queued (the pending set) and sorted
// into place at the next read, so loads and mass updates stay cheap.
//
// A unique record is refused when another indexed record has an equal key;
// its own old entry does not count (a record whose mode becomes unique
// without a key change is accepted).
//
// An index ordered by fields whose leading fields hold a text (or another
// field compared through a collation) keeps a row key per sorted record
// (TypeComparateurChamps::CleLigne), in memory only: its searches build the
// key they look for once and compare bytes, not records. The keys follow
// every change, rollback and emptying as the sorted list does.
//
// Main thread only. Lookups never raise.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "objectdb/DescriptionsChamps.h"
#include "objectdb/Xi.h"

namespace objectdb {

enum class TypeModeIndexation : uint8_t { modeNonIndexe, modeUnique, modeNonUnique };
using TProcModeIndex_ = std::function<TypeModeIndexation(const void* record)>;
template <class T>
using TProcModeIndex = std::function<TypeModeIndexation(const T& record)>;

// The library option xi.verifindexes runs the self-check of every sorted
// index after each placement (slow).

// An entry of a sorted list: the record number and, when the index has one,
// the order-keeping prefix of its key (most comparisons of a search end there
// without reading the record).
struct TEntreeIndex {
  Cardinal FNumero = 0;
  uint32_t FAbrege = 0;
  friend bool operator==(const TEntreeIndex&, const TEntreeIndex&) = default;
};

class TIndexComparaison_ : public TIndexXi {
 public:
  enum class TypeGestionAncienArticle : uint8_t { opNone, opLazyAvant, opAbsentAvant, opPresentAvant };
  using TListeTrieeParNumeros = TListe_Transactionnelle<TStockageBlocsT<TEntreeIndex>>;

  // Attaches itself to the table (after its other hooks); numbered when numero >= 1.
  // A null mode procedure with `modeUniforme` gives a uniform index.
  TIndexComparaison_(TXi* xi, Cardinal numero, TypeModeIndexation modeUniforme, TProcModeIndex_ proc = nullptr);
  ~TIndexComparaison_() override;

  // Key order (exact) and key equality (tolerant on floating-point fields).
  int ComparaisonArticles_(const void* a, const void* b, int level) override = 0;
  virtual int ComparaisonRecherche_(const void* a, const void* b, int level) {
    return ComparaisonArticles_(a, b, level);
  }
  virtual std::vector<TInfoChamp*> ChampsIndex() const { return {}; }
  // The key's order-keeping prefix, when the order has one.
  virtual bool AbreviationPossible() const { return false; }
  virtual uint32_t Abreger(const void*) const { return 0; }
  // The whole order key of the first field, when it has one (TCleTri_).
  virtual bool CleTriPossible() const { return false; }
  virtual void CleTri(const void*, std::string&) const {}
  // The field ordering, for indexes ordered by fields (row keys).
  virtual const TypeComparateurChamps* ComparateurChamps() const { return nullptr; }

  // Hook. The creation hooks are final and their common case is in line:
  // a caller that knows it holds this kind of hook (a load's entry) calls
  // them without the virtual dispatch.
  bool AvantCreation(Cardinal numero, const void* record) final {
    if (FUniciteDifferee) return true;
    if (FEtatAjoutEnFin == 2 && PlacerApresDernier(numero, AbregeAjout(record))) return true;
    return AvantCreationGenerale(numero, record);
  }
  void ApresCreation(Cardinal numero) final {
    // Out of line: the vector's growth, inlined here, made every creation
    // save and restore six registers.
    if (FUniciteDifferee) {
      DiffererCreation(numero);
      return;
    }
    // Uniformly unique without row keys (its mode is unique), at the end,
    // outside any level, in a block with room: no journal entry and no key
    // to keep, so the append is all Placer would do.
    if (FEtatAjoutEnFin > 0 && FNouveauRang == FArticlesTries.Stockage().size() + 1 &&
        FArticlesTries.AjouterHorsNiveau(TEntreeIndex{numero, FAbregeCle})) {
      if (*FVerifierIndexes) VerifierTri();
      return;
    }
    ApresCreationGenerale(numero);
  }
  bool AvantModification(Cardinal numero, const void* ancien, const void* nouveau) override;
  void ApresModification(Cardinal numero) override;
  bool AvantSuppression(Cardinal numero, const void* record) override;
  void ApresSuppression(Cardinal numero) override;
  std::unique_ptr<TBackupHook> HookInitTrans() override;
  void HookRollback(TBackupHook* backup) override;
  void HookCommit(TBackupHook* backup) override;
  void HookTasser() override;

  // Index
  void VerifierTri() override;
  void Vider() override;
  void Suivant(Cardinal& rang, Cardinal& numero) override;
  Cardinal NumeroDuRang(Cardinal rang) override;
  Cardinal RangDuNumero(Cardinal numero) override;
  // First entry not less than the key on `level` fields (count + 1 when none).
  Cardinal RangArticle(const void* cle, Cardinal numero, int level) override;
  TCardinalDynArray NumerosArticles() override;
  Cardinal Count() override;

  Cardinal TrouverNumero_(const void* cle, int level);
  TCardinalDynArray TrouverNumeros_(const void* cle, int level);
  Cardinal NombreArticlesEgaux_(const void* cle, int level);

  TypeModeIndexation ModeDe(const void* record) const {
    return FProcModeIndexation_ ? FProcModeIndexation_(record) : FModeUniforme;
  }
  bool Uniforme() const { return !FProcModeIndexation_; }
  bool UniformementUnique() const { return Uniforme() && FModeUniforme == TypeModeIndexation::modeUnique; }
  Cardinal Numero() const { return FNum; }
  // Removes the index from its table's hooks.
  void Detacher();
  // Sorts the pending records into place.
  void TrierEnAttente();
  // A load into the empty table: until TerminerUniciteDifferee, created rows
  // are only queued, and sorted in once (false when the index cannot: not
  // uniformly unique, not ordered by fields, or not empty). Any other use of
  // the index first sorts them in.
  bool DiffererUnicite();
  // Sorts the queued rows in; false when two of them may have keys a
  // creation row by row would have found equal (then the caller reads its
  // rows again without deferral). Conservative: an equal key is never
  // missed, and near-equal floating-point keys count as equal.
  bool TerminerUniciteDifferee();
  size_t MemoireOctets() const {
    return FArticlesTries.MemoireOctets() + FArticlesModifies.MemoireOctets() + FRefsCles.MemoireOctets() +
           FArene.capacity() + FNumerosDifferes.capacity() * sizeof(Cardinal);
  }
  // Whether the index keeps row keys; the key kept for a sorted record (empty otherwise).
  bool AvecClesLignes() {
    if (FEtatCles < 0) InitialiserCles();
    return FEtatCles == 1;
  }
  std::string_view CleLigneDe(Cardinal numero) const {
    if (numero >= static_cast<Cardinal>(FRefsCles.Count())) return {};
    const TRefCle r = FRefsCles.Get(numero);
    return std::string_view(FArene.data() + r.Debut, r.Taille);
  }

  Cardinal FNum;
  TListeTrieeParNumeros FArticlesTries;
  TypeModeIndexation FModeIndexation = TypeModeIndexation::modeNonIndexe;
  TypeGestionAncienArticle FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
  bool FDoublonTrouve = false;
  Cardinal FAncienRang = 0;
  Cardinal FNouveauRang = 0;
  TEnsembleNumeros_Transactionnel FArticlesModifies;

 protected:
  const void* ContenuNumero(Cardinal n) const { return FXi->Contenu(n); }
  // Set by an index whose abbreviation is that comparator's (Abreger final):
  // a creation may then abbreviate its row without the virtual call.
  const TypeComparateurChamps* FComparateurAbrege = nullptr;

 private:
  // 0-based insertion position of (key, number, mode); sets FDoublonTrouve
  // when another entry has an equal key (own entry `numero` excluded).
  size_t ChercherInsertion(const void* cle, Cardinal numero, int level, TypeModeIndexation mode);
  // 1-based rank of the record's entry, 0 when absent.
  Cardinal RangExact(const void* contenu, TypeModeIndexation mode, Cardinal numero);
  void LocaliserAncien(Cardinal numero, const void* contenu, TypeModeIndexation mode);
  void Placer(Cardinal numero, TypeModeIndexation mode);
  void InsererTrie(size_t position, Cardinal numero);
  void FusionnerEnAttente(bool verifier = true);
  // Whether two neighbours of the sorted list may have keys the search of a
  // creation finds equal.
  bool ClesPeutEtreEgales(const void* a, const void* b);
  bool Abrege() {
    if (FEtatAbrege < 0) FEtatAbrege = AbreviationPossible() ? 1 : 0;
    return FEtatAbrege == 1;
  }
  TEntreeIndex Entree(Cardinal numero) {
    return TEntreeIndex{numero, Abrege() ? Abreger(ContenuNumero(numero)) : 0u};
  }
  Cardinal NumeroA(size_t position) const { return FArticlesTries.Get(position).FNumero; }
  // Row keys.
  struct TRefCle {
    uint32_t Debut = 0;
    uint32_t Taille = 0;
    friend bool operator==(const TRefCle&, const TRefCle&) = default;
  };
  void InitialiserCles();
  // Builds FCleCherchee, the key of `cle` over the fields a search on `level` reads.
  void PreparerCle(const void* cle, int level);
  // The abbreviation of a key searched for.
  uint32_t AbregeCherche(const void* cle);
  // Records a and b with their row keys (kb may cover only `level`'s fields).
  int ComparerParCles(const void* a, std::string_view ka, const void* b, std::string_view kb, int level,
                      bool recherche) const;
  // Entry against the key of the last search (PreparerCle when row keys).
  int ComparerEntree(Cardinal numero, const void* cle, int level, bool recherche);
  void FixerCle(Cardinal numero, std::string_view cle);
  void CompacterArene();
  // A load's rows come in key order: a creation whose abbreviation lies
  // above the last entry's is placed at the end, without the search.
  // Decided once (the index's kind does not change): uniformly unique,
  // abbreviated by its comparator, without row keys.
  void InitialiserAjoutEnFin();
  uint32_t AbregeAjout(const void* record) const {
    if (FEtatAjoutEnFin == 2) {
      uint32_t v;
      std::memcpy(&v, static_cast<const uint8_t*>(record) + FOffsetAbrege, sizeof v);
      return v ^ FMasqueAbrege;
    }
    return FComparateurAbrege->Abreger(record);
  }
  // What the search finds first for a row past the last entry (ChercherInsertion
  // with its prefixes), without its set-up.
  bool PlacerApresDernier(Cardinal numero, uint32_t abrege) {
    const size_t n = FArticlesTries.Stockage().size();
    if (n == 0) return false;
    const TEntreeIndex dernier = FArticlesTries.Stockage().Dernier();
    if (dernier.FAbrege >= abrege || dernier.FNumero == numero) return false;
    FModeIndexation = TypeModeIndexation::modeUnique;
    FDoublonTrouve = false;
    FAbregeCle = abrege;
    FNouveauRang = static_cast<Cardinal>(n) + 1;
    return true;
  }
  // Out of line, so that the rows placed by the common case pay none of
  // the set-up of the others.
  [[gnu::noinline]] bool AvantCreationGenerale(Cardinal numero, const void* record);
  [[gnu::noinline]] void ApresCreationGenerale(Cardinal numero);
  [[gnu::noinline]] void DiffererCreation(Cardinal numero);
  TProcModeIndex_ FProcModeIndexation_;
  TypeModeIndexation FModeUniforme;
  // -1 not decided yet, 0 no, 1 through the abbreviator, 2 a 32-bit
  // integer read in place.
  int8_t FEtatAjoutEnFin = -1;
  uint32_t FMasqueAbrege = 0;  // a 32-bit key read in place: the bits its abbreviation flips (descending, sign)
  Integer FOffsetAbrege = 0;
  const bool* FVerifierIndexes;  // the option, read for every placement
  int8_t FEtatAbrege = -1;
  int8_t FEtatCles = -1;
  bool FUniciteDifferee = false;
  bool FDoublonDiffere = false;            // found when the queued rows were sorted in
  std::vector<Cardinal> FNumerosDifferes;  // the rows queued, ascending
  bool FAbregeParCle = false;   // the abbreviation is the row key's first field's
  bool FCompactageSuspendu = false;
  int FChampsCle = 0;
  uint32_t FAbregeCle = 0;  // prefix of the key of the last insertion search
  const TypeComparateurChamps* FComparateurCles = nullptr;
  // Per record number, where its key lies in the arena. The arena only grows
  // while levels are open, so a rolled-back reference still finds its key.
  TListe_Transactionnelle<TStockageVecteur<TRefCle>> FRefsCles;
  std::string FArene;
  size_t FSeuilCompactage = 0;
  std::string FCleCherchee;  // key of the last search
  std::string FCleNouvelle;  // key of the record a hook is placing
};

// Search cursor over an index: from the first entry not less than a key, or
// from rank 1, to the end of the index.
struct TypeXiSearch_ {
  enum class TEtat : uint8_t { Initial, EnCours, Termine };
  TEtat FEtatRecherche = TEtat::Termine;
  Cardinal FRang = 0;
  Cardinal FNumero = 0;
  TIndexXi* FIndex = nullptr;
  TXi* FTableXi = nullptr;

  void InitSearch(TIndexXi* index, const void* cle, int level);
  void FromStart(TIndexXi* index);
  bool Next();
  bool NextArticle(void* record);
};

template <class T>
struct TypeIter {
  TypeXiSearch_ FSearch;
  TArticleXi<T>* FArticle = nullptr;
  bool Next() {
    const bool r = FSearch.Next();
    FArticle = r ? static_cast<TArticleXi<T>*>(FSearch.FTableXi->GetArticle_(FSearch.FNumero)) : nullptr;
    return r;
  }
  bool NextArticle(T& contenu) {
    if (!Next()) return false;
    contenu = FArticle->FContenu;
    return true;
  }
};

// Typed lookups.
template <class T>
class TIndexComparaison : public TIndexComparaison_ {
 public:
  using TIndexComparaison_::TIndexComparaison_;
  Cardinal TrouverNumero(const T& cle, int level = 0) { return TrouverNumero_(&cle, level); }
  TCardinalDynArray TrouverNumeros(const T& cle, int level = 0) { return TrouverNumeros_(&cle, level); }
  Cardinal NombreArticlesEgaux(const T& cle, int level = 0) { return NombreArticlesEgaux_(&cle, level); }
  // Copies the found record over the key.
  Cardinal TrouverArticle(T& cleEtResultat, int level = 0) {
    const Cardinal n = TrouverNumero_(&cleEtResultat, level);
    if (n) cleEtResultat = *static_cast<const T*>(FXi->Contenu(n));
    return n;
  }
  Cardinal ArticleDuRang(Cardinal rang, T& contenu) {
    const Cardinal n = NumeroDuRang(rang);
    FXi->GetContenuArticle_(n, &contenu);
    return n;
  }
  TypeIter<T> InitSearch(const T& cle, int level = 0) {
    TypeIter<T> it;
    it.FSearch.InitSearch(this, &cle, level);
    return it;
  }
  TypeIter<T> FromStart() {
    TypeIter<T> it;
    it.FSearch.FromStart(this);
    return it;
  }
};

// Key = named fields.
template <class T>
class TIndexComparaisonRTTI : public TIndexComparaison<T> {
 public:
  TIndexComparaisonRTTI(TXi* xi, Cardinal numero, TypeComparateurChamps comparateur, TypeModeIndexation mode,
                        TProcModeIndex_ proc = nullptr)
      : TIndexComparaison<T>(xi, numero, mode, std::move(proc)), FComparateur(std::move(comparateur)) {
    this->FComparateurAbrege = &FComparateur;
  }
  int ComparaisonArticles_(const void* a, const void* b, int level) override {
    return FComparateur.Comparer(a, b, level);
  }
  int ComparaisonRecherche_(const void* a, const void* b, int level) override {
    return FComparateur.ComparerRecherche(a, b, level);
  }
  std::vector<TInfoChamp*> ChampsIndex() const override { return FComparateur.GetChamps(); }
  bool AbreviationPossible() const final { return FComparateur.Abreviable(); }
  uint32_t Abreger(const void* r) const final { return FComparateur.Abreger(r); }
  bool CleTriPossible() const override { return FComparateur.AvecCleTri(); }
  void CleTri(const void* r, std::string& cle) const override { FComparateur.CleTri(r, cle); }
  const TypeComparateurChamps* ComparateurChamps() const override { return &FComparateur; }
  String ToString() const override { return TIndexXi::ToString() + u" " + FComparateur.ToString(); }
  TypeComparateurChamps FComparateur;
};

// Key = the order of a comparison method (record A, record B, level).
template <class T>
using TMethodeComparaisonXi = std::function<int(const T& a, const T& b, int level)>;

template <class T>
class TIndexComparaisonMethode : public TIndexComparaison<T> {
 public:
  TIndexComparaisonMethode(TXi* xi, Cardinal numero, TMethodeComparaisonXi<T> methode, TypeModeIndexation mode,
                           TProcModeIndex_ proc = nullptr)
      : TIndexComparaison<T>(xi, numero, mode, std::move(proc)), FMethodeComparaison(std::move(methode)) {}
  int ComparaisonArticles_(const void* a, const void* b, int level) override {
    return FMethodeComparaison(*static_cast<const T*>(a), *static_cast<const T*>(b), level);
  }
  TMethodeComparaisonXi<T> FMethodeComparaison;
};

// Key = given field descriptions; non-unique, never numbered; made by references.
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
 public:
  TIndexComparaisonInterne_(TXi* xi, const std::vector<TInfoChamp*>& champs);
  int ComparaisonArticles_(const void* a, const void* b, int level) override {
    return FComparateur.Comparer(a, b, level);
  }
  int ComparaisonRecherche_(const void* a, const void* b, int level) override {
    return FComparateur.ComparerRecherche(a, b, level);
  }
  std::vector<TInfoChamp*> ChampsIndex() const override { return FComparateur.GetChamps(); }
  bool AbreviationPossible() const final { return FComparateur.Abreviable(); }
  uint32_t Abreger(const void* r) const final { return FComparateur.Abreger(r); }
  bool CleTriPossible() const override { return FComparateur.AvecCleTri(); }
  void CleTri(const void* r, std::string& cle) const override { FComparateur.CleTri(r, cle); }
  const TypeComparateurChamps* ComparateurChamps() const override { return &FComparateur; }
  String ToString() const override;
  TypeComparateurChamps FComparateur;
};

// Creation-order index with typed reads.
template <class T>
class TIndexCreation : public TIndexCreation_ {
 public:
  using TIndexCreation_::TIndexCreation_;
  Cardinal ArticleDuRang(Cardinal rang, T& contenu) {
    const Cardinal n = NumeroDuRang(rang);
    FXi->GetContenuArticle_(n, &contenu);
    return n;
  }
  TypeIter<T> FromStart() {
    TypeIter<T> it;
    it.FSearch.FromStart(this);
    return it;
  }
};

}  // namespace objectdb

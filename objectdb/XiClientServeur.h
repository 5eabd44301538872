#pragma once
// TXiClientServeur<T>: the generic table every table of the base is an
// instance of. On top of the window table it adds the persistent identifier
// of each record (the Cardinal field named "ident", any case) with its
// counter and unique index (number 1), the declared references to other
// tables and the client-server changes CreerCS / ModifierCS / DetruireCS,
// which check first (raising the typed exceptions below, changing nothing)
// and then hand the change to the table's persistence, or apply it locally.
// Loading and received commands use the local operations of TXi.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/DescriptionTypes.h"
#include "core/Ensemble.h"
#include "objectdb/CreationXi.h"
#include "objectdb/FenetreArticles.h"
#include "objectdb/Index.h"
#include "objectdb/NumerosParIdent.h"
#include "objectdb/Transactions.h"
#include "objectdb/Xi.h"

namespace objectdb {

class TReferencement;
class TNumerosParIdent;
using TReferencements = std::vector<TReferencement*>;
class TXiClientServeur_;

// With the library option debug, the refused-deletion message lists the
// referencing records.

class EExceptionModificationImpossible : public EExceptionXi {
 public:
  EExceptionModificationImpossible();
};

class EExceptionModificationIdent : public EExceptionXi {
 public:
  EExceptionModificationIdent();
};

class EExceptionReferencementInvalide : public EExceptionXi {
 public:
  explicit EExceptionReferencementInvalide(TReferencements references);
  TReferencements FReferencements;
};

class EExceptionReferencementArticleSurSuppression : public EExceptionXi {
 public:
  EExceptionReferencementArticleSurSuppression(const TXiClientServeur_* table, const TReferencements& inverses,
                                               Cardinal numero);
  TReferencements FReferencements;
  const TXiClientServeur_* FTable;
  Cardinal FNumeroArticle;

 private:
  static String Construire(const TXiClientServeur_* table, const TReferencements& inverses, Cardinal numero,
                           TReferencements& retenues);
};

// The persistent table that records changes as commands for the database
// server. Each operation raises on failure.
class IPersistanceXi {
 public:
  virtual ~IPersistanceXi() = default;
  virtual Cardinal CreerArticle(void* record) = 0;
  virtual void ModifierArticle(Cardinal numero, void* record) = 0;
  virtual void DetruireArticle(Cardinal numero) = 0;
};

// The base's tables per genre enumeration, indexed by the enumeration's values.
class TAssocParGenreValeurEtTable {
 public:
  template <class E>
  void Declarer(std::initializer_list<TXiClientServeur_*> tables) {
    FAssoc[&core::DescriptionDe<E>()] = std::vector<TXiClientServeur_*>(tables);
  }
  void Declarer(const core::TDescriptionType* genre, std::vector<TXiClientServeur_*> tables) {
    FAssoc[genre] = std::move(tables);
  }
  // The table of one value (nil: the slot stays empty). The first
  // declaration of an enumeration makes its array, one empty slot per value
  // (highest - lowest + 1); a later one for a value replaces its table.
  template <class E>
  void Declarer(E valeur, TXiClientServeur_* table) {
    Declarer(&core::DescriptionDe<E>(), static_cast<core::Int64>(valeur), table);
  }
  void Declarer(const core::TDescriptionType* genre, core::Int64 ordinal, TXiClientServeur_* table);
  const std::vector<TXiClientServeur_*>* TablesDeGenre(const core::TDescriptionType* genre) const;
  // The same by the genre type's name (as the service contracts name it).
  const std::vector<TXiClientServeur_*>* TablesDeGenreNomme(const String& nom) const;
  TXiClientServeur_* TableDuGenre(const core::TDescriptionType* genre, core::Byte valeur) const;

 private:
  std::map<const core::TDescriptionType*, std::vector<TXiClientServeur_*>> FAssoc;
};

enum class TypeOptionVerificationXiCS : uint8_t { autoriserModifReferencement, autoriserModifIdent };
using TypeOptionsVerificationXiCS =
    core::TEnsemble<TypeOptionVerificationXiCS, 0, static_cast<int>(TypeOptionVerificationXiCS::autoriserModifIdent)>;

class TInstantaneXiCS : public TInstantaneXi {
 public:
  Cardinal FCompteurIdent = 0;
};

class TXiClientServeur_ : public TXiCourant {
 public:
  TXiClientServeur_(const TypeGestionContenuArticle& gestion, TFabriqueIndexCreation fabrique = nullptr);
  ~TXiClientServeur_() override;

  // --- virtual operations
  virtual void InitialiserReferencement() {}
  virtual TIndexComparaison_* CreerIndexIdent(bool unique) = 0;
  // 0 none, 1 unique ident index, 2 non-unique.
  virtual Integer ModeGestionIdent() const { return 1; }
  virtual void InitialiserArticle_(void* record) = 0;
  virtual bool EstModifiable(Cardinal) { return true; }
  virtual bool EstSupprimable(Cardinal) { return true; }
  // The key under which a base registers the table: its class.
  virtual std::type_index ClassTypeXiCS() const { return typeid(*this); }
  // A new, empty table of the same class and record type, with the ident index only.
  virtual std::unique_ptr<TXiClientServeur_> CreerTableDeMemeClasse() const { return nullptr; }

  // --- idents
  // Inline: a load reads the ident of every record it creates.
  Cardinal GetIdent_(const void* record) const {
    if (!FIndexParIdent_) return 0;
    return *reinterpret_cast<const Cardinal*>(static_cast<const uint8_t*>(record) + FOffsetIdent);
  }
  void SetIdent_(void* record, Cardinal ident) const;
  // The map's probe in line: a load converts every reference it reads.
  Cardinal IdentEnNumero(Cardinal ident) {
    if (FNumerosParIdent && FIndexParIdent_ && FIndexParIdent_->UniformementUnique())
      return FNumerosParIdent->Numero(ident);
    return IdentEnNumeroParRecherche(ident);
  }
  Cardinal NumeroEnIdent(Cardinal numero) const;
  TCardinalDynArray NumerosEnIdent(const TCardinalDynArray& numeros) const;
  Cardinal IdentEnNumeroEx(Cardinal ident);
  Cardinal NumeroEnIdentEx(Cardinal numero) const;
  // Taking an ident is a change: it opens a requested level, so a rollback gives it back.
  Cardinal GetIdentValide() {
    OuvrirNiveauDemande();
    return ++FCompteurIdent;
  }
  void SetCompteurIdent(Cardinal valeur) { FCompteurIdent = valeur; }
  Cardinal CompteurIdent() const { return FCompteurIdent; }
  TCardinalDynArray ListeArticlesParIdent();
  bool AIdents() const { return FIndexParIdent_ != nullptr; }
  TIndexComparaison_* IndexParIdent_() const { return FIndexParIdent_; }

  // --- references (objectdb/References.h)
  void DeclarerReference(StringView path, TXiClientServeur_* cible, bool nullAutorise);
  void DeclarerReferenceParIdent(StringView path, TXiClientServeur_* cible, bool nullAutorise);
  template <class EGenre>
  void DeclarerReferenceDuGenre(StringView path, StringView champGenre, bool nullAutorise) {
    DeclarerReferenceDuGenre_(path, champGenre, nullAutorise, false, &core::DescriptionDe<EGenre>());
  }
  template <class EGenre>
  void DeclarerReferenceParIdentDuGenre(StringView path, StringView champGenre, bool nullAutorise) {
    DeclarerReferenceDuGenre_(path, champGenre, nullAutorise, true, &core::DescriptionDe<EGenre>());
  }
  void DeclarerReferenceDuGenre_(StringView path, StringView champGenre, bool nullAutorise, bool parIdent,
                                 const core::TDescriptionType* genre);

  TReferencements ListeReferencesInvalides_(const void* record) const;
  void ExceptionSurReferencesInvalides_(const void* record) const;
  bool ReferencesExternesValides(Cardinal numero) const;
  void SetAutoriserTousReferencementsNuls(bool valeur);
  // Null references refused again whatever the rows hold: the numbers of
  // the rows whose references are invalid then (kept as they are; a change
  // of one must mend them).
  std::vector<Cardinal> InterdireReferencementsNuls();
  bool AutoriserTousReferencementsNuls() const { return FAutoriserTousReferencementsNuls; }
  bool ArticleEstReference(Cardinal numero);
  bool ArticleEstReferencePar(Cardinal numero, const TXiClientServeur_* table);
  bool ArticleEstReferenceSaufPourTables(Cardinal numero, const std::vector<const TXiClientServeur_*>& tables);
  Cardinal NombreReferencantsPourArticle(Cardinal numero);
  TCardinalDynArray NumerosReferencantsPourArticle(Cardinal numero, const TXiClientServeur_* table);
  const std::vector<std::unique_ptr<TReferencement>>& Referencements() const { return FReferencements; }
  const TReferencements& ReferencementsInverses() const { return FReferencementsInverses; }
  void SetInfoParGenre(TAssocParGenreValeurEtTable* assoc) { FInfoParGenre = assoc; }
  TAssocParGenreValeurEtTable* InfoParGenre() const { return FInfoParGenre; }

  // --- checks and client-server changes
  void VerifierAvantCreation(const void* record) const;
  void VerifierAvantModification(Cardinal numero, const void* record) const;
  void VerifierAvantSuppression(Cardinal numero);
  Cardinal CreerCS_(void* record);
  void ModifierCS_(Cardinal numero, void* record);
  void DetruireCS(Cardinal numero);

  // A load's creation (the stored-table reader): CreerArticle_Untyped's
  // effects and results, in one frame, the record copied as its type. When
  // the hooks are the table's own pair they are called without dispatch.
  virtual Cardinal CreerArticleCharge(const void* record) = 0;
  // A load of a section into this empty table, outside any transaction: its
  // unique indexes other than the ident index (whose rows come in ident
  // order, each placed at the end) queue the rows and sort them in once at
  // the end of the section instead of one search per row. True when one does.
  bool DiffererUnicites();
  // The end of that section: false when a deferred index may hold two rows
  // of keys a creation row by row finds equal; the table is then to be
  // emptied and its rows created again row by row.
  bool TerminerUnicitesDifferees();

  void SetPersistance(IPersistanceXi* p) { FPersistance = p; }
  IPersistanceXi* GetPersistance() const { return FPersistance; }

  Integer FOffsetIdent = -1;
  TInfoChamp* FInfochampIdent = nullptr;

 protected:
  friend class TReferencement;
  friend class TReferencementSimple;
  friend class TReferencementParGenre;
  std::unique_ptr<TInstantaneXi> CreerInstantane() const override;
  void SauverEtat(TInstantaneXi& s) const override;
  void Assign(const TInstantaneXi& s) override;
  void ChercherChampIdent();
  Cardinal IdentEnNumeroParRecherche(Cardinal ident);
  void AjouterReference(std::unique_ptr<TReferencement> r);
  // The hooks are the table's own pair, its ident map then its ident index
  // (those of a plain table); looked at again only when the list changed.
  bool HooksPropres() {
    if (FVersionHooks != FVersionHooksVus) [[unlikely]] ReconnaitreHooks();
    return FHooksPropres;
  }
  void ReconnaitreHooks();

  Cardinal FCompteurIdent = 0;
  TIndexComparaison_* FIndexParIdent_ = nullptr;
  TNumerosParIdent* FNumerosParIdent = nullptr;  // a hook the table owns
  std::vector<TIndexComparaison_*> FUnicitesDifferees;  // during a load's section
  TAssocParGenreValeurEtTable* FInfoParGenre = nullptr;
  bool FAutoriserTousReferencementsNuls = false;
  std::vector<std::unique_ptr<TReferencement>> FReferencements;
  TReferencements FReferencementsInverses;
  IPersistanceXi* FPersistance = nullptr;
  uint64_t FVersionHooksVus = ~uint64_t{0};
  bool FHooksPropres = false;
};

// The load's creation policy (TXi::CreerArticleSelon): the table's own pair
// of hooks called directly, their common case in line, the record copied as
// a T. Any other list of hooks, or a list changed during a call, is walked as
// CreerArticle_Untyped walks it, from where the direct calls left it. The
// map's calls touch the map alone: the list cannot change there.
template <class T>
struct TCreationChargee {
  TNumerosParIdent* FNumeros = nullptr;  // null: another list than the pair
  TIndexComparaison_* FIndex = nullptr;
  uint64_t FVersion = 0;                 // the list's version when found to be the pair

  size_t Avant(const std::vector<THookXi*>& AHooks, const uint64_t& AVersion, Cardinal ANumero,
               const void* ARecord) const {
    using creation_xi::TCreationParHooks;
    if (!FNumeros) return TCreationParHooks::Avant(AHooks, AVersion, ANumero, ARecord);
    // The map's AvantCreation is THookXi's: it accepts and changes nothing.
    if (!FIndex->AvantCreation(ANumero, ARecord)) return 1;
    if (AVersion != FVersion) [[unlikely]]
      return TCreationParHooks::Avant(AHooks, AVersion, ANumero, ARecord, 2);
    return creation_xi::kAucunRefus;
  }
  void Apres(const std::vector<THookXi*>& AHooks, const uint64_t& AVersion, Cardinal ANumero) const {
    using creation_xi::TCreationParHooks;
    if (!FNumeros || AVersion != FVersion) [[unlikely]] {
      TCreationParHooks::Apres(AHooks, AVersion, ANumero);
      return;
    }
    FNumeros->ApresCreation(ANumero);
    FIndex->ApresCreation(ANumero);
    if (AVersion != FVersion) [[unlikely]] TCreationParHooks::Apres(AHooks, AVersion, ANumero, 2);
  }
  static constexpr bool ConstruitEtCopie(const TypeGestionContenuArticle&) { return true; }
  // FProcConstruireCopie's own steps (TypeGestionContenuArticle::De<T>), in
  // line: the same expression leaves the same bytes, padding included
  // (whether the compiler copies a small record whole or member by member).
  static void ConstruireCopie(const TypeGestionContenuArticle&, const void* ASource, void* ADestination) {
    T* r = new (ADestination) T();
    *r = *static_cast<const T*>(ASource);
  }
};

template <class T>
class TXiDeMemeClasse;

template <class T>
class TXiClientServeur : public TXiClientServeur_ {
 public:
  TXiClientServeur();
  // A constructor cannot reach a derived class's ModeGestionIdent: a table
  // class that answers another mode passes the same mode here.
  explicit TXiClientServeur(Integer modeGestionIdent);
  // The generic constructor; the ident index is unique whatever the argument.
  static std::unique_ptr<TXiClientServeur> CreerTable(bool = true);

  void LierFenetre() override;
  TIndexComparaison_* CreerIndexIdent(bool unique) override;
  void InitialiserArticle_(void* record) override;
  // A new record, whatever the record held: an override starts with
  // ViderArticle (a load hands every record of a section the same buffer).
  virtual void InitialiserArticle(T& record);
  std::unique_ptr<TXiClientServeur_> CreerTableDeMemeClasse() const override;

  // --- typed reads
  T Get(Cardinal numero) const {
    const void* c = Contenu(numero);
    if (!c) throw EExceptionArticleInexistant(this, numero);
    return *static_cast<const T*>(c);
  }
  bool TryGet(Cardinal numero, T& valeur) const { return GetContenuArticle_(numero, &valeur); }
  TArticleXi<T>* GetArticle(Cardinal numero) const { return static_cast<TArticleXi<T>*>(GetArticle_(numero)); }
  TArticleXi<T>* GetArticleEx(Cardinal numero) const {
    TArticleXi<T>* a = GetArticle(numero);
    if (!a) throw EExceptionArticleInexistant(this, numero);
    return a;
  }
  // The record in place (null when absent).
  const T* Lire(Cardinal numero) const { return static_cast<const T*>(Contenu(numero)); }
  static void ViderArticle(T& record) { record = T(); }

  // --- local changes
  Cardinal CreerArticle(const T& record) { return CreerArticle_Untyped(&record); }
  Cardinal CreerArticleCharge(const void* record) override;
  bool ModifierArticle(Cardinal numero, const T& record, TypeOptionsVerificationXiCS = {}) {
    return ModifierArticle_Untyped(numero, &record);
  }
  // --- client-server changes
  Cardinal CreerCS(T& record) { return CreerCS_(&record); }
  void ModifierCS(Cardinal numero, T& record) { ModifierCS_(numero, &record); }
  TReferencements ListeReferencesInvalides(const T& record) const { return ListeReferencesInvalides_(&record); }
  void ExceptionSurReferencesInvalides(const T& record) const { ExceptionSurReferencesInvalides_(&record); }

  // --- index factories (a missing field raises EExceptionErreurCreationIndex)
  TIndexComparaison<T>* CreerIndex(bool unique, const std::vector<String>& champs, Cardinal numero);
  TIndexComparaison<T>* CreerIndex(bool unique, Cardinal numero, TMethodeComparaisonXi<T> methode);
  TIndexComparaison<T>* CreerIndexNonUniforme(const std::vector<String>& champs, Cardinal numero,
                                              TProcModeIndex<T> filtre);

  TIndexCreation<T>* FIndexCreation = nullptr;
  TIndexComparaison<T>* FIndexParIdent = nullptr;

 private:
  struct TFenetre {
    TXiClientServeur* FTable = nullptr;
    T FArticle{};
  };
  TFenetre FFenetre;

 public:
  T& ArticleCourant = FFenetre.FArticle;
  // The table behind a window record.
  static TXiClientServeur* TableDeFenetre(const T* fenetre) {
    if (!fenetre) return nullptr;
    alignas(TFenetre) static unsigned char modele[sizeof(TFenetre)];
    const auto* m = reinterpret_cast<const TFenetre*>(modele);
    const std::ptrdiff_t decalage = reinterpret_cast<const unsigned char*>(&m->FArticle) - modele;
    const auto* f = reinterpret_cast<const TFenetre*>(reinterpret_cast<const uint8_t*>(fenetre) - decalage);
    return f->FTable;
  }

 private:
  static std::unique_ptr<TIndexCreation_> FabriqueIndexCreation(TXi* xi);
  TIndexComparaison<T>* CreerIndexRTTI(const std::vector<String>& champs, Cardinal numero, TypeModeIndexation mode,
                                       TProcModeIndex_ proc);
  template <class I>
  TIndexComparaison<T>* Posseder(std::unique_ptr<I> ix);
};

// An empty table standing for another table's class: same record type, same
// class name and registration key, same ident mode, no index but the ident's.
template <class T>
class TXiDeMemeClasse : public TXiClientServeur<T> {
 public:
  explicit TXiDeMemeClasse(const TXiClientServeur_& modele);
  String ClassName() const override { return FNomClasse; }
  std::type_index ClassTypeXiCS() const override { return FClasse; }
  Integer ModeGestionIdent() const override { return FModeIdent; }

 private:
  String FNomClasse;
  std::type_index FClasse;
  Integer FModeIdent;
};

// The members of the generic table are defined out of the class, so that a
// table whose header declares its instantiation `extern` (QUORVEL_TABLE_EXTERNE,
// objectdb/ConventionTable.h) compiles them once, in its own .cpp, instead
// of in every unit that uses it.
template <class T>
TXiClientServeur<T>::TXiClientServeur() : TXiClientServeur(1) {}

template <class T>
TXiClientServeur<T>::TXiClientServeur(Integer modeGestionIdent)
    : TXiClientServeur_(TypeGestionContenuArticle::De<T>(), &FabriqueIndexCreation) {
  FIndexCreation = static_cast<TIndexCreation<T>*>(IndexCreation());
  LierFenetre();
  // The ident index is always number 1.
  switch (modeGestionIdent) {
    case 1: FIndexParIdent = static_cast<TIndexComparaison<T>*>(TXiClientServeur::CreerIndexIdent(true)); break;
    case 2: FIndexParIdent = static_cast<TIndexComparaison<T>*>(TXiClientServeur::CreerIndexIdent(false)); break;
    default: break;
  }
}

template <class T>
std::unique_ptr<TXiClientServeur<T>> TXiClientServeur<T>::CreerTable(bool) {
  return std::make_unique<TXiClientServeur>();
}

template <class T>
void TXiClientServeur<T>::LierFenetre() {
  FFenetre.FTable = this;
  FPointeurFenetre = &FFenetre.FArticle;
}

template <class T>
TIndexComparaison_* TXiClientServeur<T>::CreerIndexIdent(bool unique) {
  if (FOffsetIdent < 0) return nullptr;
  FIndexParIdent_ = CreerIndex(unique, {u"ident"}, 1);
  return FIndexParIdent_;
}

template <class T>
Cardinal TXiClientServeur<T>::CreerArticleCharge(const void* record) {
  TCreationChargee<T> politique;
  if (HooksPropres()) {
    politique.FIndex = FIndexParIdent_;
    politique.FNumeros = FNumerosParIdent;
    politique.FVersion = FVersionHooks;
  }
  return CreationFaite(CreerArticleSelon(record, politique));
}

template <class T>
void TXiClientServeur<T>::InitialiserArticle_(void* record) {
  InitialiserArticle(*static_cast<T*>(record));
}

template <class T>
void TXiClientServeur<T>::InitialiserArticle(T& record) {
  ViderArticle(record);
}

template <class T>
std::unique_ptr<TXiClientServeur_> TXiClientServeur<T>::CreerTableDeMemeClasse() const {
  return std::make_unique<TXiDeMemeClasse<T>>(static_cast<const TXiClientServeur_&>(*this));
}

template <class T>
TIndexComparaison<T>* TXiClientServeur<T>::CreerIndex(bool unique, const std::vector<String>& champs,
                                                      Cardinal numero) {
  return CreerIndexRTTI(champs, numero, unique ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique,
                        nullptr);
}

template <class T>
TIndexComparaison<T>* TXiClientServeur<T>::CreerIndex(bool unique, Cardinal numero,
                                                      TMethodeComparaisonXi<T> methode) {
  auto ix = std::make_unique<TIndexComparaisonMethode<T>>(
      this, numero, std::move(methode), unique ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique);
  return Posseder(std::move(ix));
}

template <class T>
TIndexComparaison<T>* TXiClientServeur<T>::CreerIndexNonUniforme(const std::vector<String>& champs,
                                                                 Cardinal numero, TProcModeIndex<T> filtre) {
  TProcModeIndex_ proc;
  if (filtre) proc = [f = std::move(filtre)](const void* r) { return f(*static_cast<const T*>(r)); };
  return CreerIndexRTTI(champs, numero, TypeModeIndexation::modeNonUnique, std::move(proc));
}

template <class T>
std::unique_ptr<TIndexCreation_> TXiClientServeur<T>::FabriqueIndexCreation(TXi* xi) {
  return std::make_unique<TIndexCreation<T>>(xi);
}

template <class T>
TIndexComparaison<T>* TXiClientServeur<T>::CreerIndexRTTI(const std::vector<String>& champs, Cardinal numero,
                                                          TypeModeIndexation mode, TProcModeIndex_ proc) {
  TypeComparateurChamps c;
  c.Initialiser(champs, GetInfosChamps());
  return Posseder(std::make_unique<TIndexComparaisonRTTI<T>>(this, numero, std::move(c), mode, std::move(proc)));
}

template <class T>
template <class I>
TIndexComparaison<T>* TXiClientServeur<T>::Posseder(std::unique_ptr<I> ix) {
  I* p = ix.get();
  AjouterHookPossede(std::move(ix));
  return p;
}

template <class T>
TXiDeMemeClasse<T>::TXiDeMemeClasse(const TXiClientServeur_& modele)
    : TXiClientServeur<T>(modele.ModeGestionIdent()),
      FNomClasse(modele.ClassName()),
      FClasse(modele.ClassTypeXiCS()),
      FModeIdent(modele.ModeGestionIdent()) {}

// The same table without the window operations.
template <class T>
class TXiClientServeurSansCourant : public TXiClientServeur<T> {
 public:
  using TXiClientServeur<T>::TXiClientServeur;
  int FBidon = 0;
};

// Free-standing window routines: the first argument is the window record
// (ArticleCourant) of a table; index k = 0 is the creation index, k >= 1 the
// table's numbered index k. A null window is allowed where the result says so.
namespace FenetreXi {

template <class T>
TXiClientServeur<T>* Table(const T* fenetre) {
  return TXiClientServeur<T>::TableDeFenetre(fenetre);
}
template <class T>
TIndexXi* Index(const T* fenetre, Cardinal k) {
  TXiClientServeur<T>* t = Table(fenetre);
  return k == 0 ? static_cast<TIndexXi*>(t->IndexCreation()) : t->IndexComparaison(k);
}
template <class T>
bool AccederParRang(const T* fenetre, Cardinal k, Cardinal rang) {
  return Table(fenetre)->AccederParRang(Index(fenetre, k), rang);
}
template <class T>
bool AccederAuPremier(const T* fenetre, Cardinal k) {
  return Table(fenetre)->AccederAuPremier(Index(fenetre, k));
}
template <class T>
bool Avancer(const T* fenetre, Cardinal k) {
  return Table(fenetre)->Avancer(Index(fenetre, k));
}
template <class T>
bool Reculer(const T* fenetre, Cardinal k) {
  return Table(fenetre)->Reculer(Index(fenetre, k));
}
template <class T>
Cardinal ChercherCourant(const T* fenetre, Cardinal k) {
  return Table(fenetre)->ChercherCourant(Index(fenetre, k));
}
template <class T>
Cardinal TrouverNumero(const T* fenetre, Cardinal k, const T& cle) {
  if (k == 0) return 0;
  auto* ix = dynamic_cast<TIndexComparaison_*>(Index(fenetre, k));
  return ix ? ix->TrouverNumero_(&cle, 0) : 0;
}
template <class T>
Cardinal RangArticleCourant(const T* fenetre, Cardinal k) {
  return Table(fenetre)->RangArticleCourant(Index(fenetre, k));
}
template <class T>
bool AccederParNumero(const T* fenetre, Cardinal numero) {
  return Table(fenetre)->AccederParNumero(numero);
}
template <class T>
Cardinal NumeroArticleCourant(const T* fenetre) {
  return Table(fenetre)->NumArticleCourant;
}
template <class T>
Cardinal NombreArticles(const T* fenetre) {
  return fenetre ? Table(fenetre)->NombreArticles() : 0;
}
template <class T>
TCardinalDynArray NumerosArticles(const T* fenetre) {
  return fenetre ? Table(fenetre)->NumerosArticles() : TCardinalDynArray();
}
template <class T>
bool GetContenuArticle(const T* fenetre, Cardinal numero, T& record) {
  return Table(fenetre)->GetContenuArticle_(numero, &record);
}
template <class T>
void SauverCourant(const T* fenetre) {
  if (fenetre) Table(fenetre)->SauverCourant();
}
template <class T>
bool RestaurerCourant(const T* fenetre) {
  return fenetre && Table(fenetre)->RestaurerCourant();
}
template <class T>
bool CreerArticleCourant(const T* fenetre) {
  return Table(fenetre)->CreerArticleCourant();
}
template <class T>
bool ModifierArticleCourant(const T* fenetre) {
  return Table(fenetre)->ModifierArticleCourant();
}
template <class T>
bool ModifierArticle(const T* fenetre, Cardinal numero, const T& record) {
  return Table(fenetre)->ModifierArticle_Untyped(numero, &record);
}
template <class T>
bool DetruireArticleCourant(const T* fenetre) {
  return Table(fenetre)->DetruireArticleCourant();
}
template <class T>
bool DetruireArticle(const T* fenetre, Cardinal numero) {
  return Table(fenetre)->DetruireArticle(numero);
}
// Frees the table behind a window held by its owner, and clears the holder.
template <class T>
void Liberer(std::unique_ptr<TXiClientServeur<T>>& table) {
  table.reset();
}
template <class T>
void InitSearchIndex(TypeXiSearch_& curseur, const T* fenetre, Cardinal k, const T& cle) {
  curseur.InitSearch(Index(fenetre, k), &cle, 0);
}
template <class T>
void FromStartIndex(TypeXiSearch_& curseur, const T* fenetre, Cardinal k) {
  curseur.FromStart(Index(fenetre, k));
}
template <class T>
bool ArticleSuivant(TypeXiSearch_& curseur, T& record) {
  return curseur.NextArticle(&record);
}

}  // namespace FenetreXi

// Rank of a record in index k; 0 when k exceeds the numbered indexes or the record does not exist.
template <class T>
Cardinal RangArticleFenetreXi(const T* fenetre, Cardinal numero, Cardinal k) {
  TXiClientServeur<T>* t = FenetreXi::Table(fenetre);
  if (!t || k > t->NombreIndexesNumerotes() || !t->Existe(numero)) return 0;
  TIndexXi* ix = FenetreXi::Index(fenetre, k);
  return ix ? ix->RangDuNumero(numero) : 0;
}
template <class T>
Cardinal CreerArticleFenetreXi(const T* fenetre, const T& record) {
  return FenetreXi::Table(fenetre)->CreerArticle_Untyped(&record);
}

}  // namespace objectdb

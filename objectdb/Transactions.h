#pragma once
// Nested transactions of the tables. A level is only requested at first
// (InitTransaction costs one increment) and opens on the table's first change:
// the table then snapshots its own state, opens a journal level on its
// collections and those of its hooks, and backs each record up before its
// first change in the level. Commit folds the level into the enclosing one;
// rollback undoes it. Deleted records are kept alive rather than copied until
// the outermost level ends.
//
// Article tags: a level has a tag T (a multiple of 4, unique while open); an
// article created in it is tagged T + 1, one backed up in it T + 2; -1 marks
// a finalised article and -2 one whose creation was committed for good.
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "objectdb/Xi.h"

namespace objectdb {

// The table's state when a level opened, with the hook backups of that
// moment and, in FInfosTransaction, the enclosing open level.
class TInstantaneXi {
 public:
  virtual ~TInstantaneXi();
  std::unique_ptr<TInfosTransaction> FInfosTransaction;
  Cardinal NBDemandesTransaction = 0;
  Cardinal FNombreArticles = 0;
  // Of the hooks of that moment, in the table's order, those with something
  // to do when a commit ends the level (a commit of their own or a backup)
  // with the backup each handed over, if any, which the snapshot owns until
  // it goes back. A hook that leaves the table takes its entry with it, so
  // that the others keep the table's order.
  struct TFinHook {
    THookXi* Hook;
    TBackupHook* Backup;
  };
  std::vector<TFinHook> FFinsHooks;
  // Frees the backups not handed back (a hook's end raised) and forgets them.
  void OublierFinsHooks();
  // The hook leaves: its entry goes, with its backup.
  void OublierHook(const THookXi* AHook);
};

// A backup copy of a record: the live article, the tag it had before the
// level, then the record.
struct TBackupArticle {
  TArticleXi_* FArticle;
  Integer FTag;
  static constexpr size_t kOffsetContenu = alignof(std::max_align_t) > 16 ? alignof(std::max_align_t) : 16;
  void* Contenu() { return reinterpret_cast<uint8_t*>(this) + kOffsetContenu; }
};

// One open level of one table.
class TInfosTransaction {
 public:
  explicit TInfosTransaction(std::unique_ptr<TInstantaneXi> ancien);
  ~TInfosTransaction();

  Integer TagTransactionCourante() const { return FTag; }
  bool CreationEnTransaction(const TArticleXi_* a) const { return a->FTag == FTag + 1; }
  bool ArticleCreeOuModifieLocalement(const TArticleXi_* a) const {
    return a->FTag == FTag + 1 || a->FTag == FTag + 2;
  }
  static bool ArticleSupprime(const TArticleXi_* a) { return a->FTag == -1; }
  void DeclarerCreationLocale(TArticleXi_* a) {
    a->FTag = FTag + 1;
    FArticlesCreesEnLocal.push_back(a);
  }
  void SetBackupModif(TArticleXi_* a, TBackupArticle* b) {
    b->FArticle = a;
    b->FTag = a->FTag;
    a->FTag = FTag + 2;
    FBackupsARestaurerSurRollback.push_back(b);
  }
  // Folds this level into the enclosing one (commit), or undoes it.
  void AppliquerModifs(TXi& xi);
  void UndoModifs(TXi& xi);
  // All backups belong to articles tagged as modified here, one per article.
  bool Check() const;
  // An ended level made ready to open again (a new tag, empty lists), so that
  // its table opens the next one without allocating.
  void Reprendre();
  // Its lists grew large: not worth keeping once ended.
  bool Volumineux() const;

  std::unique_ptr<TInstantaneXi> FAncienXi;
  std::vector<TBackupArticle*> FBackupsARestaurerSurRollback;
  std::vector<TArticleXi_*> FArticlesCreesEnLocal;
  std::vector<TArticleXi_*> FArticlesADetruireSurCommit;

 private:
  Integer FTag;
};

// One requested level of one table.
struct TypeTransactionXi {
  TXi* FXi = nullptr;
  void Commit() {
    if (FXi) FXi->Commit();
    FXi = nullptr;
  }
  void Rollback() {
    if (FXi) FXi->Rollback();
    FXi = nullptr;
  }
};

// An object whose state is backed up per level (a base's transactional singletons).
class TObjetTransactionnel {
 public:
  virtual ~TObjetTransactionnel();
  bool EnTransaction() const { return FNbDemandesTransactions > 0 || FBackup != nullptr; }
  Integer NiveauTransaction() const;
  virtual void InitTransaction() { ++FNbDemandesTransactions; }
  virtual void Commit();
  virtual void Rollback();
  // Makes the backup of the current state for the innermost requested level;
  // a derived class calls it before its first change in a level.
  void SauverAvantModification();

 protected:
  virtual void RollbackSansRestauration() {}
  virtual std::unique_ptr<TObjetTransactionnel> Copie() const = 0;
  virtual void Restaurer(const TObjetTransactionnel& source) = 0;

 public:
  virtual void Initialiser() {}

 private:
  Integer FNbDemandesTransactions = 0;
  std::unique_ptr<TObjetTransactionnel> FBackup;
};

class TCollectionSingletonsTransactionnels {
 public:
  TObjetTransactionnel* Trouver(std::type_index classe) const;
  void Ajouter(std::type_index classe, std::unique_ptr<TObjetTransactionnel> objet);
  void Initialiser();
  void InitTransaction();
  void Commit();
  void Rollback();

 private:
  std::map<std::type_index, std::unique_ptr<TObjetTransactionnel>> FObjets;
  // The same in the map's order: a level's end walks them without the tree.
  std::vector<TObjetTransactionnel*> FOrdre;
};

// The open levels of a base's transaction. Opening one touches no table:
// a table counts the levels opened since it last looked when it is next
// changed or asked (TXi::RattraperNiveauxBase) and is then entered in each
// of them, so that ending a level reaches only the tables entered in it. A
// service call thus costs the tables it touches, not the whole base.
// Levels end innermost first. A table that joins while levels are open
// counts them as seen and not its own; it is noted with the innermost, so
// that when they end its count comes down with the depth, and a level
// opened later at the same depth is one it sees.
class TNiveauxTransactionBase {
 public:
  Cardinal Profondeur() const { return FProfondeur; }
  // Opens a level; its number (1 for the outermost).
  Cardinal Ouvrir();
  void Commit(Cardinal ANiveau);
  void Rollback(Cardinal ANiveau);
  // Running totals of the tables visited: entered in a level (on their first
  // change in it) and ended with a level. Opening a level visits none.
  uint64_t TablesEntrees() const { return FTablesEntrees; }
  uint64_t TablesTerminees() const { return FTablesTerminees; }

 private:
  friend class TXi;
  void Inscrire(Cardinal ANiveau, TXi* ATable) {
    FInscrits[ANiveau - 1].push_back(ATable);
    ++FTablesEntrees;
  }
  void NoterArrivee(TXi* ATable) {
    if (FProfondeur > 0) FArrivees[FProfondeur - 1].push_back(ATable);
  }
  template <class F>
  void Terminer(Cardinal ANiveau, F AFin);

  Cardinal FProfondeur = 0;
  uint64_t FTablesEntrees = 0;
  uint64_t FTablesTerminees = 0;
  // Per level: the tables entered in it, and those that joined while it was
  // the innermost; kept beyond the depth to reuse their storage.
  std::vector<std::vector<TXi*>> FInscrits;
  std::vector<std::vector<TXi*>> FArrivees;
};

inline bool TXi::NiveauxBaseNonVus() const { return FNiveauxBase && FNiveauxBase->FProfondeur > FNiveauBaseVu; }

// One level of a base: of its open levels, or of every table of a given list,
// and of the base's transactional singletons.
struct TypeTransactionBaseXi {
  TCollectionSingletonsTransactionnels* FObjetsTransactionnels = nullptr;
  std::vector<TypeTransactionXi> FTransactions;
  TNiveauxTransactionBase* FNiveaux = nullptr;
  Cardinal FNiveau = 0;

  static TypeTransactionBaseXi InitTransaction(const std::vector<TXi*>& tables,
                                               TCollectionSingletonsTransactionnels* singletons);
  static TypeTransactionBaseXi InitTransaction(TNiveauxTransactionBase& niveaux,
                                               TCollectionSingletonsTransactionnels* singletons);
  void Commit();
  void Rollback();
  void OuvrirSingletons(TCollectionSingletonsTransactionnels* ASingletons);
  void Abandonner() {
    FTransactions.clear();
    FObjetsTransactionnels = nullptr;
    FNiveaux = nullptr;
    FNiveau = 0;
  }
};

// Named extra data of a base transaction.
class TInfosTransactionSupplementaire {
 public:
  explicit TInfosTransactionSupplementaire(String nom) : FNom(std::move(nom)) {}
  virtual ~TInfosTransactionSupplementaire() = default;
  virtual void Rollback() = 0;
  virtual void Commit() {}
  String FNom;
};

}  // namespace objectdb

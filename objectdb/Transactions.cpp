#include "objectdb/Transactions.h"

#include <algorithm>
#include <utility>

namespace objectdb {

namespace {
// Tags of open levels: multiples of 4, so T + 1 and T + 2 never meet another level's.
Integer NouveauTag() {
  static Integer compteur = 0;
  compteur += 4;
  if (compteur <= 0) compteur = 4;
  return compteur;
}
}  // namespace

TInstantaneXi::~TInstantaneXi() { OublierFinsHooks(); }

void TInstantaneXi::OublierFinsHooks() {
  for (TFinHook& f : FFinsHooks) delete std::exchange(f.Backup, nullptr);
  FFinsHooks.clear();
}

void TInstantaneXi::OublierHook(const THookXi* AHook) {
  const auto it =
      std::find_if(FFinsHooks.begin(), FFinsHooks.end(), [&](const TFinHook& f) { return f.Hook == AHook; });
  if (it == FFinsHooks.end()) return;
  delete std::exchange(it->Backup, nullptr);
  FFinsHooks.erase(it);
}

TInfosTransaction::TInfosTransaction(std::unique_ptr<TInstantaneXi> ancien)
    : FAncienXi(std::move(ancien)), FTag(NouveauTag()) {}

TInfosTransaction::~TInfosTransaction() = default;

void TInfosTransaction::Reprendre() {
  FTag = NouveauTag();
  // A commit empties the lists; a rollback leaves the deleted articles,
  // alive again.
  FArticlesADetruireSurCommit.clear();
}

bool TInfosTransaction::Volumineux() const {
  constexpr size_t kGarde = 64;
  return FArticlesCreesEnLocal.capacity() > kGarde || FArticlesADetruireSurCommit.capacity() > kGarde ||
         FBackupsARestaurerSurRollback.capacity() > kGarde;
}

bool TInfosTransaction::Check() const {
  std::vector<const TArticleXi_*> vus;
  for (const TBackupArticle* b : FBackupsARestaurerSurRollback) {
    if (b->FArticle->FTag != FTag + 2) return false;
    vus.push_back(b->FArticle);
  }
  std::sort(vus.begin(), vus.end());
  return std::adjacent_find(vus.begin(), vus.end()) == vus.end();
}

void TInfosTransaction::AppliquerModifs(TXi& xi) {
  TInfosTransaction* e = FAncienXi ? FAncienXi->FInfosTransaction.get() : nullptr;
  for (TBackupArticle* b : FBackupsARestaurerSurRollback) {
    TArticleXi_* a = b->FArticle;
    a->FTag = b->FTag;
    if (!e || e->ArticleCreeOuModifieLocalement(a)) {
      xi.LibererBackup(b);
    } else {
      e->FBackupsARestaurerSurRollback.push_back(b);
      a->FTag = e->FTag + 2;
    }
  }
  FBackupsARestaurerSurRollback.clear();
  for (TArticleXi_* a : FArticlesADetruireSurCommit) {
    // Created in the enclosing level: it never existed there; its entry in
    // that level's creations is skipped by its -1 tag (kept by the allocator).
    if (!e || e->CreationEnTransaction(a)) xi.FinaliserArticle(a);
    else e->FArticlesADetruireSurCommit.push_back(a);
  }
  FArticlesADetruireSurCommit.clear();
  for (TArticleXi_* a : FArticlesCreesEnLocal) {
    if (a->FTag != FTag + 1) continue;
    if (e) e->DeclarerCreationLocale(a);
    else a->FTag = -2;
  }
  FArticlesCreesEnLocal.clear();
}

void TInfosTransaction::UndoModifs(TXi& xi) {
  for (TBackupArticle* b : FBackupsARestaurerSurRollback) {
    TArticleXi_* a = b->FArticle;
    xi.FGestionContenu.FProcCopie(b->Contenu(), xi.ContenuDe(a));
    a->FTag = b->FTag;
    xi.LibererBackup(b);
  }
  FBackupsARestaurerSurRollback.clear();
  for (TArticleXi_* a : FArticlesCreesEnLocal)
    if (a->FTag == FTag + 1) xi.FinaliserArticle(a);
  FArticlesCreesEnLocal.clear();
}

// ---------------------------------------------------------------------------
// Table levels

std::unique_ptr<TInstantaneXi> TXi::CreerInstantane() const { return std::make_unique<TInstantaneXi>(); }

void TXi::SauverEtat(TInstantaneXi& s) const {
  s.NBDemandesTransaction = NBDemandesTransaction;
  s.FNombreArticles = FNombreArticles;
}

void TXi::Assign(const TInstantaneXi& s) {
  NBDemandesTransaction = s.NBDemandesTransaction;
  FNombreArticles = s.FNombreArticles;
}

void TXi::AttacherNiveauxBase(TNiveauxTransactionBase* ANiveaux) {
  FNiveauxBase = ANiveaux;
  // Levels already open when the table arrives are not its own.
  FNiveauBaseVu = ANiveaux ? ANiveaux->Profondeur() : 0;
  if (ANiveaux) ANiveaux->NoterArrivee(this);
}

bool TXi::EnTransaction() const {
  return NBDemandesTransaction > 0 || FInfosTransaction != nullptr || NiveauxBaseNonVus();
}

void TXi::RattraperNiveauxBase() {
  if (!NiveauxBaseNonVus()) return;
  const Cardinal p = FNiveauxBase->Profondeur();
  for (Cardinal n = FNiveauBaseVu + 1; n <= p; ++n) FNiveauxBase->Inscrire(n, this);
  NBDemandesTransaction += p - FNiveauBaseVu;
  FNiveauBaseVu = p;
}

void TXi::OuvrirNiveauDemande() {
  if (NiveauxBaseNonVus()) RattraperNiveauxBase();
  if (NBDemandesTransaction == 0) return;
  --NBDemandesTransaction;
  std::unique_ptr<TInfosTransaction> niveau = std::move(FNiveauLibre);
  if (niveau) niveau->Reprendre();
  else niveau = std::make_unique<TInfosTransaction>(CreerInstantane());
  TInstantaneXi& s = *niveau->FAncienXi;
  SauverEtat(s);
  s.FInfosTransaction = std::move(FInfosTransaction);
  // Only the hooks with something to do when a level opens are asked, and
  // only those with something to do at its commit are noted for it; a
  // reused level has nothing noted (it went as the level ended).
  const size_t n = FHooks.size();
  if (!s.FFinsHooks.empty()) [[unlikely]] s.OublierFinsHooks();
  if (s.FFinsHooks.capacity() < n) [[unlikely]] s.FFinsHooks.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    THookXi* h = FHooks[i];
    TBackupHook* b = h->SansInitTrans() ? nullptr : h->HookInitTrans().release();
    if (!b && h->SansCommit()) continue;
    // Room for every hook was taken above: the append cannot raise.
    if (s.FFinsHooks.size() == s.FFinsHooks.capacity()) __builtin_unreachable();
    s.FFinsHooks.push_back({h, b});
  }
  FTableauTrous.InitTrans();
  FArticles.InitTrans();
  FInfosTransaction = std::move(niveau);
  NBDemandesTransaction = 0;
}

void TXi::GarderNiveauLibre(std::unique_ptr<TInfosTransaction>& ANiveau) {
  // One level kept per table; rare large ones give their lists back.
  // Its hook backups were handed back as it ended.
  if (FNiveauLibre || ANiveau->Volumineux()) return;
  FNiveauLibre = std::move(ANiveau);
}

namespace {
// A commit reaches the hooks noted at the opening; a rollback every hook the
// table has, those that joined inside the level included (the rows they
// followed since change back under them), each with its backup or none.
// The noted hooks still on the table are in its order: one walk pairs them.
// A backup not handed back goes last.
void TerminerHooks(const std::vector<THookXi*>& AHooks, TInstantaneXi& s, bool ACommit) {
  auto fin = s.FFinsHooks.begin();
  const auto finFins = s.FFinsHooks.end();
  if (ACommit) {
    for (; fin != finFins; ++fin) {
      const std::unique_ptr<TBackupHook> b(std::exchange(fin->Backup, nullptr));
      fin->Hook->HookCommit(b.get());
    }
  } else {
    for (size_t i = 0; i < AHooks.size(); ++i) {
      THookXi* h = AHooks[i];
      std::unique_ptr<TBackupHook> b;
      if (fin != finFins && fin->Hook == h) b.reset(std::exchange((fin++)->Backup, nullptr));
      h->HookRollback(b.get());
    }
  }
  for (; fin != finFins; ++fin) delete std::exchange(fin->Backup, nullptr);
  s.FFinsHooks.clear();
}
}  // namespace

void TXi::Commit() {
  if (NiveauxBaseNonVus()) RattraperNiveauxBase();
  if (NBDemandesTransaction > 0) {
    --NBDemandesTransaction;
    return;
  }
  if (!FInfosTransaction) return;
  TInstantaneXi& s = *FInfosTransaction->FAncienXi;
  if (s.NBDemandesTransaction > 0) {
    --s.NBDemandesTransaction;
    return;
  }
  FInfosTransaction->AppliquerModifs(*this);
  std::unique_ptr<TInfosTransaction> niveau = std::exchange(FInfosTransaction, std::move(s.FInfosTransaction));
  FTableauTrous.Commit();
  FArticles.Commit();
  TerminerHooks(FHooks, s, true);
  GarderNiveauLibre(niveau);
}

void TXi::Rollback() {
  if (NiveauxBaseNonVus()) RattraperNiveauxBase();
  if (NBDemandesTransaction > 0) {
    --NBDemandesTransaction;
    return;
  }
  if (!FInfosTransaction) return;
  FInfosTransaction->UndoModifs(*this);
  std::unique_ptr<TInfosTransaction> niveau = std::move(FInfosTransaction);
  TInstantaneXi& s = *niveau->FAncienXi;
  // Articles waiting for destruction are alive again: the article list gets
  // them back, and the level's list of them is dropped when it is reused.
  TerminerHooks(FHooks, s, false);
  FTableauTrous.Rollback();
  Assign(s);
  FInfosTransaction = std::move(s.FInfosTransaction);
  FArticles.Rollback();
  GarderNiveauLibre(niveau);
}

// ---------------------------------------------------------------------------

TObjetTransactionnel::~TObjetTransactionnel() = default;

Integer TObjetTransactionnel::NiveauTransaction() const {
  Integer n = 0;
  for (const TObjetTransactionnel* o = this; o; o = o->FBackup.get()) n += o->FNbDemandesTransactions + (o->FBackup ? 1 : 0);
  return n;
}

void TObjetTransactionnel::SauverAvantModification() {
  if (FNbDemandesTransactions == 0) return;
  std::unique_ptr<TObjetTransactionnel> copie = Copie();
  copie->FNbDemandesTransactions = FNbDemandesTransactions - 1;
  copie->FBackup = std::move(FBackup);
  FBackup = std::move(copie);
  FNbDemandesTransactions = 0;
}

void TObjetTransactionnel::Commit() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
    return;
  }
  if (!FBackup) return;
  if (FBackup->FNbDemandesTransactions > 0) {
    --FBackup->FNbDemandesTransactions;
    return;
  }
  FBackup = std::move(FBackup->FBackup);
}

void TObjetTransactionnel::Rollback() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
    return;
  }
  if (!FBackup) {
    RollbackSansRestauration();
    return;
  }
  std::unique_ptr<TObjetTransactionnel> b = std::move(FBackup);
  Restaurer(*b);
  FNbDemandesTransactions = b->FNbDemandesTransactions;
  FBackup = std::move(b->FBackup);
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Trouver(std::type_index classe) const {
  const auto it = FObjets.find(classe);
  return it == FObjets.end() ? nullptr : it->second.get();
}

void TCollectionSingletonsTransactionnels::Ajouter(std::type_index classe, std::unique_ptr<TObjetTransactionnel> o) {
  FObjets[classe] = std::move(o);
  FOrdre.clear();
  for (auto& [k, objet] : FObjets) FOrdre.push_back(objet.get());
}

void TCollectionSingletonsTransactionnels::Initialiser() {
  for (size_t k = 0; k < FOrdre.size(); ++k) FOrdre[k]->Initialiser();
}
void TCollectionSingletonsTransactionnels::InitTransaction() {
  for (size_t k = 0; k < FOrdre.size(); ++k) FOrdre[k]->InitTransaction();
}
void TCollectionSingletonsTransactionnels::Commit() {
  for (size_t k = 0; k < FOrdre.size(); ++k) FOrdre[k]->Commit();
}
void TCollectionSingletonsTransactionnels::Rollback() {
  for (size_t k = 0; k < FOrdre.size(); ++k) FOrdre[k]->Rollback();
}

TypeTransactionBaseXi TypeTransactionBaseXi::InitTransaction(const std::vector<TXi*>& tables,
                                                             TCollectionSingletonsTransactionnels* singletons) {
  TypeTransactionBaseXi t;
  t.FTransactions.reserve(tables.size());
  for (TXi* x : tables) t.FTransactions.push_back(TypeTransactionXi{x->InitTransaction()});
  t.OuvrirSingletons(singletons);
  return t;
}

TypeTransactionBaseXi TypeTransactionBaseXi::InitTransaction(TNiveauxTransactionBase& niveaux,
                                                             TCollectionSingletonsTransactionnels* singletons) {
  TypeTransactionBaseXi t;
  t.FNiveaux = &niveaux;
  t.FNiveau = niveaux.Ouvrir();
  t.OuvrirSingletons(singletons);
  return t;
}

// The singletons' level is requested with the tables': a change inside it
// backs the singleton up, so that the level's rollback restores it.
void TypeTransactionBaseXi::OuvrirSingletons(TCollectionSingletonsTransactionnels* ASingletons) {
  FObjetsTransactionnels = ASingletons;
  if (ASingletons) ASingletons->InitTransaction();
}

Cardinal TNiveauxTransactionBase::Ouvrir() {
  if (FInscrits.size() <= FProfondeur) {
    FInscrits.emplace_back();
    FArrivees.emplace_back();
  }
  FInscrits[FProfondeur].clear();
  FArrivees[FProfondeur].clear();
  return ++FProfondeur;
}

// Each table entered in the level has counted it (it looked at this depth):
// it ends it, and from then on counts one level fewer. A table that joined
// inside the level has counted it without taking part: its count comes down
// too, and it waits for the enclosing level, which it has counted as well.
template <class F>
void TNiveauxTransactionBase::Terminer(Cardinal ANiveau, F AFin) {
  if (ANiveau == 0 || ANiveau != FProfondeur)
    throw std::logic_error("Niveau de transaction terminé hors de son ordre");
  std::vector<TXi*>& inscrits = FInscrits[ANiveau - 1];
  for (size_t i = 0; i < inscrits.size(); ++i) {
    TXi* t = inscrits[i];
    AFin(*t);
    t->FNiveauBaseVu = ANiveau - 1;
  }
  FTablesTerminees += inscrits.size();
  inscrits.clear();
  std::vector<TXi*>& arrivees = FArrivees[ANiveau - 1];
  for (TXi* t : arrivees) {
    if (t->FNiveauBaseVu > ANiveau - 1) t->FNiveauBaseVu = ANiveau - 1;
    if (ANiveau > 1) FArrivees[ANiveau - 2].push_back(t);
  }
  arrivees.clear();
  --FProfondeur;
}

void TNiveauxTransactionBase::Commit(Cardinal ANiveau) {
  Terminer(ANiveau, [](TXi& t) { t.Commit(); });
}

void TNiveauxTransactionBase::Rollback(Cardinal ANiveau) {
  Terminer(ANiveau, [](TXi& t) { t.Rollback(); });
}

void TypeTransactionBaseXi::Commit() {
  for (auto& t : FTransactions) t.Commit();
  if (FNiveaux) FNiveaux->Commit(FNiveau);
  if (FObjetsTransactionnels) FObjetsTransactionnels->Commit();
  Abandonner();
}

void TypeTransactionBaseXi::Rollback() {
  for (auto& t : FTransactions) t.Rollback();
  if (FNiveaux) FNiveaux->Rollback(FNiveau);
  if (FObjetsTransactionnels) FObjetsTransactionnels->Rollback();
  Abandonner();
}

}  // namespace objectdb

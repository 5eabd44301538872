#include "objectdb/TablesTypees.h"

namespace objectdb {

namespace {
struct TBackupListe : TBackupHook {
  std::vector<Cardinal> FListe;
};
}  // namespace

TCollectionArticles::TCollectionArticles(TXi* table) : FTable(table) { table->AjouterHook(this); }

TCollectionArticles::~TCollectionArticles() {
  if (FTableHook) FTableHook->EnleverHook(this);
}

void TListeArticlesNumeros::ApresSuppression(Cardinal numero) {
  FListe.erase(std::remove(FListe.begin(), FListe.end(), numero), FListe.end());
}

std::unique_ptr<TBackupHook> TListeArticlesNumeros::HookInitTrans() {
  auto b = std::make_unique<TBackupListe>();
  b->FListe = FListe;
  return b;
}

void TListeArticlesNumeros::HookRollback(TBackupHook* backup) {
  if (auto* b = dynamic_cast<TBackupListe*>(backup)) FListe = b->FListe;
}

}  // namespace objectdb

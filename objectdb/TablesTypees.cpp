#include "objectdb/TablesTypees.h"

namespace objectdb {

namespace {
struct TBackupListe : TBackupHook {
  std::vector<Cardinal> FListe;
};
}  // namespace

long TEnsembleArticlesCrees::Position(Cardinal numero) const {
  const int n = FOrdre.Count();
  for (int k = 0; k < n; ++k)
    if (FOrdre.Get(static_cast<size_t>(k)) == numero) return k;
  return -1;
}

void TEnsembleArticlesCrees::ApresSuppression(Cardinal numero) {
  const long p = Position(numero);
  if (p >= 0) FOrdre.Delete(static_cast<size_t>(p));
}

Cardinal TEnsembleArticlesCrees::NumeroDuRang(Cardinal rang) {
  return rang >= 1 && rang <= Count() ? FOrdre.Get(rang - 1) : 0;
}

Cardinal TEnsembleArticlesCrees::RangDuNumero(Cardinal numero) {
  if (!FXi->Existe(numero)) return 0;
  return static_cast<Cardinal>(Position(numero) + 1);
}

void TEnsembleArticlesCrees::Suivant(Cardinal& rang, Cardinal& numero) {
  ++rang;
  numero = NumeroDuRang(rang);
}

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

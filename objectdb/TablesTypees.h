#pragma once
// Table<T>: a typed layer over TXi for small process-local tables (the
// translation table is one): typed creation and modification, iteration in
// creation order, indexes ordered by a comparison function (optionally
// reversed, unique, filtered, switched off), and lists of articles that follow
// the table's deletions and transactions.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "objectdb/Index.h"
#include "objectdb/Transactions.h"
#include "objectdb/Xi.h"

namespace objectdb {

// A hook that keeps a reference to its table: attached on creation, detached
// on destruction.
class TCollectionArticles : public THookXi {
 public:
  explicit TCollectionArticles(TXi* table);
  ~TCollectionArticles() override;
  virtual void Vider() = 0;

 protected:
  TXi* FTable;
};

// Article numbers in insertion order, duplicates allowed.
class TListeArticlesNumeros : public TCollectionArticles {
 public:
  using TCollectionArticles::TCollectionArticles;
  void ApresSuppression(Cardinal numero) override;
  std::unique_ptr<TBackupHook> HookInitTrans() override;
  void HookRollback(TBackupHook* backup) override;
  void HookCommit(TBackupHook*) override {}
  void HookVider() override { Vider(); }
  void Vider() override { FListe.clear(); }
  int Count() const { return static_cast<int>(FListe.size()); }

 protected:
  std::vector<Cardinal> FListe;
};

// The creation index of a typed table: numbers in the order of their
// creation, so a reused number comes at the place of its new creation.
// Attached to its table as a hook to follow creations, deletions and levels.
// Ranks are found by a walk (the tables are small).
class TEnsembleArticlesCrees : public TIndexCreation_ {
 public:
  explicit TEnsembleArticlesCrees(TXi* xi) : TIndexCreation_(xi) {}
  void ApresCreation(Cardinal numero) override { FOrdre.Append(numero); }
  void ApresSuppression(Cardinal numero) override;
  void Vider() override { FOrdre.Clear(); }
  std::unique_ptr<TBackupHook> HookInitTrans() override {
    FOrdre.InitTrans();
    return nullptr;
  }
  void HookCommit(TBackupHook*) override { FOrdre.Commit(); }
  void HookRollback(TBackupHook*) override { FOrdre.Rollback(); }
  void Suivant(Cardinal& rang, Cardinal& numero) override;
  Cardinal NumeroDuRang(Cardinal rang) override;
  Cardinal RangDuNumero(Cardinal numero) override;
  TCardinalDynArray NumerosArticles() override { return FOrdre.Items(); }
  Cardinal Count() override { return static_cast<Cardinal>(FOrdre.Count()); }

 private:
  long Position(Cardinal numero) const;  // -1 when absent
  TListe_Transactionnelle<TStockageVecteur<Cardinal>> FOrdre;
};

template <class T>
class Table : public TXi {
 public:
  using TArticle = TArticleXi<T>;
  using TComparaison = std::function<int(const T& a, const T& b)>;
  using TMethodeComparaison = std::function<int(const T& a, const T& b)>;
  using TMethodeFiltre = std::function<bool(const T& valeur)>;

  class TIterateur {
   public:
    TIterateur(Table* table, std::vector<Cardinal> articles) : FTable(table), FArticles(std::move(articles)) {}
    bool MoveNext() { return ++FRang < static_cast<int>(FArticles.size()); }
    TArticle* Current() const { return FTable->Article(FArticles[static_cast<size_t>(FRang)]); }
    // Range-for over the same copy.
    TArticle* const* begin() {
      Resoudre();
      return FResolus.data();
    }
    TArticle* const* end() { return FResolus.data() + FResolus.size(); }

   private:
    void Resoudre() {
      FResolus.clear();
      for (Cardinal n : FArticles) FResolus.push_back(FTable->Article(n));
    }
    Table* FTable;
    std::vector<Cardinal> FArticles;
    int FRang = -1;
    std::vector<TArticle*> FResolus;
  };

  class TListeArticles : public TListeArticlesNumeros {
   public:
    explicit TListeArticles(Table* table) : TListeArticlesNumeros(table) {}
    bool Ajouter(const TArticle* a) {
      if (!a) return false;
      FListe.push_back(a->FNumero);
      return true;
    }
    bool Enlever(const TArticle* a) {
      if (!a) return false;
      const auto fin = std::remove(FListe.begin(), FListe.end(), a->FNumero);
      const bool enleve = fin != FListe.end();
      FListe.erase(fin, FListe.end());
      return enleve;
    }
    bool Contient(const TArticle* a) const {
      return a && std::find(FListe.begin(), FListe.end(), a->FNumero) != FListe.end();
    }
    TArticle* Get(int i) const {
      if (i < 0 || i >= Count()) return nullptr;
      return static_cast<Table*>(FTable)->Article(FListe[static_cast<size_t>(i)]);
    }
    TIterateur GetEnumerator() { return TIterateur(static_cast<Table*>(FTable), FListe); }
  };

  class TIndex : public TIndexComparaison<T> {
   public:
    TIndex(Table* table, bool unique, TComparaison fonction, TMethodeFiltre filtre, bool reverse)
        : TIndexComparaison<T>(table, 0, TypeModeIndexation::modeNonUnique,
                               [this](const void* r) { return Mode(*static_cast<const T*>(r)); }),
          FFonctioncomparaison(std::move(fonction)),
          FFiltre(std::move(filtre)),
          FUnique(unique),
          FReverse(reverse),
          FTable(table) {}

    int Comparer(const T& a, const T& b) const {
      const int c = FFonctioncomparaison(a, b);
      return FReverse ? -c : c;
    }
    int ComparaisonArticles_(const void* a, const void* b, int) override {
      if (a == b) return 0;
      return Comparer(*static_cast<const T*>(a), *static_cast<const T*>(b));
    }
    bool ConcerneIndex(const T& valeur) const { return !FFiltre || FFiltre(valeur); }
    void SetEnabled(bool valeur) {
      if (valeur == FActif) return;
      FActif = valeur;
      if (valeur) Recalculer();
      else this->Vider();
    }
    bool Enabled() const { return FActif; }
    // Every record is sorted in again at the next read.
    bool Recalculer() {
      this->FArticlesTries.Clear();
      this->FArticlesModifies.AssignSorted(FTable->NumerosArticles());
      return true;
    }
    TArticle* TrouverArticle(const T& valeur) { return FTable->Article(this->TrouverNumero_(&valeur, 0)); }
    bool TrouverNumeroArticle(const T& valeur, Cardinal& trouve) {
      trouve = this->TrouverNumero_(&valeur, 0);
      return trouve != 0;
    }
    bool TrouverNumeroEtContenu(const T& valeur, Cardinal& trouve, T& contenu) {
      if (!TrouverNumeroArticle(valeur, trouve)) return false;
      contenu = FTable->Article(trouve)->FContenu;
      return true;
    }
    Cardinal RangDuContenu(const T& valeur) { return this->RangArticle(&valeur, 0, 0); }
    Cardinal RangExactDuContenu(const T& valeur) {
      const Cardinal r = RangDuContenu(valeur);
      const Cardinal n = this->NumeroDuRang(r);
      return n && Comparer(FTable->Article(n)->FContenu, valeur) == 0 ? r : 0;
    }
    Cardinal RangArticle(const TArticle* a) { return a ? this->RangDuNumero(a->FNumero) : 0; }
    using TIndexComparaison<T>::RangArticle;
    TArticle* ArticleDuRang(Cardinal rang) { return FTable->Article(this->NumeroDuRang(rang)); }
    TIterateur GetEnumerator() { return TIterateur(FTable, this->NumerosArticles()); }
    std::unique_ptr<TListeArticles> CopieListeArticles() {
      auto l = std::make_unique<TListeArticles>(FTable);
      for (Cardinal n : this->NumerosArticles()) l->Ajouter(FTable->Article(n));
      return l;
    }

    TComparaison FFonctioncomparaison;
    TMethodeFiltre FFiltre;
    bool FUnique;
    bool FReverse;
    bool FActif = true;

   private:
    TypeModeIndexation Mode(const T& r) const {
      if (!FActif || !ConcerneIndex(r)) return TypeModeIndexation::modeNonIndexe;
      return FUnique ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
    }
    Table* FTable;
  };

  Table() : TXi(TypeGestionContenuArticle::De<T>(), &FabriqueIndexCreation) { AjouterHook(IndexCreation()); }
  void Clear() { Vider(); }

  TArticle* Article(Cardinal numero) const { return static_cast<TArticle*>(GetArticle_(numero)); }
  // Null when a hook refused the creation.
  TArticle* Creer(const T& valeur) { return Article(CreerArticle_Untyped(&valeur)); }
  bool Modifier(TArticle* article, const T& valeur) {
    return article && ModifierArticle_Untyped(article->FNumero, &valeur);
  }
  bool Detruire(TArticle* article) { return article && DetruireArticle(article->FNumero); }
  TIterateur GetEnumerator() { return TIterateur(this, IndexCreation()->NumerosArticles()); }

  TIndex* CreerIndex(bool unique, TComparaison fonction, bool reverse = false) {
    return Ajouter(std::make_unique<TIndex>(this, unique, std::move(fonction), nullptr, reverse));
  }
  TIndex* CreerIndexPartiel(bool unique, TMethodeComparaison methode, TMethodeFiltre filtre, bool reverse = false) {
    return Ajouter(std::make_unique<TIndex>(this, unique, std::move(methode), std::move(filtre), reverse));
  }

 private:
  static std::unique_ptr<TIndexCreation_> FabriqueIndexCreation(TXi* xi) {
    return std::make_unique<TEnsembleArticlesCrees>(xi);
  }
  TIndex* Ajouter(std::unique_ptr<TIndex> ix) {
    TIndex* p = ix.get();
    if (NombreArticles() > 0) p->Recalculer();
    AjouterHookPossede(std::move(ix));
    return p;
  }
};

}  // namespace objectdb

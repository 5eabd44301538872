#pragma once
// The declaration kit of the base's tables. A table module holds its row
// record (with its description), TXi<X>_Base over TXiConvention<Type<X>>, and
// TXi<X>; the kit does the rest the same way for every table: the ident
// index is number 1, the table's own indexes take 2, 3... in the order of
// their fields (no number is ever written, so none is skipped or repeated),
// lookups are one line each and never raise, and the class name ("TXiEleve")
// is what the messages show. One whole declaration:
//
//   struct TypeEleve {
//     Cardinal Ident = 0;            // always first, unsigned 32-bit
//     core::TypeChaineCourte30 Nom;
//     Cardinal NumeroClasse = 0;     // article number of a TXiClasse row, 0 none
//   };
//   QUORVEL_DECRIRE_RECORD(TypeEleve, Ident, Nom, NumeroClasse)
//
//   class TXiEleve_Base : public objectdb::TXiConvention<TypeEleve> {
//    public:
//     // One argument per referenced table, in alphabetical order of the names.
//     explicit TXiEleve_Base(TXiClasse* ATableClasse) : FTableClasse(ATableClasse) {}
//     void InitialiserReferencement() override {
//       TXiConvention::InitialiserReferencement();
//       DeclarerReference(u"NumeroClasse", FTableClasse, false);
//     }
//     Cardinal NumeroArticleDeNom(const String& ANom) { return NumeroArticleDe(FIndexParNom, &TypeEleve::Nom, ANom); }
//     TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
//       return NumerosArticlesDe(&TypeEleve::NumeroClasse, ANumero);
//     }
//     TIndex IndexParNom() const { return FIndexParNom; }
//     TIndex IndexParClasseEtNom() const { return FIndexParClasseEtNom; }
//
//    protected:
//     TXiClasse* FTableClasse;                                                    // not owned
//     TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});                   // 2
//     TIndex FIndexParClasseEtNom = CreerIndexSuivant(NonUnique, {u"NumeroClasse", u"Nom"});  // 3
//   };
//
//   // Behaviour of its own; parameter sets come before the tables in its constructor.
//   class TXiEleve : public TXiEleve_Base {
//    public:
//     using TXiEleve_Base::TXiEleve_Base;
//   };
//
// Fields are initialised in declaration order, so the referenced tables are
// stored before the indexes are made. A table with built-in rows derives
// TXi<X> from TAvecArticlesPreExistants<TXi<X>_Base>. A table whose own work
// has not been done yet derives from TXiProvisoire<T> instead, with only the
// fields, indexes and references its users need: ListeTablesProvisoires of a
// base prints them, and a test keeps that list exact.
//
// Main thread only, like every table.
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DescriptionTypesMacros.h"  // every row is described beside its table
#include "core/Listes.h"
#include "objectdb/References.h"
#include "objectdb/XiClientServeur.h"

namespace objectdb {

class TBaseXi;

enum class TypeUnicite : bool { NonUnique, Unique };

// Offset of a field in its record, taken on raw storage (nothing is built or read).
template <class T, class F>
Integer DecalageChamp(F T::*AChamp) {
  alignas(T) static unsigned char stockage[sizeof(T)];
  const T* modele = reinterpret_cast<const T*>(stockage);
  return static_cast<Integer>(reinterpret_cast<const unsigned char*>(&(modele->*AChamp)) - stockage);
}

template <class T>
class TXiConvention : public TXiClientServeur<T> {
  static_assert(std::is_same_v<decltype(T::Ident), Cardinal>, "a table's row begins with Cardinal Ident");

 public:
  using TypeArticle = T;
  using TIndex = TIndexComparaison<T>*;
  using TCardinalDynArray = objectdb::TCardinalDynArray;
  static constexpr TypeUnicite Unique = TypeUnicite::Unique;
  static constexpr TypeUnicite NonUnique = TypeUnicite::NonUnique;

 protected:
  // --- indexes, numbered in creation order after the ident index
  TIndex CreerIndexSuivant(TypeUnicite AUnicite, const std::vector<String>& AChamps) {
    return this->CreerIndex(AUnicite == Unique, AChamps, NumeroSuivant());
  }
  // Ordered by a comparison method of the table (two rows and a level).
  TIndex CreerIndexSuivant(TypeUnicite AUnicite, TMethodeComparaisonXi<T> AMethode) {
    return this->CreerIndex(AUnicite == Unique, NumeroSuivant(), std::move(AMethode));
  }
  // Each row's mode comes from AFiltre, a (usually virtual) method of the
  // class D declaring the index, asked at every creation and modification.
  template <class D>
  TIndex CreerIndexSuivantNonUniforme(const std::vector<String>& AChamps,
                                      TypeModeIndexation (D::*AFiltre)(const T&) const) {
    static_assert(std::is_base_of_v<TXiConvention, D>);
    // The cast waits for the call: the table is complete by then.
    return this->CreerIndexNonUniforme(AChamps, NumeroSuivant(),
                                       [this, AFiltre](const T& r) { return (static_cast<const D*>(this)->*AFiltre)(r); });
  }

  // --- references: one row per field, in the order they are declared
  struct TReferenceDeclaree {
    const char16_t* Champ;
    TXiClientServeur_* Cible;  // not owned
    bool NulAutorise;
  };
  void DeclarerReferences(std::initializer_list<TReferenceDeclaree> AReferences) {
    for (const TReferenceDeclaree& r : AReferences) this->DeclarerReference(r.Champ, r.Cible, r.NulAutorise);
  }

  // --- lookups (named NumeroArticleDe<Key>, NumerosArticlesDe<Y>Numero, Numeros<Ys>De<Y>Numero by the table)

  // The first row in index order whose leading key fields equal the values
  // given, as (field, value) pairs in the index's key order; the key record
  // holds the values and is empty elsewhere. 0 when none.
  template <class... P>
  Cardinal NumeroArticleDe(TIndex AIndex, const P&... AChampsEtValeurs) {
    static_assert(sizeof...(P) % 2 == 0 && sizeof...(P) > 0, "(field, value) pairs");
    T cle{};
    Remplir(cle, AChampsEtValeurs...);
    return AIndex->TrouverNumero(cle, static_cast<int>(sizeof...(P) / 2));
  }
  // Every row whose field holds the value: through the first uniform index
  // led by the field, in its order; else in article-number order by a walk.
  // A value of 0 lists the empty references.
  template <class F>
  TCardinalDynArray NumerosArticlesDe(F T::*AChamp, const F& AValeur) {
    if (TIndexComparaison_* ix = IndexMeneur(AChamp)) {
      T cle{};
      cle.*AChamp = AValeur;
      return ix->TrouverNumeros_(&cle, 1);
    }
    TCardinalDynArray r;
    for (Cardinal n : *this)
      if (this->Lire(n)->*AChamp == AValeur) r.push_back(n);
    return r;
  }
  // The same through a named index, where the table's interface names
  // another than the first one led by the field: in that index's order.
  template <class F>
  static TCardinalDynArray NumerosArticlesDe(TIndex AIndex, F T::*AChamp, const F& AValeur) {
    T cle{};
    cle.*AChamp = AValeur;
    return AIndex->TrouverNumeros(cle, 1);
  }
  // The other side of a link: the field of each row, in the rows' order, repeats kept.
  template <class F>
  std::vector<F> ValeursDe(F T::*AChamp, const TCardinalDynArray& ANumeros) const {
    std::vector<F> r;
    r.reserve(ANumeros.size());
    for (Cardinal n : ANumeros) r.push_back(ValeurDe(n, AChamp));
    return r;
  }
  // An accessor's answer: the row's field, or the empty value (0, empty,
  // false, the enumeration's first value) for a number naming no row.
  template <class F>
  F ValeurDe(Cardinal ANumero, F T::*AChamp) const {
    const T* r = this->Lire(ANumero);
    return r ? r->*AChamp : F{};
  }

 private:
  Cardinal NumeroSuivant() const { return static_cast<Cardinal>(this->NombreIndexesNumerotes() + 1); }

  static void Remplir(T&) {}
  template <class F, class V, class... R>
  static void Remplir(T& ACle, F T::*AChamp, const V& AValeur, const R&... AReste) {
    ACle.*AChamp = AValeur;
    Remplir(ACle, AReste...);
  }

  // Found once per field and kept: the numbered indexes are all made by the
  // constructor. A reference field without one is searched through the
  // index its reference keeps (by value, then article number: the walk's
  // order), once the base has declared the references.
  template <class F>
  TIndexComparaison_* IndexMeneur(F T::*AChamp) {
    const Integer decalage = DecalageChamp(AChamp);
    for (const auto& [d, ix] : FIndexMeneurs)
      if (d == decalage) return ix;
    const auto estLePremierChamp = [decalage](const std::vector<TInfoChamp*>& champs) {
      return !champs.empty() && champs[0]->FOffset == decalage && champs[0]->FSize == static_cast<Integer>(sizeof(F));
    };
    TIndexComparaison_* trouve = nullptr;
    for (Cardinal k = 1; k <= this->NombreIndexesNumerotes() && !trouve; ++k) {
      auto* ix = dynamic_cast<TIndexComparaison_*>(this->IndexComparaison(k));
      if (ix && ix->Uniforme() && estLePremierChamp(ix->ChampsIndex())) trouve = ix;
    }
    for (const auto& r : this->Referencements()) {
      if (trouve) break;
      auto* ix = dynamic_cast<TIndexComparaisonInterne_*>(r->FIndexRecherche_);
      if (ix && ix->ChampsIndex().size() == 1 && estLePremierChamp(ix->ChampsIndex())) trouve = ix;
    }
    if (trouve || !this->Referencements().empty()) FIndexMeneurs.emplace_back(decalage, trouve);
    return trouve;
  }
  std::vector<std::pair<Integer, TIndexComparaison_*>> FIndexMeneurs;
};

// Built-in rows (registered after each load) and the remembered empty row.
// Their answers are advice to the data services: the table's own writes
// never ask them.
template <class Base>
class TAvecArticlesPreExistants : public Base {
 public:
  using Base::Base;

  // Like any change, these open a requested transaction level first.
  void AjouterPreExistants(Cardinal ANumero) {
    if (ANumero == 0) return;
    this->OuvrirNiveauDemande();
    FArticlesPreExistants.Ajouter(ANumero);
  }
  bool EstPreExistant(Cardinal ANumero) const { return FArticlesPreExistants.Contient(ANumero); }
  bool EstModifiable(Cardinal ANumero) override { return !EstPreExistant(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstPreExistant(ANumero); }
  Cardinal NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(Cardinal ANumero) {
    this->OuvrirNiveauDemande();
    FNumeroArticleVide = ANumero;
  }

  void Vider() override {
    Base::Vider();
    FArticlesPreExistants.Vider();
    FNumeroArticleVide = 0;
  }

 protected:
  core::EnsembleCardinal FArticlesPreExistants;
  Cardinal FNumeroArticleVide = 0;

  // A rollback gives both back.
  struct TInstantane : TInstantaneXiCS {
    core::EnsembleCardinal FPreExistants;
    Cardinal FNumeroArticleVide = 0;
  };
  std::unique_ptr<TInstantaneXi> CreerInstantane() const override { return std::make_unique<TInstantane>(); }
  void SauverEtat(TInstantaneXi& AInstantane) const override {
    Base::SauverEtat(AInstantane);
    auto& s = static_cast<TInstantane&>(AInstantane);
    s.FPreExistants.Assign(FArticlesPreExistants);
    s.FNumeroArticleVide = FNumeroArticleVide;
  }
  void Assign(const TInstantaneXi& AInstantane) override {
    Base::Assign(AInstantane);
    const auto& s = static_cast<const TInstantane&>(AInstantane);
    FArticlesPreExistants.Assign(s.FPreExistants);
    FNumeroArticleVide = s.FNumeroArticleVide;
  }
};

// The mark of a table, parameter set or query object declared ahead of its
// own work: its module and class are final, its content is what its users
// need so far. Its own work removes the mark; no caller changes.
class TMarqueProvisoire {
 public:
  virtual ~TMarqueProvisoire() = default;
};
using TMarqueTableProvisoire = TMarqueProvisoire;

template <class T>
class TXiProvisoire : public TXiConvention<T>, public TMarqueTableProvisoire {};

// The class names of the base's provisional tables, sorted, one per line.
String ListeTablesProvisoires(const TBaseXi& ABase);
// The same of its provisional parameter sets, tables and query objects together.
String ListeDeclarationsProvisoires(const TBaseXi& ABase);
// Sorted names, one per line.
String ListeTriee(std::vector<String> ANoms);

}  // namespace objectdb

// A table's generic code is compiled once: the header that declares a
// table over row T ends, outside any namespace, with
//   QUORVEL_TABLE_EXTERNE(ns::TypeX);
// and the table's own .cpp with
//   QUORVEL_TABLE_INSTANCIEE(ns::TypeX);
// Every other unit then only calls into it. A table left without them still
// works, at the cost of compiling its template in each unit that uses it.
// Both cover the row's description (QUORVEL_DECRIRE_RECORD); a row whose
// description is written by hand says QUORVEL_TABLE_SEULE_EXTERNE and
// QUORVEL_TABLE_SEULE_INSTANCIEE, and a table over TXiClientServeur alone,
// without the convention, QUORVEL_TABLE_CS_EXTERNE and QUORVEL_TABLE_CS_INSTANCIEE.
#define QUORVEL_RECORD_EXTERNE(T) \
  extern template ::core::TDescriptionType core::detail::ConstruireRecord<T>(const char*)
#define QUORVEL_RECORD_INSTANCIE(T) template ::core::TDescriptionType core::detail::ConstruireRecord<T>(const char*)
#define QUORVEL_TABLE_CS_EXTERNE(T)                      \
  extern template class ::objectdb::TXiClientServeur<T>; \
  QUORVEL_RECORD_EXTERNE(T)
#define QUORVEL_TABLE_CS_INSTANCIEE(T)            \
  template class ::objectdb::TXiClientServeur<T>; \
  QUORVEL_RECORD_INSTANCIE(T)
#define QUORVEL_TABLE_SEULE_EXTERNE(T)                   \
  extern template class ::objectdb::TXiClientServeur<T>; \
  extern template class ::objectdb::TXiConvention<T>
#define QUORVEL_TABLE_SEULE_INSTANCIEE(T)         \
  template class ::objectdb::TXiClientServeur<T>; \
  template class ::objectdb::TXiConvention<T>
#define QUORVEL_TABLE_EXTERNE(T)    \
  QUORVEL_TABLE_SEULE_EXTERNE(T); \
  QUORVEL_RECORD_EXTERNE(T)
#define QUORVEL_TABLE_INSTANCIEE(T)    \
  QUORVEL_TABLE_SEULE_INSTANCIEE(T); \
  QUORVEL_RECORD_INSTANCIE(T)

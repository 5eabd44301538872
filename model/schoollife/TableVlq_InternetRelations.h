#pragma once
// The family of the relation tables of the web news and agenda, told once
// and declared per table by a description of its row (D below):
//
// - attachments (D::Cible, D::kCible: the item or event; NumeroDocJoint-
//   Etablissement: the school's document): indexes 2 (document, item),
//   3 (item, document), 4 (item), none unique, so one document may be
//   linked twice to one item; both references required;
// - audiences (D::Cible, D::kCible: the item or event; NumeroPublic of
//   the table the base associates with GenrePublic): index 2 (item, kind,
//   member) unique, 3 (kind, member, item), then the table's own; the item
//   and the member required, the member checked through the base's genre
//   association;
// - classes and groups of an item (D::Premier, D::Second, their names):
//   index 2 (first, second) unique and 3 (second, first), both ordered by
//   a comparison method of the table, which compares the first field alone
//   at one level; no reference, so a class, a group or an item they name
//   can still be deleted and the row keeps its number.
//
// Lookups give relation rows in index order; none raises.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/Type_InternetPublic.h"

namespace model::schoollife {

using core::Cardinal;
using model::shared::TypeGenreInternetPublic;

template <class D>
class TXiInternetRelationDocJoint_Base : public objectdb::TXiConvention<typename D::T> {
 public:
  using T = typename D::T;
  using typename objectdb::TXiConvention<T>::TIndex;
  using typename objectdb::TXiConvention<T>::TCardinalDynArray;
  using TTableCible = typename D::TTableCible;
  TXiInternetRelationDocJoint_Base(typename D::TTableDocJoint* ATableDocJointEtablissement, TTableCible* ATableCible)
      : FTableDocJointEtablissement(ATableDocJointEtablissement), FTableCible(ATableCible) {}
  void InitialiserReferencement() override {
    objectdb::TXiConvention<T>::InitialiserReferencement();
    this->DeclarerReferences({{u"NumeroDocJointEtablissement", FTableDocJointEtablissement, false},
                              {D::kCible, FTableCible, false}});
  }
  // A document's links, through index 2.
  TCardinalDynArray NumerosArticlesDeDocJointEtablissementNumero(Cardinal ANumero) {
    return this->NumerosArticlesDe(FIndexParDocJointEtablissementEtCible, &T::NumeroDocJointEtablissement, ANumero);
  }
  // An item's links, through index 4.
  TCardinalDynArray NumerosArticlesDeCibleNumero(Cardinal ANumero) {
    return this->NumerosArticlesDe(FIndexParCible, D::Cible, ANumero);
  }
  // The documents of those links, in the same order.
  TCardinalDynArray NumerosDocJointEtablissementDeCibleNumero(Cardinal ANumero) {
    return this->ValeursDe(&T::NumeroDocJointEtablissement, NumerosArticlesDeCibleNumero(ANumero));
  }
  TIndex IndexParDocJointEtablissementEtCible() const { return FIndexParDocJointEtablissementEtCible; }
  TIndex IndexParCibleEtDocJointEtablissement() const { return FIndexParCibleEtDocJointEtablissement; }
  TIndex IndexParCible() const { return FIndexParCible; }

 protected:
  typename D::TTableDocJoint* FTableDocJointEtablissement;  // not owned
  TTableCible* FTableCible;                                 // not owned
  TIndex FIndexParDocJointEtablissementEtCible =
      this->CreerIndexSuivant(objectdb::TypeUnicite::NonUnique, {u"NumeroDocJointEtablissement", D::kCible});  // 2
  TIndex FIndexParCibleEtDocJointEtablissement =
      this->CreerIndexSuivant(objectdb::TypeUnicite::NonUnique, {D::kCible, u"NumeroDocJointEtablissement"});  // 3
  TIndex FIndexParCible = this->CreerIndexSuivant(objectdb::TypeUnicite::NonUnique, {D::kCible});             // 4
};

template <class D>
class TXiInternetRelationPublic_Base : public objectdb::TXiConvention<typename D::T> {
 public:
  using T = typename D::T;
  using typename objectdb::TXiConvention<T>::TIndex;
  using typename objectdb::TXiConvention<T>::TCardinalDynArray;
  using TTableCible = typename D::TTableCible;
  explicit TXiInternetRelationPublic_Base(TTableCible* ATableCible) : FTableCible(ATableCible) {}
  void InitialiserReferencement() override {
    objectdb::TXiConvention<T>::InitialiserReferencement();
    this->DeclarerReference(D::kCible, FTableCible, false);
    this->template DeclarerReferenceDuGenre<TypeGenreInternetPublic>(u"NumeroPublic", u"GenrePublic", false);
  }
  // The link of that member to that item, through index 2.
  Cardinal NumeroArticleDeCibleEtPublic(Cardinal ANumeroCible, TypeGenreInternetPublic AGenrePublic,
                                        Cardinal ANumeroPublic) {
    return this->NumeroArticleDe(FIndexParCibleEtPublic, D::Cible, ANumeroCible, &T::GenrePublic, AGenrePublic,
                                 &T::NumeroPublic, ANumeroPublic);
  }
  // One member's links, through the first two fields of index 3.
  TCardinalDynArray NumerosArticlesDePublicNumeroEtGenre(Cardinal ANumero, TypeGenreInternetPublic AGenre) {
    T cle{};
    cle.GenrePublic = AGenre;
    cle.NumeroPublic = ANumero;
    return FIndexParPublicEtCible->TrouverNumeros(cle, 2);
  }
  TIndex IndexParCibleEtPublic() const { return FIndexParCibleEtPublic; }
  TIndex IndexParPublicEtCible() const { return FIndexParPublicEtCible; }

 protected:
  TTableCible* FTableCible;  // not owned
  TIndex FIndexParCibleEtPublic =
      this->CreerIndexSuivant(objectdb::TypeUnicite::Unique, {D::kCible, u"GenrePublic", u"NumeroPublic"});  // 2
  TIndex FIndexParPublicEtCible =
      this->CreerIndexSuivant(objectdb::TypeUnicite::NonUnique, {u"GenrePublic", u"NumeroPublic", D::kCible});  // 3
};

template <class D>
class TXiInternetRelationInfosDiverses_Base : public objectdb::TXiConvention<typename D::T> {
 public:
  using T = typename D::T;
  using typename objectdb::TXiConvention<T>::TIndex;
  using typename objectdb::TXiConvention<T>::TCardinalDynArray;
  TIndex IndexParPremierEtSecond() const { return FIndexParPremierEtSecond; }
  TIndex IndexParSecondEtPremier() const { return FIndexParSecondEtPremier; }

  // The order of index 2: the first field, then the second, as unsigned numbers.
  static int ComparerPremierEtSecond(const T& A, const T& B, int ANiveau) {
    return Comparer(A.*D::Premier, B.*D::Premier, A.*D::Second, B.*D::Second, ANiveau);
  }
  static int ComparerSecondEtPremier(const T& A, const T& B, int ANiveau) {
    return Comparer(A.*D::Second, B.*D::Second, A.*D::Premier, B.*D::Premier, ANiveau);
  }

 protected:
  TCardinalDynArray NumerosArticlesParPremier(Cardinal ANumero) {
    T cle{};
    cle.*D::Premier = ANumero;
    return FIndexParPremierEtSecond->TrouverNumeros(cle, 1);
  }
  TCardinalDynArray NumerosArticlesParSecond(Cardinal ANumero) {
    T cle{};
    cle.*D::Second = ANumero;
    return FIndexParSecondEtPremier->TrouverNumeros(cle, 1);
  }
  TIndex FIndexParPremierEtSecond =
      this->CreerIndexSuivant(objectdb::TypeUnicite::Unique, &ComparerPremierEtSecond);  // 2
  TIndex FIndexParSecondEtPremier =
      this->CreerIndexSuivant(objectdb::TypeUnicite::NonUnique, &ComparerSecondEtPremier);  // 3

 private:
  static int Comparer(Cardinal A1, Cardinal B1, Cardinal A2, Cardinal B2, int ANiveau) {
    if (A1 != B1) return A1 < B1 ? -1 : 1;
    if (ANiveau == 1) return 0;
    return A2 < B2 ? -1 : (B2 < A2 ? 1 : 0);
  }
};

}  // namespace model::schoollife

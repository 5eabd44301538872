#pragma once
// What the professions, the situations and the family links share: a long
// label that is one per row (index 2, case ignored, accents significant), a
// short label and the national-register code, not unique (index 3).
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

template <class T>
class TXiListeResponsable_Base : public TXiConvention<T> {
 public:
  using typename TXiConvention<T>::TIndex;
  using TLibelle = decltype(T::LibelleLong);
  // The field as a member of T (it may be declared in a base of T).
  static constexpr TLibelle T::*kLibelleLong = &T::LibelleLong;

  Cardinal NumeroArticleDeLibelleLong(const TLibelle& ALibelleLong) {
    return this->NumeroArticleDe(FIndexParLibelleLong, kLibelleLong, ALibelleLong);
  }
  // Empty for a number that names no row.
  String GetLibelleLong(Cardinal ANumero) const { return detail::Texte(this->ValeurDe(ANumero, kLibelleLong)); }
  TIndex IndexParLibelleLong() const { return FIndexParLibelleLong; }
  TIndex IndexParCodeSconet() const { return FIndexParCodeSconet; }

 protected:
  TIndex FIndexParLibelleLong = this->CreerIndexSuivant(objectdb::TypeUnicite::Unique, {u"LibelleLong"});   // 2
  TIndex FIndexParCodeSconet = this->CreerIndexSuivant(objectdb::TypeUnicite::NonUnique, {u"CodeSconet"});  // 3
};

}  // namespace model::shared

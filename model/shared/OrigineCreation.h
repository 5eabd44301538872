#pragma once
// Tables whose rows the system may make carry a one-byte `OrigineCreation`
// of their own enumeration, value 0 (the ...Utilisateur one) for a row made
// by a user. Such a table derives TXi<X>_Base from
// TXiAvecOrigineCreation<Type<X>> and creates the origin index at its place
// among its indexes:
//
//   TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();
//
// The index's filter is the virtual FiltreOrigineCreationSaufUtilisateur:
// by default user rows stay out and every other origin is carried by one row
// at most; TXi<X> overrides it for the origins several rows may carry.
#include "core/Types.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {

using objectdb::TypeModeIndexation;

template <class T>
class TXiAvecOrigineCreation : public objectdb::TXiConvention<T> {
 public:
  using TypeOrigine = decltype(T::OrigineCreation);
  using typename objectdb::TXiConvention<T>::TIndex;
  static_assert(sizeof(TypeOrigine) == 1, "one-byte origin");

  // The row of an origin that one row at most carries; 0 for the user value
  // and for the origins several rows share.
  core::Cardinal NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigine AOrigineCreation) {
    T cle{};
    cle.OrigineCreation = AOrigineCreation;
    if (!FIndexOrigine || FiltreOrigineCreationSaufUtilisateur(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexOrigine->TrouverNumero(cle);
  }
  TIndex IndexParOrigineCreationSaufUtilisateur() const { return FIndexOrigine; }

  virtual TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const T& AArticle) const {
    return AArticle.OrigineCreation == TypeOrigine{} ? TypeModeIndexation::modeNonIndexe
                                                     : TypeModeIndexation::modeUnique;
  }

 protected:
  // A filter for tables whose built-in origins run from APremiere to
  // ADerniere, one row each; any other value stays out of the index.
  static TypeModeIndexation UniqueEntre(TypeOrigine AOrigine, TypeOrigine APremiere, TypeOrigine ADerniere) {
    return AOrigine >= APremiere && AOrigine <= ADerniere ? TypeModeIndexation::modeUnique
                                                          : TypeModeIndexation::modeNonIndexe;
  }
  TIndex CreerIndexParOrigineCreationSaufUtilisateur() {
    FIndexOrigine = this->CreerIndexSuivantNonUniforme(
        {u"OrigineCreation"}, &TXiAvecOrigineCreation::FiltreOrigineCreationSaufUtilisateur);
    return FIndexOrigine;
  }

 private:
  TIndex FIndexOrigine = nullptr;
};

}  // namespace model::shared

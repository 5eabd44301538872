#pragma once
// The staff reference lists (statuses, grades, teacher functions,
// assignment and service modes) share one shape: an origin (0 for a user's
// row, the others built in and neither changed nor deleted) and a label,
// each with its lookup. A table over a row T derives its TXi<X>_Base from
// TXiListeAvecOrigine<T>.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

template <class T>
class TXiListeAvecOrigine : public TXiAvecOrigineCreation<T> {
 public:
  using typename TXiAvecOrigineCreation<T>::TIndex;
  Cardinal NumeroArticleDeLibelle(const String& ALibelle) {
    return this->NumeroArticleDe(FIndexParLibelle, &T::Libelle, decltype(T::Libelle)(ALibelle));
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = this->CreerIndexSuivant(objectdb::TypeUnicite::NonUnique, {u"Libelle"});  // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = this->CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

}  // namespace model::shared

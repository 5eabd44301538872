#include "services/shared/ImplServiceQdr_AlternanceGEP.h"

#include "model/shared/TableQdr_AlternanceGEP.h"

namespace services::shared {

using model::shared::TypeAlternanceGEP;

void TServiceAlternanceGEP::CreerSurModele(const mc::TypeAlternanceGEP& AAlternanceGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<TypeAlternanceGEP>(AAlternanceGEP));
}

void TServiceAlternanceGEP::ModifierNumerateur(Cardinal ANumeroAlternanceGEP, Cardinal ANumerateur) {
  ModifierArticle(Table(), ANumeroAlternanceGEP, [&](TypeAlternanceGEP& a) { a.Numerateur = ANumerateur; });
}

}  // namespace services::shared

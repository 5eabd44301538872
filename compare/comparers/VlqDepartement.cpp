#include "compare/comparers/VlqDepartement.h"

#include "business/people/CadreObjetsVlq.h"
#include "model/shared/RechercheNoms.h"

namespace compare {

using model::shared::TypeChaineCourte3;
using model::shared::TypeDepartement;

Cardinal TDepartement::GetArticleNumero(const TypeChaineCourte3& ANumeroDpt) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), ANumeroDpt);
}

Cardinal TDepartement::GetArticleNumero(Cardinal A_IBase, const TypeChaineCourte3& ANumeroDpt) {
  model::queries::TBaseXiQdr* base = business::people::BaseXiQdrDeNumero(A_IBase);
  model::shared::TXiDepartement* table = base ? base->XiDepartement() : nullptr;
  return table ? GetArticleNumero(*table, ANumeroDpt) : 0;
}

Cardinal TDepartement::GetArticleNumero(model::shared::TXiDepartement& ATable, const TypeChaineCourte3& ANumeroDpt) {
  TypeDepartement cle{};
  cle.Code = ANumeroDpt;
  auto it = ATable.IndexParCode()->InitSearch(cle, 0);
  if (!it.Next()) return 0;
  const String trouve = it.FArticle->FContenu.Code.TexteSansControle();
  return model::shared::NomsEgauxSansAccents(trouve, ANumeroDpt.TexteSansControle()) ? it.FSearch.FNumero : 0;
}

}  // namespace compare

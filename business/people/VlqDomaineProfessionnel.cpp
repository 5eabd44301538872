#include "business/people/VlqDomaineProfessionnel.h"

#include "business/people/LibellesReferenceVlq.h"

namespace business::people {

namespace {

using model::shared::TypeDomaineProfessionnel;
using model::shared::TXiDomaineProfessionnel;

Cardinal DeLibelle(TXiDomaineProfessionnel* ATable, const String& ALibelle) {
  return ATable ? detail::NumeroDeLibelle(ATable, ATable->IndexParLibelle(), &TypeDomaineProfessionnel::Libelle,
                                          String(model::shared::TypeChaineCourte45(ALibelle)))
                : 0;
}

TXiDomaineProfessionnel* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiDomaineProfessionnel(); }

}  // namespace

Cardinal TDomaineProfessionnel::GetArticleNumero(const String& ALibelle) {
  return DeLibelle(Table("TDomaineProfessionnel.GetArticleNumero"), ALibelle);
}

Cardinal TDomaineProfessionnel::GetArticleNumero(Cardinal A_IBase, const String& ALibelle) {
  return DeLibelle(BaseXiVlqDeRang(A_IBase, "TDomaineProfessionnel.GetArticleNumero").XiDomaineProfessionnel(), ALibelle);
}

bool TDomaineProfessionnel::Existe(const String& ALibelle) { return GetArticleNumero(ALibelle) != 0; }

TCardinalDynArray TDomaineProfessionnel::GetListeArticlesParLibelleASC() {
  TXiDomaineProfessionnel* t = Table("TDomaineProfessionnel.GetListeArticlesParLibelleASC");
  return t ? t->IndexParLibelle()->NumerosArticles() : TCardinalDynArray();
}

String TDomaineProfessionnel::StrLibelle(Cardinal ANumero) {
  return detail::ChampDe(Table("TDomaineProfessionnel.StrLibelle"), ANumero, &TypeDomaineProfessionnel::Libelle);
}

}  // namespace business::people

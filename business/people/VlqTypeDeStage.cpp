#include "business/people/VlqTypeDeStage.h"

#include "business/people/LibellesReferenceVlq.h"
#include "business/people/VlqSessionDeStage.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"

namespace business::people {

namespace {
using model::schoollife::TXiTypeDeStage;
using model::schoollife::TypeTypeDeStage;

TXiTypeDeStage* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiTypeDeStage(); }
}  // namespace

Cardinal TTypeDeStage::NombreTotalArticles() {
  const TXiTypeDeStage* t = Table("TTypeDeStage.NombreTotalArticles");
  return t ? t->NombreArticles() : 0;
}

Cardinal TTypeDeStage::GetArticleNumero(const String& ALibelle) {
  TXiTypeDeStage* t = Table("TTypeDeStage.GetArticleNumero");
  return t ? detail::NumeroDeLibelle(t, t->IndexParLibelle(), &TypeTypeDeStage::Libelle,
                                     String(model::shared::TypeChaineCourte255(ALibelle)))
           : 0;
}

bool TTypeDeStage::Existe(const String& ALibelle) { return GetArticleNumero(ALibelle) != 0; }

bool TTypeDeStage::ArticleReference(Cardinal ANumero) {
  TBaseXiVlq& b = BaseXiVlqCourante("TTypeDeStage.ArticleReference");
  if (!b.XiTypeDeStage() || !b.XiTypeDeStage()->Existe(ANumero)) return false;
  return TSessionDeStage::TypeDeStageNumeroUtilise(ANumero) ||
         (b.XiOffreDeStage() && !b.XiOffreDeStage()->NumerosArticlesDeTypeDeStageNumero(ANumero).empty());
}

bool TTypeDeStage::SuppressionArticleImpossible(Cardinal ANumero) {
  TXiTypeDeStage* t = Table("TTypeDeStage.SuppressionArticleImpossible");
  return (t && !t->EstSupprimable(ANumero)) || ArticleReference(ANumero);
}

TCardinalDynArray TTypeDeStage::GetListeArticleSelonLibelle() {
  TXiTypeDeStage* t = Table("TTypeDeStage.GetListeArticleSelonLibelle");
  return t ? t->IndexParLibelle()->NumerosArticles() : TCardinalDynArray();
}

String TTypeDeStage::StrLibelle(Cardinal ANumero) {
  return detail::ChampDe(Table("TTypeDeStage.StrLibelle"), ANumero, &TypeTypeDeStage::Libelle);
}

}  // namespace business::people

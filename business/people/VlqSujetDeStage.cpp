#include "business/people/VlqSujetDeStage.h"

#include "business/people/LibellesReferenceVlq.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"

namespace business::people {

namespace {
using model::shared::TXiSujetDeStage;
using model::shared::TypeSujetDeStage;

TXiSujetDeStage* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiSujetDeStage(); }
}  // namespace

Cardinal TSujetDeStage::NombreTotalArticles() {
  const TXiSujetDeStage* t = Table("TSujetDeStage.NombreTotalArticles");
  return t ? t->NombreArticles() : 0;
}

Cardinal TSujetDeStage::GetArticleNumero(const String& ALibelle) {
  TXiSujetDeStage* t = Table("TSujetDeStage.GetArticleNumero");
  return t ? t->TrouverNumeroDeLibelle(String(model::shared::TypeChaineCourte255(ALibelle)), true) : 0;
}

bool TSujetDeStage::ArticleReference(Cardinal ANumero) {
  TBaseXiVlq& b = BaseXiVlqCourante("TSujetDeStage.ArticleReference");
  if (!b.XiSujetDeStage() || !b.XiSujetDeStage()->Existe(ANumero)) return false;
  return (b.XiOffreDeStage() && !b.XiOffreDeStage()->NumerosArticlesDeSujetDeStageNumero(ANumero).empty()) ||
         (b.XiStage() && !b.XiStage()->NumerosArticlesDeSujetDeStageNumero(ANumero).empty());
}

TCardinalDynArray TSujetDeStage::GetListeArticleSelonLibelle() {
  TXiSujetDeStage* t = Table("TSujetDeStage.GetListeArticleSelonLibelle");
  return t ? t->IndexParLibelle()->NumerosArticles() : TCardinalDynArray();
}

String TSujetDeStage::StrLibelle(Cardinal ANumero) {
  return detail::ChampDe(Table("TSujetDeStage.StrLibelle"), ANumero, &TypeSujetDeStage::Libelle);
}

}  // namespace business::people

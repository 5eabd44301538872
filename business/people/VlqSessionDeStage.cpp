#include "business/people/VlqSessionDeStage.h"

#include "business/people/VlqTypeDeStage.h"
#include "core/Calendrier.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "model/schoollife/TableVlq_Stage.h"

namespace business::people {

namespace {

using model::schoollife::TXiSessionDeStage;

TXiSessionDeStage& Table(const char* AOperation) {
  TXiSessionDeStage* t = BaseXiVlqCourante(AOperation).XiSessionDeStage();
  if (!t) throw std::logic_error(std::string(AOperation) + " : aucune table des sessions de stage");
  return *t;
}

[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(u"VlqConstDu", u"du");
  core::DeclarerTexteParDefaut(u"VlqConstAu", u"au");
  return true;
}();

}  // namespace

String DateDeStage(TDateTime ADate, const String& AFormat) {
  return ADate > 0 ? core::TMethodesCalendrier::DateAuFormat(ADate, AFormat) : String();
}

String DateCourteDeStage(TDateTime ADate, bool AAvecAnnee) {
  return DateDeStage(ADate, AAvecAnnee ? u"dd/mm/yy" : u"dd/mm");
}

String PeriodeDeStage(TDateTime ADebut, TDateTime AFin, bool AAvecAnnee) {
  return core::Traduire(u"VlqConstDu") + u" " + DateCourteDeStage(ADebut, AAvecAnnee) + u" " +
         core::Traduire(u"VlqConstAu") + u" " + DateCourteDeStage(AFin, AAvecAnnee);
}

Cardinal TSessionDeStage::NombreTotalArticles() { return Table("TSessionDeStage.NombreTotalArticles").NombreArticles(); }

bool TSessionDeStage::Existe(Cardinal ANumeroTypeDeStage, const String& ALibelle) {
  TXiSessionDeStage& t = Table("TSessionDeStage.Existe");
  const String libelle = model::shared::TypeChaineCourte255(ALibelle).TexteSansControle();
  TypeSessionDeStage cle{};
  cle.NumeroTypeDeStage = ANumeroTypeDeStage;
  cle.Libelle = libelle;
  return ChercherParLibelle(&t, t.IndexParTypeDeStageEtLibelle(), cle, 2, [&](const TypeSessionDeStage& s) {
           return s.NumeroTypeDeStage == ANumeroTypeDeStage && LibellesEgaux(s.Libelle.TexteSansControle(), libelle);
         }) != 0;
}

Cardinal TSessionDeStage::GetArticleNumero(Cardinal ANumeroTypeDeStage, const String& ALibelle) {
  return Table("TSessionDeStage.GetArticleNumero").TrouverNumeroDeTypeEtLibelle(ANumeroTypeDeStage, ALibelle, true);
}

bool TSessionDeStage::ArticleReference(Cardinal ANumero) {
  TBaseXiVlq& b = BaseXiVlqCourante("TSessionDeStage.ArticleReference");
  if (!b.XiSessionDeStage() || !b.XiSessionDeStage()->Existe(ANumero) || !b.XiStage()) return false;
  return !b.XiStage()->NumerosArticlesDeSessionDeStageNumero(ANumero).empty();
}

TCardinalDynArray TSessionDeStage::GetTableauArticlesSelonLibelleASC() {
  return Table("TSessionDeStage.GetTableauArticlesSelonLibelleASC").IndexParLibelleEtDateDebut()->NumerosArticles();
}

bool TSessionDeStage::TypeDeStageNumeroUtilise(Cardinal ANumeroTypeDeStage) {
  return !GetListeArticlesDeTypeDeStage(ANumeroTypeDeStage).empty();
}

TCardinalDynArray TSessionDeStage::GetListeArticlesDeTypeDeStage(Cardinal ANumeroTypeDeStage) {
  return Table("TSessionDeStage.GetListeArticlesDeTypeDeStage").NumerosArticlesDeTypeDeStageNumero(ANumeroTypeDeStage);
}

String TSessionDeStage::StrLibelle(Cardinal ANumero) {
  return Table("TSessionDeStage.StrLibelle").Get(ANumero).Libelle.TexteSansControle();
}
String TSessionDeStage::StrTypeDeStage(Cardinal ANumero) {
  return TTypeDeStage::StrLibelle(Table("TSessionDeStage.StrTypeDeStage").Get(ANumero).NumeroTypeDeStage);
}
String TSessionDeStage::StrDateDebut(Cardinal ANumero, const String& AFormat) {
  return DateDeStage(Table("TSessionDeStage.StrDateDebut").Get(ANumero).DateDebut, AFormat);
}
String TSessionDeStage::StrDateFin(Cardinal ANumero, const String& AFormat) {
  return DateDeStage(Table("TSessionDeStage.StrDateFin").Get(ANumero).DateFin, AFormat);
}
String TSessionDeStage::StrDateDebut(Cardinal ANumero, bool AAvecAnnee) {
  return DateCourteDeStage(Table("TSessionDeStage.StrDateDebut").Get(ANumero).DateDebut, AAvecAnnee);
}
String TSessionDeStage::StrDateFin(Cardinal ANumero, bool AAvecAnnee) {
  return DateCourteDeStage(Table("TSessionDeStage.StrDateFin").Get(ANumero).DateFin, AAvecAnnee);
}
String TSessionDeStage::StrPeriode(Cardinal ANumero, bool AAvecAnnee) {
  const TypeSessionDeStage s = Table("TSessionDeStage.StrPeriode").Get(ANumero);
  return PeriodeDeStage(s.DateDebut, s.DateFin, AAvecAnnee);
}

}  // namespace business::people

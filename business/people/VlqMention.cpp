#include "business/people/VlqMention.h"

#include "core/Chaines.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"

namespace business::people {

namespace {

using model::assessment::TXiMention;
using model::assessment::TXiRelationPeriodeNotationEleve;
using model::assessment::TypeRelationPeriodeNotationEleve;

TXiMention* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiMention(); }

String Libelle(const TXiMention* ATable, Cardinal ANumero) {
  const TypeMention* m = ATable && ANumero ? ATable->Lire(ANumero) : nullptr;
  return m ? m->Libelle.VersChaine() : String();
}

}  // namespace

Cardinal TMention::GetArticleNumero(const String& ALibelle) {
  TXiMention* t = Table("TMention.GetArticleNumero");
  if (!t) return 0;
  // The key trimmed, so that blanks before it do not move the search.
  String libelle = ALibelle;
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(libelle);
  TypeMention cle;
  cle.Libelle = model::shared::TypeChaineCourte150(libelle);
  return ChercherParLibelle(t, t->IndexParLibelle(), cle, 1,
                            [&](const TypeMention& r) { return LibellesEgaux(r.Libelle.VersChaine(), libelle); });
}

TCardinalDynArray TMention::GetListeMentions() {
  TXiMention* t = Table("TMention.GetListeMentions");
  return t ? t->NumerosArticles() : TCardinalDynArray();
}

bool TMention::ArticleReference(Cardinal ANumero) {
  TXiMention* t = Table("TMention.ArticleReference");
  return t && ANumero && t->Lire(ANumero) && t->ArticleEstReference(ANumero);
}

String StrLibelleMentionCourante() {
  const TXiMention* t = Table("StrLibelleMentionCourante");
  return t ? t->ArticleCourant.Libelle.VersChaine() : String();
}

String StrLibelleMentionNumero(Cardinal ANumero) { return Libelle(Table("StrLibelleMentionNumero"), ANumero); }

bool PositionnerRelationPeriodeEleve(Cardinal ANumeroEleve, Cardinal ANumeroPeriode) {
  TXiRelationPeriodeNotationEleve* t =
      BaseXiVlqCourante("PositionnerRelationPeriodeEleve").XiRelationPeriodeNotationEleve();
  if (!t) return false;
  const Cardinal n = t->NumeroArticleDEleveEtPeriodeNotation(ANumeroEleve, ANumeroPeriode);
  return n != 0 && t->AccederParNumero(n);
}

String StrMentionDeLaRelationCourante() {
  TBaseXiVlq& b = BaseXiVlqCourante("StrMentionDeLaRelationCourante");
  const TXiRelationPeriodeNotationEleve* t = b.XiRelationPeriodeNotationEleve();
  return t ? Libelle(b.XiMention(), t->ArticleCourant.NumeroMention) : String();
}

String StrMentionDeRelationNumero(Cardinal ANumero) {
  TBaseXiVlq& b = BaseXiVlqCourante("StrMentionDeRelationNumero");
  const TXiRelationPeriodeNotationEleve* t = b.XiRelationPeriodeNotationEleve();
  const TypeRelationPeriodeNotationEleve* r = t && ANumero ? t->Lire(ANumero) : nullptr;
  return r ? Libelle(b.XiMention(), r->NumeroMention) : String();
}

String StrMentionDEleveSurPeriode(Cardinal ANumeroEleve, Cardinal ANumeroPeriode) {
  TBaseXiVlq& b = BaseXiVlqCourante("StrMentionDEleveSurPeriode");
  TXiRelationPeriodeNotationEleve* t = b.XiRelationPeriodeNotationEleve();
  if (!t) return {};
  const Cardinal n = t->NumeroArticleDEleveEtPeriodeNotation(ANumeroEleve, ANumeroPeriode);
  const TypeRelationPeriodeNotationEleve* r = n ? t->Lire(n) : nullptr;
  return r ? Libelle(b.XiMention(), r->NumeroMention) : String();
}

}  // namespace business::people

#include "business/people/VlqActeMedical.h"

namespace business::people {

namespace {

using model::shared::TXiActeMedical;

TXiActeMedical* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiActeMedical(); }

}  // namespace

Cardinal TActeMedical::GetArticleNumero(const TypeActeMedical& AActeMedical) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), AActeMedical);
}

Cardinal TActeMedical::GetArticleNumero(Cardinal A_IBase, const TypeActeMedical& AActeMedical) {
  TXiActeMedical* t = BaseXiVlqDeRang(A_IBase, "TActeMedical.GetArticleNumero").XiActeMedical();
  if (!t) return 0;
  // The index ignores case; the label found must be the one given.
  const Cardinal n = t->NumeroArticleDeLibelle(AActeMedical.Libelle);
  const TypeActeMedical* a = n ? t->Lire(n) : nullptr;
  return a && a->Libelle.VersChaine() == AActeMedical.Libelle.VersChaine() ? n : 0;
}

String TActeMedical::StrLibelle(Cardinal ANumero) {
  const TXiActeMedical* t = Table("TActeMedical.StrLibelle");
  const TypeActeMedical* a = t && ANumero ? t->Lire(ANumero) : nullptr;
  return a ? a->Libelle.VersChaine() : String();
}

bool TypeIterActeMedical::Initialiser(const model::shared::TypeChaineCourte40& ALibelle) {
  FSearch = objectdb::TypeXiSearch_{};
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  TXiActeMedical* t = b ? b->XiActeMedical() : nullptr;
  if (!t) return false;
  TypeActeMedical cle;
  cle.Libelle = ALibelle;
  FSearch.InitSearch(t->IndexParLibelle(), &cle, 1);
  return true;
}

bool TypeIterActeMedical::LireCourant(TypeActeMedical& AArticle, Cardinal& ANumero) {
  ANumero = 0;
  if (!FSearch.FIndex || !FSearch.NextArticle(&AArticle)) return false;
  ANumero = FSearch.FNumero;
  return true;
}

}  // namespace business::people

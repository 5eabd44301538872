#include "business/people/VlqNature.h"

#include "core/Chaines.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"

namespace business::people {

namespace {

using model::schoollife::TXiNature;

TXiNature* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiNature(); }

const TypeNature* Ligne(const char* AOperation, Cardinal ANumero) {
  const TXiNature* t = Table(AOperation);
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

}  // namespace

Cardinal TNature::GetArticleNumero(const String& ALibelle) {
  TXiNature* t = Table("TNature.GetArticleNumero");
  if (!t) return 0;
  // The key trimmed, so that blanks before it do not move the search.
  String libelle = ALibelle;
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(libelle);
  TypeNature cle;
  cle.Libelle = model::shared::TypeChaineCourte20(libelle);
  return ChercherParLibelle(t, t->IndexParLibelle(), cle, 1,
                            [&](const TypeNature& r) { return LibellesEgaux(String(r.Libelle), ALibelle); });
}

bool TNature::Existe(const String& ALibelle) { return GetArticleNumero(ALibelle) != 0; }

bool TNature::ArticleReference(Cardinal ANumero) { return NatureEstUtilisee(ANumero); }

bool TNature::SuppressionArticleImpossible(Cardinal ANumero) {
  TXiNature* t = Table("TNature.SuppressionArticleImpossible");
  if (t && !t->EstSupprimable(ANumero)) return true;
  return ArticleReference(ANumero);
}

String TNature::StrLibelle(Cardinal ANumero) {
  const TypeNature* n = Ligne("TNature.StrLibelle", ANumero);
  return n ? String(n->Libelle) : String();
}

bool NatureEstUtilisee(Cardinal ANumero) {
  TBaseXiVlq& b = BaseXiVlqCourante("NatureEstUtilisee");
  const TXiNature* natures = b.XiNature();
  auto* relations = b.XiRelationOrientationNiveau();
  if (!natures || !relations || ANumero == 0 || !natures->Lire(ANumero)) return false;
  return !relations->NumerosArticlesDeNatureNumero(ANumero).empty();
}

Cardinal NumeroNatureDIdent(Cardinal AIdent) {
  TXiNature* t = Table("NumeroNatureDIdent");
  if (!t || !AIdent) return 0;
  const Cardinal n = t->IdentEnNumero(AIdent);
  return n && t->AccederParNumero(n) ? n : 0;
}

bool ChercherNatureDIdent(Cardinal AIdent) { return NumeroNatureDIdent(AIdent) != 0; }

Cardinal IdentNature(Cardinal ANumero) {
  const TypeNature* n = Ligne("IdentNature", ANumero);
  return n ? n->Ident : 0;
}

}  // namespace business::people

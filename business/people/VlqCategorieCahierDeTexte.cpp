#include "business/people/VlqCategorieCahierDeTexte.h"

#include "model/schoollife/TableVlq_CahierDeTexte.h"

namespace business::people {

namespace {

namespace sl = model::schoollife;

sl::TXiCategorieCahierDeTexte& Categories() {
  return *BaseXiVlqCourante("TCategorieCahierDeTexte").XiCategorieCahierDeTexte();
}

Cardinal ArticleDe(TBaseXiVlq& ABase, const TypeChaineCourte150& ALibelle) {
  auto* t = ABase.XiCategorieCahierDeTexte();
  const String libelle = ALibelle;
  return ChercherParLibelle(t, t->IndexParLibelle(), TypeCategorieCahierDeTexte{0, ALibelle}, 1,
                            [&](const TypeCategorieCahierDeTexte& r) { return LibellesEgaux(String(r.Libelle), libelle); });
}

}  // namespace

Cardinal TCategorieCahierDeTexte::GetArticleNumero(const TypeChaineCourte150& ALibelle) {
  return ArticleDe(BaseXiVlqCourante("TCategorieCahierDeTexte.GetArticleNumero"), ALibelle);
}

Cardinal TCategorieCahierDeTexte::GetArticleNumero(Cardinal A_IBase, const TypeChaineCourte150& ALibelle) {
  return ArticleDe(BaseXiVlqDeRang(A_IBase, "TCategorieCahierDeTexte.GetArticleNumero"), ALibelle);
}

bool TCategorieCahierDeTexte::Existe(const TypeChaineCourte150& ALibelle) { return GetArticleNumero(ALibelle) != 0; }

TCardinalDynArray TCategorieCahierDeTexte::GetListeArticleOrdonneeParLibelle() {
  return Categories().IndexParLibelle()->NumerosArticles();
}

String TCategorieCahierDeTexte::StrLibelle(Cardinal ANumero) { return Categories().Get(ANumero).Libelle; }

bool ChercherCategorieCahierDeTexteDIdent(Cardinal AIdent) {
  auto& t = Categories();
  return t.AccederParNumero(t.IdentEnNumero(AIdent));
}

Cardinal NumeroCategorieCahierDeTexteDIdent(Cardinal AIdent) { return Categories().IdentEnNumero(AIdent); }

Cardinal IdentCategorieCahierDeTexte(Cardinal ANumero) { return Categories().NumeroEnIdent(ANumero); }

String StrCategorieCahierDeTexteNumero(Cardinal ANumero) {
  const TypeCategorieCahierDeTexte* r = Categories().Lire(ANumero);
  return r ? String(r->Libelle) : String();
}

bool ParcourirCategoriesCahierDeTexte(const TRappelParcours& ARappel) { return ParcourirTable(&Categories(), ARappel); }

bool CategorieCahierDeTexteCouranteEstUtilisee() {
  TBaseXiVlq& b = BaseXiVlqCourante("CategorieCahierDeTexteCouranteEstUtilisee");
  const Cardinal c = b.XiCategorieCahierDeTexte()->NumArticleCourant;
  return c != 0 && !b.XiCahierDeTexte()->NumerosArticlesDeCategorieNumero(c).empty();
}

bool CategorieCahierDeTexteCouranteNonSupprimable() {
  auto& t = Categories();
  return !t.EstSupprimable(t.NumArticleCourant) || CategorieCahierDeTexteCouranteEstUtilisee();
}

bool ParcourirCahiersDeTexteDeLaCategorieCourante(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirCahiersDeTexteDeLaCategorieCourante");
  const Cardinal c = b.XiCategorieCahierDeTexte()->NumArticleCourant;
  if (c == 0) return false;
  auto* cahiers = b.XiCahierDeTexte();
  TSauvegardeCurseur garde(cahiers);
  for (const Cardinal n : cahiers->NumerosArticlesDeCategorieNumero(c)) {
    cahiers->AccederParNumero(n);
    if (ARappel()) return true;
  }
  return false;
}

}  // namespace business::people

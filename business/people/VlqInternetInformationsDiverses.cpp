#include "business/people/VlqInternetInformationsDiverses.h"

namespace business::people {

namespace {

// By walking the table: the title index compares neither trimmed nor
// ignoring accents.
Cardinal ArticleDe(TBaseXiVlq& ABase, const TypeInternetInfosDiverses& AArticle) {
  auto* t = ABase.XiInternetInfosDiverses();
  for (const Cardinal n : *t)
    if (LibellesEgaux(t->Lire(n)->Titre, AArticle.Titre)) return n;
  return 0;
}

}  // namespace

Cardinal TInternetInfosDiverses::GetArticleNumero(const TypeInternetInfosDiverses& AArticle) {
  return ArticleDe(BaseXiVlqCourante("TInternetInfosDiverses.GetArticleNumero"), AArticle);
}

Cardinal TInternetInfosDiverses::GetArticleNumero(Cardinal A_IBase, const TypeInternetInfosDiverses& AArticle) {
  return ArticleDe(BaseXiVlqDeRang(A_IBase, "TInternetInfosDiverses.GetArticleNumero"), AArticle);
}

TCardinalDynArray TInternetInfosDiverses::GetListeActualitesDeCategorie(Cardinal ANumeroCategorie) {
  return BaseXiVlqCourante("TInternetInfosDiverses.GetListeActualitesDeCategorie")
      .XiInternetInfosDiverses()
      ->NumerosArticlesDeCategorieNumero(ANumeroCategorie);
}

Cardinal TInternetInfosDiverses::GetNombreActualitesDeCategorie(Cardinal ANumeroCategorie) {
  return static_cast<Cardinal>(GetListeActualitesDeCategorie(ANumeroCategorie).size());
}

}  // namespace business::people

#include "model/assessment/TableVlq_Groupe.h"

namespace model::assessment {

void TXiGroupe::InitialiserArticle(TypeGroupe& AGroupe) {
  ViderArticle(AGroupe);
  AGroupe.EstExtrait = true;
  AGroupe.Visible = true;
  if (FParametresNotation) AGroupe.GenreNotation = FParametresNotation->NotationParDefaut();
}

TCardinalDynArray TXiGroupe::NumerosArticlesExtraitsEtVisibleTriesParNom() {
  TypeGroupe cle;
  cle.Visible = true;
  cle.EstExtrait = true;
  TCardinalDynArray r;
  for (Cardinal n : FIndexParVisibleEstExtraitEtNom->TrouverNumeros(cle, 2))
    if (!Lire(n)->Nom.TexteSansControle().empty()) r.push_back(n);
  return r;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeGroupe);

#include "model/assessment/TableVlq_RelationClasseEleve.h"

#include <algorithm>

namespace model::assessment {

TCardinalDynArray TXiRelationClasseEleve::NumerosArticlesDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                TDateTime ADateFin) {
  // From the student's first membership ending on or after the start.
  TypeRelationClasseEleve masque;
  InitialiserArticle(masque);
  masque.NumeroEleve = ANumeroEleve;
  masque.DateFin = ADateDebut;
  masque.NumeroClasse = 0;
  TCardinalDynArray r;
  auto it = FIndexParEleveDateFinEtClasse->InitSearch(masque);
  while (it.Next()) {
    const TypeRelationClasseEleve& rel = it.FArticle->FContenu;
    if (rel.NumeroEleve != ANumeroEleve) break;
    if (rel.Chevauche(ADateDebut, ADateFin)) r.push_back(it.FSearch.FNumero);
  }
  return r;
}

Cardinal TXiRelationClasseEleve::NombreRelationClasseEleveEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) const {
  Cardinal r = 0;
  for (Cardinal n : *this)
    if (Lire(n)->Chevauche(ADateDebut, ADateFin)) ++r;
  return r;
}

TCardinalDynArray TXiRelationClasseEleve::NumerosArticlesDEleveEtClasseEntreLesDates(Cardinal ANumeroEleve,
                                                                                     Cardinal ANumeroClasse,
                                                                                     TDateTime ADateDebut,
                                                                                     TDateTime ADateFin) {
  TCardinalDynArray r = NumerosArticlesDEleveEtClasse(ANumeroEleve, ANumeroClasse);
  std::erase_if(r, [&](Cardinal n) { return !Lire(n)->Chevauche(ADateDebut, ADateFin); });
  return r;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationClasseEleve);

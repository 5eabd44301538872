#include "business/people/VlqRelationTravailAFaireEleve.h"

#include <algorithm>

namespace business::people {

namespace {

model::schoollife::TXiRelationTravailAFaireEleve& Table() {
  return *BaseXiVlqCourante("TRelationTravailAFaireEleve").XiRelationTravailAFaireEleve();
}

}  // namespace

Cardinal TRelationTravailAFaireEleve::GetArticleNumero(Cardinal ANumeroEleve, Cardinal ANumeroTravailAFaire) {
  return Table().NumeroArticleDeTravailAFaireEtEleve(ANumeroTravailAFaire, ANumeroEleve);
}

bool TRelationTravailAFaireEleve::Existe(Cardinal ANumeroEleve, Cardinal ANumeroTravailAFaire) {
  return GetArticleNumero(ANumeroEleve, ANumeroTravailAFaire) != 0;
}

bool TRelationTravailAFaireEleve::ExisteListeDesEleves(Cardinal ANumeroTravailAFaire) {
  return !GetListeArticlesDeTravailAFaire(ANumeroTravailAFaire).empty();
}

TListeCardinal TRelationTravailAFaireEleve::GetListeArticlesDEleve(Cardinal ANumeroEleve) {
  return Table().NumerosArticlesDEleveNumero(ANumeroEleve);
}

TListeCardinal TRelationTravailAFaireEleve::GetListeTravailAFaireDEleve(Cardinal ANumeroEleve) {
  TListeCardinal r;
  for (const Cardinal t : Table().NumerosTravauxAFaireDEleveNumero(ANumeroEleve))
    if (t != 0 && std::find(r.begin(), r.end(), t) == r.end()) r.push_back(t);
  return r;
}

TListeCardinal TRelationTravailAFaireEleve::GetListeArticlesDeTravailAFaire(Cardinal ANumeroTravailAFaire) {
  return Table().NumerosArticlesDeTravailAFaireNumero(ANumeroTravailAFaire);
}

}  // namespace business::people

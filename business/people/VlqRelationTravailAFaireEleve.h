#pragma once
// The students homework items are set for, in the current base. No row is
// built in; a number no row names gives empty lists, 0 or false.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"

namespace business::people {

using model::contracts::GetServiceRelationTravailAFaireEleve;
using model::schoollife::TypeRelationTravailAFaireEleve;

class TRelationTravailAFaireEleve {
 public:
  TRelationTravailAFaireEleve() = delete;
  static Cardinal GetArticleNumero(Cardinal ANumeroEleve, Cardinal ANumeroTravailAFaire);
  static bool Existe(Cardinal ANumeroEleve, Cardinal ANumeroTravailAFaire);
  // Some row names the item: it is not for every student.
  static bool ExisteListeDesEleves(Cardinal ANumeroTravailAFaire);
  static bool EstUnArticleParDefaut(const TypeRelationTravailAFaireEleve&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  // By item, then row.
  static TListeCardinal GetListeArticlesDEleve(Cardinal ANumeroEleve);
  // The items of those rows, each once, 0 skipped, in the order first met.
  static TListeCardinal GetListeTravailAFaireDEleve(Cardinal ANumeroEleve);
  // By student.
  static TListeCardinal GetListeArticlesDeTravailAFaire(Cardinal ANumeroTravailAFaire);
};

}  // namespace business::people

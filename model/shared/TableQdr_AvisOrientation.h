#pragma once
// The wordings of the class council's guidance advice ("Favorable"...), of
// any length, unique whole (case ignored, accents significant). No
// reference, no built-in row: the example wordings are ordinary rows.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeAvisOrientation {
  Cardinal Ident = 0;
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeAvisOrientation, Ident, Libelle)

class TXiAvisOrientation_Base : public TXiConvention<TypeAvisOrientation> {
 public:
  Cardinal NumeroArticleDeLibelle(const String& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeAvisOrientation::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiAvisOrientation : public TXiAvisOrientation_Base {};

// The six example wordings, in their order, in the current language.
std::vector<String> LibellesAvisOrientationExemples();
// Creates, in that order, each example wording the table does not hold yet
// (compared as the index compares); returns how many rows were created.
// For the load pass that fills a base with its example rows.
int CreerAvisOrientationExemples(TXiAvisOrientation& ATable);

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeAvisOrientation);

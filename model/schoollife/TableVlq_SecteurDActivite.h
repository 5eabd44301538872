#pragma once
// Business sectors, each a label (unique, case ignored) and a display
// rank; the guidance specialities name them. No built-in row.
#include "model/assessment/TableVlq_Commun.h"

namespace model::schoollife {

using core::Cardinal;
using model::shared::TypeChaineCourte30;
using objectdb::TCardinalDynArray;

struct TypeSecteurDActivite {
  Cardinal Ident = 0;
  TypeChaineCourte30 Libelle;
  Cardinal Ordre = 0;  // display rank
};
QUORVEL_DECRIRE_RECORD(TypeSecteurDActivite, Ident, Libelle, Ordre)

class TXiSecteurDActivite_Base : public objectdb::TXiConvention<TypeSecteurDActivite> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte30& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeSecteurDActivite::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }
  TIndex IndexParOrdreEtLibelle() const { return FIndexParOrdreEtLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});                        // 2
  TIndex FIndexParOrdreEtLibelle = CreerIndexSuivant(NonUnique, {u"Ordre", u"Libelle"});  // 3
};

class TXiSecteurDActivite : public TXiSecteurDActivite_Base {};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeSecteurDActivite);

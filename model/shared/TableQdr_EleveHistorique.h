#pragma once
// Former students that the multi-year history still names: surname, first
// name and date of birth, which together tell them apart.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeEleveHistorique {
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  TDateTime DateDeNaissance = 0;
};
QUORVEL_DECRIRE_RECORD(TypeEleveHistorique, Ident, Nom, Prenom, DateDeNaissance)

class TXiEleveHistorique_Base : public TXiConvention<TypeEleveHistorique> {
 public:
  Cardinal NumeroArticleDeNomPrenomEtdateDeNaissance(const String& ANom, const String& APrenom,
                                                     TDateTime ADateDeNaissance) {
    return NumeroArticleDe(FIndexParNomPrenomEtdateDeNaissance, &TypeEleveHistorique::Nom, ANom,
                           &TypeEleveHistorique::Prenom, APrenom, &TypeEleveHistorique::DateDeNaissance,
                           ADateDeNaissance);
  }
  TIndex IndexParNomPrenomEtdateDeNaissance() const { return FIndexParNomPrenomEtdateDeNaissance; }

 protected:
  TIndex FIndexParNomPrenomEtdateDeNaissance =
      CreerIndexSuivant(Unique, {u"Nom", u"Prenom", u"DateDeNaissance"});  // 2
};

class TXiEleveHistorique : public TXiEleveHistorique_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeEleveHistorique);

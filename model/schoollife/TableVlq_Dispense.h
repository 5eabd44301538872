#pragma once
// Students' exemptions from a subject over a range of days, both included:
// a lesson of the subject on day d is covered when DateDebut <= d <=
// DateFin. One student may hold several exemptions from one subject when
// they differ in their first or last day.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_Matiere.h"

namespace model::schoollife {

using core::Cardinal;
using core::TDateTime;
using model::shared::TypeChaineCourte40;
using objectdb::TCardinalDynArray;

struct TypeDispense {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;    // never 0
  Cardinal NumeroMatiere = 0;  // never 0
  TDateTime DateDebut = 0;     // first day
  TDateTime DateFin = 0;       // last day
  TypeChaineCourte40 Commentaire;
};
QUORVEL_DECRIRE_RECORD(TypeDispense, Ident, NumeroEleve, NumeroMatiere, DateDebut, DateFin, Commentaire)

class TXiDispense_Base : public objectdb::TXiConvention<TypeDispense> {
 public:
  TXiDispense_Base(model::assessment::TXiEleve* ATableEleve, model::shared::TXiMatiere* ATableMatiere)
      : FTableEleve(ATableEleve), FTableMatiere(ATableMatiere) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false}, {u"NumeroMatiere", FTableMatiere, false}});
  }

  Cardinal NumeroArticleDEleveMatiereDateDebutEtDateFin(Cardinal ANumeroEleve, Cardinal ANumeroMatiere,
                                                        TDateTime ADateDebut, TDateTime ADateFin) {
    return NumeroArticleDe(FIndexParEleveMatiereDateDebutEtDateFin, &TypeDispense::NumeroEleve, ANumeroEleve,
                           &TypeDispense::NumeroMatiere, ANumeroMatiere, &TypeDispense::DateDebut, ADateDebut,
                           &TypeDispense::DateFin, ADateFin);
  }
  // By subject, then first day, then last day.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveMatiereDateDebutEtDateFin, &TypeDispense::NumeroEleve, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMatiere, &TypeDispense::NumeroMatiere, ANumero);
  }

  TIndex IndexParEleveMatiereDateDebutEtDateFin() const { return FIndexParEleveMatiereDateDebutEtDateFin; }
  TIndex IndexParMatiere() const { return FIndexParMatiere; }

 protected:
  model::assessment::TXiEleve* FTableEleve;    // not owned
  model::shared::TXiMatiere* FTableMatiere;    // not owned

  TIndex FIndexParEleveMatiereDateDebutEtDateFin =
      CreerIndexSuivant(Unique, {u"NumeroEleve", u"NumeroMatiere", u"DateDebut", u"DateFin"});  // 2
  TIndex FIndexParMatiere = CreerIndexSuivant(NonUnique, {u"NumeroMatiere"});                   // 3
};

class TXiDispense : public TXiDispense_Base {
 public:
  using TXiDispense_Base::TXiDispense_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeDispense);

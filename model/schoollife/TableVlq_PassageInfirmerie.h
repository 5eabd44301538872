#pragma once
// Students' visits to the infirmary: one row per visit, from the departure
// to the return (0 while the student has not come back), with who went
// along, the symptom, the act performed, the kind of intervention and its
// outcome. A student has at most one visit per departure time. The index
// fields are public: other parts search the (student, departure) index
// directly.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/schoollife/Type_IssueInterventionInfirmerie.h"
#include "model/schoollife/Type_TypeInterventionInfirmerie.h"
#include "model/shared/TableQdr_ActeMedical.h"

namespace model::schoollife {

using core::String;
using core::TDateTime;
using objectdb::TCardinalDynArray;

struct TypePassageInfirmerie {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;  // never 0
  TDateTime HeureDepart = 0;
  TDateTime HeureRetour = 0;           // 0 while the student has not come back
  Cardinal NumeroAccompagnateur = 0;   // a student, 0 for none
  String Commentaire;
  bool HorsCours = false;              // outside class time
  Cardinal NumeroSymptomeMedical = 0;  // 0 for none
  Cardinal NumeroActeMedical = 0;      // 0 for none
  TypeTypeInterventionInfirmerie TypeIntervention = TypeTypeInterventionInfirmerie::TII_Aucun;
  TypeIssueInterventionInfirmerie IssueIntervention = TypeIssueInterventionInfirmerie::III_Aucun;
};
QUORVEL_DECRIRE_RECORD(TypePassageInfirmerie, Ident, NumeroEleve, HeureDepart, HeureRetour, NumeroAccompagnateur,
                       Commentaire, HorsCours, NumeroSymptomeMedical, NumeroActeMedical, TypeIntervention,
                       IssueIntervention)

class TXiPassageInfirmerie_Base : public objectdb::TXiConvention<TypePassageInfirmerie> {
 public:
  TXiPassageInfirmerie_Base(model::shared::TXiActeMedical* ATableActeMedical, model::assessment::TXiEleve* ATableEleve,
                            TXiSymptomeMedical* ATableSymptomeMedical)
      : FTableActeMedical(ATableActeMedical), FTableEleve(ATableEleve), FTableSymptomeMedical(ATableSymptomeMedical) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroActeMedical", FTableActeMedical, true},
                        {u"NumeroAccompagnateur", FTableEleve, true},
                        {u"NumeroEleve", FTableEleve, false},
                        {u"NumeroSymptomeMedical", FTableSymptomeMedical, true}});
  }

  // Only at exactly that departure date-time.
  Cardinal NumeroArticleDEleveEtHeureDepart(Cardinal ANumeroEleve, TDateTime AHeureDepart) {
    return NumeroArticleDe(FIndexParEleveEtHeureDepart, &TypePassageInfirmerie::NumeroEleve, ANumeroEleve,
                           &TypePassageInfirmerie::HeureDepart, AHeureDepart);
  }
  // By return time, then departure time, then article number: a visit not
  // yet ended (return 0) comes first.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveHeureRetourEtHeureDepart, &TypePassageInfirmerie::NumeroEleve, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDActeMedicalNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypePassageInfirmerie::NumeroActeMedical, ANumero);
  }
  TCardinalDynArray NumerosArticlesDAccompagnateurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypePassageInfirmerie::NumeroAccompagnateur, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSymptomeMedicalNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypePassageInfirmerie::NumeroSymptomeMedical, ANumero);
  }

  TIndex IndexParEleveEtHeureDepart() const { return FIndexParEleveEtHeureDepart; }
  TIndex IndexParEleveHeureRetourEtHeureDepart() const { return FIndexParEleveHeureRetourEtHeureDepart; }

 protected:
  model::shared::TXiActeMedical* FTableActeMedical;  // not owned
  model::assessment::TXiEleve* FTableEleve;          // not owned
  TXiSymptomeMedical* FTableSymptomeMedical;         // not owned

 public:
  TIndex FIndexParEleveEtHeureDepart = CreerIndexSuivant(Unique, {u"NumeroEleve", u"HeureDepart"});  // 2
  TIndex FIndexParEleveHeureRetourEtHeureDepart =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"HeureRetour", u"HeureDepart"});  // 3
};

class TXiPassageInfirmerie : public TXiPassageInfirmerie_Base {
 public:
  using TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base;

  // A new visit is empty: no companion, symptom or act, TII_Aucun,
  // III_Aucun, in class time.
  void InitialiserArticle(TypePassageInfirmerie& APassage) override { ViderArticle(APassage); }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypePassageInfirmerie);

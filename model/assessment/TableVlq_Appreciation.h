#pragma once
// The appraisals written on report cards: for a class and a marking period,
// about one student or the whole class (no student), in one teaching
// service or overall (no service), one row per appraisal column (rank) of
// the report-card model. The rank-8 row of a place also carries the trend
// mark entered by hand.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/Type_Evolution.h"

namespace model::assessment {

using model::shared::TypeEvolution;

struct TypeAppreciation {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;            // TXiEleve, 0 for an appraisal of no one student
  Cardinal NumeroClasse = 0;           // TXiClasse, required
  Cardinal NumeroService = 0;          // TXiService, 0 for the overall appraisal
  Cardinal NumeroPeriodeNotation = 0;  // TXiPeriodeNotation, 0 for none
  Cardinal Rang = 0;                   // the model's appraisal column, from 1
  String Intitule;
  TypeEvolution Evolution = TypeEvolution::Vide;
};
QUORVEL_DECRIRE_RECORD(TypeAppreciation, Ident, NumeroEleve, NumeroClasse, NumeroService, NumeroPeriodeNotation, Rang,
                       Intitule, Evolution)

class TXiAppreciation_Base : public TXiConvention<TypeAppreciation> {
 public:
  TXiAppreciation_Base(TXiClasse* ATableClasse, TXiEleve* ATableEleve, TXiPeriodeNotation* ATablePeriodeNotation,
                       TXiService* ATableService)
      : FTableClasse(ATableClasse),
        FTableEleve(ATableEleve),
        FTablePeriodeNotation(ATablePeriodeNotation),
        FTableService(ATableService) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroClasse", FTableClasse, false},
                        {u"NumeroEleve", FTableEleve, true},
                        {u"NumeroPeriodeNotation", FTablePeriodeNotation, true},
                        {u"NumeroService", FTableService, true}});
  }

  Cardinal NumeroArticleDEleveClasseServicePeriodeNotationEtRang(Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                                                 Cardinal ANumeroService,
                                                                 Cardinal ANumeroPeriodeNotation, Cardinal ARang) {
    return NumeroArticleDe(FIndexParEleveClasseServicePeriodeNotationEtRang, &TypeAppreciation::NumeroEleve,
                           ANumeroEleve, &TypeAppreciation::NumeroClasse, ANumeroClasse,
                           &TypeAppreciation::NumeroService, ANumeroService, &TypeAppreciation::NumeroPeriodeNotation,
                           ANumeroPeriodeNotation, &TypeAppreciation::Rang, ARang);
  }
  // By period, then rank.
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParClassePeriodeNotationEtRang, &TypeAppreciation::NumeroClasse, ANumero);
  }
  // By service.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtService, &TypeAppreciation::NumeroEleve, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePeriodeNotationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParPeriodeNotation, &TypeAppreciation::NumeroPeriodeNotation, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeServiceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParService, &TypeAppreciation::NumeroService, ANumero);
  }

  TIndex IndexParEleveClasseServicePeriodeNotationEtRang() const {
    return FIndexParEleveClasseServicePeriodeNotationEtRang;
  }
  TIndex IndexParService() const { return FIndexParService; }
  TIndex IndexParEleveEtService() const { return FIndexParEleveEtService; }
  TIndex IndexParPeriodeNotation() const { return FIndexParPeriodeNotation; }
  TIndex IndexParClassePeriodeNotationEtRang() const { return FIndexParClassePeriodeNotationEtRang; }

 protected:
  TXiClasse* FTableClasse;                    // not owned
  TXiEleve* FTableEleve;                      // not owned
  TXiPeriodeNotation* FTablePeriodeNotation;  // not owned
  TXiService* FTableService;                  // not owned

  TIndex FIndexParEleveClasseServicePeriodeNotationEtRang = CreerIndexSuivant(
      Unique, {u"NumeroEleve", u"NumeroClasse", u"NumeroService", u"NumeroPeriodeNotation", u"Rang"});  // 2
  TIndex FIndexParService = CreerIndexSuivant(NonUnique, {u"NumeroService"});                          // 3
  TIndex FIndexParEleveEtService = CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroService"});   // 4
  TIndex FIndexParPeriodeNotation = CreerIndexSuivant(NonUnique, {u"NumeroPeriodeNotation"});          // 5
  TIndex FIndexParClassePeriodeNotationEtRang =
      CreerIndexSuivant(NonUnique, {u"NumeroClasse", u"NumeroPeriodeNotation", u"Rang"});  // 6
};

class TXiAppreciation : public TXiAppreciation_Base {
 public:
  using TXiAppreciation_Base::TXiAppreciation_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeAppreciation);

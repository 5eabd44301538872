#pragma once
// A teaching service in a marking period, with the settings its averages
// are computed with for that period. A service has at most one row per
// period; the period may be 0 (a row of no period). The student bonuses
// of a service in a period point at its row.
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/Type_ArrondiMoyenne.h"

namespace model::assessment {

using core::Word;

struct TypeRelationPeriodeNotationService {
  Cardinal Ident = 0;
  Cardinal NumeroService = 0;          // TXiService, required
  Cardinal NumeroPeriodeNotation = 0;  // TXiPeriodeNotation, 0 for none
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  bool UniquementNotesSupA10 = false;
  bool RefBulletinSurLaClasse = false;
  Word CoefficientService = 0;  // grade value form: 256 stands for 1
  Word CoefficientNoteHaute = 0;
  Word CoefficientNoteBasse = 0;
  TypeArrondi Arrondi = TypeArrondi::PasDArrondi;                 // of the students' averages
  TypeArrondi ArrondiMoyClasseGroupe = TypeArrondi::PasDArrondi;  // of the class or group average
  Cardinal VolumeHoraire = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationPeriodeNotationService, Ident, NumeroService, NumeroPeriodeNotation, PeriodeActive,
                       MoyenneParSousMatiere, AvecBonus, UniquementNotesSupA10, RefBulletinSurLaClasse,
                       CoefficientService, CoefficientNoteHaute, CoefficientNoteBasse, Arrondi,
                       ArrondiMoyClasseGroupe, VolumeHoraire)

class TXiRelationPeriodeNotationService_Base
    : public TXiRelationPaire<TypeRelationPeriodeNotationService, &TypeRelationPeriodeNotationService::NumeroPeriodeNotation,
                              &TypeRelationPeriodeNotationService::NumeroService> {
 public:
  TXiRelationPeriodeNotationService_Base(TXiPeriodeNotation* ATablePeriodeNotation, TXiService* ATableService)
      : TXiRelationPaire({ATablePeriodeNotation, true}, {ATableService, false}),
        FTablePeriodeNotation(ATablePeriodeNotation),
        FTableService(ATableService) {}

  Cardinal NumeroArticleDePeriodeNotationEtService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService) {
    return NumeroArticleDePaire(ANumeroPeriodeNotation, ANumeroService);
  }
  // By service.
  TCardinalDynArray NumerosArticlesDePeriodeNotationNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By period.
  TCardinalDynArray NumerosArticlesDeServiceNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosServicesDePeriodeNotationNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosPeriodesNotationDeServiceNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParPeriodeNotationEtService() const { return FIndexParAEtB; }
  TIndex IndexParServiceEtPeriodeNotation() const { return FIndexParBEtA; }

 protected:
  TXiPeriodeNotation* FTablePeriodeNotation;  // not owned
  TXiService* FTableService;                  // not owned
};

class TXiRelationPeriodeNotationService : public TXiRelationPeriodeNotationService_Base {
 public:
  using TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base;

  // Active, without bonus, coefficients 1, no rounding.
  void InitialiserArticle(TypeRelationPeriodeNotationService& ARelation) override;

  // The row holding the period settings of a service: a part service (a
  // class's share of a group's teaching) takes its group service's; 0 when
  // the pair has no row or the part has no group service.
  Cardinal NumeroRelationPourPeriodeNotationEtService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService);
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationPeriodeNotationService);

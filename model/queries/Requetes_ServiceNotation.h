#pragma once
// Which services a student follows, which teachers a service has, whether a
// marking period is active for a service, and the per-period rounding,
// coefficients and bonus of a service. A part service is a class's share of
// a group service; where a rule reads period settings it reads the group
// service's. Lists keep first-found order and hold a value once; sets are
// ascending. Grades and coefficients are in the 16-bit form, 256 = 1.00.
//
// A teacher number is never 0 from a web caller: the callers pass the
// session's teacher. Holds the tables and queries it reads, owns none; main
// thread only.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/Type_ArrondiMoyenne.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/Type_PeriodeDeNotation.h"
#include "objectdb/BaseXi.h"

namespace model::params {
class TParametresBrevet;
}

namespace model::queries {

using core::Word;
using model::assessment::TypeArrondi;

enum class TypeChoixNotation : core::Byte { TousLesDevoirs, AnneeComplete, NotationParDefaut, EntreDates, ParPeriode };

// The period an average is computed over.
struct TypePeriodeNotationCalcul {
  TypeChoixNotation ChoixNotation = TypeChoixNotation::TousLesDevoirs;
  Cardinal NumeroPeriodeNotation = 0;
  model::shared::TypePeriodeDeNotation InfosPeriodeNotation;
  TDateTime DateDebutNotation = 0;
  TDateTime DateFinNotation = 0;
};

class TRequetesServiceNotation : public objectdb::TRequetesXi {
 public:
  TRequetesServiceNotation(model::params::TParametresBrevet* AParametresBrevet, model::assessment::TXiClasse* ATableClasse,
                           model::assessment::TXiGroupe* ATableGroupe, model::assessment::TXiDevoir* ATableDevoir,
                           model::assessment::TXiService* ATableService,
                           model::assessment::TXiPeriodeNotation* ATablePeriodeNotation,
                           model::assessment::TXiRelationDevoirService* ATableRelationDevoirService,
                           TRequetesEleve* ARequetesEleve, model::params::TParametresAnnee* AParametresAnnee,
                           model::shared::TXiMatiere* ATableMatiere,
                           model::assessment::TXiRelationClasseEleve* ATableRelationClasseEleve,
                           model::assessment::TXiRelationEleveService* ATableRelationEleveService,
                           model::assessment::TXiRelationPeriodeNotationService* ATableRelationPeriodeNotationService,
                           model::shared::TXiMetaMatiere* ATableMetaMatiere)
      : FParametresBrevet(AParametresBrevet),
        FTableClasse(ATableClasse),
        FTableGroupe(ATableGroupe),
        FTableDevoir(ATableDevoir),
        FTableService(ATableService),
        FTablePeriodeNotation(ATablePeriodeNotation),
        FTableRelationDevoirService(ATableRelationDevoirService),
        FRequetesEleve(ARequetesEleve),
        FParametresAnnee(AParametresAnnee),
        FTableMatiere(ATableMatiere),
        FTableRelationClasseEleve(ATableRelationClasseEleve),
        FTableRelationEleveService(ATableRelationEleveService),
        FTableRelationPeriodeNotationService(ATableRelationPeriodeNotationService),
        FTableMetaMatiere(ATableMetaMatiere) {}

  // For each class row of the student over the range: the class's own
  // services, then, of his groups while in that class, the part services
  // of that class; whole-group services never appear.
  TCardinalDynArray NumerosServicesDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin,
                                          bool ATesterOptionHDA);
  // The student's subject services of the year in a modern language.
  TCardinalDynArray NumerosServicesLVEDEleve(Cardinal ANumeroEleve);
  TCardinalDynArray NumerosServicesLV1DEleve(Cardinal ANumeroEleve);
  TCardinalDynArray NumerosServicesLV2DEleve(Cardinal ANumeroEleve);
  bool EstServiceLVEDEleve(Cardinal ANumeroEleve, Cardinal ANumeroService);
  bool EstUnServiceDHistoireDeLArt(Cardinal ANumeroService);
  // A sub-subject service's teacher; a subject service's responsible
  // teacher when asked, and in co-teaching its sub-services' teachers.
  TCardinalDynArray NumerosProfesseurDeService(Cardinal ANumeroService, bool AAvecProfesseurResponsable);
  bool EstServiceDeProfesseur(Cardinal ANumeroService, Cardinal ANumeroProfesseur);
  bool LeProfesseurEnseigneALEleve(Cardinal ANumeroProfesseur, Cardinal ANumeroEleve);
  // Set: the sub-services of a subject service (those of the group service
  // for a part, restricted to the part's class); with ASurLaPeriode only
  // those active over the calculation period.
  TCardinalDynArray NumerosSousServiceDeServiceNumero(Cardinal ANumero, bool ASurLaPeriode,
                                                      const TypePeriodeNotationCalcul& APeriodeNotationCalcul);
  bool LaPeriodeNotationActiveEstActivePourLeServiceNumero(Cardinal ANumeroService,
                                                           const TypePeriodeNotationCalcul& APeriodeNotationCalcul);
  bool LaPeriodeNotationNumeroEstActivePourLeServiceNumero(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService);
  Cardinal NombrePeriodesOfficiellesActivesPourLeService(Cardinal ANumeroService);
  Word BonusPourEleveEtService(Cardinal ANumeroEleve, Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation,
                               bool AIgnorerActivationBonus);
  // In the class (ANumeroClasse, else the service's), and for a part in its
  // group too; a group service by one of its parts.
  bool LEleveEstDansLeServiceEntreLesDates(Cardinal ANumeroEleve, Cardinal ANumeroService, Cardinal ANumeroClasse,
                                           TDateTime ADateDebut, TDateTime ADateFin);
  bool LEleveEstDansLeServiceALaDate(Cardinal ANumeroEleve, Cardinal ANumeroService, Cardinal ANumeroClasse,
                                     TDateTime ADate);
  // The assignment's service row of the class the student is in at the
  // assignment's date.
  Cardinal NumeroServiceDeLElevePourLeDevoir(Cardinal ANumeroEleve, Cardinal ANumeroDevoir);
  bool GetRelationdevoirServiceDeLElevePourLeDevoir(Cardinal ANumeroEleve, Cardinal ANumeroDevoir,
                                                    model::assessment::TypeRelationDevoirService& ARelationDevoirService);
  // Settings of the service's row for the period (period 0 for the year):
  // no rounding, coefficient 256, false without a row.
  TypeArrondi ArrondiMoyenneAnnuelleDuService(Cardinal ANumeroService);
  TypeArrondi ArrondiMoyenneEleveDuService(const TypePeriodeNotationCalcul& APeriodeNotation, Cardinal ANumeroService);
  TypeArrondi ArrondiMoyenneClasseGroupeDuService(const TypePeriodeNotationCalcul& APeriodeNotation,
                                                  Cardinal ANumeroService);
  Word CoefficientDuService(const TypePeriodeNotationCalcul& APeriodeNotation, Cardinal ANumeroService);
  Word CoefficientNoteHauteDuService(const TypePeriodeNotationCalcul& APeriodeNotation, Cardinal ANumeroService);
  Word CoefficientNoteBasseDuService(const TypePeriodeNotationCalcul& APeriodeNotation, Cardinal ANumeroService);
  bool UniquementNotesSupA10PourLeService(const TypePeriodeNotationCalcul& APeriodeNotation, Cardinal ANumeroService);
  // The period row behind the six settings above, for a caller that reads
  // several: none for all assignments or period 0.
  const model::assessment::TypeRelationPeriodeNotationService* RelationDePeriode(
      const TypePeriodeNotationCalcul& APeriodeNotation, Cardinal ANumeroService);

 private:
  using TFiltreMatiere = bool (model::shared::TXiMatiere::*)(Cardinal) const;
  TCardinalDynArray ServicesDeLangue(Cardinal ANumeroEleve, TFiltreMatiere AFiltre);
  bool MasquerHistoireDesArts() const;
  // The group service of a part, the service itself otherwise.
  Cardinal SansPartie(Cardinal ANumeroService);

  model::params::TParametresBrevet* FParametresBrevet;                                     // not owned
  model::assessment::TXiClasse* FTableClasse;                                              // not owned
  model::assessment::TXiGroupe* FTableGroupe;                                              // not owned
  model::assessment::TXiDevoir* FTableDevoir;                                              // not owned
  model::assessment::TXiService* FTableService;                                            // not owned
  model::assessment::TXiPeriodeNotation* FTablePeriodeNotation;                            // not owned
  model::assessment::TXiRelationDevoirService* FTableRelationDevoirService;                // not owned
  TRequetesEleve* FRequetesEleve;                                                          // not owned
  model::params::TParametresAnnee* FParametresAnnee;                                       // not owned
  model::shared::TXiMatiere* FTableMatiere;                                                // not owned
  model::assessment::TXiRelationClasseEleve* FTableRelationClasseEleve;                    // not owned
  model::assessment::TXiRelationEleveService* FTableRelationEleveService;                  // not owned
  model::assessment::TXiRelationPeriodeNotationService* FTableRelationPeriodeNotationService;  // not owned
  model::shared::TXiMetaMatiere* FTableMetaMatiere;                                        // not owned
};

}  // namespace model::queries

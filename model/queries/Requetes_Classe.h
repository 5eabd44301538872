#pragma once
// Class lists, a class's teaching team and level tests. Lists keep the
// order of the index they walk, a class once, and leave out classes without
// a name. Holds the tables it reads, owns none; main thread only.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/queries/ListeDistincte.h"
#include "objectdb/BaseXi.h"

namespace model::assessment {
class TXiRelationNiveauPeriodeNotation;
}

namespace model::queries {

using core::Cardinal;
using objectdb::TCardinalDynArray;

class TRequetesClasse : public objectdb::TRequetesXi {
 public:
  TRequetesClasse(model::assessment::TXiClasse* AXiClasse, model::shared::TXiNiveau* AXiNiveau,
                  model::assessment::TXiService* AXiService, model::assessment::TXiCours* AXiCours,
                  model::assessment::TXiRelationCoursRessource* AXiRelationCoursRessource,
                  model::assessment::TXiPeriodeNotation* AXiPeriodeNotation,
                  model::assessment::TXiRelationNiveauPeriodeNotation* AXiRelationNiveauPeriodeNotation)
      : FXiClasse(AXiClasse),
        FXiNiveau(AXiNiveau),
        FXiService(AXiService),
        FXiCours(AXiCours),
        FXiRelationCoursRessource(AXiRelationCoursRessource),
        FXiPeriodeNotation(AXiPeriodeNotation),
        FXiRelationNiveauPeriodeNotation(AXiRelationNiveauPeriodeNotation) {}

  // Visible and extracted, by name.
  TCardinalDynArray ListeClassesExtraites();
  // Every class by name.
  TCardinalDynArray ListeClassesNonHistoriques();
  // The classes the teacher is first, then second main teacher of; none for 0.
  TCardinalDynArray ListeClassesDuProfesseurPrincipal(Cardinal ANumeroProfesseurPrincipal);
  // The classes of the "3EME" level; none without that level.
  TCardinalDynArray ListeClassesConcerneesParLeBrevet();
  // The teachers of the class's services, parts of group services included
  // (0 for a service without teacher), then those of its lessons.
  TCardinalDynArray EquipePedagogiqueDeLaClasse(Cardinal ANumero);
  bool EstDansLEquipePedagogiqueDeLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur);
  // The level-period row of the class's level; 0 unless the period and the class exist.
  Cardinal RelationNiveauPeriodeNotationDePeriodeNotationEtClasseNumero(Cardinal ANumeroPeriodeNotation,
                                                                        Cardinal ANumeroClasse);
  // A class of a level labelled exactly "TERMINALE".
  bool AuMoinUneClasseDeNiveauTerminale();
  bool LaClasseEstDeNiveauCollege(Cardinal ANumero);

 private:
  // The named classes among the numbers, a class once, appended.
  void AjouterClassesNommees(const TCardinalDynArray& ANumeros, TListeDistincte& AListe) const;

  model::assessment::TXiClasse* FXiClasse;                                                // not owned
  model::shared::TXiNiveau* FXiNiveau;                                                    // not owned
  model::assessment::TXiService* FXiService;                                              // not owned
  model::assessment::TXiCours* FXiCours;                                                  // not owned
  model::assessment::TXiRelationCoursRessource* FXiRelationCoursRessource;                // not owned
  model::assessment::TXiPeriodeNotation* FXiPeriodeNotation;                              // not owned
  model::assessment::TXiRelationNiveauPeriodeNotation* FXiRelationNiveauPeriodeNotation;  // not owned
};

}  // namespace model::queries

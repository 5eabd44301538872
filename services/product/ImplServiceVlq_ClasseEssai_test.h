#pragma once
// The students' fixture with the class-structure services (classes, groups,
// memberships, class periods, streams, families, links, base information)
// the history service and the shared level and past-year class services; fakes, each call in
// the journal, of the services not built here (teaching services, lessons,
// guidance, sub-families, generic comments, marks, pillars,
// correspondences, coefficients, web audiences). A standard bulletin, the
// six official periods (the year's dates from 1 September 2025) and a user
// period are in the base.
#include "core/Traduction.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "services/product/ImplServiceVlq_Classe.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"
#include "services/product/ImplServiceVlq_Filiere.h"
#include "services/product/ImplServiceVlq_Groupe.h"
#include "services/product/ImplServiceVlq_Historique.h"
#include "services/product/ImplServiceVlq_InformationBase.h"
#include "services/product/ImplServiceVlq_LiensStructureClasse.h"
#include "services/product/ImplServiceVlq_RelationGroupeEleve.h"
#include "services/product/ImplServiceVlq_RelationPeriodeNotationClasse.h"
#include "services/product/ListesOrientationsClasse.h"
#include "services/shared/ImplServiceQdr_ClasseHistorique.h"
#include "services/shared/ImplServiceQdr_Niveau.h"

namespace services::product::essai {

using PO = model::params::TypePeriodeNotationOfficielle;

void PersisterTablesClasse(TCoteVlq& C);

class TEssaiClasses : public TEssaiEleves {
 protected:
  TEssaiClasses();
  ~TEssaiClasses() override;

  as::TypeClasse GetClasse(Cardinal n) { return C.Base->XiClasse()->Get(n); }
  // A level made through the levels' contract (the shared services answer it).
  Cardinal NouveauNiveau(const core::String& ALibelle);
  Cardinal Cree(const core::String& ANom);
  // The periods of the class's relations, by period number.
  core::TCardinalDynArray PeriodesDe(Cardinal AClasse);
  std::vector<std::string> Appels(const std::string& APrefixe) const { return Faux.Appels(APrefixe); }

  shared::TServiceNiveau* Niveaux = nullptr;
  TServiceClasse* S = nullptr;
  TServiceRelationPeriodeNotationClasse* PeriodesClasses = nullptr;
  TServiceGroupe* Groupes = nullptr;
  TServiceRelationGroupeClasse* GroupesClasses = nullptr;
  TServiceRelationGroupeEleve* Membres = nullptr;
  TServiceFiliere* Filieres = nullptr;
  TServiceFamille* Familles = nullptr;
  TServiceFamilleGenerique* FamillesGeneriques = nullptr;
  TServiceInformationBase* Informations = nullptr;
  TServiceRelationFamille* RelationsFamille = nullptr;
  TServiceRelationClasseMEF* ClassesMEF = nullptr;
  TServiceRelationClasseSimulation* ClassesSimulations = nullptr;
  TServiceRelationMatiereMEF* MatieresMEF = nullptr;
  TServiceRelationInspecteurDiscipline* InspecteursDisciplines = nullptr;
  TServiceRelationExamenScolaireMetaMatiere* ExamensMetaMatieres = nullptr;
  Cardinal PeriodeUtilisateur = 0;
  Cardinal Bulletin = 0;
};

}  // namespace services::product::essai

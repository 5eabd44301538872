// The registries' test base: the tables the proxies of the built services
// name, stored in the toy base apart from the test, whose unit would
// otherwise instantiate the stored-table template for each of them.
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceENT.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/assessment/TableVlq_TelephoneEleve.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Ponderation.h"
#include "model/shared/TableQdr_RegimeSortie.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/TableQdr_Salle.h"
#include "model/shared/TableQdr_SalleGEP.h"
#include "model/shared/TableQdr_Sequence.h"
#include "model/shared/TableQdr_SequenceGrille.h"
#include "model/shared/TableQdr_Site.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "model/shared/TableQdr_TrajetSite.h"
#include "model/shared/TableQdr_Ville.h"
#include "model/shared/TableQdr_Zone.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai {

// The school-life ones, after the others (the next companion file).
void PersisterTablesVieScolaireRegistres(TCoteVlq& C);
// The competence ones (the competence services' fixture).
void PersisterTablesCompetences(TCoteVlq& C);

void PersisterTablesRegistres(TCoteVlq& C) {
  PersisterTablesEleve(C);
  // What the proxies of the parameter, holiday and small reference services name.
  C.Persister(C.Base->XiLettreType(), u"LettreType");
  C.Persister(C.Base->XiSMSType(), u"SMSType");
  C.Persister(C.Base->XiJourFerie(), u"JourFerie");
  C.Persister(C.Base->XiBasesProfesseurs(), u"BasesProfesseurs");
  C.Persister(C.Base->XiSousFamille(), u"SousFamille");
  C.Persister(C.Base->XiFamille(), u"Famille");
  C.Persister(C.Base->XiSousMatiere(), u"SousMatiere");
  C.Persister(C.Base->XiSymptomeMedical(), u"SymptomeMedical");
  C.Persister(C.Base->XiTelephoneEleve(), u"TelephoneEleve");
  C.Persister(C.Base->XiSimulation(), u"Simulation");
  C.Persister(C.Base->XiCorrespondance(), u"Correspondance");
  C.Persister(C.Base->XiCorrespondanceENT(), u"CorrespondanceENT");
  C.Persister(C.Base->XiCorrespondanceMetaMatiere(), u"CorrespondanceMetaMatiere");
  C.Persister(C.Base->XiTravailAFaire(), u"TravailAFaire");
  C.Persister(C.Base->XiCahierDeTexte(), u"CahierDeTexte");
  C.Persister(C.Base->XiAppreciation(), u"Appreciation");
  C.Persister(C.Base->XiAppreciationAnnuelle(), u"AppreciationAnnuelle");
  C.Persister(C.Base->XiAppreciationGenerique(), u"AppreciationGenerique");
  PersisterTablesClasse(C);
  // What the lessons' services' proxies name.
  C.Persister(C.Base->XiCours(), u"Cours");
  C.Persister(C.Base->XiAnnulationCours(), u"AnnulationCours");
  C.Persister(C.Base->XiRelationCoursEtiquette(), u"RelationCoursEtiquette");
  C.Persister(C.Base->XiRelationCoursRessource(), u"RelationCoursRessource");
  C.Persister(C.Base->XiRelationCoursSubstitut(), u"RelationCoursSubstitut");
  // What the proxies of the shared reference lists, rooms, sites and calendars name.
  C.Persister(C.Base->XiProvenance(), u"Provenance");
  C.Persister(C.Base->XiRegimeEleve(), u"RegimeEleve");
  C.Persister(C.Base->XiRegimeSortie(), u"RegimeSortie");
  C.Persister(C.Base->XiStatut(), u"Statut");
  C.Persister(C.Base->XiStatutEleve(), u"StatutEleve");
  C.Persister(C.Base->XiVille(), u"Ville");
  C.Persister(C.Base->XiZone(), u"Zone");
  C.Persister(C.Base->XiSalle(), u"Salle");
  C.Persister(C.Base->XiRelationSalles(), u"RelationSalles");
  C.Persister(C.Base->XiSalleGEP(), u"SalleGEP");
  C.Persister(C.Base->XiSite(), u"Site");
  C.Persister(C.Base->XiTrajetSite(), u"TrajetSite");
  C.Persister(C.Base->XiRelationAlternancePeriodeCalendrierCalendrier(), u"RelationAlternancePeriodeCalendrierCalendrier");
  C.Persister(C.Base->XiSequence(), u"Sequence");
  C.Persister(C.Base->XiSequenceGrille(), u"SequenceGrille");
  C.Persister(C.Base->XiRelationMatiereMatiereGEP(), u"RelationMatiereMatiereGEP");
  // What the coefficient sets', weightings' and groupings' proxies name.
  C.Persister(C.Base->XiJeuCoefficient(), u"JeuCoefficient");
  C.Persister(C.Base->XiCoefficientGeneral(), u"CoefficientGeneral");
  C.Persister(C.Base->XiRelationEleveJeuCoefficient(), u"RelationEleveJeuCoefficient");
  C.Persister(C.Base->XiPonderation(), u"Ponderation");
  C.Persister(C.Base->XiSurMatiere(), u"SurMatiere");
  // What the assignments', marks' and assignment links' proxies name.
  C.Persister(C.Base->XiDevoir(), u"Devoir");
  C.Persister(C.Base->XiNoteDEleve(), u"NoteDEleve");
  C.Persister(C.Base->XiRelationDevoirService(), u"RelationDevoirService");
  PersisterTablesVieScolaireRegistres(C);
  PersisterTablesCompetences(C);
}

}  // namespace services::product::essai

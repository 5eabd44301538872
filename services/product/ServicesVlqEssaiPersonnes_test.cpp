// The people's half of the product services' base side (the shared
// subjects and languages, logins and contact rows, inspectors, small lists,
// teachers and guardians), stored after the rest: a unit of its own, since
// each table instantiates its stored-table template.
#include "services/product/ServicesVlqEssai_test.h"

#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ClassePrev.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_NatureSupport.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_RelationProfessionSituation.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_Situation.h"
#include "model/shared/TableQdr_Statut.h"
#include "model/shared/TableQdr_Ville.h"

namespace services::product::essai {

void PersisterTablesPersonnesVlq(TCoteVlq& C) {
  // The shared services of subjects, meta-subjects, options and languages.
  C.Persister(C.Base->XiMatiere(), u"Matiere");
  C.Persister(C.Base->XiMetaMatiere(), u"MetaMatiere");
  C.Persister(C.Base->XiOption(), u"Option");
  C.Persister(C.Base->XiLV1(), u"LV1");
  C.Persister(C.Base->XiDiscipline(), u"Discipline");
  C.Persister(C.Base->XiPilierDeCompetence(), u"PilierDeCompetence");
  // The logins, contact rows and rights profiles, and what the contact rows name.
  C.Persister(C.Base->XiAuthentifiant(), u"Authentifiant");
  C.Persister(C.Base->XiCoordonnees(), u"Coordonnees");
  C.Persister(C.Base->XiVille(), u"Ville");
  C.Persister(C.Base->XiDepartement(), u"Departement");
  C.Persister(C.Base->XiPays(), u"Pays");
  C.Persister(C.Base->XiAutorisationPersonnel(), u"AutorisationPersonnel");
  C.Persister(C.Base->XiAutorisationProfesseur(), u"AutorisationProfesseur");
  // The inspectors' service, and the civilities its proxies name.
  C.Persister(C.Base->XiInspecteurPedagogique(), u"InspecteurPedagogique");
  C.Persister(C.Base->XiCivilite(), u"Civilite");
  // The small reference lists' services.
  C.Persister(C.Base->XiClassePrev(), u"ClassePrev");
  C.Persister(C.Base->XiModaliteAffectation(), u"ModaliteAffectation");
  C.Persister(C.Base->XiModaliteService(), u"ModaliteService");
  C.Persister(C.Base->XiNatureSupport(), u"NatureSupport");
  C.Persister(C.Base->XiEtiquetteCours(), u"EtiquetteCours");
  // The teachers' service and the tables its proxy names.
  C.Persister(C.Base->XiProfesseur(), u"Professeur");
  C.Persister(C.Base->XiCivilite(), u"Civilite");
  C.Persister(C.Base->XiStatut(), u"Statut");
  C.Persister(C.Base->XiEtablissement(), u"Etablissement");
  C.Persister(C.Base->XiInspecteurPedagogique(), u"InspecteurPedagogique");
  C.Persister(C.Base->XiGrade(), u"Grade");
  C.Persister(C.Base->XiFonctionProf(), u"FonctionProf");
  // The guardians' services, their lists and the student-guardian links.
  C.Persister(C.Base->XiResponsable(), u"Responsable");
  C.Persister(C.Base->XiProfession(), u"Profession");
  C.Persister(C.Base->XiSituation(), u"Situation");
  C.Persister(C.Base->XiRelationProfessionSituation(), u"RelationProfessionSituation");
  C.Persister(C.Base->XiRelationEleveResponsable(), u"RelationEleveResponsable");
  C.Persister(C.Base->XiLienParente(), u"LienParente");
}

}  // namespace services::product::essai

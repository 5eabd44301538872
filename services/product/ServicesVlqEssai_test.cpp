// The body of the product services' base side, compiled once per test
// binary: the constructor stores some seventy tables, each instantiating
// its stored-table template, which every test unit would otherwise repeat.
#include "services/product/ServicesVlqEssai_test.h"

#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/shared/TableQdr_AHE.h"
#include "model/shared/TableQdr_Alternance.h"
#include "model/shared/TableQdr_AlternanceGEP.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Calendrier.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ClassePrev.h"
#include "model/shared/TableQdr_ConstanteGEP.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_DivisionGEP.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_GroupeGEP.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_MEFStat4GEP.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteGEP.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_NatureSupport.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_PeriodeCalendrier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_ProfesseurGEP.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_RelationProfessionSituation.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_Situation.h"
#include "model/shared/TableQdr_Statut.h"
#include "model/shared/TableQdr_Ville.h"
#include "objectdb/BaseJouet_test.h"

namespace services::product::essai {

TCoteVlq::TCoteVlq() : Jouet(std::make_unique<objectdb::jouet::TBaseJouet>()), Net(*Jouet) {
  Net.SetBaseXi(Base.get());
  Persister(Base->XiPublicationSurInternet(), u"PublicationSurInternet");
  Persister(Base->XiCategorieCahierDeTexte(), u"CategorieCahierDeTexte");
  Persister(Base->XiRelationNiveauPeriodeNotation(), u"RelationNiveauPeriodeNotation");
  Persister(Base->XiPeriodeNotation(), u"PeriodeNotation");
  Persister(Base->XiNiveau(), u"Niveau");
  Persister(Base->XiMaquetteReleve(), u"MaquetteReleve");
  Persister(Base->XiInternetCategorie(), u"InternetCategorie");
  Persister(Base->XiService(), u"Service");
  Persister(Base->XiRelationPeriodeNotationService(), u"RelationPeriodeNotationService");
  Persister(Base->XiHistorique(), u"Historique");
  // The shared-layer services the registries build.
  Persister(Base->XiAHE(), u"AHE");
  Persister(Base->XiAlternance(), u"Alternance");
  Persister(Base->XiCalendrier(), u"Calendrier");
  Persister(Base->XiPeriodeCalendrier(), u"PeriodeCalendrier");
  Persister(Base->XiAlternanceGEP(), u"AlternanceGEP");
  Persister(Base->XiConstanteGEP(), u"ConstanteGEP");
  Persister(Base->XiDisciplineGEP(), u"DisciplineGEP");
  Persister(Base->XiDivisionGEP(), u"DivisionGEP");
  Persister(Base->XiGroupeGEP(), u"GroupeGEP");
  Persister(Base->XiModaliteGEP(), u"ModaliteGEP");
  Persister(Base->XiMEF(), u"MEF");
  Persister(Base->XiMEFGEP(), u"MEFGEP");
  Persister(Base->XiMEFStat4GEP(), u"MEFStat4GEP");
  Persister(Base->XiMatiereGEP(), u"MatiereGEP");
  Persister(Base->XiProfesseurGEP(), u"ProfesseurGEP");
  Persister(Base->XiEtablissementBase(), u"EtablissementBase");
  Persister(Base->XiContrat(), u"Contrat");
  // The shared services of subjects, meta-subjects, options and languages.
  Persister(Base->XiMatiere(), u"Matiere");
  Persister(Base->XiMetaMatiere(), u"MetaMatiere");
  Persister(Base->XiOption(), u"Option");
  Persister(Base->XiLV1(), u"LV1");
  Persister(Base->XiDiscipline(), u"Discipline");
  Persister(Base->XiPilierDeCompetence(), u"PilierDeCompetence");
  // The logins, contact rows and rights profiles, and what the contact rows name.
  Persister(Base->XiAuthentifiant(), u"Authentifiant");
  Persister(Base->XiCoordonnees(), u"Coordonnees");
  Persister(Base->XiVille(), u"Ville");
  Persister(Base->XiDepartement(), u"Departement");
  Persister(Base->XiPays(), u"Pays");
  Persister(Base->XiAutorisationPersonnel(), u"AutorisationPersonnel");
  Persister(Base->XiAutorisationProfesseur(), u"AutorisationProfesseur");
  // The inspectors' service, and the civilities its proxies name.
  Persister(Base->XiInspecteurPedagogique(), u"InspecteurPedagogique");
  Persister(Base->XiCivilite(), u"Civilite");
  // The small reference lists' services.
  Persister(Base->XiClassePrev(), u"ClassePrev");
  Persister(Base->XiModaliteAffectation(), u"ModaliteAffectation");
  Persister(Base->XiModaliteService(), u"ModaliteService");
  Persister(Base->XiNatureSupport(), u"NatureSupport");
  Persister(Base->XiEtiquetteCours(), u"EtiquetteCours");
  // The teachers' service and the tables its proxy names.
  Persister(Base->XiProfesseur(), u"Professeur");
  Persister(Base->XiCivilite(), u"Civilite");
  Persister(Base->XiStatut(), u"Statut");
  Persister(Base->XiEtablissement(), u"Etablissement");
  Persister(Base->XiInspecteurPedagogique(), u"InspecteurPedagogique");
  Persister(Base->XiGrade(), u"Grade");
  Persister(Base->XiFonctionProf(), u"FonctionProf");
  // The guardians' services, their lists and the student-guardian links.
  Persister(Base->XiResponsable(), u"Responsable");
  Persister(Base->XiProfession(), u"Profession");
  Persister(Base->XiSituation(), u"Situation");
  Persister(Base->XiRelationProfessionSituation(), u"RelationProfessionSituation");
  Persister(Base->XiRelationEleveResponsable(), u"RelationEleveResponsable");
  Persister(Base->XiLienParente(), u"LienParente");
}

TCoteVlq::~TCoteVlq() {
  Liste.Vider();
  Net.SetBaseXi(nullptr);
}

}  // namespace services::product::essai

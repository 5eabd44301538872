// The school-life half of the registries' test base (medical and
// disciplinary files, lateness, absences, punishments, contacts, places,
// media and reasons), stored after the rest: a unit of its own, since each
// table instantiates the stored-table template.
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai {

void PersisterTablesVieScolaireRegistres(TCoteVlq& C) {
  // What the medical and disciplinary-file reference services' proxies name.
  C.Persister(C.Base->XiActeMedical(), u"ActeMedical");
  C.Persister(C.Base->XiDossierMedical(), u"DossierMedical");
  C.Persister(C.Base->XiInfoMedicale(), u"InfoMedicale");
  C.Persister(C.Base->XiRelationDossierInfoMedical(), u"RelationDossierInfoMedical");
  C.Persister(C.Base->XiActeurDossier(), u"ActeurDossier");
  C.Persister(C.Base->XiLieuDossier(), u"LieuDossier");
  C.Persister(C.Base->XiObjetDossier(), u"ObjetDossier");
  // The lateness, follow-up and absence-sequence services' records.
  C.Persister(C.Base->XiRetard(), u"Retard");
  C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
  C.Persister(C.Base->XiSequenceAbsence(), u"SequenceAbsence");
  // The student-absence service's records and the reasons it names.
  C.Persister(C.Base->XiAbsenceEleve(), u"AbsenceEleve");
  C.Persister(C.Base->XiMotifAbsenceEleve(), u"MotifAbsenceEleve");
  // The meal, boarding, teacher-absence, imported-absence and exemption services' records.
  C.Persister(C.Base->XiAbsenceFormatGEP(), u"AbsenceFormatGEP");
  C.Persister(C.Base->XiAbsenceInternat(), u"AbsenceInternat");
  C.Persister(C.Base->XiAbsenceRepas(), u"AbsenceRepas");
  C.Persister(C.Base->XiAbsenceRessource(), u"AbsenceRessource");
  C.Persister(C.Base->XiDispense(), u"Dispense");
  C.Persister(C.Base->XiMotifRetard(), u"MotifRetard");
  C.Persister(C.Base->XiMatiere(), u"Matiere");
  // The disciplinary files' and their elements' records.
  C.Persister(C.Base->XiDossier(), u"Dossier");
  C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
  // The punishment service's records and what they name.
  C.Persister(C.Base->XiPunition(), u"Punition");
  C.Persister(C.Base->XiNaturePunition(), u"NaturePunition");
  // The punishment sessions', postponements' and sanctions' records.
  C.Persister(C.Base->XiProgrammationPunition(), u"ProgrammationPunition");
  C.Persister(C.Base->XiReportPunition(), u"ReportPunition");
  C.Persister(C.Base->XiSanction(), u"Sanction");
  // The family contacts' and the infirmary visits' records and what they name.
  C.Persister(C.Base->XiCommunication(), u"Communication");
  C.Persister(C.Base->XiLettreEnvoyee(), u"LettreEnvoyee");
  C.Persister(C.Base->XiPersonnel(), u"Personnel");
  C.Persister(C.Base->XiPassageInfirmerie(), u"PassageInfirmerie");
  // The places' and the media's records.
  C.Persister(C.Base->XiLieu(), u"Lieu");
  C.Persister(C.Base->XiMedia(), u"Media");
  // The reasons' and kinds' services' records.
  C.Persister(C.Base->XiMotifAbsenceRessource(), u"MotifAbsenceRessource");
  C.Persister(C.Base->XiNatureSanction(), u"NatureSanction");
}

}  // namespace services::product::essai

// File 1 of 5 of the objects without the base, in creation order.
#include "bench/BaseXiVlq/ObjetsSansBase.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/params/ParametresVLQ_Export.h"
#include "model/params/ParametresVLQ_Impression.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/params/ParametresVLQ_Monoposte.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/params/ParametresVLQ_Zkt.h"
#include "model/params/ParametresVlq_Identite.h"
#include "model/shared/TableQdr_AHE.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_Alternance.h"
#include "model/shared/TableQdr_AlternanceGEP.h"
#include "model/shared/TableQdr_AvisOrientation.h"
#include "model/shared/TableQdr_Calendrier.h"
#include "model/shared/TableQdr_ConstanteGEP.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_InternetAliment.h"
#include "model/shared/TableQdr_InternetEnumere.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetListeReponse.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_MEFStat4GEP.h"
#include "model/shared/TableQdr_ModaliteGEP.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_PeriodeCalendrier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/TableQdr_SalleGEP.h"
#include "model/shared/TableQdr_Sequence.h"
#include "model/shared/TableQdr_SequenceGrille.h"
#include "model/shared/TableQdr_StatsPageInternet.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "model/shared/TableQdr_Ville.h"

namespace model::queries {

void TObjetsSansBase::ConstruireTranche1() {
  FParametresGrille = CreerParametres<model::params::TParametresGrille>();
  FParametresAnnee = CreerParametres<model::params::TParametresAnnee>(FParametresGrille);
  FParametresPrevisionnel = CreerParametres<model::params::TParametresPrevisionnel>();
  FParametresContact = CreerParametres<model::params::TParametresContact>();
  FParametresRessources = CreerParametres<model::params::TParametresRessources>();
  FParametresConfiguration = CreerParametres<model::params::TParametresConfiguration>();
  FParametresAbsence = CreerParametres<model::params::TParametresAbsence>();
  FParametresBrevet = CreerParametres<model::params::TParametresBrevet>();
  FParametresZkt = CreerParametres<model::params::TParametresZkt>();
  FParametresExport = CreerParametres<model::params::TParametresExport>();
  FParametresNotation = CreerParametres<model::params::TParametresNotation>();
  FParametresImpression = CreerParametres<model::params::TParametresImpression>();
  FParametresPropriete = CreerParametres<model::params::TParametresPropriete>();
  FParametresIdentite = CreerParametres<model::params::TParametresIdentite>();
  FParametresMonoposte = CreerParametres<model::params::TParametresMonoposte>();
  FParametresLibelleHeure = CreerParametres<model::params::TParametresLibelleHeure>(*FParametresGrille);
  FParametresBrisquet = CreerParametres<model::params::TParametresBrisquet>();
  FFichierExterne = CreerTable<sh::TXiFichierExterne>();
  FAHE = CreerTable<sh::TXiAHE>();
  FAlternance = CreerTable<sh::TXiAlternance>();
  FCalendrier = CreerTable<sh::TXiCalendrier>();
  FPeriodeCalendrier = CreerTable<sh::TXiPeriodeCalendrier>();
  FRelationAlternancePeriodeCalendrierCalendrier =
      CreerTable<sh::TXiRelationAlternancePeriodeCalendrierCalendrier>(FAlternance, FCalendrier, FPeriodeCalendrier);
  FAlternanceGEP = CreerTable<sh::TXiAlternanceGEP>();
  FConstanteGEP = CreerTable<sh::TXiConstanteGEP>();
  FDisciplineGEP = CreerTable<sh::TXiDisciplineGEP>();
  FFonctionProf = CreerTable<sh::TXiFonctionProf>();
  FActeMedical = CreerTable<sh::TXiActeMedical>();
  FAvisOrientation = CreerTable<sh::TXiAvisOrientation>();
  FControleDemiPension = CreerTable<sh::TXiControleDemiPension>();
  FEtiquetteCours = CreerTable<sh::TXiEtiquetteCours>();
  FDomaineProfessionnel = CreerTable<sh::TXiDomaineProfessionnel>();
  FInternetAliment = CreerTable<sh::TXiInternetAliment>();
  FInternetEnumere = CreerTable<sh::TXiInternetEnumere>();
  FInternetRepas = CreerTable<sh::TXiInternetRepas>();
  FInternetRelationRepasAliment = CreerTable<sh::TXiInternetRelationRepasAliment>(FInternetAliment, FInternetRepas);
  FInternetEvenement = CreerTable<sh::TXiInternetEvenement>();
  FInternetListeReponse = CreerTable<sh::TXiInternetListeReponse>(FInternetEnumere);
  FOption = CreerTable<sh::TXiOption>();
  FOrientation = CreerTable<sh::TXiOrientation>();
  FLV1 = CreerTable<sh::TXiLV1>();
  FPalier = CreerTable<sh::TXiPalier>();
  FPilierDeCompetence = CreerTable<sh::TXiPilierDeCompetence>();
  FSequence = CreerTable<sh::TXiSequence>();
  FSequenceGrille = CreerTable<sh::TXiSequenceGrille>();
  FStatsPageInternet = CreerTable<sh::TXiStatsPageInternet>();
  FSujetDeStage = CreerTable<sh::TXiSujetDeStage>();
  FSurMatiere = CreerTable<sh::TXiSurMatiere>();
  FPays = CreerTable<sh::TXiPays>();
  FDepartement = CreerTable<sh::TXiDepartement>();
  FVille = CreerTable<sh::TXiVille>(FDepartement);
  FDossierMedical = CreerTable<sh::TXiDossierMedical>();
  FElementPilierDeCompetence = CreerTable<sh::TXiElementPilierDeCompetence>(FPalier, FPilierDeCompetence);
  FMEFStat4GEP = CreerTable<sh::TXiMEFStat4GEP>();
  FMEFGEP = CreerTable<sh::TXiMEFGEP>(FMEFStat4GEP);
  FSalleGEP = CreerTable<sh::TXiSalleGEP>();
  FModaliteGEP = CreerTable<sh::TXiModaliteGEP>();
  FInfoMedicale = CreerTable<sh::TXiInfoMedicale>();
  FRelationDossierInfoMedical = CreerTable<sh::TXiRelationDossierInfoMedical>(FDossierMedical, FInfoMedicale);
  FActeurDossier = CreerTable<sh::TXiActeurDossier>();
  FLieuDossier = CreerTable<sh::TXiLieuDossier>();
  FObjetDossier = CreerTable<sh::TXiObjetDossier>();
}

}  // namespace model::queries

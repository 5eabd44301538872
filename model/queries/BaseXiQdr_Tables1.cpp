// File 1 of 2 of TBaseXiQdr::InstancierTables, in creation order: the
// tables' templates are instantiated here, beside the other parts, so
// that their compilation runs in parallel.
#include "model/queries/BaseXiQdr.h"

#include "model/shared/TableQdr_AHE.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_Alternance.h"
#include "model/shared/TableQdr_AlternanceGEP.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AvisOrientation.h"
#include "model/shared/TableQdr_Calendrier.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ConstanteGEP.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "model/shared/TableQdr_Coordonnees.h"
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
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_Salle.h"
#include "model/shared/TableQdr_SalleGEP.h"
#include "model/shared/TableQdr_Sequence.h"
#include "model/shared/TableQdr_SequenceGrille.h"
#include "model/shared/TableQdr_Site.h"
#include "model/shared/TableQdr_StatsPageInternet.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "model/shared/TableQdr_TrajetSite.h"
#include "model/shared/TableQdr_Ville.h"

namespace model::queries {

void TBaseXiQdr::InstancierTablesTranche1() {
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
  FCivilite = CreerTable<sh::TXiCivilite>();
  FCoordonnees = CreerTable<sh::TXiCoordonnees>(FDepartement, FPays, FVille);
  FProfession = CreerTable<sh::TXiProfession>();
  FSite = CreerTable<sh::TXiSite>();
  FTrajetSite = CreerTable<sh::TXiTrajetSite>(FSite);
  FAuthentifiant = CreerTable<sh::TXiAuthentifiant>();
  FSalle = CreerTable<sh::TXiSalle>(FSalleGEP, FSite);
  FRelationSalles = CreerTable<sh::TXiRelationSalles>(FSalle);
}

}  // namespace model::queries

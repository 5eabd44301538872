// File 1 of 5 of the objects without the base, in creation order.
#include "bench/BaseXiVlq/ObjetsSansBase.h"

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

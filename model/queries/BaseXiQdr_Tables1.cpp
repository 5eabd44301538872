// File 1 of 2 of TBaseXiQdr::InstancierTables, in creation order: the
// tables' templates are instantiated here, beside the other parts, so
// that their compilation runs in parallel.
#include "model/queries/BaseXiQdr.h"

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

// File 1 of 3 of TBaseXiVlq::InstancierTables, in creation order: the
// tables' templates are instantiated here, beside the other parts, so
// that their compilation runs in parallel.
#include "model/queries/BaseXiVlq.h"

namespace model::queries {

void TBaseXiVlq::InstancierTablesTranche1() {
  FFamille = CreerTable<as::TXiFamille>();
  FSousFamille = CreerTable<as::TXiSousFamille>(FFamille);
  FFiliere = CreerTable<as::TXiFiliere>();
  FBulletin = CreerTable<as::TXiBulletin>();
  FMaquetteReleve = CreerTable<as::TXiMaquetteReleve>();
  FMention = CreerTable<as::TXiMention>();
  FClasse = CreerTable<as::TXiClasse>(FParametresAnnee, FParametresNotation, FExamenScolaire, FFiliere, FMaquetteReleve,
                                      FNiveau, FProfesseur);
  FGroupe = CreerTable<as::TXiGroupe>(FParametresNotation);
  FSousMatiere = CreerTable<as::TXiSousMatiere>(FMatiere);
  FRelationNiveauMetaMatiere = CreerTable<as::TXiRelationNiveauMetaMatiere>(FMetaMatiere, FNiveau);
  FRelationExamenScolaireMetaMatiere =
      CreerTable<as::TXiRelationExamenScolaireMetaMatiere>(FExamenScolaire, FMetaMatiere);
  FRelationProfMetaMatiere = CreerTable<as::TXiRelationProfMetaMatiere>(FMetaMatiere, FNiveau, FProfesseur);
  FRelationClasseMEF = CreerTable<as::TXiRelationClasseMEF>(FClasse, FMEF);
  FRelationMatiereMEF = CreerTable<as::TXiRelationMatiereMEF>(FMatiere, FMEF);
  FLieu = CreerTable<sl::TXiLieu>(FDepartement, FPays);
  FEntreprise = CreerTable<sl::TXiEntreprise>(FCivilite, FDomaineProfessionnel, FFonctionEntreprise, FPays);
  FMaitreDeStage = CreerTable<sl::TXiMaitreDeStage>(FCivilite, FEntreprise, FFonctionEntreprise);
  FPeriodeNotation = CreerTable<as::TXiPeriodeNotation>();
  FJeuCoefficient = CreerTable<as::TXiJeuCoefficient>(FClasse, FPeriodeNotation);
  FEleve = CreerTable<as::TXiEleve>(FParametresContact, FDossierMedical, FEtablissement, FExamenScolaire, FLieu, FMEF,
                                    FMotifDeSortie, FPays, FProvenance, FRegimeEleve, FStatutEleve);
  FRelationEleveResponsable = CreerTable<as::TXiRelationEleveResponsable>(FEleve, FLienParente, FResponsable);
  FRelationEleveJeuCoefficient =
      CreerTable<as::TXiRelationEleveJeuCoefficient>(FEleve, FJeuCoefficient, FPeriodeNotation);
  FTelephoneEleve = CreerTable<as::TXiTelephoneEleve>(FEleve);
  FRelationFamille =
      CreerTable<as::TXiRelationFamille>(FClasse, FEleve, FFamille, FGroupe, FMatiere, FProfesseur, FSousFamille);
  FRelationMatiereEleve = CreerTable<as::TXiRelationMatiereEleve>(FEleve, FMatiere);
  FRelationMetaMatiereEleve = CreerTable<as::TXiRelationMetaMatiereEleve>(FEleve, FMatiere, FMetaMatiere);
  FRelationClasseEleve = CreerTable<as::TXiRelationClasseEleve>(FClasse, FEleve);
  FService = CreerTable<as::TXiService>(FParametresConfiguration, FClasse, FGroupe, FMatiere, FProfesseur,
                                        FRelationMatiereMEF, FSousMatiere, FSurMatiere);
  FRelationPeriodeNotationService = CreerTable<as::TXiRelationPeriodeNotationService>(FPeriodeNotation, FService);
  FRelationEleveService = CreerTable<as::TXiRelationEleveService>(FEleve, FRelationPeriodeNotationService);
  FDevoir = CreerTable<as::TXiDevoir>(FService);
  FRelationDevoirService = CreerTable<as::TXiRelationDevoirService>(FDevoir, FPeriodeNotation, FService);
  FRelationGroupeClasse = CreerTable<as::TXiRelationGroupeClasse>(FClasse, FGroupe);
  FRelationGroupeEleve = CreerTable<as::TXiRelationGroupeEleve>(FEleve, FGroupe);
  FNoteDEleve = CreerTable<as::TXiNoteDEleve>(FDevoir, FEleve);
  FAppreciation = CreerTable<as::TXiAppreciation>(FClasse, FEleve, FPeriodeNotation, FService);
  FAppreciationAnnuelle = CreerTable<as::TXiAppreciationAnnuelle>(FEleve, FMetaMatiere, FNiveau, FService);
  FSimulation = CreerTable<as::TXiSimulation>(FProfesseur);
  FCoefficientGeneral =
      CreerTable<as::TXiCoefficientGeneral>(FClasse, FJeuCoefficient, FMatiere, FPeriodeNotation, FSimulation);
  FRelationClasseSimulation = CreerTable<as::TXiRelationClasseSimulation>(FClasse, FSimulation);
  FJourFerie = CreerTable<as::TXiJourFerie>();
  FSequenceAbsence = CreerTable<sl::TXiSequenceAbsence>();
  FMotifAbsenceEleve = CreerTable<sl::TXiMotifAbsenceEleve>(FLettreType, FSMSType);
}

}  // namespace model::queries

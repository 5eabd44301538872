#pragma once
// The current base as the assessment business objects read it: its tables,
// the settings they consult and its service proxies. The base's loading
// installs it; until then, and after a reset, every pointer is null and the
// walks and reads over a missing table visit nothing and answer their
// missing-row value. Process-wide, main thread only; the tables stay owned
// by the base.
#include "core/Types.h"

namespace objectdb {
class TListeProxiesServicesInvocables;
class TNetBase;
}
namespace model::params {
class TParametresAnnee;
class TParametresBrevet;
class TParametresGrille;
class TParametresLibelleHeure;
}  // namespace model::params
namespace model::queries {
class TRequetesPlaces;
class TRequetesVisuProfesseur;
}  // namespace model::queries
namespace model::shared {
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiExamenScolaire;
class TXiPersonnel;
class TXiProfesseur;
class TXiEtiquetteCours;
}  // namespace model::shared
namespace model::assessment {
class TXiClasse;
class TXiCours;
class TXiDevoir;
class TXiEleve;
class TXiGroupe;
class TXiPeriodeNotation;
class TXiRelationClasseEleve;
class TXiRelationCoursRessource;
class TXiRelationDevoirService;
class TXiRelationGroupeEleve;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationNiveauMetaMatiere;
class TXiRelationProfMetaMatiere;
class TXiBulletin;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationService;
class TXiService;
class TXiJourFerie;
class TXiAnnulationCours;
class TXiRelationCoursSubstitut;
class TXiRelationMetaMatiereEleve;
class TXiSousMatiere;
class TXiRelationExamenScolaireMetaMatiere;
class TXiCorrespondanceMetaMatiere;
class TXiRelationMatiereEleve;
class TXiHistorique;
class TXiAppreciationAnnuelle;
class TXiRelationCoursEtiquette;
}  // namespace model::assessment
namespace model::schoollife {
class TXiAbsenceRessource;
class TXiMotifAbsenceRessource;
class TXiAbsenceFormatGEP;
class TXiAbsenceEleve;
}  // namespace model::schoollife

namespace business::assessment {

using core::Cardinal;
using core::TDateTime;

struct TBaseVlq {
  model::assessment::TXiEleve* Eleves = nullptr;
  model::assessment::TXiClasse* Classes = nullptr;
  model::assessment::TXiGroupe* Groupes = nullptr;
  model::assessment::TXiRelationClasseEleve* RelationsClasseEleve = nullptr;
  model::assessment::TXiRelationGroupeEleve* RelationsGroupeEleve = nullptr;
  model::assessment::TXiService* Services = nullptr;
  model::assessment::TXiCours* Cours = nullptr;
  model::assessment::TXiRelationCoursRessource* RelationsCoursProfesseur = nullptr;
  model::assessment::TXiDevoir* Devoirs = nullptr;
  model::assessment::TXiRelationDevoirService* RelationsDevoirService = nullptr;
  model::assessment::TXiPeriodeNotation* PeriodesNotation = nullptr;
  model::assessment::TXiRelationPeriodeNotationClasse* RelationsPeriodeNotationClasse = nullptr;
  model::assessment::TXiRelationPeriodeNotationService* RelationsPeriodeNotationService = nullptr;
  model::assessment::TXiRelationNiveauPeriodeNotation* RelationsNiveauPeriodeNotation = nullptr;
  model::assessment::TXiBulletin* Bulletins = nullptr;
  model::shared::TXiMatiere* Matieres = nullptr;
  model::shared::TXiMetaMatiere* MetaMatieres = nullptr;
  model::shared::TXiNiveau* Niveaux = nullptr;
  model::shared::TXiProfesseur* Professeurs = nullptr;
  // The school year: the official periods' end dates.
  const model::params::TParametresAnnee* Annee = nullptr;
  // The brevet set, whose setting that hides the arts-history subject is
  // read at each walk; a view made without it (by hand) gives the setting
  // by the flag.
  const model::params::TParametresBrevet* Brevet = nullptr;
  bool MasquerMatiereHistoireDesArts = false;
  // The dates of the calculation period in force, kept up to date by the
  // people layer that owns that period.
  TDateTime DateDebutPeriodeCalcul = 0;
  TDateTime DateFinPeriodeCalcul = 0;
  objectdb::TListeProxiesServicesInvocables* Proxies = nullptr;
  // Hours, weeks and working days: the timetable grid, its hour labels, the
  // place arithmetic over the grid and the year, the public holidays and
  // the lesson cancellations.
  const model::params::TParametresGrille* Grille = nullptr;
  const model::params::TParametresLibelleHeure* LibellesHeure = nullptr;
  const model::queries::TRequetesPlaces* Places = nullptr;
  model::assessment::TXiJourFerie* JoursFeries = nullptr;
  model::assessment::TXiAnnulationCours* AnnulationsCours = nullptr;
  // Services, courses and the current staff member.
  model::assessment::TXiSousMatiere* SousMatieres = nullptr;
  model::assessment::TXiRelationMetaMatiereEleve* RelationsMetaMatiereEleve = nullptr;
  model::assessment::TXiRelationCoursSubstitut* RelationsCoursSubstitut = nullptr;
  model::shared::TXiPersonnel* Personnels = nullptr;
  // Teachers' names; without it the teacher lists of the labels are empty.
  model::queries::TRequetesVisuProfesseur* VisuProfesseurs = nullptr;
  // Meta-subjects: the exams and their tests, the label correspondences,
  // the students' subjects, and the history and annual appraisals that keep
  // a meta-subject in use.
  model::shared::TXiExamenScolaire* ExamensScolaires = nullptr;
  model::assessment::TXiRelationExamenScolaireMetaMatiere* RelationsExamenScolaireMetaMatiere = nullptr;
  model::assessment::TXiCorrespondanceMetaMatiere* CorrespondancesMetaMatiere = nullptr;
  model::assessment::TXiRelationMatiereEleve* RelationsMatiereEleve = nullptr;
  model::assessment::TXiHistorique* Historiques = nullptr;
  model::assessment::TXiAppreciationAnnuelle* AppreciationsAnnuelles = nullptr;
  // The meta-subject links of teachers and of levels, whose creations put
  // their table on the new row.
  model::assessment::TXiRelationProfMetaMatiere* RelationsProfMetaMatiere = nullptr;
  model::assessment::TXiRelationNiveauMetaMatiere* RelationsNiveauMetaMatiere = nullptr;
  // The stored base being loaded, whose state tells a conversion; the load
  // sequence sets it.
  objectdb::TNetBase* NetBase = nullptr;
  // The states of the courses: the lesson labels of a week, the labels
  // themselves, and the teacher absences with their reasons.
  model::assessment::TXiRelationCoursEtiquette* RelationsCoursEtiquette = nullptr;
  model::shared::TXiEtiquetteCours* EtiquettesCours = nullptr;
  model::schoollife::TXiAbsenceRessource* AbsencesRessource = nullptr;
  model::schoollife::TXiMotifAbsenceRessource* MotifsAbsenceRessource = nullptr;
  // The absences and latenesses still in the national import's format.
  model::schoollife::TXiAbsenceFormatGEP* AbsencesFormatGEP = nullptr;
  // The student absences, whose row defaults a converted absence takes.
  model::schoollife::TXiAbsenceEleve* AbsencesEleve = nullptr;
};

const TBaseVlq& BaseVlq();
TBaseVlq& ModifierBaseVlq();
void InstallerBaseVlq(const TBaseVlq& ABase);

}  // namespace business::assessment

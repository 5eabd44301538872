#pragma once
// A base of the teaching services with the real tables they point to, wired
// as the product base wires them: references declared, the service genre
// associated with the sub-subjects (0) and the subjects (1); the marking
// periods, assignments, their links and the marks over them. The students'
// own referenced tables are left out (those references stay unchecked).
#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_Service.h"
#include "objectdb/BaseXi.h"

namespace model::assessment::essai {

class TBaseServices : public objectdb::TBaseXi {
 public:
  TBaseServices();
  ~TBaseServices() override;
  void InstancierTables() override;
  void InstancierInfoParGenre() override;

  model::params::TParametresContact Contact;
  model::params::TParametresNotation Notation;
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee;
  model::params::TParametresPrevisionnel Previsionnel;
  model::params::TParametresRessources Ressources;
  model::params::TParametresConfiguration Configuration;

  model::shared::TXiExamenScolaire* Examens;
  model::shared::TXiNiveau* Niveaux;
  model::shared::TXiMEF* MEF;
  model::shared::TXiMatiere* Matieres;
  TXiSousMatiere* SousMatieres;
  model::shared::TXiSurMatiere* SurMatieres;
  TXiRelationMatiereMEF* RelationsMatiereMEF;
  model::shared::TXiProfesseur* Professeurs;
  TXiFiliere* Filieres;
  TXiMaquetteReleve* Maquettes;
  TXiClasse* Classes;
  TXiGroupe* Groupes;
  TXiService* Services;
  TXiEleve* Eleves;
  TXiPeriodeNotation* Periodes;
  TXiDevoir* Devoirs;
  TXiRelationDevoirService* RelationsDevoirService;
  TXiNoteDEleve* Notes;

 protected:
  // For a base that adds tables: it builds itself once its own are declared.
  struct TSansConstruire {};
  explicit TBaseServices(TSansConstruire);
};

// Two classes, groups, subjects and teachers, after the standard sheet
// model that new classes take.
struct TLignesDeBase {
  std::vector<Cardinal> classe, groupe, matiere, prof;

  void RemplirLignesDeBase(TBaseServices& ABase);
};

// A service as the data services create it (the table's defaults, a fresh
// ident); its parent is APere, 0 for itself.
Cardinal CreerService(TXiService& ATable, TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse,
                      Cardinal AGroupe, Cardinal AProf, Cardinal APere = 0, bool ACoEnseignement = false);

}  // namespace model::assessment::essai

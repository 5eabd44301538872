#pragma once
// A base of the lessons, their links, cancellations and holidays with the
// real tables they point to, wired as a base wires them. The teacher-absence
// table is a stand-in of any client-server table, as the cancellations keep it.
#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "objectdb/BaseXi.h"

namespace model::assessment::essai {

struct TypeAbsenceEssai {
  Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceEssai, Ident)
class TXiAbsenceEssai : public TXiConvention<TypeAbsenceEssai> {};

class TBaseCours : public objectdb::TBaseXi {
 public:
  TBaseCours();
  ~TBaseCours() override;
  void InstancierTables() override;

  Cardinal Matiere(const String& ACode);
  Cardinal Classe(const String& ANom);
  Cardinal Groupe(const String& ANom);
  Cardinal Professeur(const String& ANom);
  Cardinal Etiquette(const String& ARaison);
  Cardinal UnCours(Cardinal AMatiere, Cardinal AClasse = 0, Cardinal AGroupe = 0, Cardinal APlace = 0);

  model::params::TParametresNotation Notation;
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee;
  model::params::TParametresRessources Ressources;
  Cardinal Maquette = 0;

  model::shared::TXiExamenScolaire* Examens;
  model::shared::TXiNiveau* Niveaux;
  model::shared::TXiMatiere* Matieres;
  model::shared::TXiEtiquetteCours* Etiquettes;
  model::shared::TXiProfesseur* Professeurs;
  TXiFiliere* Filieres;
  TXiMaquetteReleve* Maquettes;
  TXiClasse* Classes;
  TXiGroupe* Groupes;
  TXiAbsenceEssai* Absences;
  TXiCours* Cours;
  TXiRelationCoursRessource* CoursProfesseurs;
  TXiRelationCoursSubstitut* Substituts;
  TXiRelationCoursEtiquette* CoursEtiquettes;
  TXiAnnulationCours* Annulations;
  TXiJourFerie* Feries;
};

// The set of the weeks listed.
core::TypeDomaine Semaines(std::initializer_list<core::Integer> ASemaines);

}  // namespace model::assessment::essai

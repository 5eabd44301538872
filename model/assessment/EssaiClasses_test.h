#pragma once
// A base of the student, class, group and membership tables with the real
// tables they point to, wired as a base wires them (references declared).
// The place table is a stand-in of any client-server table, as the
// student table types it.
#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "objectdb/BaseXi.h"

namespace model::assessment::essai {

struct TypeLieuEssai {
  Cardinal Ident = 0;
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeLieuEssai, Ident, Libelle)
class TXiLieuEssai : public TXiConvention<TypeLieuEssai> {};

class TBaseClassesEleves : public objectdb::TBaseXi {
 public:
  TBaseClassesEleves();
  ~TBaseClassesEleves() override;
  void InstancierTables() override;

  model::params::TParametresContact Contact;
  model::params::TParametresNotation Notation;
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee;
  model::params::TParametresPrevisionnel Previsionnel;
  model::params::TParametresRessources Ressources;

  model::shared::TXiDossierMedical* DossiersMedicaux;
  model::shared::TXiEtablissement* Etablissements;
  model::shared::TXiExamenScolaire* Examens;
  TXiLieuEssai* Lieux;
  model::shared::TXiNiveau* Niveaux;
  model::shared::TXiMEF* MEF;
  model::shared::TXiMotifDeSortie* Motifs;
  model::shared::TXiPays* Pays;
  model::shared::TXiProvenance* Provenances;
  model::shared::TXiRegimeEleve* Regimes;
  model::shared::TXiStatutEleve* Statuts;
  model::shared::TXiProfesseur* Professeurs;
  TXiFiliere* Filieres;
  TXiMaquetteReleve* Maquettes;
  TXiClasse* Classes;
  TXiGroupe* Groupes;
  TXiEleve* Eleves;
  TXiRelationClasseEleve* Relations;
};

}  // namespace model::assessment::essai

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
  TBaseClassesEleves() : TBaseXi(0), Annee(&Grille) {
    Contact.Initialiser();
    Notation.Initialiser();
    Ressources.Initialiser();
    Construire();
  }
  void InstancierTables() override {
    namespace s = model::shared;
    DossiersMedicaux = Ajouter(std::make_unique<s::TXiDossierMedical>());
    Etablissements = Ajouter(std::make_unique<s::TXiEtablissement>(nullptr, nullptr, nullptr));
    Examens = Ajouter(std::make_unique<s::TXiExamenScolaire>());
    Lieux = Ajouter(std::make_unique<TXiLieuEssai>());
    Niveaux = Ajouter(std::make_unique<s::TXiNiveau>());
    MEF = Ajouter(std::make_unique<s::TXiMEF>(nullptr, Niveaux, &Previsionnel));
    Motifs = Ajouter(std::make_unique<s::TXiMotifDeSortie>());
    Pays = Ajouter(std::make_unique<s::TXiPays>());
    Provenances = Ajouter(std::make_unique<s::TXiProvenance>());
    Regimes = Ajouter(std::make_unique<s::TXiRegimeEleve>());
    Statuts = Ajouter(std::make_unique<s::TXiStatutEleve>());
    Professeurs = Ajouter(std::make_unique<s::TXiProfesseur>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, &Ressources));
    Filieres = Ajouter(std::make_unique<TXiFiliere>());
    Maquettes = Ajouter(std::make_unique<TXiMaquetteReleve>());
    Classes = Ajouter(std::make_unique<TXiClasse>(&Annee, &Notation, Examens, Filieres, Maquettes, Niveaux, Professeurs));
    Groupes = Ajouter(std::make_unique<TXiGroupe>(&Notation));
    Eleves = Ajouter(std::make_unique<TXiEleve>(&Contact, DossiersMedicaux, Etablissements, Examens, Lieux, MEF, Motifs,
                                                Pays, Provenances, Regimes, Statuts));
    Relations = Ajouter(std::make_unique<TXiRelationClasseEleve>(Classes, Eleves));
  }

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

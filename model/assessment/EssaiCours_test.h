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
  TBaseCours() : TBaseXi(0), Annee(&Grille) {
    Notation.Initialiser();
    Ressources.Initialiser();
    Construire();
  }
  void InstancierTables() override {
    namespace s = model::shared;
    Examens = Ajouter(std::make_unique<s::TXiExamenScolaire>());
    Niveaux = Ajouter(std::make_unique<s::TXiNiveau>());
    Matieres = Ajouter(std::make_unique<s::TXiMatiere>(nullptr, nullptr, nullptr));
    Etiquettes = Ajouter(std::make_unique<s::TXiEtiquetteCours>());
    Professeurs = Ajouter(std::make_unique<s::TXiProfesseur>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, &Ressources));
    Filieres = Ajouter(std::make_unique<TXiFiliere>());
    Maquettes = Ajouter(std::make_unique<TXiMaquetteReleve>());
    Classes = Ajouter(std::make_unique<TXiClasse>(&Annee, &Notation, Examens, Filieres, Maquettes, Niveaux, Professeurs));
    Groupes = Ajouter(std::make_unique<TXiGroupe>(&Notation));
    Absences = Ajouter(std::make_unique<TXiAbsenceEssai>());
    Cours = Ajouter(std::make_unique<TXiCours>(Classes, Groupes, Matieres));
    CoursProfesseurs = Ajouter(std::make_unique<TXiRelationCoursRessource>(Cours, Professeurs));
    Substituts = Ajouter(std::make_unique<TXiRelationCoursSubstitut>(Cours));
    CoursEtiquettes = Ajouter(std::make_unique<TXiRelationCoursEtiquette>(Cours, Etiquettes));
    Annulations = Ajouter(std::make_unique<TXiAnnulationCours>(Absences, Cours));
    Feries = Ajouter(std::make_unique<TXiJourFerie>());
  }

  Cardinal Matiere(const String& ACode) {
    model::shared::TypeMatiere m;
    m.Code = ACode;
    return Creer(*Matieres, m);
  }
  Cardinal Classe(const String& ANom) {
    if (!Maquette) {
      TypeMaquetteReleve m;
      m.Libelle = u"Standard";
      Maquette = Creer(*Maquettes, m);
    }
    TypeClasse c;
    c.Nom = ANom;
    c.NumeroMaquetteReleve = Maquette;
    return Creer(*Classes, c);
  }
  Cardinal Groupe(const String& ANom) {
    TypeGroupe g;
    g.Nom = ANom;
    return Creer(*Groupes, g);
  }
  Cardinal Professeur(const String& ANom) {
    model::shared::TypeProfesseur p;
    p.Nom = ANom;
    return Creer(*Professeurs, p);
  }
  Cardinal Etiquette(const String& ARaison) {
    model::shared::TypeEtiquetteCours e;
    e.Raison = ARaison;
    return Creer(*Etiquettes, e);
  }
  Cardinal UnCours(Cardinal AMatiere, Cardinal AClasse = 0, Cardinal AGroupe = 0, Cardinal APlace = 0) {
    TypeCours c;
    c.NumeroMatiere = AMatiere;
    c.NumeroClasse = AClasse;
    c.NumeroGroupe = AGroupe;
    c.Place = APlace;
    return Creer(*Cours, c);
  }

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
inline core::TypeDomaine Semaines(std::initializer_list<core::Integer> ASemaines) {
  core::TypeDomaine d;
  for (core::Integer s : ASemaines) d.Inclure(s);
  return d;
}

}  // namespace model::assessment::essai

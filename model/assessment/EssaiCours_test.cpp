// The bodies of the lessons' test base, compiled once per test binary.
#include "model/assessment/EssaiCours_test.h"

#include <memory>

namespace model::assessment::essai {

TBaseCours::TBaseCours() : TBaseXi(0), Annee(&Grille) {
  Notation.Initialiser();
  Ressources.Initialiser();
  Construire();
}

TBaseCours::~TBaseCours() = default;

void TBaseCours::InstancierTables() {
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

Cardinal TBaseCours::Matiere(const String& ACode) {
  model::shared::TypeMatiere m;
  m.Code = ACode;
  return Creer(*Matieres, m);
}

Cardinal TBaseCours::Classe(const String& ANom) {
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

Cardinal TBaseCours::Groupe(const String& ANom) {
  TypeGroupe g;
  g.Nom = ANom;
  return Creer(*Groupes, g);
}

Cardinal TBaseCours::Professeur(const String& ANom) {
  model::shared::TypeProfesseur p;
  p.Nom = ANom;
  return Creer(*Professeurs, p);
}

Cardinal TBaseCours::Etiquette(const String& ARaison) {
  model::shared::TypeEtiquetteCours e;
  e.Raison = ARaison;
  return Creer(*Etiquettes, e);
}

Cardinal TBaseCours::UnCours(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal APlace) {
  TypeCours c;
  c.NumeroMatiere = AMatiere;
  c.NumeroClasse = AClasse;
  c.NumeroGroupe = AGroupe;
  c.Place = APlace;
  return Creer(*Cours, c);
}

core::TypeDomaine Semaines(std::initializer_list<core::Integer> ASemaines) {
  core::TypeDomaine d;
  for (core::Integer s : ASemaines) d.Inclure(s);
  return d;
}

}  // namespace model::assessment::essai

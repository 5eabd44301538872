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
  TBaseServices() : TBaseServices(TSansConstruire{}) { Construire(); }
  void InstancierTables() override {
    namespace s = model::shared;
    Examens = Ajouter(std::make_unique<s::TXiExamenScolaire>());
    Niveaux = Ajouter(std::make_unique<s::TXiNiveau>());
    MEF = Ajouter(std::make_unique<s::TXiMEF>(nullptr, Niveaux, &Previsionnel));
    Matieres = Ajouter(std::make_unique<s::TXiMatiere>(&Previsionnel, nullptr, nullptr));
    SousMatieres = Ajouter(std::make_unique<TXiSousMatiere>(Matieres));
    SurMatieres = Ajouter(std::make_unique<s::TXiSurMatiere>());
    RelationsMatiereMEF = Ajouter(std::make_unique<TXiRelationMatiereMEF>(Matieres, MEF));
    Professeurs = Ajouter(std::make_unique<s::TXiProfesseur>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, &Ressources));
    Filieres = Ajouter(std::make_unique<TXiFiliere>());
    Maquettes = Ajouter(std::make_unique<TXiMaquetteReleve>());
    Classes = Ajouter(std::make_unique<TXiClasse>(&Annee, &Notation, Examens, Filieres, Maquettes, Niveaux, Professeurs));
    Groupes = Ajouter(std::make_unique<TXiGroupe>(&Notation));
    Services = Ajouter(std::make_unique<TXiService>(&Configuration, Classes, Groupes, Matieres, Professeurs,
                                                    RelationsMatiereMEF, SousMatieres, SurMatieres));
    Eleves = Ajouter(std::make_unique<TXiEleve>(&Contact, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, nullptr));
    Periodes = Ajouter(std::make_unique<TXiPeriodeNotation>());
    Devoirs = Ajouter(std::make_unique<TXiDevoir>(Services));
    RelationsDevoirService = Ajouter(std::make_unique<TXiRelationDevoirService>(Devoirs, Periodes, Services));
    Notes = Ajouter(std::make_unique<TXiNoteDEleve>(Devoirs, Eleves));
  }
  void InstancierInfoParGenre() override { InfoParGenre().Declarer<TypeGenreService>({SousMatieres, Matieres}); }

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
  explicit TBaseServices(TSansConstruire) : TBaseXi(0), Annee(&Grille) {
    Contact.Initialiser();
    Notation.Initialiser();
    Ressources.Initialiser();
    Configuration.Initialiser();
  }
};

// Two classes, groups, subjects and teachers, after the standard sheet
// model that new classes take.
struct TLignesDeBase {
  std::vector<Cardinal> classe, groupe, matiere, prof;

  void RemplirLignesDeBase(TBaseServices& ABase) {
    TypeMaquetteReleve maquette;
    maquette.Libelle = u"Standard";
    ABase.Maquettes->SetNumeroStandard(Creer(*ABase.Maquettes, maquette));
    for (const char16_t* nom : {u"6A", u"6B"})
      classe.push_back(CreerAvecDefauts(*ABase.Classes, [&](TypeClasse& c) { c.Nom = nom; }));
    for (const char16_t* nom : {u"G1", u"G2"})
      groupe.push_back(CreerAvecDefauts(*ABase.Groupes, [&](TypeGroupe& g) { g.Nom = nom; }));
    for (const char16_t* nom : {u"Maths", u"Anglais"}) {
      model::shared::TypeMatiere m;
      m.Libelle = nom;
      m.Code = String(nom).substr(0, 3);
      matiere.push_back(Creer(*ABase.Matieres, m));
    }
    for (const char16_t* nom : {u"Prof1", u"Prof2"}) {
      model::shared::TypeProfesseur p;
      p.Nom = nom;
      prof.push_back(Creer(*ABase.Professeurs, p));
    }
    for (auto* v : {&classe, &groupe, &matiere, &prof})
      for (Cardinal n : *v) ASSERT_NE(n, 0u);
  }
};

// A service as the data services create it (the table's defaults, a fresh
// ident); its parent is APere, 0 for itself.
inline Cardinal CreerService(TXiService& ATable, TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse,
                             Cardinal AGroupe, Cardinal AProf, Cardinal APere = 0, bool ACoEnseignement = false) {
  TypeService s;
  ATable.InitialiserArticle(s);
  s.Ident = ATable.GetIdentValide();
  s.GenreService = AGenre;
  s.NumeroMatiere = AMatiere;
  s.NumeroClasse = AClasse;
  s.NumeroGroupe = AGroupe;
  s.NumeroProfesseur = AProf;
  s.EstEnCoEnseignement = ACoEnseignement;
  s.IdentServicePere = APere ? ATable.NumeroEnIdent(APere) : s.Ident;
  return ATable.CreerCS(s);
}

}  // namespace model::assessment::essai

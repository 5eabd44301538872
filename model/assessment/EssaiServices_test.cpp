// The bodies of the teaching services' test base, compiled once per test
// binary: each table's constructor is instantiated here rather than in
// every test unit.
#include "model/assessment/EssaiServices_test.h"
#include "objectdb/EssaiCreation_test.h"

#include <memory>

namespace model::assessment::essai {

TBaseServices::TBaseServices() : TBaseServices(TSansConstruire{}) { Construire(); }

TBaseServices::~TBaseServices() = default;

TBaseServices::TBaseServices(TSansConstruire) : TBaseXi(0), Annee(&Grille) {
  Contact.Initialiser();
  Notation.Initialiser();
  Ressources.Initialiser();
  Configuration.Initialiser();
}

void TBaseServices::InstancierTables() {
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

void TBaseServices::InstancierInfoParGenre() { InfoParGenre().Declarer<TypeGenreService>({SousMatieres, Matieres}); }

void TLignesDeBase::RemplirLignesDeBase(TBaseServices& ABase) {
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

Cardinal CreerService(TXiService& ATable, TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse,
                      Cardinal AGroupe, Cardinal AProf, Cardinal APere, bool ACoEnseignement) {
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
  return objectdb::essai::CreeOuRefusee(ATable, s);
}

}  // namespace model::assessment::essai

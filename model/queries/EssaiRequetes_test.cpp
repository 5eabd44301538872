// The bodies of the queries' test base, compiled once per test binary.
#include "model/queries/EssaiRequetes_test.h"

namespace model::queries::essai {

TBaseRequetes::TBaseRequetes() : TBaseXi(0), Annee(&Grille) {
  Contact.Initialiser();
  Notation.Initialiser();
  Ressources.Initialiser();
  Configuration.Initialiser();
  Construire();
}

TBaseRequetes::~TBaseRequetes() = default;

void TBaseRequetes::InstancierTables() {
  Examens = Ajouter(std::make_unique<s::TXiExamenScolaire>());
  Niveaux = Ajouter(std::make_unique<s::TXiNiveau>());
  Piliers = Ajouter(std::make_unique<s::TXiPilierDeCompetence>());
  Profils = Ajouter(std::make_unique<s::TXiAutorisationProfesseur>());
  MEF = Ajouter(std::make_unique<s::TXiMEF>(nullptr, Niveaux, &Previsionnel));
  Matieres = Ajouter(std::make_unique<s::TXiMatiere>(&Previsionnel, nullptr, nullptr));
  SousMatieres = Ajouter(std::make_unique<a::TXiSousMatiere>(Matieres));
  SurMatieres = Ajouter(std::make_unique<s::TXiSurMatiere>());
  RelationsMatiereMEF = Ajouter(std::make_unique<a::TXiRelationMatiereMEF>(Matieres, MEF));
  Professeurs = Ajouter(std::make_unique<s::TXiProfesseur>(nullptr, Profils, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, &Ressources));
  Filieres = Ajouter(std::make_unique<a::TXiFiliere>());
  Maquettes = Ajouter(std::make_unique<a::TXiMaquetteReleve>());
  Classes =
      Ajouter(std::make_unique<a::TXiClasse>(&Annee, &Notation, Examens, Filieres, Maquettes, Niveaux, Professeurs));
  Groupes = Ajouter(std::make_unique<a::TXiGroupe>(&Notation));
  Services = Ajouter(std::make_unique<a::TXiService>(&Configuration, Classes, Groupes, Matieres, Professeurs,
                                                     RelationsMatiereMEF, SousMatieres, SurMatieres));
  Eleves = Ajouter(std::make_unique<a::TXiEleve>(&Contact, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr));
  RelationsClasseEleve = Ajouter(std::make_unique<a::TXiRelationClasseEleve>(Classes, Eleves));
  Absences = Ajouter(std::make_unique<TXiAbsenceEssai>());
  Cours = Ajouter(std::make_unique<a::TXiCours>(Classes, Groupes, Matieres));
  CoursProfesseurs = Ajouter(std::make_unique<a::TXiRelationCoursRessource>(Cours, Professeurs));
  Substituts = Ajouter(std::make_unique<a::TXiRelationCoursSubstitut>(Cours));
  Annulations = Ajouter(std::make_unique<a::TXiAnnulationCours>(Absences, Cours));
  Periodes = Ajouter(std::make_unique<a::TXiPeriodeNotation>());
  RelationsGroupeEleve = Ajouter(std::make_unique<a::TXiRelationGroupeEleve>(Eleves, Groupes));
  Devoirs = Ajouter(std::make_unique<a::TXiDevoir>(Services));
  RelationsDevoirService = Ajouter(std::make_unique<a::TXiRelationDevoirService>(Devoirs, Periodes, Services));
  PeriodesService = Ajouter(std::make_unique<a::TXiRelationPeriodeNotationService>(Periodes, Services));
  ElevesService = Ajouter(std::make_unique<a::TXiRelationEleveService>(Eleves, PeriodesService));
  NiveauxPeriode = Ajouter(std::make_unique<a::TXiRelationNiveauPeriodeNotation>(Niveaux, Periodes));
}

void TBaseRequetes::InstancierInfoParGenre() { InfoParGenre().Declarer<a::TypeGenreService>({SousMatieres, Matieres}); }

Cardinal TBaseRequetes::Niveau(const String& ALibelle) {
  s::TypeNiveau n;
  n.Libelle = ALibelle;
  return Creer(*Niveaux, n);
}

Cardinal TBaseRequetes::Classe(const String& ANom, Cardinal ANiveau, Cardinal APrincipal, Cardinal APrincipal2) {
  if (!Maquette) {
    a::TypeMaquetteReleve m;
    m.Libelle = u"Standard";
    Maquette = Creer(*Maquettes, m);
  }
  a::TypeClasse c;
  Classes->InitialiserArticle(c);
  c.Nom = ANom;
  c.NumeroMaquetteReleve = Maquette;
  c.NumeroNiveau = ANiveau;
  c.NumeroProfPrincipal = APrincipal;
  c.NumeroProfPrincipal2 = APrincipal2;
  return Creer(*Classes, c);
}

Cardinal TBaseRequetes::Groupe(const String& ANom) {
  a::TypeGroupe g;
  g.Nom = ANom;
  return Creer(*Groupes, g);
}

Cardinal TBaseRequetes::Professeur(const String& ANom) {
  if (!ProfilSansDroit) ProfilSansDroit = Profil(u"No right", [](s::TypeAutorisationProfesseur&) {});
  return Professeur(ANom, ProfilSansDroit);
}

Cardinal TBaseRequetes::Professeur(const String& ANom, Cardinal AProfil) {
  s::TypeProfesseur p;
  p.Nom = ANom;
  p.NumeroAutorisation = AProfil;
  return Creer(*Professeurs, p);
}

Cardinal TBaseRequetes::Eleve(const String& ANom) {
  a::TypeEleve e;
  e.Nom = ANom;
  return Creer(*Eleves, e);
}

Cardinal TBaseRequetes::Matiere(const String& ACode) {
  s::TypeMatiere m;
  m.Code = ACode;
  return Creer(*Matieres, m);
}

Cardinal TBaseRequetes::DansLaClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin) {
  a::TypeRelationClasseEleve r;
  r.NumeroEleve = AEleve;
  r.NumeroClasse = AClasse;
  r.DateDebut = ADebut;
  r.DateFin = AFin;
  return Creer(*RelationsClasseEleve, r);
}

Cardinal TBaseRequetes::DansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) {
  a::TypeRelationGroupeEleve r;
  r.NumeroEleve = AEleve;
  r.NumeroGroupe = AGroupe;
  r.DateDebut = ADebut;
  r.DateFin = AFin;
  return Creer(*RelationsGroupeEleve, r);
}

Cardinal TBaseRequetes::Service(Cardinal AMatiere, Cardinal AProfesseur, Cardinal AClasse, Cardinal AGroupe,
                   Cardinal APere, bool ACoEnseignement) {
  return UnService(a::TypeGenreService::GS_Matiere, AMatiere, AProfesseur, AClasse, AGroupe, APere, ACoEnseignement);
}

Cardinal TBaseRequetes::SousService(Cardinal APere, Cardinal AProfesseur, const String& ALibelle) {
  const a::TypeService& pere = *Services->Lire(APere);
  a::TypeSousMatiere sm;
  sm.NumeroMatiereMere = pere.NumeroMatiere;
  sm.Libelle = ALibelle;
  const Cardinal sousMatiere = Creer(*SousMatieres, sm);
  return UnService(a::TypeGenreService::GS_SousMatiere, sousMatiere, AProfesseur, pere.NumeroClasse,
                   pere.NumeroGroupe, APere, false);
}

Cardinal TBaseRequetes::UnService(a::TypeGenreService AGenre, Cardinal AMatiere, Cardinal AProfesseur, Cardinal AClasse,
                     Cardinal AGroupe, Cardinal APere, bool ACoEnseignement) {
  a::TypeService sv;
  Services->InitialiserArticle(sv);
  sv.GenreService = AGenre;
  sv.NumeroMatiere = AMatiere;
  sv.NumeroProfesseur = AProfesseur;
  sv.NumeroClasse = AClasse;
  sv.NumeroGroupe = AGroupe;
  sv.EstEnCoEnseignement = ACoEnseignement;
  sv.Ident = Services->GetIdentValide();
  sv.IdentServicePere = APere ? Services->NumeroEnIdent(APere) : sv.Ident;
  return Services->CreerCS(sv);
}

Cardinal TBaseRequetes::PeriodeDuService(Cardinal APeriode, Cardinal AService, bool AActive, bool AAvecBonus) {
  a::TypeRelationPeriodeNotationService r;
  PeriodesService->InitialiserArticle(r);
  r.NumeroPeriodeNotation = APeriode;
  r.NumeroService = AService;
  r.PeriodeActive = AActive;
  r.AvecBonus = AAvecBonus;
  return Creer(*PeriodesService, r);
}

Cardinal TBaseRequetes::Periode(const String& ALibelle) {
  a::TypePeriodeNotation p;
  p.Libelle = ALibelle;
  return Creer(*Periodes, p);
}

Cardinal TBaseRequetes::UnCours(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe,
                   a::TypeStatutCours AStatut) {
  a::TypeCours c;
  c.NumeroMatiere = AMatiere;
  c.NumeroClasse = AClasse;
  c.NumeroGroupe = AGroupe;
  c.StatutCours = AStatut;
  return Creer(*Cours, c);
}

void TBaseRequetes::Enseigne(Cardinal ACours, Cardinal AProfesseur) {
  a::TypeRelationCoursRessource r;
  r.NumeroCours = ACours;
  r.NumeroProfesseur = AProfesseur;
  Creer(*CoursProfesseurs, r);
}

Cardinal TBaseRequetes::Pilier(const String& ACode, s::TypeOrigineCreationPilier AOrigine) {
  s::TypePilierDeCompetence p;
  p.Code = ACode;
  p.OrigineCreation = AOrigine;
  p.Ordre = static_cast<core::Integer>(Piliers->NombreArticles()) + 1;
  return Creer(*Piliers, p);
}

Cardinal TBaseRequetes::Profil(const String& ALibelle, void (*ARemplir)(s::TypeAutorisationProfesseur&)) {
  s::TypeAutorisationProfesseur p;
  p.Libelle = ALibelle;
  ARemplir(p);
  return Creer(*Profils, p);
}

}  // namespace model::queries::essai

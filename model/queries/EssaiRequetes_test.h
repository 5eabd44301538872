#pragma once
// A base of the tables the membership, service and rights queries read,
// wired as the product base wires them (references declared, the service
// genre associated with the sub-subjects and the subjects); the tables
// nobody here reads are left out and their references unchecked.
#include <gtest/gtest.h>

#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "objectdb/BaseXi.h"
#include "platform/Horloge.h"

namespace model::queries::essai {

namespace a = model::assessment;
namespace s = model::shared;
using a::essai::Creer;
using core::Cardinal;
using core::String;
using core::TDateTime;

inline TDateTime D(int AAnnee, int AMois, int AJour) { return platform::EncoderDate(AAnnee, AMois, AJour); }

struct TypeAbsenceEssai {
  Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceEssai, Ident)
class TXiAbsenceEssai : public objectdb::TXiConvention<TypeAbsenceEssai> {};

class TBaseRequetes : public objectdb::TBaseXi {
 public:
  TBaseRequetes() : TBaseXi(0), Annee(&Grille) {
    Contact.Initialiser();
    Notation.Initialiser();
    Ressources.Initialiser();
    Configuration.Initialiser();
    Construire();
  }
  void InstancierTables() override {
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
  void InstancierInfoParGenre() override { InfoParGenre().Declarer<a::TypeGenreService>({SousMatieres, Matieres}); }

  // --- rows
  Cardinal Niveau(const String& ALibelle) {
    s::TypeNiveau n;
    n.Libelle = ALibelle;
    return Creer(*Niveaux, n);
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau = 0, Cardinal APrincipal = 0, Cardinal APrincipal2 = 0) {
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
  Cardinal Groupe(const String& ANom) {
    a::TypeGroupe g;
    g.Nom = ANom;
    return Creer(*Groupes, g);
  }
  // A teacher of a profile without any right.
  Cardinal Professeur(const String& ANom) {
    if (!ProfilSansDroit) ProfilSansDroit = Profil(u"No right", [](s::TypeAutorisationProfesseur&) {});
    return Professeur(ANom, ProfilSansDroit);
  }
  Cardinal Professeur(const String& ANom, Cardinal AProfil) {
    s::TypeProfesseur p;
    p.Nom = ANom;
    p.NumeroAutorisation = AProfil;
    return Creer(*Professeurs, p);
  }
  Cardinal Eleve(const String& ANom) {
    a::TypeEleve e;
    e.Nom = ANom;
    return Creer(*Eleves, e);
  }
  Cardinal Matiere(const String& ACode) {
    s::TypeMatiere m;
    m.Code = ACode;
    return Creer(*Matieres, m);
  }
  Cardinal DansLaClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin) {
    a::TypeRelationClasseEleve r;
    r.NumeroEleve = AEleve;
    r.NumeroClasse = AClasse;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Creer(*RelationsClasseEleve, r);
  }
  Cardinal DansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) {
    a::TypeRelationGroupeEleve r;
    r.NumeroEleve = AEleve;
    r.NumeroGroupe = AGroupe;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Creer(*RelationsGroupeEleve, r);
  }
  // A subject service; a part has both a class and a group and its group
  // service for parent; any other subject service is its own parent.
  Cardinal Service(Cardinal AMatiere, Cardinal AProfesseur, Cardinal AClasse, Cardinal AGroupe = 0,
                   Cardinal APere = 0, bool ACoEnseignement = false) {
    return UnService(a::TypeGenreService::GS_Matiere, AMatiere, AProfesseur, AClasse, AGroupe, APere, ACoEnseignement);
  }
  // A sub-subject service of APere (its parent), on a sub-subject of its own.
  Cardinal SousService(Cardinal APere, Cardinal AProfesseur, const String& ALibelle) {
    const a::TypeService& pere = *Services->Lire(APere);
    a::TypeSousMatiere sm;
    sm.NumeroMatiereMere = pere.NumeroMatiere;
    sm.Libelle = ALibelle;
    const Cardinal sousMatiere = Creer(*SousMatieres, sm);
    return UnService(a::TypeGenreService::GS_SousMatiere, sousMatiere, AProfesseur, pere.NumeroClasse,
                     pere.NumeroGroupe, APere, false);
  }
  Cardinal UnService(a::TypeGenreService AGenre, Cardinal AMatiere, Cardinal AProfesseur, Cardinal AClasse,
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
  // The service's row for the period, active unless told.
  Cardinal PeriodeDuService(Cardinal APeriode, Cardinal AService, bool AActive = true, bool AAvecBonus = false) {
    a::TypeRelationPeriodeNotationService r;
    PeriodesService->InitialiserArticle(r);
    r.NumeroPeriodeNotation = APeriode;
    r.NumeroService = AService;
    r.PeriodeActive = AActive;
    r.AvecBonus = AAvecBonus;
    return Creer(*PeriodesService, r);
  }
  Cardinal Periode(const String& ALibelle) {
    a::TypePeriodeNotation p;
    p.Libelle = ALibelle;
    return Creer(*Periodes, p);
  }
  Cardinal UnCours(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe = 0,
                   a::TypeStatutCours AStatut = a::TypeStatutCours::CoursNormal) {
    a::TypeCours c;
    c.NumeroMatiere = AMatiere;
    c.NumeroClasse = AClasse;
    c.NumeroGroupe = AGroupe;
    c.StatutCours = AStatut;
    return Creer(*Cours, c);
  }
  void Enseigne(Cardinal ACours, Cardinal AProfesseur) {
    a::TypeRelationCoursRessource r;
    r.NumeroCours = ACours;
    r.NumeroProfesseur = AProfesseur;
    Creer(*CoursProfesseurs, r);
  }
  Cardinal Pilier(const String& ACode, s::TypeOrigineCreationPilier AOrigine) {
    s::TypePilierDeCompetence p;
    p.Code = ACode;
    p.OrigineCreation = AOrigine;
    p.Ordre = static_cast<core::Integer>(Piliers->NombreArticles()) + 1;
    return Creer(*Piliers, p);
  }
  Cardinal Profil(const String& ALibelle, void (*ARemplir)(s::TypeAutorisationProfesseur&)) {
    s::TypeAutorisationProfesseur p;
    p.Libelle = ALibelle;
    ARemplir(p);
    return Creer(*Profils, p);
  }

  model::params::TParametresContact Contact;
  model::params::TParametresNotation Notation;
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee;
  model::params::TParametresPrevisionnel Previsionnel;
  model::params::TParametresRessources Ressources;
  model::params::TParametresConfiguration Configuration;
  Cardinal Maquette = 0;
  Cardinal ProfilSansDroit = 0;

  s::TXiExamenScolaire* Examens;
  s::TXiNiveau* Niveaux;
  s::TXiPilierDeCompetence* Piliers;
  s::TXiAutorisationProfesseur* Profils;
  s::TXiMEF* MEF;
  s::TXiMatiere* Matieres;
  a::TXiSousMatiere* SousMatieres;
  s::TXiSurMatiere* SurMatieres;
  a::TXiRelationMatiereMEF* RelationsMatiereMEF;
  s::TXiProfesseur* Professeurs;
  a::TXiFiliere* Filieres;
  a::TXiMaquetteReleve* Maquettes;
  a::TXiClasse* Classes;
  a::TXiGroupe* Groupes;
  a::TXiService* Services;
  a::TXiEleve* Eleves;
  a::TXiRelationClasseEleve* RelationsClasseEleve;
  TXiAbsenceEssai* Absences;
  a::TXiCours* Cours;
  a::TXiRelationCoursRessource* CoursProfesseurs;
  a::TXiRelationCoursSubstitut* Substituts;
  a::TXiAnnulationCours* Annulations;
  a::TXiPeriodeNotation* Periodes;
  a::TXiRelationGroupeEleve* RelationsGroupeEleve;
  a::TXiDevoir* Devoirs;
  a::TXiRelationDevoirService* RelationsDevoirService;
  a::TXiRelationPeriodeNotationService* PeriodesService;
  a::TXiRelationEleveService* ElevesService;
  a::TXiRelationNiveauPeriodeNotation* NiveauxPeriode;
};

}  // namespace model::queries::essai

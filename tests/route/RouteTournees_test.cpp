// One tour per space of the demo school, through the program started as
// README's run command starts it: the demo account of the space logs in, the
// tabs it may use are read from the answers (the space's published tree,
// less what the login answer marks inactive), and every page function the
// dispatch admits for them is called with what the browser would send, the
// numbers taken from the login answer and the lists. A page fails when its
// answer lacks one of its main elements, is its stopwatch alone where the
// page gives data, or names an "Url" that does not answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/Type_GenreElementDossier.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteProgramme.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace tests::route::route_tournees_test {
namespace {

using core::Cardinal;
using core::String;
using web::protocol::TypeTraitementFonction;

struct TEspace {
  const char* Compte;
  int Genre;
};

// What a request of the space names, read from the login answer and the lists.
struct TContexte {
  int Genre = 0;
  String Utilisateur;            // the user's ident
  String Eleve;                  // the student shown (the child, the intern, oneself, one of the class)
  String Professeur;             // the teacher shown (oneself, an inspected one)
  String Classe;                 // a class of the user
  String Periode, ChoixPeriode;  // a notation period of that class or student, and its kind
  String Service;                // a teaching service of the teacher
  String Cours, DateCours, Actualite, Stage;
  String Stagiaire;      // in the teacher space, a student of a class with internships
  String Niveau;         // the level whose guidance paths are shown
  Cardinal Semaine = 1;  // this week of the school year
};

platform::DocumentXml Document(const String& AXml) {
  platform::DocumentXml d;
  d.Charger(AXml);
  return d;
}
String Premier(const platform::NoeudXml& ANoeud, const String& AXpath, const String& AAttribut = u"N") {
  const auto n = ANoeud.SelectionnerNoeud(AXpath);
  return n.EstNul() ? String() : n.AttributOu(AAttribut, u"");
}
String Premier(const String& AXml, const String& AXpath, const String& AAttribut = u"N") {
  if (AXml.empty()) return {};
  const auto d = Document(AXml);
  return Premier(d.Racine(), AXpath, AAttribut);
}

// The elements the browser sends with a page of the space.
String Requete(const String& AFonction, const TContexte& C, int AOnglet) {
  const auto element = [](const char16_t* ANom, const String& AIdent, const String& AGenre = {}) {
    if (AIdent.empty()) return String();
    return u"<" + String(ANom) + u" N=\"" + AIdent + u"\"" + (AGenre.empty() ? String() : u" G=\"" + AGenre + u"\"") +
           u"/>";
  };
  String r = u"<" + AFonction + u">";
  r += element(u"Utilisateur", C.Utilisateur);
  switch (C.Genre) {
    case 1:
    case 5:
      r += element(u"Professeur", C.Professeur) + element(u"Membre", C.Professeur);
      r += element(u"Ressource", C.Classe, u"1");
      // The internship pages show an intern.
      r += element(u"Eleve", AFonction.starts_with(u"PageStage") || AFonction == u"PageAppreciationFinDeStage"
                                 ? C.Stagiaire
                                 : C.Eleve);
      break;
    case 13: r += element(u"Ressource", C.Classe, u"1") + element(u"Eleve", C.Eleve); break;
    default: r += element(u"Eleve", C.Eleve) + element(u"Membre", C.Eleve);
  }
  // The guidance list starts from a level.
  if (AFonction == u"PageListeOrientations") r += element(u"Ressource", C.Niveau, u"6");
  r += element(u"Classe", C.Classe, u"1") + element(u"Periode", C.Periode, C.ChoixPeriode);
  r += element(u"Service", C.Service) + element(u"Cours", C.Cours) + element(u"Actualite", C.Actualite);
  r += element(u"Stage", C.Stage);
  if (!C.DateCours.empty()) r += u"<Date T=\"7\">" + C.DateCours + u"</Date>";
  if (AOnglet >= 0) r += u"<Onglet G=\"" + Texte(static_cast<uint64_t>(AOnglet)) + u"\"/>";
  const String semaine = Texte(C.Semaine);
  r += u"<NumeroSemaine T=\"1\">" + semaine + u"</NumeroSemaine><Domaine T=\"8\">[" + semaine + u"]</Domaine>";
  return r + u"</" + AFonction + u">";
}

// An address as the browser puts it in a request line: UTF-8, what is not
// a path's own character percent-encoded.
std::string AdresseHttp(const String& AAdresse) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string r;
  for (const unsigned char c : platform::U8(AAdresse)) {
    if (std::isalnum(c) || std::strchr("/?=&-_.~%", c))
      r += static_cast<char>(c);
    else
      r += {'%', kChiffres[c >> 4], kChiffres[c & 15]};
  }
  return r;
}

// The tab of a teacher's page that its dispatch row leaves open: the page
// is the tab's, and goes with it.
int OngletDePageProfesseur(const String& AFonction) {
  static const std::map<String, int> onglets = {
      {u"PageNotes", 23},
      {u"PageAppreciationsBulletin", 25},
      {u"PageAppreciationsGenerales", 27},
      {u"PageAppreciationsReleve", 30},
      {u"PageSaisieCahierDeTextes_General", 28},
      {u"PageSaisieCahierDeTextes", 28},
      {u"PageCahierDeTexteDateCours", 28},
      {u"PageCahierDeTexteCours", 28},
      {u"PageSaisieAbsences_General", 29},
      {u"PageSaisieAbsences_Cours", 29},
      {u"PageSaisieAbsences", 29},
      {u"PageFicheScolaire", 63},
      {u"PageAppreciationsBrevetParDiscipline", 53},
      {u"PageCompetencesB2IParEleve", 50},
      {u"PageCompetencesB2IParCompetence", 51},
      {u"PageCompetencesParEvaluation", 56},
      {u"PageEvaluations", 56},
      {u"ListeCompetences", 45},
      {u"ListePaliers", 45},
  };
  const auto it = onglets.find(AFonction);
  return it == onglets.end() ? -1 : it->second;
}

// The main elements of each page's answer; a page not listed must hold
// something beside its stopwatch.
struct TAttendu {
  const char16_t* Fonction;
  int Genre;                     // the space, 0 for any
  std::vector<String> Elements;  // paths under the answer's root
};
const TAttendu kAttendus[] = {
    {u"Aide", 0, {u"Rubriques_l", u"Itemsaide_l"}},
    {u"PageVacances", 0, {u"PremiereDate", u"DerniereDate", u"Vacance"}},
    {u"PageMenus",
     0,
     {u"AvecRepasMidi", u"AvecRepasSoir", u"DomaineDePresence", u"ListeJours/Jours/Repas/Plat/Aliment"}},
    {u"PageAgenda", 0, {u"ListeEvenements/Evenement", u"DomaineDePresence"}},
    {u"PageActualites_Categories", 0, {u"ListeCategories/Categorie", u"ListeActualites/Actualite"}},
    {u"PageActualites_Actualite", 0, {u"Actualite"}},
    {u"PageCahierDeTexte", 0, {u"ListeCahierDeTextes"}},
    {u"PageEmploiDuTemps", 0, {u"Cours"}},
    {u"PageEmploiDuTemps_DomainePresence", 0, {u"Domaine"}},
    {u"PageReleve", 0, {u"Classe", u"ListeServices/Service"}},
    {u"PageBulletins", 0, {u"Classe", u"ListeServices/Service", u"ListeAppreciations"}},
    {u"PageConseilDeClasse", 0, {u"Classe", u"ListeServices/Service", u"ListeOrientations"}},
    {u"PageCompetences", 0, {u"Pilier", u"Palier"}},
    {u"PagePresence", 0, {u"Matieres", u"Recapitulatifs"}},
    {u"PageDossiers", 0, {u"ListeElements"}},
    {u"PageEquipePedagogique", 0, {u"Professeur"}},
    {u"PageInfosPerso", 0, {u"Informations"}},
    {u"PageSuiviPluriannuel", 0, {u"Annee", u"Matiere"}},
    {u"PageStage.General", 0, {u"Stages/Stage"}},
    {u"PageAppreciationFinDeStage", 0, {u"Stage"}},
    {u"PageSaisieAbsences_General", 0, {u"ListeDatesSaisieAbsences"}},
    {u"PageSaisieAbsences", 0, {u"ListeEleves/Eleve"}},
    {u"PageSaisieCahierDeTextes_General", 0, {u"ListeCategories", u"ListePeriodes"}},
    {u"PageEvaluations", 0, {u"ListeEvaluations", u"ListePiliers"}},
    {u"PageAppreciationsGenerales", 0, {u"Eleve"}},
    {u"PageAssistantSaisieAppreciations", 0, {u"ListeTypesAppreciations"}},
    {u"PageCompte", 0, {u"Compte"}},
    {u"ListeServices", 0, {u"Liste/Service"}},
    {u"ListeEleves", 0, {u"Liste/Eleve"}},
    {u"ListeMois", 0, {u"Liste"}},
    {u"ListeNiveaux", 0, {u"Liste"}},
    {u"ListeMatieres", 0, {u"ListeMatieres/Matiere"}},
    {u"PageNotes", 0, {u"ListeClasses/Classe"}},
    {u"PageAppreciationsBulletin", 0, {u"Eleve/Service"}},
    {u"PageAppreciationsReleve", 0, {u"Eleve"}},
    {u"PageFicheScolaire", 0, {u"Eleve/ListeServices/Service"}},
    {u"PageEmploiDuTemps_FicheCours", 0, {u"Cours/Matiere"}},
    {u"PageCahierDeTexteDateCours", 0, {u"DateCoursSuivant"}},
    {u"PageListeOrientations", 0, {u"ListeRessources/Ressource"}},
    {u"ListeEmails", 1, {u"ListeRessources/Ressource/Ressource", u"ListeRessources/Ressource/EMail"}},
    {u"ListeEmails", 2, {u"Ressource/EMail"}},
};
// Pages that answer nothing there by their own rule: "ListeEmails" writes
// only in the teacher and parent spaces.
bool VideAdmis(const String& AFonction, int AGenre) {
  return AFonction == u"ListeEmails" && AGenre != 1 && AGenre != 2;
}
// Not pages: a check of a typed password or identifier, and the state of an input.
bool EstPage(const String& AFonction) {
  return AFonction != u"FonctionParametres" && AFonction != u"TraitementEnCours" && !AFonction.starts_with(u"Verifier");
}

class RouteTournees : public TRouteProgramme {
 protected:
  RouteTournees() : TRouteProgramme("/tmp/route-tournees-XXXXXX") {}
  // The smallest school with every level, the third year's brevet,
  // competences and internships among them.
  Cardinal ElevesDemo() const override { return 120; }
  std::string EspacesPublies() const override {
    return "<ENTREPRISE>1</ENTREPRISE><ACADEMIE>1</ACADEMIE><VIESCOLAIRE>1</VIESCOLAIRE>";
  }

  struct TResultat {
    std::map<String, String> Reponses, Requetes;  // by function
    std::set<int> Onglets;                        // usable in the session
    std::vector<std::string> Echecs;
  };

  TResultat Tournee(const TEspace& AEspace) {
    TResultat r;
    const TCompteDemo compte = FBanc->Compte(AEspace.Compte);
    if (compte.Login.empty()) {
      r.Echecs.push_back(std::string("no demo account for ") + AEspace.Compte);
      return r;
    }
    const String genre = Texte(static_cast<uint64_t>(AEspace.Genre));
    const bool fait = FBanc->Client(
        [&] {
          TNavigateur n(Port(), AEspace.Genre);
          const TAppel parametres = n.Appeler(
              u"FonctionParametres", u"<FonctionParametres><Espace G=\"" + genre + u"\"/></FonctionParametres>");
          String challenge;
          n.Identifier(compte.Login, challenge);
          const TAppel connexion = n.Authentifier(challenge, compte.MotDePasse);
          r.Reponses[u"FonctionParametres"] = parametres.Xml;
          r.Reponses[u"Authentification"] = connexion.Xml;
          if (n.Cle().empty()) {
            r.Echecs.push_back("login refused: " + platform::U8(connexion.Xml.substr(0, 300)));
            return;
          }
          r.Onglets = OngletsUtilisables(parametres.Xml, connexion.Xml);
          TContexte c = Contexte(AEspace.Genre, parametres, connexion);
          const auto admise = [&](const web::protocol::TypeFonctionSession& f) {
            if (f.Traitement != TypeTraitementFonction::Producteur || !(f.Espaces & (1u << AEspace.Genre)) ||
                !EstPage(f.Nom))
              return false;
            const int onglet = f.Onglet >= 0 ? f.Onglet : AEspace.Genre == 1 ? OngletDePageProfesseur(f.Nom) : -1;
            return onglet < 0 || r.Onglets.count(onglet) > 0;
          };
          const auto appeler = [&](const String& AFonction, int AOnglet) {
            r.Requetes[AFonction] = Requete(AFonction, c, AOnglet);
            return r.Reponses[AFonction] = n.Appeler(AFonction, r.Requetes[AFonction]).Xml;
          };
          // The lists first, as the browser reads them before the pages that
          // name their rows; the week shown is this one or the next with lessons.
          if (const auto* f = web::protocol::ChercherFonctionSession(u"PageEmploiDuTemps_DomainePresence");
              f && admise(*f))
            c.Semaine = SemaineAvecCours(appeler(f->Nom, f->Onglet), c.Semaine);
          for (const char16_t* liste : {u"ListeServices", u"ListeEleves", u"ListeNiveaux", u"PageEmploiDuTemps",
                                        u"PageSaisieAbsences", u"PageActualites_Categories", u"PageStage.General"}) {
            const auto* f = web::protocol::ChercherFonctionSession(liste);
            if (!f || !admise(*f)) continue;
            const String nom = liste;
            const String xml = appeler(nom, f->Onglet);
            if (nom == u"ListeServices") {
              c.Service = Premier(xml, u"Liste/Service[Professeur/@N='" + c.Professeur + u"']");
            } else if (nom == u"ListeEleves" && c.Eleve.empty()) {
              c.Eleve = Premier(xml, u"Liste/Eleve");
              // The students of a class the internship tab offers.
              const String stages = Premier(connexion.Xml, u"//Onglet[@G='42']/Classe");
              if (!stages.empty()) {
                TContexte classe = c;
                classe.Classe = stages;
                c.Stagiaire = Premier(n.Appeler(nom, Requete(nom, classe, 42)).Xml, u"Liste/Eleve");
              }
            } else if (nom == u"ListeNiveaux") {
              c.Niveau = Premier(xml, u"Liste/Niveau[@L='3EME']");
              if (c.Niveau.empty()) c.Niveau = Premier(xml, u"Liste/Niveau");
            } else if (nom == u"PageEmploiDuTemps") {
              c.Cours = Premier(xml, u"Cours");
              const auto d = Document(xml);
              c.DateCours = d.Racine().SelectionnerNoeud(u"Cours/DateDuCours").Texte().substr(0, 10);
            } else if (nom == u"PageSaisieAbsences") {
              // The missed lessons are those of a student who was absent.
              if (const String absent = Premier(xml, u"ListeEleves/Eleve[DernierePlace != 0]"); !absent.empty())
                c.Eleve = absent;
            } else if (nom == u"PageActualites_Categories") {
              c.Actualite = Premier(xml, u"ListeActualites/Actualite");
            } else if (nom == u"PageStage.General") {
              c.Stage = Premier(xml, u"Stages/Stage");
            }
          }
          for (const auto& f : web::protocol::FonctionsSession())
            if (admise(f)) appeler(f.Nom, f.Onglet);
          // Every document an answer names is served: the "Url"s
          // ("label####address") and the news categories' pictures.
          for (const auto& reponse : r.Reponses) {
            const auto& fonction = reponse.first;
            const auto& xml = reponse.second;
            if (xml.empty()) continue;
            const auto d = Document(xml);
            // The web server copies the school's files after its start: an
            // address answers within half a minute.
            const auto servi = [&](const String& AAdresse) {
              TReponseBrute page;
              for (int essai = 0; essai < 150; ++essai) {
                page = Get(Port(), "/" + AdresseHttp(AAdresse));
                if (page.Statut == 200) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
              }
              if (page.Statut != 200)
                r.Echecs.push_back(platform::U8(fonction) + ": " + platform::U8(AAdresse) + " answers " +
                                   std::to_string(page.Statut));
            };
            for (const auto& u : d.Racine().SelectionnerNoeuds(u"//Url")) {
              const String texte = u.Texte();
              const size_t separateur = texte.find(u"####");
              const String adresse = separateur == String::npos ? String() : texte.substr(separateur + 4);
              if (adresse.empty())
                r.Echecs.push_back(platform::U8(fonction) + ": an \"Url\" without address");
              else
                servi(adresse);
            }
            for (const auto& i : d.Racine().SelectionnerNoeuds(u"ListeCategories/Categorie/Image"))
              if (!i.Texte().empty()) servi(i.Texte());
          }
        },
        std::chrono::seconds(600));
    if (!fait) r.Echecs.push_back("the tour did not end");
    for (const auto& [fonction, xml] : r.Reponses) Verifier(fonction, xml, AEspace.Genre, r.Echecs);
    // A folder named by QUORVEL_TOURNEE_SORTIE receives each request and its answer, to read a tour.
    if (const char* dossier = std::getenv("QUORVEL_TOURNEE_SORTIE"))
      for (const auto& [nom, xml] : r.Reponses)
        std::ofstream(std::filesystem::path(dossier) / (std::string(AEspace.Compte) + "." + platform::U8(nom) + ".xml"))
            << platform::U8(r.Requetes[nom]) << "\n"
            << platform::U8(xml);
    return r;
  }

  static void Verifier(const String& AFonction, const String& AXml, int AGenre, std::vector<std::string>& AEchecs) {
    if (AFonction == u"Authentification") return;
    const std::string nom = platform::U8(AFonction);
    if (AXml.empty()) {
      AEchecs.push_back(nom + ": no answer");
      return;
    }
    const auto d = Document(AXml);
    const auto racine = d.Racine();
    if (racine.Nom() != AFonction + u"Reponse") {
      AEchecs.push_back(nom + ": " + platform::U8(AXml.substr(0, 120)));
      return;
    }
    size_t contenu = 0;
    for (const auto& e : racine.Enfants()) contenu += e.Nom() != u"Chrono";
    if (contenu == 0 && !VideAdmis(AFonction, AGenre)) {
      AEchecs.push_back(nom + ": the stopwatch alone");
      return;
    }
    if (!racine.Enfant(u"Erreur").EstNul()) AEchecs.push_back(nom + ": an error answer");
    const auto verifier = [&](const std::vector<String>& AElements) {
      for (const String& e : AElements)
        if (racine.SelectionnerNoeud(e).EstNul()) AEchecs.push_back(nom + ": no " + platform::U8(e));
    };
    for (const TAttendu& a : kAttendus)
      if (a.Fonction == AFonction && (a.Genre == 0 || a.Genre == AGenre)) verifier(a.Elements);
  }

  // The first week of the set ("[1..7,10..15]") from AVoulue on, else its last.
  static Cardinal SemaineAvecCours(const String& AXml, Cardinal AVoulue) {
    const auto d = Document(AXml);
    std::string texte = platform::U8(d.Racine().SelectionnerNoeud(u"Domaine").Texte());
    Cardinal derniere = 0;
    for (char& ch : texte)
      if (ch == '[' || ch == ']' || ch == ',') ch = ' ';
    std::istringstream plages(texte);
    for (std::string plage; plages >> plage;) {
      const size_t points = plage.find("..");
      const Cardinal debut = static_cast<Cardinal>(std::stoul(plage.substr(0, points)));
      const Cardinal fin =
          points == std::string::npos ? debut : static_cast<Cardinal>(std::stoul(plage.substr(points + 2)));
      if (AVoulue <= fin) return std::max(debut, AVoulue);
      derniere = fin;
    }
    return derniere != 0 ? derniere : AVoulue;
  }

  // The tabs of the space's published tree, less those the login answer marks inactive.
  static std::set<int> OngletsUtilisables(const String& AParametres, const String& AConnexion) {
    std::set<int> r;
    const auto p = Document(AParametres);
    for (const auto& o : p.Racine().SelectionnerNoeuds(u"Espace//Onglet"))
      r.insert(std::stoi(platform::U8(o.AttributOu(u"G", u"-1"))));
    const auto c = Document(AConnexion);
    for (const auto& o : c.Racine().Enfants(u"OngletInactif"))
      r.erase(std::stoi(platform::U8(o.AttributOu(u"G", u"-1"))));
    return r;
  }

  TContexte Contexte(int AGenre, const TAppel& AParametres, const TAppel& AConnexion) {
    TContexte c;
    c.Genre = AGenre;
    const auto d = Document(AConnexion.Xml);
    const auto racine = d.Racine();
    c.Utilisateur = Premier(racine, u"Ressource");
    switch (AGenre) {
      case 1: c.Professeur = c.Utilisateur; break;
      case 5: c.Professeur = Premier(racine, u"//Ressource[@G='3']"); break;
      case 2:
      case 4: c.Eleve = Premier(racine, u"Ressource/Ressource"); break;
      case 3: c.Eleve = c.Utilisateur; break;
      default: break;
    }
    c.Classe = Premier(racine, u"//Classe[@G='1']");
    c.Periode = Premier(racine, u"//Periode[@G='2']");
    c.ChoixPeriode = Premier(racine, u"//Periode[@G='2']", u"G");
    // This week, counted from the Monday of week 1.
    const auto p = Document(AParametres.Xml);
    const String texte = p.Racine().SelectionnerNoeud(u"General/PremierLundi").Texte();
    if (texte.size() >= 10) {
      const std::string t = platform::U8(texte);
      const core::TDateTime debut =
          platform::EncoderDate(std::stoi(t.substr(6, 4)), std::stoi(t.substr(3, 2)), std::stoi(t.substr(0, 2)));
      const double jours = std::floor(platform::HorlogeCourante().Maintenant()) - debut;
      if (jours >= 0) c.Semaine = static_cast<Cardinal>(jours / 7) + 1;
    }
    return c;
  }

  void Attendre(const TResultat& R) {
    std::string texte;
    for (const auto& e : R.Echecs) texte += e + "\n";
    EXPECT_TRUE(R.Echecs.empty()) << texte;
  }
};

TEST_F(RouteTournees, Parent) {
  if (IsSkipped()) return;
  const TResultat r = Tournee({"parent", 2});
  // The families see their results and school life.
  for (int onglet : {12, 13, 16, 17, 19, 20, 45}) EXPECT_TRUE(r.Onglets.count(onglet)) << onglet;
  Attendre(r);
}
TEST_F(RouteTournees, Eleve) {
  if (IsSkipped()) return;
  const TResultat r = Tournee({"eleve", 3});
  for (int onglet : {10, 12, 13, 16, 17, 19}) EXPECT_TRUE(r.Onglets.count(onglet)) << onglet;
  Attendre(r);
}
TEST_F(RouteTournees, Professeur) {
  if (IsSkipped()) return;
  const TResultat r = Tournee({"professeur", 1});
  // Grades and homework entry, the lesson book, the roll call and the school-life file.
  for (int onglet : {17, 23, 28, 29, 20, 62}) EXPECT_TRUE(r.Onglets.count(onglet)) << onglet;
  Attendre(r);
}
TEST_F(RouteTournees, VieScolaire) {
  if (IsSkipped()) return;
  Attendre(Tournee({"personnel", 13}));
}
TEST_F(RouteTournees, Entreprise) {
  if (IsSkipped()) return;
  Attendre(Tournee({"entreprise", 4}));
}
TEST_F(RouteTournees, Inspecteur) {
  if (IsSkipped()) return;
  Attendre(Tournee({"inspecteur", 5}));
}

// The letters the school-life office sent about a file, in the file as the
// teacher reads it: an element under the letter's label, addressed to the
// guardian. The demo teacher sees the files of his classes' students.
TEST_F(RouteTournees, TheSchoolLifeFileShowsTheTeacherTheLetterSentToTheFamily) {
  if (IsSkipped()) return;
  namespace sl = model::schoollife;
  // From the database server's base, before its loop serves the client: by
  // class ident, the students whose file holds a letter, with its label and guardian.
  struct TCourrier {
    String Eleve, Libelle, Destinataire;
  };
  std::map<String, std::vector<TCourrier>> parClasse;
  auto& base = FBanc->Serveur().Base();
  for (const Cardinal n : base.XiElementDossier()->NumerosArticles()) {
    const auto& e = base.XiElementDossier()->Get(n);
    if (e.GenreElement != sl::TypeGenreElementDossier::GE_Communication) continue;
    const auto& c = base.XiCommunication()->Get(e.NumeroElement);
    if (c.NumeroLettreEnvoyee == 0) continue;
    const auto& l = base.XiLettreEnvoyee()->Get(c.NumeroLettreEnvoyee);
    for (const Cardinal r : base.XiRelationClasseEleve()->NumerosArticles()) {
      const auto& rce = base.XiRelationClasseEleve()->Get(r);
      if (rce.NumeroEleve != c.NumeroEleve) continue;
      parClasse[Texte(base.XiClasse()->NumeroEnIdent(rce.NumeroClasse))].push_back(
          {Texte(base.XiEleve()->NumeroEnIdent(c.NumeroEleve)), l.LibelleLettreType, l.NomDestinataire});
    }
  }
  ASSERT_FALSE(parClasse.empty()) << "the demo school sent no letter about a file";
  const TCompteDemo compte = FBanc->Compte("professeur");
  ASSERT_FALSE(compte.Login.empty());
  String reponse, requete;
  std::optional<TCourrier> montre;
  ASSERT_TRUE(FBanc->Client([&] {
    TNavigateur n(Port(), 1);
    const TAppel parametres =
        n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
    String challenge;
    n.Identifier(compte.Login, challenge);
    const TAppel connexion = n.Authentifier(challenge, compte.MotDePasse);
    if (n.Cle().empty()) return;
    TContexte c = Contexte(1, parametres, connexion);
    // A class of his whose student has such a letter.
    const auto d = Document(connexion.Xml);
    for (const auto& classe : d.Racine().SelectionnerNoeuds(u"//Classe[@G='1']")) {
      const auto it = parClasse.find(classe.AttributOu(u"N", u""));
      if (it == parClasse.end()) continue;
      montre = it->second.front();
      c.Classe = it->first;
      c.Eleve = montre->Eleve;
      break;
    }
    if (!montre) return;
    requete = Requete(u"PageDossiers", c, 62);
    reponse = n.Appeler(u"PageDossiers", requete).Xml;
  }));
  ASSERT_TRUE(montre) << "no class of the demo teacher has a student with a letter about a file";
  const auto d = Document(reponse);
  const auto element = d.Racine().SelectionnerNoeud(u"ListeElements/Element[Genre='C'][@L='" + montre->Libelle + u"']");
  ASSERT_FALSE(element.EstNul()) << platform::U8(requete) << "\n" << platform::U8(reponse);
  EXPECT_EQ(element.Enfant(u"Interlocuteur").Texte(), montre->Destinataire);
  EXPECT_FALSE(element.Enfant(u"Date").Texte().empty());
}

}  // namespace
}  // namespace tests::route::route_tournees_test

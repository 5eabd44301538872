// Every page function of every space of the demo school, called with an
// empty request, a parameter that is not XML and one naming nothing the base
// holds, through the program started as README's run command does: each is
// answered as a page (never HTTP 500, never an error answer) and the
// session's order numbers go on, so the browser's next call is served.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Texte.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteProgramme.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace tests::route::route_pages_parametres_test {
namespace {

using core::String;
using web::protocol::TypeTraitementFonction;

struct TEspace {
  const char* Compte;
  int Genre;
  const char* Page;  // the space's page, which starts its scripts
};
const TEspace kEspaces[] = {
    {"professeur", 1, "/professeur.html"},
    {"parent", 2, "/parent.html"},
    {"eleve", 3, "/eleve.html"},
    {"personnel", 13, "/viescolaire.html"},
};

struct TParametre {
  const char* Nom;
  String (*Texte)(const String& AFonction);
};
const TParametre kParametres[] = {
    {"vide", [](const String& F) { return u"<" + F + u"/>"; }},
    {"pas du XML", [](const String&) { return String(u"}}<<&&##\u0001 n'importe quoi <"); }},
    // Numbers no row has, kinds out of range, values that are no numbers;
    // no "Utilisateur", "Membre" or "Professeur", which the ownership check
    // would refuse before any page runs.
    {"inconnus",
     [](const String& F) {
       return u"<" + F +
              u"><Eleve N=\"987654321\"><Eleve N=\"x\"/></Eleve><Classe N=\"987654321\"/>"
              u"<Service N=\"-7\"/><Periode N=\"987654321\" G=\"99\"/><Pilier N=\"987654321\"/>"
              u"<Palier N=\"987654321\"/><Ressource G=\"77\" N=\"987654321\"/><Onglet G=\"999\"/>"
              u"<Matiere N=\"987654321\"/><Cours N=\"987654321\"/><Evaluation N=\"987654321\"/>"
              u"<Competence G=\"99\" N=\"987654321\"/><Date T=\"7\">zz</Date><NumeroSemaine T=\"1\">-1</NumeroSemaine>"
              u"<Actualite N=\"987654321\"/><Domaine T=\"8\">[zz]</Domaine></" +
              F + u">";
     }},
};

// The page functions a space may call; the inputs are queued for the
// database server, not answered by a page, and "SaisieDeconnexion" would end
// the session.
std::vector<String> PagesDe(int AGenre) {
  std::vector<String> r;
  for (const auto& f : web::protocol::FonctionsSession())
    if (f.Traitement != TypeTraitementFonction::Saisie && (f.Espaces & (1u << AGenre))) r.emplace_back(f.Nom);
  return r;
}

class RoutePagesParametres : public TRouteProgramme {
 protected:
  RoutePagesParametres() : TRouteProgramme("/tmp/route-pages-XXXXXX") {}
};

TEST_F(RoutePagesParametres, EveryPageAnswersAnEmptyOrGarbageParameterAndTheNextCallIsServed) {
  if (IsSkipped()) return;
  std::vector<std::string> echecs;
  for (const TEspace& espace : kEspaces) {
    const TCompteDemo compte = FBanc->Compte(espace.Compte);
    ASSERT_FALSE(compte.Login.empty()) << espace.Compte;
    const String genre = Texte(static_cast<uint64_t>(espace.Genre));
    const std::vector<String> pages = PagesDe(espace.Genre);
    ASSERT_GT(pages.size(), 10u) << espace.Compte;
    ASSERT_TRUE(FBanc->Client(
        [&] {
          const auto echec = [&](const String& AFonction, const char* AParametre, const std::string& AQuoi) {
            echecs.push_back(std::string(espace.Compte) + " " + platform::U8(AFonction) + " (" + AParametre +
                             "): " + AQuoi);
          };
          Get(FBanc->PortHttp(), espace.Page);
          TNavigateur n(FBanc->PortHttp(), espace.Genre);
          n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"" + genre + u"\"/></FonctionParametres>");
          String challenge;
          n.Identifier(compte.Login, challenge);
          const TAppel authentification = n.Authentifier(challenge, compte.MotDePasse);
          if (n.Cle().empty()) {
            echec(u"Authentification", "", platform::U8(authentification.Xml.substr(0, 200)));
            return;
          }
          for (const String& page : pages)
            for (const TParametre& p : kParametres) {
              const uint64_t avant = n.Ordre();
              const TAppel r = n.Appeler(page, p.Texte(page));
              if (r.Statut != 200)
                echec(page, p.Nom, "statut " + std::to_string(r.Statut));
              else if (r.Erreur != -1)
                echec(page, p.Nom, "réponse d'erreur " + std::to_string(r.Erreur));
              else if (r.Ordre != avant + 2)
                echec(page, p.Nom, "ordre " + std::to_string(r.Ordre) + " après " + std::to_string(avant));
              else if (r.Xml.find(u"<" + page + u"Reponse") == String::npos)
                echec(page, p.Nom, platform::U8(r.Xml.substr(0, 120)));
            }
          // The session is still the one logged in, its order numbers in step.
          const TAppel fin = n.Appeler(u"Presence", u"<Presence/>");
          if (fin.Statut != 200 || fin.Erreur != -1 || fin.Xml.find(u"<PresenceReponse") == String::npos)
            echec(u"Presence", "fin", std::to_string(fin.Statut) + " " + std::to_string(fin.Erreur));
        },
        std::chrono::seconds(600)))
        << espace.Compte;
  }
  std::string texte;
  for (const auto& e : echecs) texte += e + "\n";
  EXPECT_TRUE(echecs.empty()) << texte;
}

}  // namespace
}  // namespace tests::route::route_pages_parametres_test

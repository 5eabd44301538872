// The agenda page end to end through the program and the simulated server
// on the demo school: an event of this week that another client publishes
// for the parents of a class and for a teacher, with a school file and a
// web address attached, reaches the web server; the demo parent and the
// demo teacher find it in their week with the file, whose address answers
// its bytes; the parents' mobile space lists nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "core/Type_LoginCrypte.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "platform/Horloge.h"
#include "tests/route/FichiersPubliesRoute.h"
#include "tests/route/RouteProgramme.h"

namespace tests::route::route_agenda_test {
namespace {

using core::Cardinal;
using core::String;
using G = model::shared::TypeGenreInternetPublic;
using N = model::shared::TypeNatureLienExterne;
using O = model::shared::TypeGenreOngletInternet;
namespace sl = model::schoollife;

constexpr int kEspaceProfesseur = 1, kEspaceParent = 2, kEspaceMobileParent = 7;
constexpr Cardinal kGenreDocJointEtablissement = 7;

class RouteAgenda : public TRouteFichiersPublies {
 protected:
  RouteAgenda() : TRouteFichiersPublies("/tmp/route-agenda-XXXXXX") {}
};

// The week's outing as another client publishes it on the server: for the
// parents of the class and for the teacher, on that day, with the stored
// file (AContenu) and a web address attached. Its and its file's Idents;
// none with AErreur when it was refused.
struct TSortie {
  Cardinal Evenement = 0, Fichier = 0;
};
TSortie CreerSortie(tools::serveurbd::TServeurBaseDonneesSimule& AServeur, double AJour, Cardinal AIdentClasse,
                    Cardinal AIdentProfesseur, const std::string& AContenu, std::string& AErreur) {
  TSortie cree;
  if (!AServeur.ModifierCommeAutreClient(
          [&] {
            auto& s = AServeur.Base();
            const Cardinal fichier = FichierServeur(AServeur, kGenreDocJointEtablissement, u"Programme.txt", AContenu);
            cree.Fichier = s.XiFichierExterne()->Get(fichier).Ident;
            const auto document = [&](N ANature, const String& ALibelle) {
              return LigneServeur(s.XiDocJointEtablissement(), [&](sl::TypeDocJointEtablissement& d) {
                d.LienExterne.NatureDocument = ANature;
                d.LienExterne.LibellePublie = ALibelle;
                if (ANature == N::DJ_Fichier)
                  d.LienExterne.NumeroFichierExterne = fichier;
                else
                  d.LienExterne.AdressePhysique = u"https://musee.example/";
              });
            };
            const Cardinal programme = document(N::DJ_Fichier, u"Programme de la sortie");
            const Cardinal site = document(N::DJ_URL, u"Site du musée");
            const Cardinal n = LigneServeur(s.XiInternetEvenement(), [&](model::shared::TypeInternetEvenement& e) {
              e.Titre = decltype(e.Titre)(String(u"Sortie au musée"));
              e.DateDeDebut = e.DateDeFin = AJour;
              e.SansHoraire = true;
              e.Publie = true;
              e.ListePublics = {G::InternetPublic_Parent, G::InternetPublic_Professeur};
            });
            cree.Evenement = s.XiInternetEvenement()->Get(n).Ident;
            const auto adresser = [&](G AGenre, Cardinal ANumero) {
              LigneServeur(s.XiInternetRelationEvenementPublic(), [&](sl::TypeInternetRelationEvenementPublic& r) {
                r.NumeroInternetEvenement = n;
                r.GenrePublic = AGenre;
                r.NumeroPublic = ANumero;
              });
            };
            adresser(G::InternetPublic_Classe, s.XiClasse()->IdentEnNumero(AIdentClasse));
            adresser(G::InternetPublic_Professeur, s.XiProfesseur()->IdentEnNumero(AIdentProfesseur));
            for (const Cardinal d : {programme, site})
              LigneServeur(s.XiInternetRelationEvenementDocJointEtablissement(),
                           [&](sl::TypeInternetRelationEvenementDocJointEtablissement& r) {
                             r.NumeroDocJointEtablissement = d;
                             r.NumeroInternetEvenement = n;
                           });
          },
          AErreur))
    return {};
  return cree;
}

struct TCompteRoute {
  int Espace;
  TCompteDemo Compte;
  String Requete;
};

TEST_F(RouteAgenda, TheWeeksEventReachesTheParentAndTheTeacherWithItsFileAndNothingReachesTheMobileSpace) {
  PublierOngletParent(O::Onglet_Agenda);
  if (HasFatalFailure()) return;
  const TParentDemo parent = ParentDemo();
  const TCompteDemo professeur = CompteDemo("professeur");
  ASSERT_NE(parent.Enfant, 0u);
  ASSERT_FALSE(professeur.Login.empty());
  auto& web = *XiWeb();
  const Cardinal prof = ProfesseurDuCompte(professeur);
  ASSERT_NE(prof, 0u);
  const auto classes = web.RequetesEleve()->ListeDesClassesDeLEleveNumero(parent.Enfant);
  ASSERT_FALSE(classes.empty());
  const Cardinal identClasse = web.XiClasse()->NumeroEnIdent(classes.front());
  const Cardinal identProf = web.XiProfesseur()->NumeroEnIdent(prof);

  // Today, on the web server's calendar, and its week.
  const double aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
  const double premier = web.ParametresAnnee()->DateDebutPremiereSemaine();
  const auto semaine = static_cast<Cardinal>(static_cast<int>(aujourdhui - premier) / 7 + 1);
  const std::string contenu = "Programme de la sortie au musée, départ 8 h.";
  std::string erreur;
  const TSortie sortie = CreerSortie(FBanc->Serveur(), aujourdhui, identClasse, identProf, contenu, erreur);
  ASSERT_NE(sortie.Evenement, 0u) << erreur;
  const Cardinal identEvenement = sortie.Evenement, identFichier = sortie.Fichier;
  ASSERT_NE(identEvenement, 0u);
  ASSERT_TRUE(AttendreCopie(identFichier)) << "the web server's cache fetches the file";
  // The event's audience and files reach the web server after the event.
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const Cardinal n = web.XiInternetEvenement()->IdentEnNumero(identEvenement);
        return n &&
               web.XiInternetRelationEvenementDocJointEtablissement()
                       ->NumerosArticlesDInternetEvenementNumero(n)
                       .size() == 2 &&
               web.XiInternetRelationEvenementPublic()->NumerosArticlesDInternetEvenementNumero(n).size() == 2;
      },
      std::chrono::seconds(30)));

  const String semaineXml = u"<NumeroSemaine T=\"1\">" + Texte(semaine) + u"</NumeroSemaine>";
  const String lecteurParent = u"<Utilisateur N=\"" + Texte(web.XiResponsable()->NumeroEnIdent(parent.Parent)) +
                               u"\"/><Membre N=\"" + Texte(web.XiEleve()->NumeroEnIdent(parent.Enfant)) + u"\"/>";
  const String lecteurProf = u"<Utilisateur N=\"" + Texte(identProf) + u"\"/>";
  const TCompteRoute comptes[] = {
      {kEspaceParent, parent.Compte, lecteurParent},
      {kEspaceProfesseur, professeur, lecteurProf},
      {kEspaceMobileParent, parent.Compte, lecteurParent},
  };
  std::vector<TAppel> reponses(std::size(comptes));
  ASSERT_TRUE(Client([&] {
    for (size_t i = 0; i < std::size(comptes); ++i) {
      const auto& c = comptes[i];
      String challenge;
      TNavigateur n(FBanc->PortHttp(), c.Espace);
      n.Appeler(u"FonctionParametres",
                u"<FonctionParametres><Espace G=\"" + Texte(c.Espace) + u"\"/></FonctionParametres>");
      n.Identifier(c.Compte.Login, challenge);
      n.Authentifier(challenge, c.Compte.MotDePasse);
      reponses[i] = n.Appeler(u"PageAgenda", u"<PageAgenda>" + semaineXml + c.Requete + u"</PageAgenda>");
    }
  }));
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(comptes[i].Espace);
    const auto d = Document(reponses[i].Xml);
    const auto r = d.Racine();
    ASSERT_EQ(r.Nom(), u"PageAgendaReponse") << platform::U8(reponses[i].Xml.substr(0, 400));
    web::protocol::TNoeudXml evenement;
    for (const auto& e : r.Enfant(u"ListeEvenements").Enfants(u"Evenement"))
      if (e.AttributOu(u"N", u"") == Texte(identEvenement)) evenement = e;
    ASSERT_FALSE(evenement.EstNul()) << platform::U8(reponses[i].Xml);
    EXPECT_EQ(evenement.AttributOu(u"L", u""), u"Sortie au musée");
    const auto pieces = evenement.Enfants(u"PieceJointe");
    ASSERT_EQ(pieces.size(), 1u) << "the web address is not listed";
    EXPECT_EQ(pieces[0].AttributOu(u"L", u""), u"Programme de la sortie");
    const String url = pieces[0].Enfant(u"Url").Texte();
    ASSERT_FALSE(url.empty());
    const TReponseBrute fichier = Telecharger(url);
    EXPECT_EQ(fichier.Statut, 200) << platform::U8(url);
    EXPECT_EQ(fichier.Corps, contenu);
    core::TypeDomaine presence;
    EXPECT_FALSE(web::protocol::TXmlDonneesProduit::GetDomaine(presence, r, u"DomaineDePresence"));
    EXPECT_TRUE(presence.Contient(static_cast<core::Integer>(semaine)));
  }
  // The mobile space lists nothing and its domain is empty.
  const auto mobile = Document(reponses[2].Xml);
  const auto r = mobile.Racine();
  ASSERT_EQ(r.Nom(), u"PageAgendaReponse") << platform::U8(reponses[2].Xml.substr(0, 400));
  ASSERT_FALSE(r.Enfant(u"ListeEvenements").EstNul()) << platform::U8(reponses[2].Xml);
  EXPECT_TRUE(r.Enfant(u"ListeEvenements").Enfants().empty());
  core::TypeDomaine presence = core::TypeDomaine::Plein();
  EXPECT_FALSE(web::protocol::TXmlDonneesProduit::GetDomaine(presence, r, u"DomaineDePresence"));
  EXPECT_TRUE(presence.EstVide());
}

// The same through the program run as README's command runs it: the
// teacher's week gets the outing, and its file's address answers the file
// once the program's cache has fetched it.
class RouteAgendaProgramme : public TRouteProgramme {
 protected:
  RouteAgendaProgramme() : TRouteProgramme("/tmp/route-agenda-programme-XXXXXX") {}
};

TEST_F(RouteAgendaProgramme, TheTeachersWeekGivesTheOutingWithItsFileWhoseAddressAnswersIt) {
  const TCompteDemo professeur = FBanc->Compte("professeur");
  ASSERT_FALSE(professeur.Login.empty());
  auto& s = FBanc->Serveur().Base();
  core::TypeMotDePasseCrypte mdp;
  const Cardinal prof =
      s.RequetesAuthentifiant()->NumeroProfesseurDeLogin(core::ChaineVersLoginCrypte(professeur.Login), false, mdp);
  ASSERT_NE(prof, 0u);
  ASSERT_FALSE(s.XiClasse()->NumerosArticles().empty());
  const Cardinal identProf = s.XiProfesseur()->NumeroEnIdent(prof);
  const Cardinal identClasse = s.XiClasse()->NumeroEnIdent(s.XiClasse()->NumerosArticles().front());
  const double aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
  const double premier = s.ParametresAnnee()->DateDebutPremiereSemaine();
  const auto semaine = static_cast<Cardinal>(static_cast<int>(aujourdhui - premier) / 7 + 1);
  const std::string contenu(20000, 'p');
  std::string erreur;
  const TSortie sortie = CreerSortie(FBanc->Serveur(), aujourdhui, identClasse, identProf, contenu, erreur);
  ASSERT_NE(sortie.Evenement, 0u) << erreur;
  const String requete = u"<PageAgenda><NumeroSemaine T=\"1\">" + Texte(semaine) +
                         u"</NumeroSemaine><Utilisateur N=\"" + Texte(identProf) + u"\"/></PageAgenda>";
  String url, derniere;
  TReponseBrute fichier;
  ASSERT_TRUE(FBanc->Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
    n.Identifier(professeur.Login, challenge);
    n.Authentifier(challenge, professeur.MotDePasse);
    // The rows come to the program as the server broadcasts them; the file
    // is fetched by its cache's next ticks.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (url.empty() && std::chrono::steady_clock::now() < limite) {
      derniere = n.Appeler(u"PageAgenda", requete).Xml;
      platform::DocumentXml d;
      d.Charger(derniere);
      for (const auto& e : d.Racine().Enfant(u"ListeEvenements").Enfants(u"Evenement"))
        if (e.AttributOu(u"N", u"") == Texte(sortie.Evenement))
          for (const auto& p : e.Enfants(u"PieceJointe")) url = p.Enfant(u"Url").Texte();
      if (url.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    while (!url.empty() && std::chrono::steady_clock::now() < limite) {
      fichier = Get(FBanc->PortHttp(), "/" + platform::U8(url));
      if (fichier.Statut == 200) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  }));
  ASSERT_FALSE(url.empty()) << platform::U8(derniere);
  EXPECT_EQ(fichier.Statut, 200) << platform::U8(url);
  EXPECT_EQ(fichier.Corps, contenu);
}

}  // namespace
}  // namespace tests::route::route_agenda_test

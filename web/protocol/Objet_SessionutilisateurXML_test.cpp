#include "web/protocol/Objet_SessionutilisateurXML.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Resultat.h"
#include "platform/FichiersParametres.h"
#include "platform/GardeSortie.h"
#include "web/protocol/CaptureDebug.h"
#include "web/protocol/SessionScriptee_test.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/TestsHttpOutils_test.h"

namespace web::protocol::test::sessionutilisateur {
namespace {

using core::Cardinal;
using E = TypeGenreEspace;
using O = TypeGenreOngletInternet;
using X = TypeHttpErreurRequete;
using Ev = webserver::typeEvenementAccesSurSite;

// Rows are their own Idents below 1000; an Ident of 1000 or more names no row.
struct TDonneesFactices : IDonneesSessionUtilisateur {
  Cardinal NumeroDeNoeud(TypeGenreIndividu, TNoeudXml ANoeud) override {
    Cardinal n = 0;
    TXmlDonneesProduit::GetNumero(n, ANoeud);
    return n < 1000 ? n : 0;
  }
  Cardinal IdentDeNumero(TypeGenreIndividu, Cardinal ANumero) override { return 5000 + ANumero; }
  bool EstEleveDuResponsable(Cardinal AResponsable, Cardinal AEleve) override {
    return Enfants[AResponsable].count(AEleve) != 0;
  }
  bool EstStagiaireDuMaitreDeStage(Cardinal AMaitre, Cardinal AEleve) override { return Stagiaires[AMaitre].count(AEleve) != 0; }
  bool EstProfesseurInspecte(Cardinal AInspecteur, Cardinal AProfesseur) override {
    return Inspectes[AInspecteur].count(AProfesseur) != 0;
  }
  bool OngletPublie(E AGenreEspace, O AOnglet) override { return !NonPublies.count({AGenreEspace, AOnglet}); }
  String NomUtilisateur(E AGenreEspace, Cardinal ANumero) override {
    return AGenreEspace == E::Espace_Eleve ? u"3A - DURAND Lea" : u"Utilisateur " + platform::U16(std::to_string(ANumero));
  }
  std::map<Cardinal, std::set<Cardinal>> Enfants, Stagiaires, Inspectes;
  std::set<std::pair<E, O>> NonPublies;
};

struct TResultat {
  Ev Evenement = Ev::E_A_AccesSurPagePublique;
  String Reponse;
  X Erreur = X::HttpErreurRequete_Aucune;
  std::unique_ptr<webserver::TDocumentXml> Document() const { return webserver::TXmlDonnees::Creer(Reponse); }
  // The names of the answer root's children, in order.
  std::vector<String> Enfants() const {
    std::vector<String> noms;
    auto d = Document();
    for (const auto& n : webserver::TXmlDonnees::GetRacine(*d).Enfants()) noms.push_back(n.Nom());
    return noms;
  }
  Cardinal Traitement() const {
    auto d = Document();
    Cardinal n = 0;
    TXmlDonneesProduit::GetNumero(n, webserver::TXmlDonnees::GetRacine(*d), u"Traitement");
    return n;
  }
  core::Integer GenreDe(StringView ANom) const {
    auto d = Document();
    core::Integer g = -1;
    TXmlDonneesProduit::GetGenre(g, webserver::TXmlDonnees::GetRacine(*d), ANom);
    return g;
  }
};

class SessionUtilisateur : public ::testing::Test {
 protected:
  SessionUtilisateur() {
    Contexte.Buffer = &Buffer;
    Contexte.Donnees = &Donnees;
    Contexte.IdentiteSession = [](Cardinal n) { return static_cast<core::Integer>(10000 + n); };
    Contexte.Identification = [this](TypeAppelIdentification& a) {
      a.NumeroAccesUtilisateur = Utilisateur;
      return Utilisateur != 0;
    };
    Contexte.Authentification = [](TypeAppelIdentification&) { return true; };
  }
  ~SessionUtilisateur() override { ReinitialiserProducteursSession(); }

  std::unique_ptr<Objet_SessionutilisateurXML> Creer() {
    return std::make_unique<Objet_SessionutilisateurXML>(u"3", u"cle", u"defi", Contexte);
  }
  static TResultat Appeler(Objet_SessionutilisateurXML& s, StringView AFonction, StringView AParametre = u"<P/>",
                           StringView AIdSaisie = u"", std::optional<E> AFormulaire = std::nullopt) {
    TResultat r;
    s.Execute(r.Evenement, AFonction, r.Reponse, r.Erreur, u"", false, u"", AIdSaisie, AParametre, AFormulaire);
    return r;
  }
  // The first call, with the form's space the call handler checked.
  static TResultat Parametres(Objet_SessionutilisateurXML& s, E AFormulaire, E ADemande) {
    return Appeler(s, u"FonctionParametres", ParametresEspace(ADemande), u"", AFormulaire);
  }
  static String ParametresEspace(E AGenre) {
    return u"<FonctionParametres><Espace G=\"" + platform::U16(std::to_string(static_cast<int>(AGenre))) +
           u"\"/></FonctionParametres>";
  }
  // A session of that space, authenticated as row AUtilisateur.
  std::unique_ptr<Objet_SessionutilisateurXML> Ouvrir(E AGenre, Cardinal AUtilisateur) {
    auto s = Creer();
    EXPECT_EQ(Parametres(*s, AGenre, AGenre).Erreur, X::HttpErreurRequete_Aucune);
    Utilisateur = AUtilisateur;
    EXPECT_EQ(Appeler(*s, u"Identification").Evenement, Ev::E_A_IdentificationAccepte);
    EXPECT_EQ(Appeler(*s, u"Authentification").Evenement, Ev::E_A_AuthentificationAccepte);
    EXPECT_TRUE(s->EstAuthentifie());
    // The connection's own input is not what the tests look at.
    String texte;
    model::contracts::TDictionnaireFlux* d = nullptr;
    while (Buffer.LireRequete(texte, d)) Buffer.SupprimerRequete();
    return s;
  }
  std::vector<String> EntreesEnAttente() {
    std::vector<String> textes;
    String texte;
    model::contracts::TDictionnaireFlux* d = nullptr;
    while (Buffer.LireRequete(texte, d)) {
      textes.push_back(texte);
      Buffer.SupprimerRequete();
    }
    return textes;
  }

  std::vector<String> Lignes;
  THttpBufferSaisieClientLeger Buffer{[this](StringView l) { Lignes.emplace_back(l); }};
  TDonneesFactices Donnees;
  TypeContexteSessionUtilisateur Contexte;
  Cardinal Utilisateur = 0;
};

const std::vector<String> kSeulChrono = {u"Chrono"};

TEST_F(SessionUtilisateur, AFirstCallOtherThanTheParametersIsAnsweredEmptyAndIdentificationComesNext) {
  auto s = Creer();
  const TResultat premier = Appeler(*s, u"PageNotes");
  EXPECT_TRUE(premier.Reponse.empty());
  EXPECT_EQ(premier.Evenement, Ev::E_A_AccesSurPagePublique);
  const TResultat suivant = Appeler(*s, u"PageNotes");
  EXPECT_EQ(suivant.Erreur, X::HttpErreurRequete_Identification);
  EXPECT_EQ(suivant.GenreDe(u"Acces"), 1);
  EXPECT_EQ(suivant.Evenement, Ev::E_A_AccesSurPagePublique) << "left as the slot set it";
  Utilisateur = 0;
  const TResultat refus = Appeler(*s, u"Identification");
  EXPECT_EQ(refus.Evenement, Ev::E_A_IdentificationRefuse);
  EXPECT_EQ(refus.Erreur, X::HttpErreurRequete_Identification);
  EXPECT_EQ(Appeler(*s, u"Authentification").GenreDe(u"Acces"), 1) << "no authentication before an identification";
  EXPECT_EQ(s->NombreRequetes(), 4u);
}

TEST_F(SessionUtilisateur, TheParametersAnswerStartsWithTheDebugOptionsAndSetsTheSpace) {
  auto s = Creer();
  const TResultat r = Parametres(*s, E::Mobile_Parent, E::Mobile_Parent);
  EXPECT_EQ(r.Erreur, X::HttpErreurRequete_Aucune);
  EXPECT_EQ(r.Reponse.find(u"<FonctionParametresReponse><AvecDebug T=\"2\">false</AvecDebug><FenetreDebug T=\"1\">0</FenetreDebug>"),
            r.Reponse.find(u"<FonctionParametresReponse>"))
      << platform::U8(r.Reponse);
  EXPECT_EQ(s->GenreEspace(), E::Mobile_Parent);
  EXPECT_EQ(s->RenvoyerNomEspace(), u"MobileParent");
}

// The space page's producer failing on the first call: the answer keeps the
// debug options and what the producer wrote, and the session goes on to the
// identification.
TEST_F(SessionUtilisateur, AFailingParametersProducerStillAnswersTheFirstCall) {
  ASSERT_TRUE(InscrireProducteurSession(u"FonctionParametres", [](TypeAppelProducteur& a) {
    TXmlDonneesProduit::CreerCategorie(a.Reponse, u"Espace", static_cast<core::Integer>(a.GenreEspace), -1);
    throw std::runtime_error("Erreur deserialisation Onglet");
  }));
  auto s = Creer();
  TResultat r;
  ASSERT_NO_THROW(r = Parametres(*s, E::Espace_Parent, E::Espace_Parent));
  EXPECT_EQ(r.Erreur, X::HttpErreurRequete_Aucune);
  EXPECT_EQ(r.Enfants(), (std::vector<String>{u"AvecDebug", u"FenetreDebug", u"Espace"}));
  EXPECT_EQ(s->GenreEspace(), E::Espace_Parent);
  Utilisateur = 7;
  EXPECT_EQ(Appeler(*s, u"Identification").Evenement, Ev::E_A_IdentificationAccepte);
}

TEST_F(SessionUtilisateur, AFirstParametersCallMustNameTheFormsSpace) {
  auto s = Creer();
  {
    const TResultat r = Parametres(*s, E::Espace_Parent, E::Espace_Professeur);
    EXPECT_EQ(r.Erreur, X::HttpErreurRequete_Publication);
    EXPECT_NE(r.Reponse.find(u"<Erreur G=\"1\""), String::npos);
  }
  EXPECT_TRUE(s->AExpire()) << "the slot ends";
  EXPECT_EQ(s->GenreEspace(), E::Espace_Commun);
  auto sansFormulaire = Creer();
  EXPECT_EQ(Appeler(*sansFormulaire, u"FonctionParametres", ParametresEspace(E::Espace_Professeur)).Erreur,
            X::HttpErreurRequete_Publication);
}

TEST_F(SessionUtilisateur, AParentCannotReachTheTeachersFunctionsEvenNamingTheirSpace) {
  auto s = Ouvrir(E::Espace_Parent, 7);
  const TResultat r = Appeler(*s, u"PageNotes");
  EXPECT_EQ(r.Erreur, X::HttpErreurRequete_AccesRefuse);
  EXPECT_EQ(r.Evenement, Ev::E_A_AccesSurPagePriveAutorise);
  EXPECT_NE(r.Reponse.find(u"<ErreurReponse><Erreur G=\"4\""), String::npos) << platform::U8(r.Reponse);
  // A later parameters call reads the session's space, whatever it names.
  EXPECT_EQ(Appeler(*s, u"FonctionParametres", ParametresEspace(E::Espace_Professeur)).Erreur, X::HttpErreurRequete_Aucune);
  EXPECT_EQ(Appeler(*s, u"PageNotes").Erreur, X::HttpErreurRequete_AccesRefuse);
}

// Independent of the table's own encoding: rows read from the functions' list.
TEST_F(SessionUtilisateur, EveryFunctionAcceptsExactlyItsListedSpaces) {
  struct TCas {
    const char16_t* Nom;
    std::set<int> Espaces;
  };
  const std::set<int> any = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  const std::vector<TCas> cas = {
      {u"FonctionParametres", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {u"Navigation", any},
      {u"SaisieAbsences", {1, 8, 13}},
      {u"PageReleve", {1, 2, 3, 4, 6, 7}},
      {u"ListeEmails", {1, 2, 3, 4, 5, 13}},
      {u"ListePeriodesPourEleve", {2, 3, 6, 7}},
      {u"PageMobileFeuilleAppel", {8}},
      {u"SaisieAppreciationFinDeStage", {1, 4}},
      {u"PageNotes", {1}},
      {u"PageInexistante", {}},
      {u"AnnonceTransfertDeFichier", {}},
  };
  for (const auto& c : cas)
    for (int e = 0; e <= 13; ++e) {
      auto s = Creer();
      s->FixerGenreEspace(static_cast<E>(e));
      EXPECT_EQ(s->FonctionAutorisee(c.Nom), c.Espaces.count(e) != 0) << platform::U8(c.Nom) << " " << e;
    }
  // And the table's rows against the gate of Execute: refused exactly where
  // the row's mask says so.
  ASSERT_EQ(FonctionsSession().size(), 91u);
  for (int e : {1, 2, 8, 13}) {
    auto s = Ouvrir(static_cast<E>(e), 7);
    for (const auto& f : FonctionsSession()) {
      if (String(f.Nom) == u"SaisieDeconnexion" || String(f.Nom) == u"ConfirmationTransfertDeFichier") continue;
      const bool refuse = Appeler(*s, f.Nom).Erreur == X::HttpErreurRequete_AccesRefuse;
      EXPECT_EQ(refuse, (f.Espaces & (1u << e)) == 0) << platform::U8(f.Nom) << " " << e;
    }
  }
}

TEST_F(SessionUtilisateur, AnUnpublishedTabAnswersChronoAloneAndAMobileParentFollowsTheParentsSetting) {
  int appels = 0;
  ASSERT_TRUE(InscrireProducteurSession(u"PageReleve", [&](TypeAppelProducteur& a) {
    ++appels;
    TXmlDonneesProduit::CreerCategorie(a.Reponse, u"Releve", static_cast<core::Integer>(a.GenreEspace), -1);
  }));
  EXPECT_FALSE(InscrireProducteurSession(u"PageInexistante", [](TypeAppelProducteur&) {}));
  Donnees.NonPublies.insert({E::Espace_Parent, O::Onglet_Releve});
  for (E genre : {E::Espace_Parent, E::Mobile_Parent}) {
    auto s = Ouvrir(genre, 7);
    const TResultat r = Appeler(*s, u"PageReleve");
    EXPECT_EQ(r.Erreur, X::HttpErreurRequete_Aucune);
    EXPECT_EQ(r.Enfants(), kSeulChrono);
  }
  EXPECT_EQ(appels, 0);
  Donnees.NonPublies.clear();
  auto s = Ouvrir(E::Mobile_Parent, 7);
  const TResultat r = Appeler(*s, u"PageReleve");
  EXPECT_EQ(r.Enfants(), (std::vector<String>{u"Releve", u"Chrono"}));
  EXPECT_EQ(r.GenreDe(u"Releve"), static_cast<int>(E::Mobile_Parent));
  // The teachers' space counts every tab as published.
  Donnees.NonPublies.insert({E::Espace_Professeur, O::Onglet_Releve});
  auto prof = Ouvrir(E::Espace_Professeur, 3);
  EXPECT_EQ(Appeler(*prof, u"PageReleve").Enfants(), (std::vector<String>{u"Releve", u"Chrono"}));
}

TEST_F(SessionUtilisateur, AWrongPasswordInTheAccountChecksCountsAsARefusedAuthentication) {
  String attendu;
  for (StringView fonction : {StringView(u"VerifierMotDePasse"), StringView(u"VerifierMotDePasseEleve")})
    ASSERT_TRUE(InscrireProducteurSession(fonction, [&](TypeAppelProducteur& a) {
      String donne;
      TXmlDonneesProduit::GetString(donne, a.Requete, u"MotDePasse");
      if (donne != attendu) TXmlDonneesProduit::CreerCategorie(a.Reponse, u"Erreur", -1, -1);
    }));
  ASSERT_TRUE(InscrireProducteurSession(u"PageReleve", [](TypeAppelProducteur& a) {
    TXmlDonneesProduit::CreerCategorie(a.Reponse, u"Erreur", -1, -1);
  }));
  auto s = Ouvrir(E::Espace_Professeur, 3);
  attendu = u"juste";
  struct Cas {
    const char16_t* Fonction;
    const char16_t* MotDePasse;
    Ev Evenement;
  } cas[] = {
      {u"VerifierMotDePasse", u"faux", Ev::E_A_AuthentificationRefuse},
      {u"VerifierMotDePasse", u"juste", Ev::E_A_AccesSurPagePriveAutorise},
      {u"VerifierMotDePasseEleve", u"faux", Ev::E_A_AuthentificationRefuse},
      {u"VerifierMotDePasseEleve", u"juste", Ev::E_A_AccesSurPagePriveAutorise},
      // An "Erreur" of another page is no password check.
      {u"PageReleve", u"faux", Ev::E_A_AccesSurPagePriveAutorise},
  };
  for (const auto& c : cas) {
    const String requete = u"<" + String(c.Fonction) + u"><MotDePasse T=\"3\">" + c.MotDePasse + u"</MotDePasse></" +
                           String(c.Fonction) + u">";
    EXPECT_EQ(Appeler(*s, c.Fonction, requete).Evenement, c.Evenement) << platform::U8(c.Fonction) << " "
                                                                       << platform::U8(c.MotDePasse);
  }
  EXPECT_TRUE(s->EstAuthentifie()) << "a check refused leaves the session open";
}

TEST_F(SessionUtilisateur, ARequestNamingAnotherUsersDataGetsChronoAloneAndQueuesNothing) {
  Donnees.Enfants[7] = {40, 41};
  Donnees.Inspectes[9] = {3};
  Donnees.Stagiaires[8] = {40};
  struct TCas {
    E Espace;
    Cardinal Utilisateur;
    const char16_t* Fonction;
    const char16_t* Requete;
    bool Accepte;
  };
  const std::vector<TCas> cas = {
      {E::Espace_Parent, 7, u"SaisieOrientations", u"<R><Eleve N=\"41\"/></R>", true},
      {E::Espace_Parent, 7, u"SaisieOrientations", u"<R><Eleve N=\"99\"/></R>", false},
      {E::Espace_Parent, 7, u"SaisieOrientations", u"<R><Eleve N=\"41\"/><Eleve N=\"99\"/></R>", false},
      {E::Espace_Parent, 7, u"SaisieOrientations", u"<R><Membre N=\"99\"/></R>", false},
      {E::Mobile_Parent, 7, u"SaisieAbsences", u"<R/>", false},  // not its function: refused before
      {E::Espace_Parent, 7, u"SaisieOrientations", u"<R><Utilisateur N=\"8\"/></R>", false},
      {E::Espace_Parent, 7, u"SaisieOrientations", u"<R><Eleve N=\"1041\"/></R>", false},  // no such row
      {E::Espace_Professeur, 3, u"SaisieNotes", u"<R><Professeur N=\"3\"/></R>", true},
      {E::Espace_Professeur, 3, u"SaisieNotes", u"<R><Professeur N=\"4\"/></R>", false},
      {E::Mobile_Professeur, 3, u"SaisieAbsences", u"<R><Membre N=\"4\"/></R>", false},
      {E::Espace_Eleve, 40, u"SaisieMotDePasse", u"<R><Professeur N=\"4\"/><Eleve N=\"40\"/></R>", true},
      {E::Mobile_Eleve, 40, u"SaisiePresence", u"<R><Eleve N=\"41\"/></R>", false},
      {E::Espace_Entreprise, 8, u"SaisieAppreciationFinDeStage", u"<R><Eleve N=\"40\"/></R>", true},
      {E::Espace_Entreprise, 8, u"SaisieAppreciationFinDeStage", u"<R><Eleve N=\"41\"/></R>", false},
      {E::Espace_Academie, 9, u"SaisiePresence", u"<R><Professeur N=\"3\"/></R>", true},
      {E::Espace_Academie, 9, u"SaisiePresence", u"<R><Membre N=\"4\"/></R>", false},
      {E::Espace_Etablissement, 5, u"SaisieAbsences", u"<R><Utilisateur N=\"6\"/></R>", false},
      {E::Espace_Etablissement, 5, u"SaisieAbsences", u"<R><Utilisateur N=\"5\"/><Eleve N=\"99\"/></R>", true},
  };
  for (const auto& c : cas) {
    auto s = Ouvrir(c.Espace, c.Utilisateur);
    const TResultat r = Appeler(*s, c.Fonction, c.Requete, u"S1");
    const auto entrees = EntreesEnAttente();
    const std::string quoi = platform::U8(c.Fonction) + " " + platform::U8(c.Requete);
    if (!c.Accepte) {
      EXPECT_TRUE(entrees.empty()) << quoi;
      EXPECT_NE(r.Enfants(), (std::vector<String>{u"Traitement", u"Chrono"})) << quoi;
      if (r.Erreur == X::HttpErreurRequete_Aucune) {
        EXPECT_EQ(r.Enfants(), kSeulChrono) << quoi;
      }
      continue;
    }
    EXPECT_EQ(r.Erreur, X::HttpErreurRequete_Aucune) << quoi;
    ASSERT_EQ(entrees.size(), 1u) << quoi;
    EXPECT_EQ(entrees[0].find(u"<Professeur N=\"4\""), String::npos) << "a student names no teacher";
  }
}

TEST_F(SessionUtilisateur, AnInputIsQueuedWithTheSessionsSpaceAndAcknowledgedByItsNumber) {
  auto s = Ouvrir(E::Espace_Professeur, 3);
  const TResultat r = Appeler(*s, u"SaisieNotes", u"<SaisieNotes><Espace G=\"2\"/><Espace G=\"3\"/></SaisieNotes>", u"S1");
  EXPECT_EQ(r.Enfants(), (std::vector<String>{u"Traitement", u"Chrono"}));
  EXPECT_EQ(r.Traitement(), 2u) << "the connection was input 1";
  const auto entrees = EntreesEnAttente();
  ASSERT_EQ(entrees.size(), 1u);
  auto document = webserver::TXmlDonnees::Creer(entrees[0]);
  const TNoeudXml racine = webserver::TXmlDonnees::GetRacine(*document);
  Cardinal genre = 0;
  EXPECT_FALSE(TXmlDonneesProduit::GetCardinal(genre, racine, u"EcritureSurServeur"));
  EXPECT_EQ(genre, 2u);
  ASSERT_EQ(racine.Enfants(u"Espace").size(), 1u);
  EXPECT_EQ(racine.Enfants(u"Espace")[0].AttributOu(u"G", u""), u"1");
  EXPECT_EQ(Lignes.back(), u"SupprimerRequete> IdRequete : 2; IdSaisie : S1; Genre : 2;");
}

TEST_F(SessionUtilisateur, ASaturatedRingGivesNoAcknowledgement) {
  auto s = Ouvrir(E::Espace_Professeur, 3);
  for (int i = 0; i < 4001; ++i) {
    auto d = webserver::TXmlDonnees::Creer(u"<X/>");
    core::Integer ident = 0;
    ASSERT_EQ(Buffer.EcrireRequeteSaisie(2, *d, false, ident, u""), TypeReponseEcritureRequete::RER_OK);
  }
  const TResultat r = Appeler(*s, u"SaisieNotes");
  EXPECT_EQ(r.Enfants(), kSeulChrono);
  EXPECT_EQ(Buffer.GetNombreRequetes(), 4001u);
}

TEST_F(SessionUtilisateur, TheConnectionIsQueuedAsKindZeroWithTheSessionsSpace) {
  auto s = Creer();
  Parametres(*s, E::Espace_Eleve, E::Espace_Eleve);
  Utilisateur = 40;
  Appeler(*s, u"Identification");
  const TResultat r = Appeler(*s, u"Authentification", u"<Authentification><Espace G=\"1\"/></Authentification>");
  EXPECT_EQ(r.Enfants(), kSeulChrono);
  EXPECT_EQ(s->IdentAccesUtilisateur(), 5040u);
  const auto entrees = EntreesEnAttente();
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_NE(entrees[0].find(u"<Espace G=\"3\"/>"), String::npos);
  EXPECT_EQ(entrees[0].find(u"<Espace G=\"1\""), String::npos);
  EXPECT_NE(entrees[0].find(u"<EcritureSurServeur T=\"1\">0</EcritureSurServeur>"), String::npos) << platform::U8(entrees[0]);
  EXPECT_TRUE(Lignes.empty()) << "the connection is not traced";
  EXPECT_EQ(s->RenvoyerNomUtilisateur(), u"3A - DURAND Lea");
  s->FixerGenreEspace(E::Mobile_Eleve);
  EXPECT_EQ(s->RenvoyerNomUtilisateur(), u"3A - DURAND Lea (Mobile)");
}

// The input buffer is stopped while the site is not published: a login
// then is refused as a call to an unpublished site, and its connection is
// not queued, so that both the login and its input are refused.
TEST_F(SessionUtilisateur, ALoginWhileTheBufferIsStoppedIsRefusedWithItsConnection) {
  auto s = Creer();
  Parametres(*s, E::Espace_Eleve, E::Espace_Eleve);
  Utilisateur = 40;
  Appeler(*s, u"Identification");
  Buffer.Arreter();
  const auto refus = Appeler(*s, u"Authentification");
  EXPECT_EQ(refus.Evenement, Ev::E_A_AuthentificationRefuse);
  EXPECT_EQ(refus.Erreur, X::HttpErreurRequete_Publication);
  EXPECT_FALSE(s->EstAuthentifie());
  EXPECT_TRUE(EntreesEnAttente().empty());
  // Once the buffer takes inputs again, the same login goes through and queues its connection.
  Buffer.Activer();
  EXPECT_EQ(Appeler(*s, u"Authentification").Evenement, Ev::E_A_AuthentificationAccepte);
  EXPECT_EQ(EntreesEnAttente().size(), 1u);
}

TEST_F(SessionUtilisateur, DuringATransferOnlyTheFileCheckIsAnswered) {
  auto s = Ouvrir(E::Espace_Professeur, 3);
  Appeler(*s, u"AnnonceTransfertDeFichier", u"<R><NomFichier T=\"3\">devoir.pdf</NomFichier></R>");
  EXPECT_TRUE(s->TransfertEnCours());
  EXPECT_EQ(s->FichierAnnonce(), u"devoir.pdf");
  EXPECT_TRUE(Appeler(*s, u"PageNotes").Reponse.empty());
  EXPECT_EQ(Appeler(*s, u"VerificationCoheranceFichiers", u"devoir.pdf").Reponse, u"devoir.pdf");
  const TResultat fin = Appeler(*s, u"ConfirmationTransfertDeFichier");
  EXPECT_FALSE(s->TransfertEnCours());
  EXPECT_EQ(fin.Enfants(), kSeulChrono);
  EXPECT_EQ(fin.Evenement, Ev::E_A_AccesSurPagePriveAutorise);
  auto parent = Ouvrir(E::Espace_Parent, 7);
  EXPECT_EQ(Appeler(*parent, u"ConfirmationTransfertDeFichier").Erreur, X::HttpErreurRequete_AccesRefuse);
}

TEST_F(SessionUtilisateur, SpaceNames) {
  const std::vector<std::pair<E, const char16_t*>> noms = {
      {E::Espace_Commun, u""},          {E::Espace_Professeur, u"Professeur"}, {E::Espace_Parent, u"Parent"},
      {E::Espace_Eleve, u"Eleve"},      {E::Espace_Entreprise, u"Entreprise"}, {E::Espace_Academie, u"Academie"},
      {E::Mobile_Eleve, u"MobileEleve"}, {E::Mobile_Parent, u"MobileParent"}, {E::Mobile_Professeur, u"MobileProfesseur"},
      {E::Mobile_Commun, u""},          {E::Espace_Etablissement, u"VieScolaire"}};
  auto s = Creer();
  EXPECT_TRUE(s->RenvoyerNomUtilisateur().empty()) << "no user yet";
  for (const auto& [genre, nom] : noms) {
    s->FixerGenreEspace(genre);
    EXPECT_EQ(s->RenvoyerNomEspace(), nom);
  }
}

TEST_F(SessionUtilisateur, FilesOfInputsThatNeverCameLeaveWithTheSession) {
  {
    auto s = Ouvrir(E::Espace_Professeur, 3);
    core::TMemoryStream f;
    f.Write("abc", 3);
    Buffer.AjouterStream(TypeSessionSaisie{3, 10003}, u"S9", u"F", f);
    ASSERT_EQ(Buffer.NombreDictionnaires(), 1u);
  }
  EXPECT_EQ(Buffer.NombreDictionnaires(), 0u);
}

TEST_F(SessionUtilisateur, WithDebugRequestsAndAnswersAreSavedMaskedAndTheTestToolGetsItsCopies) {
  webserver::test::DossierTemporaire dossier;
  InstallerCaptureDebug(dossier.Chemin(), [] { return true; });
  Contexte.Debug = [] { return true; };
  Contexte.EnregistrementTest = [] { return true; };
  std::vector<std::pair<String, bool>> outil;
  Contexte.SauverPourOutilDeTest = [&](StringView AXml, Cardinal ASession, bool AReponse, StringView ADossier, Cardinal) {
    EXPECT_EQ(ASession, 3u);
    EXPECT_EQ(ADossier, u"test/");
    outil.emplace_back(String(AXml).substr(0, 20), AReponse);
  };
  auto s = Ouvrir(E::Espace_Eleve, 40);
  const TResultat r = Appeler(*s, u"SaisieMotDePasse", u"<SaisieMotDePasse><MotDePasse T=\"3\">SECRETPASS</MotDePasse></SaisieMotDePasse>");
  EXPECT_EQ(r.Enfants(), (std::vector<String>{u"Traitement", u"Chrono"}));
  size_t fichiers = 0;
  bool requete = false;
  for (const auto& f : std::filesystem::directory_iterator(DossierCaptureDebug())) {
    ++fichiers;
    std::string contenu;
    platform::LireFichier(f.path(), contenu);
    EXPECT_EQ(contenu.find("SECRETPASS"), std::string::npos) << f.path();
    requete = requete || f.path().filename().string().find("SaisieMotDePasseRequete") != std::string::npos;
  }
  ReinitialiserCaptureDebug();
  EXPECT_TRUE(requete);
  // Parameters (request, answer), identification (both), authentication
  // (answer only under the folder), the input (both).
  EXPECT_EQ(fichiers, 7u);
  // The authentication's request goes to the test tool only.
  EXPECT_EQ(outil.size(), 8u);
  EXPECT_TRUE(outil.back().second);
}

// Through the slot, as the browser's calls reach it.
class SlotAvecSessionUtilisateur : public AvecHorloge {
 protected:
  void SetUp() override {
    AvecHorloge::SetUp();
    Contexte.Buffer = &Buffer;
    Contexte.Donnees = &Donnees;
    Contexte.IdentiteSession = [this](Cardinal) { return Slot.IdentSession(); };
    Contexte.Identification = [](TypeAppelIdentification& a) {
      a.NumeroAccesUtilisateur = 3;
      return true;
    };
    Contexte.Authentification = [](TypeAppelIdentification&) { return true; };
    Slot.FTraceConnexion = [this](StringView l) { Connexions.emplace_back(l); };
    Slot.PrendreLaSession(10007);
  }
  String Appeler(uint64_t AOrdre, StringView AParametre, StringView AFonction, bool AvecCle,
                 X* AErreur = nullptr) {
    webserver::TKxServeurHttp serveur;
    ConnexionFactice c(serveur);
    const String parametre = Parametre(AParametre, AvecCle ? StringView(Slot.CleAES()) : StringView());
    TypeAppelFonction appel;
    appel.NomFonction = AFonction;
    appel.Parametre = parametre;
    appel.EspaceFormulaire = E::Espace_Professeur;
    appel.NumeroOrdre = Ordre(AOrdre, AvecCle ? StringView(Slot.CleAES()) : StringView());
    Slot.Execute(*c, nullptr, appel);
    if (AErreur) *AErreur = appel.Erreur;
    return appel.Reponse;
  }

  THttpBufferSaisieClientLeger Buffer{[](StringView) {}};
  TDonneesFactices Donnees;
  TypeContexteSessionUtilisateur Contexte;
  Objet_SessionXML Slot{7, FabriqueSessionUtilisateur(Contexte)};
  std::vector<String> Connexions;
};

TEST_F(SlotAvecSessionUtilisateur, NavigationsAreCountedInTheClosingLineAndADisconnectionEndsTheSlot) {
  // Each accepted call is answered with n + 1; the next call sends n + 1.
  const auto suivant = [this] { return Slot.NumeroOrdre() + 1; };
  ASSERT_EQ(Reponse(Appeler(1, u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>", u"FonctionParametres", false))
                .CodeErreur(),
            -1);
  ASSERT_EQ(Reponse(Appeler(suivant(), u"<P/>", u"Identification", false)).CodeErreur(), -1);
  ASSERT_EQ(Reponse(Appeler(suivant(), u"<P/>", u"Authentification", false)).CodeErreur(), -1);
  ASSERT_TRUE(Slot.EstAuthentifie());
  for (int i = 0; i < 2; ++i) {
    const String texte = Appeler(suivant(), u"<Navigation/>", u"Navigation", true);
    const String xml = DecrypterParametre(Reponse(texte).Payload, Slot.CleAES(), false, kModeClientLeger);
    EXPECT_NE(xml.find(u"<NavigationReponse>"), String::npos) << platform::U8(xml);
    EXPECT_EQ(xml.find(u"Traitement"), String::npos) << platform::U8(xml);
  }
  Appeler(suivant(), u"<P/>", u"SaisieDeconnexion", true);
  const int refus = Reponse(Appeler(suivant(), u"<P/>", u"PageNotes", true)).CodeErreur();
  EXPECT_GE(refus, 16) << "the ended session refuses";
  EXPECT_LE(refus, 18);
  ASSERT_EQ(Connexions.size(), 1u);
  EXPECT_NE(Connexions[0].find(u"P=\"3\""), String::npos) << platform::U8(Connexions[0]);
  EXPECT_NE(Connexions[0].find(u"N=\"5003\""), String::npos);
  EXPECT_EQ(Reponse(Appeler(suivant(), u"<P/>", u"PageNotes", false)).CodeErreur(), 10);
  // The connection, two navigations (kind 1) and the disconnection.
  std::vector<Cardinal> genres;
  String texte;
  model::contracts::TDictionnaireFlux* d = nullptr;
  while (Buffer.LireRequete(texte, d)) {
    auto doc = webserver::TXmlDonnees::Creer(texte);
    Cardinal g = 0;
    TXmlDonneesProduit::GetCardinal(g, webserver::TXmlDonnees::GetRacine(*doc), u"EcritureSurServeur");
    genres.push_back(g);
    Buffer.SupprimerRequete();
  }
  EXPECT_EQ(genres, (std::vector<Cardinal>{0, 1, 1, 19}));
}

// A page that raises is answered like any call: what it wrote, then
// "Chrono", framed with the next order number, so the call after it is
// served; no error code, no failure reaching the HTTP server.
TEST_F(SlotAvecSessionUtilisateur, APageThatRaisesIsAnsweredAndTheNextCallFollowsOn) {
  const platform::GardeSortie reinitialiser([] { ReinitialiserProducteursSession(); });
  const auto suivant = [this] { return Slot.NumeroOrdre() + 1; };
  ASSERT_EQ(
      Reponse(Appeler(1, u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>", u"FonctionParametres", false))
          .CodeErreur(),
      -1);
  ASSERT_EQ(Reponse(Appeler(suivant(), u"<P/>", u"Identification", false)).CodeErreur(), -1);
  ASSERT_EQ(Reponse(Appeler(suivant(), u"<P/>", u"Authentification", false)).CodeErreur(), -1);
  ASSERT_TRUE(Slot.EstAuthentifie());
  struct TCas {
    const char* Nom;
    std::function<void()> Lever;
  };
  const TCas cas[] = {
      {"exception de la bibliothèque", [] { throw std::runtime_error("TXiBulletin Article inexistant"); }},
      {"résultat", [] { throw core::EResultat(core::NouvelleErreur(u"refus")); }},
      {"autre chose", [] { throw 42; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(InscrireProducteurSession(u"PageNotes", [&](TypeAppelProducteur& a) {
      TXmlDonneesProduit::CreerCategorie(a.Reponse, u"Service", -1, 5);
      c.Lever();
    }));
    const uint64_t ordre = suivant();
    X erreur = X::HttpErreurRequete_Aucune;
    const Reponse r(Appeler(ordre, u"<PageNotes/>", u"PageNotes", true, &erreur));
    EXPECT_EQ(r.CodeErreur(), -1);
    EXPECT_EQ(erreur, X::HttpErreurRequete_Aucune);
    EXPECT_EQ(Slot.NumeroOrdre(), ordre + 1);
    auto d = webserver::TXmlDonnees::Creer(DecrypterParametre(r.Payload, Slot.CleAES(), false, kModeClientLeger));
    const auto racine = webserver::TXmlDonnees::GetRacine(*d);
    EXPECT_EQ(racine.Nom(), u"PageNotesReponse");
    std::vector<String> noms;
    for (const auto& n : racine.Enfants()) noms.push_back(n.Nom());
    EXPECT_EQ(noms, (std::vector<String>{u"Service", u"Chrono"}));
  }
  EXPECT_EQ(Reponse(Appeler(suivant(), u"<Presence/>", u"Presence", true)).CodeErreur(), -1);
  EXPECT_TRUE(Slot.EstAuthentifie());
}

}  // namespace
}  // namespace web::protocol::test::sessionutilisateur

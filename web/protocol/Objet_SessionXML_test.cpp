#include "web/protocol/Objet_SessionXML.h"

#include <fstream>
#include <sstream>

#include "web/protocol/Objet_AnalyseRequeteXML.h"
#include "web/protocol/Objet_SessionErreur.h"
#include "web/protocol/SessionScriptee_test.h"
#include "webserver/JournauxHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace web::protocol::test {
namespace {

using E = TypeHttpErreurRequete;

class SessionXML : public AvecHorloge {
 protected:
  void SetUp() override {
    AvecHorloge::SetUp();
    webserver::TJournalHttp::SetDossierDonnees(FDossier.Chemin());
    FSession.FTraceConnexion = [this](StringView l) { FConnexions.emplace_back(l); };
    FSession.PrendreLaSession(10007);
  }
  // One call from 127.0.0.1 as the table would pass it.
  String Appeler(String AOrdre, StringView AParametre, StringView AFonction = u"PageNotes", StringView ACryptage = u"",
                 E* AErreur = nullptr) {
    ConnexionFactice c(FServeur);
    TypeAppelFonction appel;
    appel.NomFonction = AFonction;
    appel.Parametre = AParametre;
    appel.Cryptage = ACryptage;
    appel.NumeroOrdre = std::move(AOrdre);
    FSession.Execute(*c, nullptr, appel);
    if (AErreur) *AErreur = appel.Erreur;
    FDernierOrdre = appel.NumeroOrdre;
    return appel.Reponse;
  }
  // The first call, then the authentication; the slot holds n = 4 afterwards.
  void Authentifier() {
    ASSERT_EQ(Reponse(Appeler(Ordre(1), Parametre(u"<P/>"), u"FonctionParametres")).CodeErreur(), -1);
    ASSERT_EQ(Reponse(Appeler(Ordre(3), Parametre(u"<P/>"), u"Authentification")).CodeErreur(), -1);
    ASSERT_TRUE(FSession.EstAuthentifie());
    ASSERT_EQ(FSession.NumeroOrdre(), 4u);
  }
  String Cle() const { return FSession.CleAES(); }

  webserver::test::DossierTemporaire FDossier;
  webserver::TKxServeurHttp FServeur;
  std::shared_ptr<TScript> FScript = std::make_shared<TScript>();
  Objet_SessionXML FSession{7, FabriqueScriptee(FScript)};
  std::vector<String> FConnexions;
  String FDernierOrdre;
};

TEST_F(SessionXML, TakingTheSessionDrawsDistinctKeys) {
  EXPECT_FALSE(FSession.EstLibre());
  EXPECT_EQ(FSession.IdentSession(), 10007);
  for (const String* c : {&FSession.CleAES(), &FSession.Challenge(), &FSession.ClePourChemins()}) {
    EXPECT_EQ(c->size(), 16u);
    EXPECT_EQ(c->find_first_not_of(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), String::npos);
  }
  EXPECT_NE(FSession.CleAES(), FSession.ClePourChemins());
  const String ancienne = FSession.CleAES();
  FSession.PrendreLaSession(20007);
  EXPECT_NE(FSession.CleAES(), ancienne);
}

TEST_F(SessionXML, WindowOfTheFirstCall) {
  for (uint64_t refuse : {0, 10}) {
    FSession.PrendreLaSession(1);
    E erreur;
    EXPECT_EQ(Reponse(Appeler(Ordre(refuse), Parametre(u"<P/>"), u"PageNotes", u"", &erreur)).CodeErreur(), 11) << refuse;
    EXPECT_EQ(erreur, E::HttpErreurRequete_PageExpiree_2);
  }
  FSession.PrendreLaSession(1);
  const Reponse r(Appeler(Ordre(1), Parametre(u"<P/>"), u"FonctionParametres"));
  EXPECT_EQ(r.Session, u"7");
  EXPECT_EQ(DecrypterParametre(r.Ordre, u"", false, kModeRijndaelUtf8), u"2");
  EXPECT_EQ(DecrypterParametre(r.Payload, u"", false, kModeClientLeger), u"<FonctionParametresReponse/>");
  EXPECT_EQ(FSession.NombreRequetes(), 1u);
}

TEST_F(SessionXML, WindowAfterAuthentication) {
  Authentifier();
  ASSERT_EQ(Reponse(Appeler(Ordre(10, Cle()), Parametre(u"<P/>", Cle()))).CodeErreur(), -1);
  ASSERT_EQ(Reponse(Appeler(Ordre(19, Cle()), Parametre(u"<P/>", Cle()))).CodeErreur(), -1);
  ASSERT_EQ(FSession.NumeroOrdre(), 20u);
  EXPECT_TRUE(FSession.TesterLaValiditeDuNumeroOrdre(Ordre(34, Cle())));
  EXPECT_FALSE(FSession.TesterLaValiditeDuNumeroOrdre(Ordre(35, Cle())));
  EXPECT_FALSE(FSession.TesterLaValiditeDuNumeroOrdre(Ordre(20, Cle())));
  EXPECT_FALSE(FSession.TesterLaValiditeDuNumeroOrdre(Ordre(25))) << "keyless once authenticated";
  EXPECT_FALSE(FSession.TesterLaValiditeDuNumeroOrdre(u"25")) << "plain text once authenticated";
  EXPECT_EQ(FSession.NumeroOrdre(), 20u) << "testing accepts nothing";
}

TEST_F(SessionXML, TheCallAcceptedWithFiveIsAnsweredWithSix) {
  Authentifier();
  const Reponse r(Appeler(Ordre(5, Cle()), Parametre(u"<P/>", Cle())));
  EXPECT_EQ(DecrypterParametre(r.Ordre, Cle(), false, kModeRijndaelUtf8), u"6");
  EXPECT_EQ(r.Ordre.size(), kLongueurNumeroOrdreCrypte);
  EXPECT_EQ(FSession.NumeroOrdre(), 6u);
}

TEST_F(SessionXML, ARefusedFirstCallCountsNothing) {
  EXPECT_EQ(Reponse(Appeler(Ordre(12), Parametre(u"<P/>"))).CodeErreur(), 11);
  EXPECT_EQ(FSession.NombreRequetes(), 0u);
  EXPECT_EQ(FScript->Creations, 1);
  EXPECT_TRUE(FScript->Appels.empty());
  EXPECT_EQ(Reponse(Appeler(Ordre(1), Parametre(u"<P/>"), u"FonctionParametres")).CodeErreur(), -1);
  EXPECT_EQ(FScript->Creations, 2) << "again a first call, with a new user session";
}

TEST_F(SessionXML, AesDecodesTheParameterInModeOneAndAnswersInModeThree) {
  Authentifier();
  const Reponse r(Appeler(Ordre(5, Cle()), CrypterParametre(u"<P A=\"1\"/>", Cle(), false, kModeRijndaelUtf8), u"PageNotes",
                          u"AES"));
  ASSERT_EQ(r.CodeErreur(), -1);
  EXPECT_EQ(FScript->Appels.back().Parametre, u"<P A=\"1\"/>");
  EXPECT_EQ(DecrypterParametre(r.Payload, Cle(), false, kModeClientLeger), u"<PageNotesReponse/>");
}

// The codes of every refusal, by state: first call, authenticated, then not.
TEST_F(SessionXML, RefusalCodes) {
  struct Cas {
    bool Authentifie;
    bool OrdreValide;
    bool ParametreValide;
    int Code;
  } cas[] = {
      {false, false, true, 16}, {false, true, false, 17}, {false, false, false, 18},
      {true, false, true, 15},  {true, true, false, 14},
  };
  for (const auto& c : cas) {
    FSession.PrendreLaSession(1);
    ASSERT_EQ(Reponse(Appeler(Ordre(1), Parametre(u"<P/>"), u"FonctionParametres")).CodeErreur(), -1);
    if (c.Authentifie) {
      ASSERT_EQ(Reponse(Appeler(Ordre(3), Parametre(u"<P/>"), u"Authentification")).CodeErreur(), -1);
    }
    const String cle = c.Authentifie ? Cle() : String();
    const uint64_t n = FSession.NumeroOrdre();
    E erreur;
    const String texte = Appeler(Ordre(c.OrdreValide ? n + 1 : n + 20, cle), c.ParametreValide ? Parametre(u"<P/>", cle) : u"x",
                                 u"PageNotes", u"", &erreur);
    EXPECT_TRUE(texte.starts_with(u"0##0&&"));
    EXPECT_EQ(Reponse(texte).CodeErreur(), c.Code) << c.Code;
    EXPECT_EQ(static_cast<int>(erreur), c.Code);
  }
  for (const auto& [ordre, parametre, code] : {std::tuple{12, false, 13}, {1, false, 12}, {12, true, 11}}) {
    FSession.PrendreLaSession(1);
    EXPECT_EQ(Reponse(Appeler(Ordre(ordre), parametre ? Parametre(u"<P/>") : String())).CodeErreur(), code);
  }
}

// Once authenticated only the session key's cipher counts.
TEST_F(SessionXML, AfterAuthenticationClearTextIsRefused) {
  Authentifier();
  EXPECT_EQ(Reponse(Appeler(u"5", Parametre(u"<P/>", Cle()))).CodeErreur(), 15) << "plain order number";
  EXPECT_EQ(Reponse(Appeler(Ordre(5), Parametre(u"<P/>", Cle()))).CodeErreur(), 15) << "keyless order number";
  EXPECT_EQ(Reponse(Appeler(Ordre(6, Cle()), u"<P/>", u"PageNotes", u"Aucun")).CodeErreur(), 14);
  EXPECT_EQ(Reponse(Appeler(Ordre(8, Cle()), u"<P/>", u"PageNotes", u"AES")).CodeErreur(), 14) << "plain AES parameter";
  EXPECT_EQ(FScript->Appels.size(), 2u) << "none reached the user session";
}

TEST_F(SessionXML, ErrorAnswers) {
  Objet_SessionErreur erreur;
  for (E code : {E::HttpErreurRequete_Publication, E::HttpErreurRequete_ToutesLesSessionsOccupees,
                 E::HttpErreurRequete_PageExpiree_9}) {
    const String texte = erreur.RenvoyerErreur(code);
    EXPECT_TRUE(texte.starts_with(u"0##0&&"));
    EXPECT_EQ(Reponse(texte).CodeErreur(), static_cast<int>(code));
  }
  EXPECT_EQ(NomErreurRequete(E::HttpErreurRequete_Aucune), u"");
  EXPECT_EQ(NomErreurRequete(E::HttpErreurRequete_PageExpiree_2), u"HttpErreurRequete_PageExpiree_2");
  EXPECT_EQ(NomErreurRequete(E::HttpErreurRequete_CryptageVIZUZODovu), u"HttpErreurRequete_CryptageVIZUZODovu");
}

TEST_F(SessionXML, ExpiryAfter1800SecondsAndConnectionLine) {
  Authentifier();
  FScript->Sessions.at(7)->Onglets = 3;
  AvancerSecondes(1800);
  EXPECT_FALSE(FSession.EstLiberable());
  AvancerSecondes(1);
  EXPECT_TRUE(FSession.EstLiberable());
  EXPECT_TRUE(FSession.EstLibre());
  ASSERT_EQ(FConnexions.size(), 1u);
  EXPECT_EQ(FConnexions[0], u"<Connexion D1=\"08:00:00\" D2=\"08:00:00\" E=\"1\" N=\"4321\" S=\"7\" O=\"2\" P=\"3\"/>");
  EXPECT_TRUE(FSession.EstLiberable());
  EXPECT_EQ(FConnexions.size(), 1u) << "journalled once";
}

TEST_F(SessionXML, ASessionWithoutAUserIsNotJournaled) {
  ASSERT_EQ(Reponse(Appeler(Ordre(1), Parametre(u"<P/>"), u"FonctionParametres")).CodeErreur(), -1);
  AvancerSecondes(1801);
  EXPECT_TRUE(FSession.EstLiberable());
  EXPECT_TRUE(FConnexions.empty());
}

TEST_F(SessionXML, TheDisconnectionReminderAddsTwentySecondsToAShortSession) {
  Authentifier();
  core::TDateTime premiere = 0, derniere = 0;
  FSession.FLogDeconnexionEvenement = [&](Objet_SessionXML&, core::TDateTime& p, core::TDateTime& d, core::Cardinal& u,
                                          webserver::TypeGenreEspace&, core::Cardinal& n) {
    premiere = p;
    derniere = d;
    EXPECT_EQ(u, 20u);
    EXPECT_EQ(n, 2u);
  };
  FSession.ProvoquerExpirationSessionUtilisateur();
  EXPECT_TRUE(FSession.EstLiberable());
  EXPECT_EQ(SecondesEntieres(premiere, derniere), 20);
}

// A keyless call on an ended slot never reaches the user who had
// authenticated there.
TEST_F(SessionXML, AnEndedSlotNoLongerAnswersForItsUser) {
  Authentifier();
  const size_t appels = FScript->Appels.size();
  AvancerSecondes(1801);
  const uint64_t n = FSession.NumeroOrdre();
  EXPECT_EQ(Reponse(Appeler(Ordre(n + 1), Parametre(u"<P/>"))).CodeErreur(), 10);
  EXPECT_EQ(FScript->Appels.size(), appels);
  EXPECT_TRUE(FSession.EstLibre());
  FSession.PrendreLaSession(2);
  Authentifier();
  Appeler(Ordre(5, Cle()), Parametre(u"<P/>", Cle()), u"SaisieDeconnexion");
  EXPECT_EQ(Reponse(Appeler(Ordre(7), Parametre(u"<P/>"))).CodeErreur(), 10) << "after a disconnection";
}

TEST_F(SessionXML, TheAddressComesFromTheTrustedExtraction) {
  for (const auto& [proxy, attendu] : {std::pair{false, u"127.0.0.9"}, {true, u"203.0.113.5"}}) {
    FServeur.FAdressesProxy.Vider();
    if (proxy) FServeur.FAdressesProxy.Ajouter(u"127.0.0.9");
    FSession.PrendreLaSession(1);
    ConnexionFactice c(FServeur, "127.0.0.9", "203.0.113.5");
    const String parametre = Parametre(u"<P/>");
    TypeAppelFonction appel;
    appel.NomFonction = u"FonctionParametres";
    appel.Parametre = parametre;
    appel.NumeroOrdre = Ordre(1);
    FSession.Execute(*c, nullptr, appel);
    EXPECT_EQ(FSession.AdresseIP(), attendu);
  }
}

TEST_F(SessionXML, LineOfTheOpenSessions) {
  Authentifier();
  FScript->Sessions.at(7)->Nom = u"O\"Brien <b>";
  const String ligne = FSession.InformationSurLASessionHTML();
  EXPECT_EQ(ligne, u"AjouterConnexion (Professeur,\"O\\\"Brien \\x3Cb>\",\"127.0.0.1\",\"02/09/2024 08:00:00\","
                   u"\"02/09/2024 08:00:00\",\"7\",\"2\");\r\n");
  AvancerSecondes(1801);
  EXPECT_EQ(FSession.InformationSurLASessionHTML(), u"");
}

}  // namespace
}  // namespace web::protocol::test

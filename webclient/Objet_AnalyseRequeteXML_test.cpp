#include "webclient/Objet_AnalyseRequeteXML.h"

#include "webclient/SessionScriptee_test.h"
#include "platform/Parametres.h"
#include "webserver/JournauxHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace webclient::test {
namespace {

using E = TypeHttpErreurRequete;

class TableSessions : public AvecHorloge {
 protected:
  void SetUp() override {
    AvecHorloge::SetUp();
    webserver::TJournalHttp::SetDossierDonnees(FDossier.Chemin());
    FTable = std::make_unique<Objet_AnalyseRequeteXML>(FabriqueScriptee(FScript));
  }
  void TearDown() override {
    FTable.reset();
    AvecHorloge::TearDown();
  }
  String Appeler(uint64_t ASession, String AOrdre, StringView AParametre, StringView AFonction = u"FonctionParametres",
                 E* AErreur = nullptr) {
    ConnexionFactice c(FServeur);
    String reponse;
    E erreur;
    FTable->Execute(*c, ASession, reponse, erreur, u"", false, u"", u"", AParametre, AFonction, AOrdre, std::nullopt);
    if (AErreur) *AErreur = erreur;
    return reponse;
  }
  String Nouvelle() { return Appeler(0, Ordre(1), Parametre(u"<P/>")); }
  String Poster(String AChemin) {
    ConnexionFactice c(FServeur);
    FTable->SurEvenementPostSurCommunicationAvecServeur(*c, AChemin);
    FBloc = (*c).FBlocSecurise;
    return AChemin;
  }
  static String Bloc(uint64_t ASession, StringView AOrdre) {
    String s = platform::U16(std::to_string(ASession));
    s.insert(0, s.size() < 5 ? 5 - s.size() : 0, u'0');
    return u"z" + s + u"n" + String(AOrdre) + u"y";
  }

  webserver::test::DossierTemporaire FDossier;
  webserver::TKxServeurHttp FServeur;
  std::shared_ptr<TScript> FScript = std::make_shared<TScript>();
  std::unique_ptr<Objet_AnalyseRequeteXML> FTable;
  String FBloc;
};

TEST_F(TableSessions, RotatingAllocation) {
  EXPECT_EQ(Reponse(Nouvelle()).Session, u"2") << "the last allocated slot starts at 1";
  EXPECT_EQ(FTable->RenvoyerNumeroDerniereSessionConsultePourLog(), 2);
  EXPECT_EQ(Reponse(Nouvelle()).Session, u"3");
  FTable->SetNumeroDerniereSessionAllouee(9998);
  EXPECT_EQ(Reponse(Nouvelle()).Session, u"9999");
  EXPECT_EQ(Reponse(Nouvelle()).Session, u"1") << "never 10000";
  EXPECT_EQ(Reponse(Nouvelle()).Session, u"4") << "busy slots are passed over";
  EXPECT_EQ(FTable->Session(2).IdentSession(), 10002);
}

TEST_F(TableSessions, AllTakenThenOneExpired) {
  for (core::Cardinal n = 1; n < kNombreMaxSession; ++n) FTable->Session(n).PrendreLaSession(static_cast<core::Integer>(n));
  E erreur;
  EXPECT_EQ(Reponse(Appeler(0, Ordre(1), Parametre(u"<P/>"), u"FonctionParametres", &erreur)).CodeErreur(), 5);
  EXPECT_EQ(erreur, E::HttpErreurRequete_ToutesLesSessionsOccupees);
  EXPECT_EQ(FTable->RenvoyerNumeroDerniereSessionConsultePourLog(), 0);
  AvancerSecondes(1000);
  for (core::Cardinal n = 1; n < kNombreMaxSession; ++n)
    if (n != 500) FTable->Session(n).PrendreLaSession(static_cast<core::Integer>(n));
  AvancerSecondes(800);
  EXPECT_EQ(Reponse(Nouvelle()).CodeErreur(), 5) << "1800 s idle is still in use";
  AvancerSecondes(1);
  EXPECT_EQ(Reponse(Nouvelle()).Session, u"500");
}

TEST_F(TableSessions, ANumberThatNamesNoSession) {
  for (uint64_t n : {uint64_t{5}, uint64_t{10000}, uint64_t{10001}, uint64_t{4294967298}}) {
    E erreur;
    EXPECT_EQ(Reponse(Appeler(n, Ordre(1), Parametre(u"<P/>"), u"FonctionParametres", &erreur)).CodeErreur(), 10) << n;
    EXPECT_EQ(erreur, E::HttpErreurRequete_PageExpiree_1);
  }
  EXPECT_TRUE(FScript->Appels.empty());
  EXPECT_EQ(LireNumeroSession(u"abc"), 0u);
  EXPECT_EQ(LireNumeroSession(u"-3"), 0u);
  EXPECT_EQ(LireNumeroSession(u"99999999999999999999"), 0u);
  EXPECT_EQ(LireNumeroSession(u"00042"), 42u);
}

TEST_F(TableSessions, KeyOfAnExpiredSession) {
  Nouvelle();
  EXPECT_EQ(FTable->CleAESSessionDeNumero(2).size(), 16u);
  EXPECT_EQ(FTable->IdentSessionDeNumero(2), 10002);
  EXPECT_EQ(FTable->CleAESSessionDeNumero(3), u"");
  EXPECT_EQ(FTable->CleAESSessionDeNumero(0), u"");
  EXPECT_EQ(FTable->CleAESSessionDeNumero(10001), u"");
  AvancerSecondes(1801);
  EXPECT_EQ(FTable->CleAESSessionDeNumero(2), u"");
  EXPECT_TRUE(FTable->Session(2).EstLibre());
  EXPECT_EQ(FTable->ClePourCheminsSessionDeNumero(2), u"");
  EXPECT_EQ(FTable->IdentSessionDeNumero(2), 0);
}

TEST_F(TableSessions, SweepDuringCalls) {
  Nouvelle();
  FScript->Sessions.at(2)->NumeroUtilisateur = 9;
  AvancerSecondes(1801);
  EXPECT_FALSE(FTable->Session(2).EstLibre()) << "nothing sweeps between calls";
  Appeler(0, Ordre(1), Parametre(u"<P/>"));
  EXPECT_TRUE(FTable->Session(2).EstLibre());
  const auto fichier = JournalConnexions().FichierDuJour(platform::HorlogeCourante().Maintenant());
  std::string contenu;
  ASSERT_TRUE(platform::LireFichier(fichier, contenu)) << fichier;
  EXPECT_NE(contenu.find("<Connexions>"), std::string::npos);
  EXPECT_NE(contenu.find("<Connexion D1=\"08:00:00\" D2=\"08:00:00\" E=\"1\" N=\"0\" S=\"2\" O=\"1\" P=\"1\"/>"),
            std::string::npos)
      << contenu;
}

TEST_F(TableSessions, SecuredBlockOfThePost) {
  Nouvelle();  // slot 2, order 2 held
  const String bon = Bloc(2, Ordre(5));
  EXPECT_EQ(Poster(u"/appelfonction" + bon), u"/appelfonction");
  EXPECT_EQ(FBloc, bon.substr(1, 80));
  struct Cas {
    String Chemin;
    const char16_t* Attendu;
  } cas[] = {
      {u"/appelfonction", kCheminErreurSurPost},
      {u"/uploadfichier", kCheminErreurSurPost},
      {u"/appelfonctionz" + String(79, u'0') + u"y", kCheminErreurSurPost},
      {u"/appelfonctionz" + String(81, u'0') + u"y", kCheminErreurSurPost},
      {u"/appelfonction" + Bloc(2, Ordre(20)), kCheminErreurSurPost},      // out of the window
      {u"/appelfonction" + Bloc(3, Ordre(1)), kCheminErreurSurPost},       // free slot
      {u"/appelfonction" + Bloc(10000, Ordre(1)), kCheminErreurSurPost},
      {u"/appelfonctionz2n" + Ordre(5) + u"0000y", kCheminErreurSurPost},  // session not on 5 digits
      {u"/appelfonction" + Bloc(0, Ordre(99)), u"/appelfonction"},          // session 0: removed unchecked
      {u"/uploadfichierz" + String(80, u'x') + u"y", u"/uploadfichier"},
      {u"/appelGadgetz" + String(3, u'x') + u"y", nullptr},                 // never rewritten
      {u"/Appelfonction", nullptr},
  };
  for (auto& c : cas) {
    const String avant = c.Chemin;
    EXPECT_EQ(Poster(c.Chemin), c.Attendu ? String(c.Attendu) : avant) << platform::U8(avant);
  }
  EXPECT_TRUE(FTable->TesterLaValiditeDuNumeroOrdrePourLaSession(0, u"rien"));
  EXPECT_FALSE(FTable->TesterLaValiditeDuNumeroOrdrePourLaSession(10000, Ordre(1)));
}

TEST_F(TableSessions, FilterAndSecuredPaths) {
  ConnexionFactice c(FServeur, "127.0.0.1", "", "GET");
  String chemin = u"/Telechargements/Cours.PDF";
  FTable->SurEvenementSurCommunicationAvecServeurFiltreChemin(*c, chemin);
  EXPECT_EQ(chemin, u"/XXXXXXXXXXcours.pdf");
  chemin = u"/a/DocJoint/b/docjointetablissement/c";
  FTable->SurEvenementSurCommunicationAvecServeurFiltreChemin(*c, chemin);
  EXPECT_EQ(chemin, u"/a/XXXXXXXXXXb/XXXXXXXXXXc");

  Nouvelle();
  for (core::Cardinal session : {0u, 2u}) {
    String s = FTable->ComposerCheminSecurise(u"DocJoint/3/a.pdf", session);
    const size_t q = s.find(u'?');
    ASSERT_NE(q, String::npos);
    String p = u"/" + s.substr(0, q);
    FTable->SurEvenementSurCommunicationAvecServeurFiltreChemin(*c, p);
    FTable->SurEvenementGetSurCommunicationAvecServeur(*c, p, s.substr(q + 9));
    EXPECT_EQ(p, u"/DocJoint/3/a.pdf") << session;
  }
  String s = FTable->ComposerCheminSecurise(u"DocJoint/3/a.pdf", 2);
  String p = u"/" + s.substr(0, s.find(u'?'));
  FTable->SurEvenementGetSurCommunicationAvecServeur(*c, p, u"3");
  EXPECT_EQ(p, kCheminExpire) << "another slot's path";
}

TEST_F(TableSessions, EncipheredSessionNumber) {
  const String code = FTable->EncrypterNumeroSessionAvecCleAESPourURLEtParametre(1234);
  EXPECT_EQ(code.size(), 32u);
  EXPECT_EQ(FTable->DecrypterNumeroSessionAvecCleAESPourURLEtParametre(code), 1234u);
  EXPECT_EQ(FTable->DecrypterNumeroSessionAvecCleAESPourURLEtParametre(u"00"), 0u);
  EXPECT_EQ(FTable->DecrypterAvecCleAESPourURLEtParametre(FTable->EncrypterAvecCleAESPourURLEtParametre(u"x/y/")), u"x/y/");
  Objet_AnalyseRequeteXML autre(FabriqueScriptee(FScript));
  EXPECT_NE(autre.DecrypterNumeroSessionAvecCleAESPourURLEtParametre(code), 1234u) << "a new key at each start";
}

TEST_F(TableSessions, TextOfTheOpenSessions) {
  Nouvelle();
  Nouvelle();
  Appeler(2, Ordre(3), Parametre(u"<P/>"), u"Authentification");
  FScript->Sessions.at(3)->Genre = webserver::TypeGenreEspace::Mobile_Eleve;
  const String texte = FTable->RenvoyerListeDesSessionsHTML();
  EXPECT_TRUE(texte.starts_with(u"<HEAD>\r\n  <SCRIPT>\r\n"));
  EXPECT_NE(texte.find(u"AjouterConnexion (Professeur,\"M. DUPONT\",\"127.0.0.1\""), String::npos);
  EXPECT_TRUE(texte.ends_with(u" AjouterNombreConnectes (\"1\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"1\",\"0\",\"0\",\"0\");\r\n</SCRIPT>"))
      << platform::U8(texte);
  const auto comptes = FTable->ObtenirListeUtilisateursConnectesParEspace();
  EXPECT_EQ(comptes[1], 1u);
}

TEST_F(TableSessions, ResetJournalsTheOpenSessions) {
  Nouvelle();
  Appeler(2, Ordre(3), Parametre(u"<P/>"), u"Authentification");
  const String cle = FTable->CleAESSessionDeNumero(2);
  FTable->DetruireLesSessionsUtilisateurs();
  EXPECT_TRUE(FTable->Session(2).EstLibre());
  EXPECT_EQ(FTable->Session(2).CleAES(), u"");
  std::string contenu;
  ASSERT_TRUE(platform::LireFichier(JournalConnexions().FichierDuJour(platform::HorlogeCourante().Maintenant()), contenu));
  EXPECT_NE(contenu.find("N=\"4321\" S=\"2\" O=\"2\""), std::string::npos);
}

}  // namespace
}  // namespace webclient::test

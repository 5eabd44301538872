// Access checks, the black list and address lists, through the server's
// request road without sockets (Traiter), with the clock injected.
#include <fstream>
#include <list>
#include <random>
#include <sstream>

#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/JournauxHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace webserver::test {
namespace {

platform::HttpRequete Requete(const std::string& cible, const std::string& pair,
                              std::vector<platform::HttpEntete> entetes = {}) {
  platform::HttpRequete r;
  r.Methode = "GET";
  r.Cible = cible;
  r.AdressePair = pair;
  r.Entetes = std::move(entetes);
  return r;
}

class SecuriteHttp : public ::testing::Test {
 protected:
  SecuriteHttp() : FServeur(&FBoucle) {}
  int Get(const std::string& cible, const std::string& pair, std::vector<platform::HttpEntete> entetes = {}) {
    platform::HttpReponse s;
    FServeur.Traiter(Requete(cible, pair, std::move(entetes)), s);
    FDernierCorps = s.Corps;
    return s.Statut;
  }
  platform::BoucleEvenements FBoucle;
  TKxServeurHttp FServeur;
  std::string FDernierCorps;
};

TEST_F(SecuriteHttp, VerifierWithoutRangesLetsEveryoneThrough) {
  FServeur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/p", Traitement([](auto&, auto& r) { r.Corps = u"p"; }));
  EXPECT_EQ(Get("/p", "127.0.0.2"), 200);
  EXPECT_EQ(Get("/p", "10.9.8.7"), 200);
}

TEST_F(SecuriteHttp, VerifierRangesAndForgedForwardedFor) {
  auto t = Traitement([](auto&, auto& r) { r.Corps = u"p"; });
  t->SetPlagesAdresses(u"127.0.0.1");
  FServeur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/p", t);
  const std::vector<platform::HttpEntete> xff = {{"X-Forwarded-For", "127.0.0.1, 10.0.0.9"}};
  EXPECT_EQ(Get("/p", "127.0.0.1"), 200);
  EXPECT_EQ(Get("/p", "127.0.0.2"), 403);
  // The header from a peer that is not a configured proxy changes nothing.
  EXPECT_EQ(Get("/p", "10.0.0.5", xff), 403);
  FServeur.FAdressesProxy.Ajouter(u"10.0.0.5");
  // The proxy appends the address it was reached from: the client is the
  // right-most entry, whatever it wrote on the left.
  EXPECT_EQ(Get("/p", "10.0.0.5", xff), 403);
  EXPECT_EQ(Get("/p", "10.0.0.5", {{"X-Forwarded-For", "10.0.0.9, 127.0.0.1"}}), 200);
  EXPECT_EQ(Get("/p", "10.0.0.5", {{"X-Forwarded-For", "192.168.1.1"}}), 403);
}

TEST_F(SecuriteHttp, RouterOrderExactThenFiltersThenDefault) {
  auto& a = FServeur.Aiguilleur();
  a.Filtrer(std::make_unique<TFiltrePrefixe>(u"/Espace"), Traitement([](auto&, auto& r) { r.Corps = u"filtre1"; }));
  a.Filtrer(std::make_unique<TFiltrePrefixe>(u"/"), Traitement([](auto&, auto& r) { r.Corps = u"filtre2"; }));
  a.Lier(TypeGenreRequeteHttp::GRH_Get, u"/espace/exact", Traitement([](auto&, auto& r) { r.Corps = u"exact"; }));
  Get("/ESPACE/Exact", "127.0.0.1");
  EXPECT_EQ(FDernierCorps, "exact");
  Get("/espace/autre", "127.0.0.1");
  EXPECT_EQ(FDernierCorps, "filtre1");
  Get("/ailleurs", "127.0.0.1");
  EXPECT_EQ(FDernierCorps, "filtre2");
  TAiguilleurHttp seul;
  seul.SetParDefaut(Traitement([](auto&, auto& r) { r.Corps = u"defaut"; }));
  EXPECT_NE(seul.Aiguiller(TypeGenreRequeteHttp::GRH_Post, u"/x"), nullptr);
  EXPECT_EQ(TAiguilleurHttp().Aiguiller(TypeGenreRequeteHttp::GRH_Get, u"/x"), nullptr);
}

TEST(AdressesIP, TryParseNormalisesOrRefuses) {
  struct {
    const char16_t* Texte;
    const char16_t* Normal;  // nullptr: refused
  } cas[] = {{u"127.0.0.1", u"127.0.0.1"}, {u" 010.001.0.255 ", u"10.1.0.255"}, {u"256.0.0.1", nullptr},
             {u"1.2.3", nullptr},          {u"1.2.3.4.5", nullptr},           {u"a.b.c.d", nullptr},
             {u"", nullptr},               {u"1..2.3", nullptr},              {u"1.2.3.4 x", nullptr}};
  for (const auto& c : cas) {
    const auto a = TIPAddress::TryParse(c.Texte);
    EXPECT_EQ(a.has_value(), c.Normal != nullptr) << platform::U8(c.Texte);
    if (a) {
      EXPECT_EQ(a->EnTexte(), c.Normal);
    }
  }
}

TEST(AdressesIP, ListsHoldAddressesRangesAndPrefixes) {
  TListeAdresses l;
  EXPECT_EQ(l.AjouterTexte(u"192.168.1.10; 10.0.0.0/8, 172.16.0.1-172.16.0.20 pas.une.adresse"), 1u);
  EXPECT_TRUE(l.Contient(u"192.168.1.10"));
  EXPECT_FALSE(l.Contient(u"192.168.1.11"));
  EXPECT_TRUE(l.Contient(u"10.255.0.1"));
  EXPECT_TRUE(l.Contient(u"172.16.0.20"));
  EXPECT_FALSE(l.Contient(u"172.16.0.21"));
  EXPECT_FALSE(l.Contient(u"::1"));
}

class BlackList : public SecuriteHttp {
 protected:
  void SetUp() override {
    auto horloge = std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2026, 12, 26) + 0.5);
    FHorloge = horloge.get();
    platform::InstallerHorloge(std::move(horloge));
    FServeur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/login", Traitement([this](TKxConnexionHttp& c, auto& r) {
                                 FListe.AjouterEvenementSurBlackList(c, typeEvenementAccesSurSite::E_A_IdentificationRefuse);
                                 r.Corps = u"refus";
                               }));
    FServeur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/page", Traitement([](auto&, auto& r) { r.Corps = u"page"; }));
  }
  void TearDown() override { platform::InstallerHorloge(nullptr); }
  // What the list's next write adds to the journal.
  std::string EcrireJournal(const TJournalHttp& AJournal) {
    const auto fichier = AJournal.GetFichierCourant();
    std::ifstream avant(fichier);
    const std::string dejaLa((std::istreambuf_iterator<char>(avant)), std::istreambuf_iterator<char>());
    FListe.EnregistrementEvenementSurDisque(u"");
    std::ifstream f(fichier);
    const std::string tout((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return tout.substr(dejaLa.size());
  }
  platform::HorlogeManuelle* FHorloge = nullptr;
  TBlackListServeurHttp FListe{&FServeur};
};

TEST_F(BlackList, RefusedIdentificationsLeadToQuarantineThenExpire) {
  FListe.FDureeQuarantaineIPSuspecte = 10;
  int refus = 0;
  while (Get("/login", "10.1.1.1") == 200 && refus < 100) ++refus;
  EXPECT_EQ(refus, (FListe.FSeuilQuarantaine + 2) / 3);
  EXPECT_EQ(Get("/page", "10.1.1.1"), 403);
  EXPECT_NE(FDernierCorps.find("Acces refuse"), std::string::npos);
  EXPECT_EQ(Get("/page", "10.1.1.2"), 200);  // others unaffected
  EXPECT_NE(platform::U8(FListe.ComposerPageBlackListEnCours()).find("10.1.1.1"), std::string::npos);
  FHorloge->Avancer(11 * 60 * 1000);
  EXPECT_EQ(Get("/page", "10.1.1.1"), 200);
}

TEST_F(BlackList, AQuarantineWithNoDurationSetLastsTheDefault) {
  for (core::Integer duree : {0, -5}) {
    FListe.EffacerLaBlacklist();
    FListe.FDureeQuarantaineIPSuspecte = duree;
    for (int i = 0; i < 4; ++i) Get("/login", "10.1.1.1");
    EXPECT_EQ(Get("/page", "10.1.1.1"), 403) << duree;
    FHorloge->Avancer((TBlackListServeurHttp::kDureeQuarantaineParDefaut * 60 - 1) * 1000);
    EXPECT_EQ(Get("/page", "10.1.1.1"), 403) << duree;
    FHorloge->Avancer(2000);
    EXPECT_EQ(Get("/page", "10.1.1.1"), 200) << duree;
  }
}

TEST_F(BlackList, PrivilegedAddressIsNeverQuarantined) {
  DossierTemporaire d;
  d.Ecrire("AdressesPrivilegiees.txt", "# administration\n10.1.1.1\n");
  FListe.SetDossier(d.Chemin());
  FListe.LireAdressesPrivilegiees();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Get("/login", "10.1.1.1"), 200);
  EXPECT_EQ(FListe.Score(u"10.1.1.1"), 0);
  EXPECT_EQ(Get("/page", "10.1.1.1"), 200);
}

// Loopback and the privileged addresses are let through whatever the other
// lists say, even once quarantined or forbidden.
TEST_F(BlackList, LoopbackAndPrivilegedAddressesPassWhateverTheForbiddenListAndTheQuarantines) {
  for (const char* a : {"10.1.1.1", "10.1.1.2"})
    for (int i = 0; i < 4; ++i) Get("/login", a);
  FListe.FAdressesPrivilegiees.AjouterTexte(u"10.1.1.1 10.2.0.5");
  FListe.FAdressesInterdites.AjouterTexte(u"10.2.0.0/16 127.0.0.0/8");
  const struct {
    const char16_t* Adresse;
    bool Refusee, RefuseeSansPrivilegiees;
  } cas[] = {{u"10.1.1.1", false, true}, {u"10.1.1.2", true, true},    {u"10.2.0.5", false, true},
             {u"10.2.0.6", true, true},  {u"127.0.0.1", false, false}, {u"127.0.0.7", false, false},
             {u"::1", false, false},     {u"10.3.0.1", false, false}};
  for (const auto& c : cas) EXPECT_EQ(FListe.EnBlackList(c.Adresse), c.Refusee) << platform::U8(c.Adresse);
  FListe.FAdressesPrivilegiees.Vider();
  for (const auto& c : cas)
    EXPECT_EQ(FListe.EnBlackList(c.Adresse), c.RefuseeSansPrivilegiees) << platform::U8(c.Adresse);
}

// A request's peer is looked up in the request's bytes: it is found as its
// text is, whatever its length, and bytes out of ASCII are read as the text
// they make, never as code units of their own.
TEST_F(BlackList, APeerIsFoundByItsBytesAsItsTextIs) {
  const struct {
    const char16_t* EnQuarantaine;
    const char* Pair;
    int Statut;
  } cas[] = {{u"10.1.1.1", "10.1.1.1", 403},
             {u"10.0.0.1", "10.0.0.1", 403},
             {u"1.2.3.4", "1.2.3.4", 403},
             {u"::2", "::2", 403},
             {u"2001:db8:85a3::8a2e:370:7334", "2001:db8:85a3::8a2e:370:7334", 403},
             {u"10.1.1.\u00e9", "10.1.1.\xc3\xa9", 403},
             {u"\u00c3\u00a9", "\xc3\xa9", 200},
             {u"10.1.1.12", "10.1.1.13", 200}};
  for (const auto& c : cas) {
    FListe.EffacerLaBlacklist();
    for (int i = 0; i < 4; ++i)
      FListe.AjouterEvenementSurBlackList(c.EnQuarantaine, typeEvenementAccesSurSite::E_A_AuthentificationRefuse);
    ASSERT_TRUE(FListe.EnBlackList(c.EnQuarantaine));
    EXPECT_EQ(Get("/page", c.Pair), c.Statut) << c.Pair;
  }
}

TEST_F(BlackList, EffacerForgetsEveryClientAndQuarantineCanBeOff) {
  for (int i = 0; i < 10; ++i) Get("/login", "10.1.1.1");
  ASSERT_EQ(Get("/page", "10.1.1.1"), 403);
  FListe.EffacerLaBlacklist();
  EXPECT_EQ(Get("/page", "10.1.1.1"), 200);
  FListe.FQuarantaineIPSuspecte = false;
  for (int i = 0; i < 10; ++i) Get("/login", "10.1.1.1");
  EXPECT_EQ(Get("/page", "10.1.1.1"), 200);
}

TEST_F(BlackList, ForbiddenAddressesAlwaysAndDiskWriteWhenChanged) {
  FListe.FAdressesInterdites.Ajouter(u"10.2.0.0/16");
  EXPECT_EQ(Get("/page", "10.2.3.4"), 403);
  EXPECT_NE(FDernierCorps.find("Acces refuse"), std::string::npos);
  EXPECT_EQ(Get("/page", "10.3.0.1"), 200);

  DossierTemporaire d;
  TJournalHttp::SetDossierDonnees(d.Chemin());
  TJournalHttpPeriodiqueSimple journal(u"Blacklist", u"blacklist.txt");
  FListe.FJournal = &journal;
  EXPECT_TRUE(FListe.NecessaireEnregistrerEvenementSurDisque());  // the refused page counted
  for (int i = 0; i < 10; ++i) Get("/login", "10.1.1.1");
  FListe.EnregistrementEvenementSurDisque(u"sessions : 2");
  EXPECT_FALSE(FListe.NecessaireEnregistrerEvenementSurDisque());
  std::ifstream f(journal.GetFichierCourant());
  const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(texte.find("10.1.1.1 score " + std::to_string(FListe.Score(u"10.1.1.1")) + " quarantaine jusqu'a 26/12/2026"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("sessions : 2"), std::string::npos) << texte;
  FListe.FJournal = nullptr;
}

TEST_F(BlackList, TheDiskWriteComesAtMostOnceAMinute) {
  EXPECT_FALSE(FListe.NecessaireEnregistrerEvenementSurDisque()) << "nothing happened";
  Get("/login", "10.1.1.1");
  EXPECT_TRUE(FListe.NecessaireEnregistrerEvenementSurDisque()) << "never written: at once";
  FListe.EnregistrementEvenementSurDisque(u"");
  Get("/login", "10.1.1.1");
  EXPECT_FALSE(FListe.NecessaireEnregistrerEvenementSurDisque());
  FHorloge->Avancer(59 * 1000);
  EXPECT_FALSE(FListe.NecessaireEnregistrerEvenementSurDisque());
  FHorloge->Avancer(1000);
  EXPECT_TRUE(FListe.NecessaireEnregistrerEvenementSurDisque());
  FListe.EnregistrementEvenementSurDisque(u"");
  FHorloge->Avancer(120 * 1000);
  EXPECT_FALSE(FListe.NecessaireEnregistrerEvenementSurDisque()) << "unchanged since: nothing to write";
}

TEST_F(BlackList, TheProductListIsOnePerProcess) {
  EXPECT_EQ(TVlqHttpBlackListServeurHttp::Instance(), nullptr);
  auto& liste = TVlqHttpBlackListServeurHttp::Creer(&FServeur);
  EXPECT_EQ(TVlqHttpBlackListServeurHttp::Instance(), &liste);
  EXPECT_EQ(FServeur.FBlackList, &liste);
  TVlqHttpBlackListServeurHttp::Liberer();
  EXPECT_EQ(TVlqHttpBlackListServeurHttp::Instance(), nullptr);
  EXPECT_EQ(FServeur.FBlackList, nullptr);  // the server forgets a freed list
  // A reset of the process context frees it the same way.
  TVlqHttpBlackListServeurHttp::Creer(&FServeur);
  platform::ReinitialiserContexteProcessus();
  EXPECT_EQ(TVlqHttpBlackListServeurHttp::Instance(), nullptr);
  EXPECT_EQ(FServeur.FBlackList, nullptr);
}

TEST_F(BlackList, ClientBehindTrustedProxyIsTrackedByItsOwnAddress) {
  DossierTemporaire d;
  d.Ecrire("listedeproxy.txt", "10.0.0.5\n");
  d.Ecrire("AdresseXForwardedFor.txt", "10.0.0.6\n");
  d.Ecrire("AdressesProxyCASAutorisees.txt", "10.0.0.7\n");
  FListe.SetDossier(d.Chemin());
  FListe.LireAdressesProxy();
  FListe.LireAdressesProxyCAsAutorisees();
  const std::vector<platform::HttpEntete> xff = {{"X-Forwarded-For", "192.168.0.9"}};
  for (int i = 0; i < 4; ++i) Get("/login", "10.0.0.6", xff);
  EXPECT_EQ(FListe.Score(u"192.168.0.9"), 12);
  EXPECT_EQ(FListe.Score(u"10.0.0.6"), 0);
  EXPECT_EQ(Get("/page", "10.0.0.6", xff), 403);
  EXPECT_EQ(Get("/page", "10.0.0.6", {{"X-Forwarded-For", "192.168.0.10"}}), 200);
  // A forged header from an unknown peer is ignored: the peer itself is tracked.
  for (int i = 0; i < 4; ++i) Get("/login", "10.0.0.99", xff);
  EXPECT_EQ(FListe.Score(u"10.0.0.99"), 12);
  platform::HttpRequete r = Requete("/", "10.0.0.7");
  TKxConnexionHttp c(FServeur, r);
  EXPECT_TRUE(FListe.EstUneAdresseProxyCasAutorisee(c));
  EXPECT_FALSE(FListe.EstUnAccesParProxy(c));
}

// The number of wrong proofs an address got through before its quarantine,
// each given after AEntre: what an attacker interleaves.
int PreuvesAvantQuarantaine(TBlackListServeurHttp& AListe, const char16_t* AAdresse,
                            const std::vector<typeEvenementAccesSurSite>& AEntre) {
  int passees = 0;
  for (int i = 0; i < 5000 && !AListe.EnBlackList(AAdresse); ++i) {
    for (const auto e : AEntre) AListe.AjouterEvenementSurBlackList(AAdresse, e);
    AListe.AjouterEvenementSurBlackList(AAdresse, typeEvenementAccesSurSite::E_A_AuthentificationRefuse);
    ++passees;
  }
  return passees;
}

TEST_F(BlackList, NothingAnyCallerCanGetPaysForWrongProofs) {
  using E = typeEvenementAccesSurSite;
  struct Cas {
    const char* Nom;
    std::vector<E> Entre;
    int MaxPreuves;
  };
  const Cas cas[] = {
      {"alone", {}, 4},
      {"an Identification before each", {E::E_A_IdentificationAccepte}, 4},
      {"accepted pages before each", {E::E_A_AccesSurPagePriveAutorise, E::E_A_AccesSurPagePriveAutorise}, 4},
      {"public pages and gadgets", {E::E_A_AccesSurPagePublique, E::E_A_AccesSurGadgetAccepte}, 4},
      {"a log-out before each", {E::E_A_DeConnexionAccepte}, 4},
      // A login of one's own earns one reward per quarantine length only.
      {"a login of one's own before each", {E::E_A_AuthentificationAccepte, E::E_A_IdentificationAccepte}, 5},
  };
  FListe.FDureeQuarantaineIPSuspecte = 30;
  for (const auto& c : cas) {
    FListe.EffacerLaBlacklist();
    const int n = PreuvesAvantQuarantaine(FListe, u"10.1.1.1", c.Entre);
    EXPECT_LE(n, c.MaxPreuves) << c.Nom;
    EXPECT_GE(n, 2) << c.Nom << ": a first mistake is no quarantine";
    EXPECT_TRUE(FListe.EnBlackList(u"10.1.1.1")) << c.Nom;
  }
  // Refused orders are not paid back by accepted pages either.
  FListe.EffacerLaBlacklist();
  int refusees = 0;
  for (; refusees < 5000 && !FListe.EnBlackList(u"10.1.1.2"); ++refusees) {
    FListe.AjouterEvenementSurBlackList(u"10.1.1.2", E::E_A_AccesSurPagePriveAutorise);
    FListe.AjouterEvenementSurBlackList(u"10.1.1.2", E::E_A_AccesSurPagePriveRefuse);
  }
  EXPECT_EQ(refusees, 5);
}

TEST_F(BlackList, ScoresHalveAtEachQuarantineLengthAndAReturnAfterQuarantineIsRemembered) {
  using E = typeEvenementAccesSurSite;
  constexpr uint64_t kHeure = 60 * 60 * 1000;
  FListe.FDureeQuarantaineIPSuspecte = 60;
  for (int i = 0; i < 3; ++i) FListe.AjouterEvenementSurBlackList(u"10.1.1.1", E::E_A_AuthentificationRefuse);
  EXPECT_EQ(FListe.Score(u"10.1.1.1"), 9);
  FHorloge->Avancer(kHeure - 1000);
  EXPECT_EQ(FListe.Score(u"10.1.1.1"), 9);
  FHorloge->Avancer(2000);
  EXPECT_EQ(FListe.Score(u"10.1.1.1"), 4);
  FHorloge->Avancer(2 * kHeure + kHeure / 2);
  EXPECT_EQ(FListe.Score(u"10.1.1.1"), 1);
  FHorloge->Avancer(kHeure);
  EXPECT_EQ(FListe.Score(u"10.1.1.1"), 0);
  // Decayed to nothing, the entry goes at the next event.
  FListe.AjouterEvenementSurBlackList(u"10.9.9.9", E::E_A_AuthentificationRefuse);
  EXPECT_EQ(FListe.NombreClients(), 1u);
  // Out of quarantine, the score has only halved: two wrong proofs send it back.
  FListe.EffacerLaBlacklist();
  while (!FListe.EnBlackList(u"10.1.1.3"))
    FListe.AjouterEvenementSurBlackList(u"10.1.1.3", E::E_A_AuthentificationRefuse);
  FHorloge->Avancer(kHeure + 1000);
  ASSERT_FALSE(FListe.EnBlackList(u"10.1.1.3"));
  FListe.AjouterEvenementSurBlackList(u"10.1.1.3", E::E_A_AuthentificationRefuse);
  FListe.AjouterEvenementSurBlackList(u"10.1.1.3", E::E_A_AuthentificationRefuse);
  EXPECT_TRUE(FListe.EnBlackList(u"10.1.1.3"));
}

TEST_F(BlackList, AShortQuarantineDoesNotLetSlowGuessesThrough) {
  // One minute of quarantine, a wrong password every 40 seconds: scores
  // halve no faster than the default quarantine's length.
  FListe.FDureeQuarantaineIPSuspecte = 1;
  int preuves = 0;
  for (; preuves < 1000 && !FListe.EnBlackList(u"10.1.1.4"); ++preuves) {
    FListe.AjouterEvenementSurBlackList(u"10.1.1.4", typeEvenementAccesSurSite::E_A_AuthentificationRefuse);
    FHorloge->Avancer(40 * 1000);
  }
  EXPECT_EQ(preuves, 4);
}

TEST_F(BlackList, TheListKeepsAtMostItsCapTheLeastRecentlySeenGoingFirst) {
  using E = typeEvenementAccesSurSite;
  FListe.FNombreMaxClients = 100;
  for (int i = 0; i < 50000; ++i) {
    const core::String a = u"10." + platform::U16(std::to_string(i / 65536 % 256) + "." +
                                                  std::to_string(i / 256 % 256) + "." + std::to_string(i % 256));
    FListe.AjouterEvenementSurBlackList(a, E::E_A_AccesSurPagePriveRefuse);
    // One address keeps coming back, and stays.
    if (i % 50 == 0) FListe.AjouterEvenementSurBlackList(u"192.0.2.1", E::E_A_AccesSurPagePriveRefuse);
    ASSERT_LE(FListe.NombreClients(), 100u);
  }
  EXPECT_EQ(FListe.NombreClients(), 100u);
  EXPECT_GT(FListe.Score(u"192.0.2.1"), 0);
  EXPECT_GT(FListe.Score(u"10.0.195.79"), 0) << "the last one seen";
  EXPECT_EQ(FListe.Score(u"10.0.0.1"), 0) << "long gone";
}

TEST_F(BlackList, TheJournalGetsWhatChangedSinceItsLastWrite) {
  using E = typeEvenementAccesSurSite;
  DossierTemporaire d;
  TJournalHttp::SetDossierDonnees(d.Chemin());
  TJournalHttpPeriodiqueSimple journal(u"Blacklist", u"blacklist.txt");
  FListe.FJournal = &journal;
  FListe.FNombreMaxClients = 3;
  auto ecrire = [&] {
    std::vector<std::string> lignes;
    std::istringstream nouveau(EcrireJournal(journal));
    for (std::string l; std::getline(nouveau, l);) {
      const size_t p = std::min(l.find("10."), l.find("liste videe"));
      lignes.push_back(p == std::string::npos ? l : l.substr(p));
    }
    return lignes;
  };
  for (const char16_t* a : {u"10.0.0.1", u"10.0.0.2", u"10.0.0.3"})
    FListe.AjouterEvenementSurBlackList(a, E::E_A_AccesSurPagePriveRefuse);
  EXPECT_EQ(ecrire(), (std::vector<std::string>{"10.0.0.1 score 2", "10.0.0.2 score 2", "10.0.0.3 score 2"}));
  // One address moves, another comes in and pushes the oldest out, a third
  // comes and goes before the write: only what the journal has not seen.
  FListe.AjouterEvenementSurBlackList(u"10.0.0.2", E::E_A_AccesSurPagePriveRefuse);
  FListe.AjouterEvenementSurBlackList(u"10.0.0.4", E::E_A_AccesSurPagePriveRefuse);
  FListe.AjouterEvenementSurBlackList(u"10.0.0.5", E::E_A_AccesSurPagePriveRefuse);
  FListe.AjouterEvenementSurBlackList(u"10.0.0.2", E::E_A_AccesSurPagePriveRefuse);
  FListe.AjouterEvenementSurBlackList(u"10.0.0.6", E::E_A_AccesSurPagePriveRefuse);
  EXPECT_EQ(ecrire(), (std::vector<std::string>{"10.0.0.1 retiree", "10.0.0.2 score 6", "10.0.0.3 retiree",
                                                "10.0.0.5 score 2", "10.0.0.6 score 2"}));
  EXPECT_FALSE(FListe.NecessaireEnregistrerEvenementSurDisque());
  EXPECT_TRUE(ecrire().empty()) << "nothing changed";
  FListe.EffacerLaBlacklist();
  FListe.AjouterEvenementSurBlackList(u"10.0.0.7", E::E_A_AccesSurPagePriveRefuse);
  EXPECT_EQ(ecrire(), (std::vector<std::string>{"liste videe", "10.0.0.7 score 2"}));
  FListe.FJournal = nullptr;
}

// The journal and the administration page list addresses in the order of
// their texts, whatever the order they came in: pinned to the byte.
TEST_F(BlackList, TheJournalAndThePageListAddressesInTheOrderOfTheirTexts) {
  using E = typeEvenementAccesSurSite;
  DossierTemporaire d;
  TJournalHttp::SetDossierDonnees(d.Chemin());
  TJournalHttpPeriodiqueSimple journal(u"Blacklist", u"blacklist.txt");
  FListe.FJournal = &journal;
  auto ecrire = [&] { return EcrireJournal(journal); };
  for (const char16_t* a : {u"2001:db8::1", u"10.0.0.9", u"10.0.0.10", u"192.0.2.1", u"10.0.0.100"})
    FListe.AjouterEvenementSurBlackList(a, E::E_A_AccesSurPagePriveRefuse);
  for (int i = 0; i < 4; ++i) FListe.AjouterEvenementSurBlackList(u"10.0.0.10", E::E_A_AuthentificationRefuse);
  FHorloge->Avancer(1000);
  FListe.AjouterEvenementSurBlackList(u"10.0.0.9", E::E_A_AuthentificationAccepte);
  FListe.AjouterEvenementSurBlackList(u"192.0.2.1", E::E_A_AuthentificationAccepte);
  EXPECT_EQ(ecrire(),
            "12:00:01 10.0.0.10 score 14 quarantaine jusqu'a 26/12/2026 12:30:00\n"
            "12:00:01 10.0.0.100 score 2\n"
            "12:00:01 10.0.0.9 score 0\n"
            "12:00:01 192.0.2.1 score 0\n"
            "12:00:01 2001:db8::1 score 2\n");
  EXPECT_EQ(platform::U8(FListe.ComposerPageBlackListEnCours()),
            "<HTML><BODY><TABLE border=\"1\"><TR><TH>Adresse</TH><TH>Score</TH><TH>Evenements</TH>"
            "<TH>Dernier acces</TH><TH>Fin de quarantaine</TH></TR>"
            "<TR><TD>10.0.0.10</TD><TD>14</TD><TD>5</TD><TD>26/12/2026 12:00:00</TD><TD>26/12/2026 12:30:00</TD></TR>"
            "<TR><TD>10.0.0.100</TD><TD>2</TD><TD>1</TD><TD>26/12/2026 12:00:00</TD><TD></TD></TR>"
            "<TR><TD>10.0.0.9</TD><TD>0</TD><TD>2</TD><TD>26/12/2026 12:00:01</TD><TD></TD></TR>"
            "<TR><TD>192.0.2.1</TD><TD>0</TD><TD>2</TD><TD>26/12/2026 12:00:01</TD><TD></TD></TR>"
            "<TR><TD>2001:db8::1</TD><TD>2</TD><TD>1</TD><TD>26/12/2026 12:00:00</TD><TD></TD></TR>"
            "</TABLE></BODY></HTML>");
  // Past the decay period, the rewarded entries go; at the cap, a newcomer
  // pushes out the least recently seen.
  FHorloge->Avancer(31 * 60 * 1000);
  FListe.FNombreMaxClients = 3;
  FListe.AjouterEvenementSurBlackList(u"10.0.0.11", E::E_A_AccesSurPagePriveRefuse);
  FListe.AjouterEvenementSurBlackList(u"10.0.0.9", E::E_A_AccesSurPagePriveRefuse);
  FListe.AjouterEvenementSurBlackList(u"2001:db8::1", E::E_A_AuthentificationAccepte);
  FListe.AjouterEvenementSurBlackList(u"10.0.0.100", E::E_A_AuthentificationAccepte);
  EXPECT_EQ(ecrire(),
            "12:31:01 10.0.0.10 retiree\n"
            "12:31:01 10.0.0.100 retiree\n"
            "12:31:01 10.0.0.11 score 2\n"
            "12:31:01 10.0.0.9 score 2\n"
            "12:31:01 192.0.2.1 retiree\n"
            "12:31:01 2001:db8::1 retiree\n");
  FListe.FJournal = nullptr;
}

TEST_F(BlackList, LoopbackIsNeverScoredNorQuarantinedWhateverThePrivilegedList) {
  FListe.FAdressesPrivilegiees.Ajouter(u"10.9.9.9");
  for (const char* local : {"127.0.0.1", "127.0.0.5", "::1"}) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Get("/login", local), 200) << local;
    EXPECT_EQ(FListe.Score(platform::U16(local)), 0) << local;
    EXPECT_EQ(Get("/page", local), 200) << local;
  }
  EXPECT_FALSE(FListe.EstPrivilegiee(u"127.0.0.1")) << "the operator's list still names the privileged";
  const struct {
    const char16_t* Adresse;
    bool Boucle;
  } cas[] = {{u" 127.0.0.9 ", true},   {u"127.255.255.255", true}, {u"127.0.0", false},     {u"1270.0.0.1", false},
             {u"127.0.0.1.5", false},  {u"128.0.0.1", false},      {u"10.0.0.1", false},    {u"", false},
             {u"::2", false},          {u"\t127.0.0.1\r\n", true}, {u"127.0.00.1", true},   {u"127.0.0.256", false},
             {u"127.0.0.0001", false}, {u"127.0.0.1 5", false},    {u"\n127.0.0.1", false}, {u" ::1", false},
             {u"127.0.0.", false},     {u"127.", false},           {u"127.0.0.2", true}};
  for (const auto& c : cas)
    EXPECT_EQ(webserver::TBlackListServeurHttp::EstBoucleLocale(c.Adresse), c.Boucle) << platform::U8(c.Adresse);
  for (int i = 0; i < 4; ++i) Get("/login", "10.1.1.1");
  EXPECT_EQ(Get("/page", "10.1.1.1"), 403);
}

// Loopback is read without the parser: over strings made of the pieces of
// addresses, it answers what the parser's reading gives.
TEST(AdressesIP, LoopbackIsWhatTheParserReadsAsLoopback) {
  const std::vector<core::String> morceaux = {u"127", u".",  u"0",  u"1", u"255", u"256", u"00", u"0001", u" ",
                                              u"\t",  u"\r", u"\n", u":", u"::1", u"5",   u"a",  u"127."};
  std::mt19937 alea(210);
  for (int essai = 0; essai < 200000; ++essai) {
    core::String a;
    for (int m = 1 + static_cast<int>(alea() % 9); m > 0; --m) a += morceaux[alea() % morceaux.size()];
    const auto ip = TIPAddress::TryParse(a);
    const bool attendu = a == u"::1" || (ip && ip->Valeur() >> 24 == 127);
    ASSERT_EQ(webserver::TBlackListServeurHttp::EstBoucleLocale(a), attendu) << platform::U8(a);
  }
}

// Addresses come and go past the cap in every order: the list finds each
// one it keeps, forgets each one it let go, and goes on after it is emptied.
TEST_F(BlackList, EveryAddressKeptIsFoundAndEveryOneLetGoIsForgotten) {
  using E = typeEvenementAccesSurSite;
  constexpr size_t kPlafond = 1000;
  FListe.FNombreMaxClients = kPlafond;
  std::mt19937 alea(7);
  std::vector<core::String> vues;  // every address ever sent
  std::list<size_t> recence;       // the ones the list should hold, least recent first
  std::vector<std::list<size_t>::iterator> rang;
  auto adresse = [](size_t i) {
    // Texts of many lengths: short ones, dotted quads, IPv6.
    if (i % 11 == 0 && i < 1000) return platform::U16(std::to_string(i));
    if (i % 5 == 0) return platform::U16("2001:db8::" + std::to_string(i));
    return platform::U16("10." + std::to_string(i >> 16 & 255) + "." + std::to_string(i >> 8 & 255) + "." +
                         std::to_string(i & 255));
  };
  auto verifier = [&] {
    ASSERT_EQ(FListe.NombreClients(), recence.size());
    std::vector<bool> gardee(vues.size(), false);
    for (size_t i : recence) gardee[i] = true;
    for (size_t i = 0; i < vues.size(); ++i) ASSERT_EQ(FListe.Score(vues[i]) > 0, gardee[i]) << platform::U8(vues[i]);
  };
  for (int tour = 0; tour < 2; ++tour) {
    for (int pas = 0; pas < 20000; ++pas) {
      // A new address, or one seen before, held or not.
      size_t i = vues.size();
      if (i > 0 && alea() % 3 == 0) {
        i = alea() % vues.size();
      } else {
        vues.push_back(adresse(i));
        rang.push_back(recence.end());
      }
      FListe.AjouterEvenementSurBlackList(vues[i], E::E_A_AccesSurPagePriveRefuse);
      if (rang[i] != recence.end()) recence.erase(rang[i]);
      rang[i] = recence.insert(recence.end(), i);
      if (recence.size() > kPlafond) {
        rang[recence.front()] = recence.end();
        recence.pop_front();
      }
      if (pas % 5000 == 4999) verifier();
    }
    FListe.EffacerLaBlacklist();
    recence.clear();
    for (auto& r : rang) r = recence.end();
    verifier();
  }
}

TEST_F(BlackList, AnUnreadableAddressFileIsReportedByNameAndTheListOfBeforeKept) {
  DossierTemporaire d;
  std::vector<std::string> anomalies;
  FListe.FSignalerAnomalie = [&](core::StringView m) { anomalies.push_back(platform::U8(m)); };
  FListe.SetDossier(d.Chemin());
  d.Ecrire("AdressesPrivilegiees.txt", "10.1.1.1\n");
  d.Ecrire("listedeproxy.txt", "10.0.0.5\n");
  FListe.LireAdressesPrivilegiees();
  FListe.LireAdressesProxy();
  ASSERT_TRUE(anomalies.empty());
  ASSERT_TRUE(FListe.EstPrivilegiee(u"10.1.1.1"));
  for (const char* nom : {"AdressesPrivilegiees.txt", "listedeproxy.txt", "AdresseXForwardedFor.txt"}) {
    std::filesystem::remove(d.Chemin() / nom);
    std::filesystem::create_directory(d.Chemin() / nom);
  }
  FListe.LireAdressesPrivilegiees();
  FListe.LireAdressesProxy();
  ASSERT_EQ(anomalies.size(), 2u);
  EXPECT_NE(anomalies[0].find((d.Chemin() / "AdressesPrivilegiees.txt").string() + " est un dossier"),
            std::string::npos)
      << anomalies[0];
  EXPECT_NE(anomalies[0].find("gard"), std::string::npos) << anomalies[0];
  EXPECT_NE(anomalies[1].find("listedeproxy.txt"), std::string::npos) << anomalies[1];
  EXPECT_TRUE(FListe.EstPrivilegiee(u"10.1.1.1"));
  EXPECT_FALSE(FListe.EstPrivilegiee(u"127.0.0.1")) << "loopback is not made the privileged address again";
  EXPECT_TRUE(FServeur.FAdressesProxy.Contient(u"10.0.0.5"));
  // A file gone is a list emptied, as before.
  std::filesystem::remove(d.Chemin() / "AdressesPrivilegiees.txt");
  FListe.LireAdressesPrivilegiees();
  EXPECT_EQ(anomalies.size(), 2u);
  EXPECT_TRUE(FListe.EstPrivilegiee(u"127.0.0.1"));
}

}  // namespace
}  // namespace webserver::test

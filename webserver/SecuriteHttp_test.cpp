// Access checks, the black list and address lists, through the server's
// request road without sockets (Traiter), with the clock injected.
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

}  // namespace
}  // namespace webserver::test

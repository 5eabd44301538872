#include "web/protocol/Objet_AnalyseRequeteXML.h"

#include <algorithm>
#include <set>

#include "platform/Aleatoire.h"
#include "web/protocol/SessionScriptee_test.h"
#include "platform/FichiersParametres.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/JournauxHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace web::protocol::test {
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
    ConnexionFactice c(FServeur, FPair);
    TypeAppelFonction appel;
    appel.NumeroSession = ASession;
    appel.NomFonction = AFonction;
    appel.Parametre = AParametre;
    appel.NumeroOrdre = std::move(AOrdre);
    FTable->Execute(*c, appel);
    if (AErreur) *AErreur = appel.Erreur;
    return appel.Reponse;
  }
  String Nouvelle() { return Appeler(0, Ordre(1), Parametre(u"<P/>")); }
  // A new session, authenticated; its slot number (0 when refused).
  uint64_t Authentifiee() {
    const Reponse r(Nouvelle());
    const uint64_t n = LireNumeroSession(r.Session);
    if (n != 0) Appeler(n, Ordre(3), Parametre(u"<P/>"), u"Authentification");
    return n;
  }
  core::Cardinal NonAuthentifiees(const std::string& APair) const {
    return FTable->SuiviNonAuthentifiees().Nombre(platform::U16(APair));
  }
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

  SlotsEnOrdre FSlotsEnOrdre;
  webserver::test::DossierTemporaire FDossier;
  webserver::TKxServeurHttp FServeur;
  std::shared_ptr<TScript> FScript = std::make_shared<TScript>();
  std::unique_ptr<Objet_AnalyseRequeteXML> FTable;
  String FBloc;
  std::string FPair = "127.0.0.1";  // the calls' client address
};

// Draws that name the candidates in turn from a given one.
class TTirages final : public platform::SourceAleatoire {
 public:
  explicit TTirages(std::vector<uint32_t> AValeurs) : FValeurs(std::move(AValeurs)) {}
  uint32_t Suivant(uint32_t ABorne) override {
    const uint32_t v = FValeurs[FIndice++ % FValeurs.size()];
    return std::min(v, ABorne - 1);
  }

 private:
  std::vector<uint32_t> FValeurs;
  size_t FIndice = 0;
};

TEST_F(TableSessions, NewSessionsGetSlotsDrawnAtRandom) {
  platform::InstallerSourceAleatoire(nullptr);  // the process's own source
  FTable->SetLimitesSessionsNonAuthentifiees(60, 1000);
  std::vector<uint64_t> numeros;
  for (int i = 0; i < 200; ++i) numeros.push_back(LireNumeroSession(Reponse(Nouvelle()).Session));
  const std::set<uint64_t> distincts(numeros.begin(), numeros.end());
  EXPECT_EQ(distincts.size(), numeros.size());
  EXPECT_GE(*distincts.begin(), 2u) << "slot 1 is never given";
  EXPECT_LE(*distincts.rbegin(), 9999u) << "nor 10000";
  EXPECT_GT(*distincts.rbegin() - *distincts.begin(), 5000u) << "spread over the table";
  int suivants = 0;
  for (size_t i = 1; i < numeros.size(); ++i) suivants += numeros[i] == numeros[i - 1] + 1;
  EXPECT_LT(suivants, 5) << "the next number is not the next slot";
  EXPECT_EQ(FTable->RenvoyerNumeroDerniereSessionConsultePourLog(), static_cast<core::Integer>(numeros.back()));
  EXPECT_EQ(FTable->NumeroDerniereSessionAllouee(), numeros.back());
  EXPECT_EQ(FTable->Session(static_cast<core::Cardinal>(numeros[0])).IdentSession(), static_cast<core::Integer>(numeros[0] + 10000));
}

TEST_F(TableSessions, ACrowdedTableStillFindsItsLastFreeSlots) {
  for (core::Cardinal n = 1; n <= kNombreMaxSession; ++n)
    if (n != 7777 && n != 3) FTable->Session(n).PrendreLaSession(static_cast<core::Integer>(n));
  // Draws that fall on taken slots: the walk from the last one (candidate
  // 9997, slot 9999) wraps to slot 2 and goes on to 3, then to 7777.
  platform::InstallerSourceAleatoire(std::make_unique<TTirages>(std::vector<uint32_t>{9997}));
  EXPECT_EQ(Reponse(Nouvelle()).Session, u"3");
  EXPECT_EQ(Reponse(Nouvelle()).Session, u"7777");
  // Full: the oldest login not authenticated is taken back for the newcomer,
  // then the next one; authenticated ones never are.
  EXPECT_EQ(Reponse(Nouvelle()).Session, u"3");
  EXPECT_EQ(FTable->Session(3).IdentSession(), 20003);
  Appeler(3, Ordre(3), Parametre(u"<P/>"), u"Authentification");
  EXPECT_EQ(Reponse(Nouvelle()).Session, u"7777");
  Appeler(7777, Ordre(3), Parametre(u"<P/>"), u"Authentification");
  E erreur;
  EXPECT_EQ(Reponse(Appeler(0, Ordre(1), Parametre(u"<P/>"), u"FonctionParametres", &erreur)).CodeErreur(), 5);
  EXPECT_EQ(erreur, E::HttpErreurRequete_ToutesLesSessionsOccupees);
  EXPECT_EQ(FTable->RenvoyerNumeroDerniereSessionConsultePourLog(), 0);
  EXPECT_TRUE(FTable->Session(3).EstAuthentifie());
  EXPECT_TRUE(FTable->Session(7777).EstAuthentifie());
  FTable->Session(1).ProvoquerExpirationSessionUtilisateur();
  FTable->Session(10000).ProvoquerExpirationSessionUtilisateur();
  FTable->DetruireLesSessionsUtilisateurs();
  for (core::Cardinal n = 2; n < kNombreMaxSession; ++n) FTable->Session(n).PrendreLaSession(static_cast<core::Integer>(n));
  EXPECT_EQ(Reponse(Nouvelle()).CodeErreur(), 5) << "slots 1 and 10000 free, yet never given";
}

TEST_F(TableSessions, AuthenticatedSlotsKeepTheirLifeUnauthenticatedOnesAShortOne) {
  FTable->SetLimitesSessionsNonAuthentifiees(60, 32);
  ASSERT_EQ(Authentifiee(), 2u);
  ASSERT_EQ(Reponse(Nouvelle()).Session, u"3");
  AvancerSecondes(40);
  // Calling again does not lengthen the short life: it runs from the first call.
  EXPECT_EQ(Reponse(Appeler(3, Ordre(3), Parametre(u"<P/>"), u"Identification")).Session, u"3");
  AvancerSecondes(20);
  EXPECT_FALSE(FTable->Session(3).EstLiberable(true)) << "60 s is still its life";
  AvancerSecondes(1);
  EXPECT_FALSE(FTable->Session(3).EstLiberable()) << "its own client may still finish logging in";
  EXPECT_EQ(NonAuthentifiees("127.0.0.1"), 1u);
  EXPECT_TRUE(FTable->Session(3).EstLiberable(true)) << "the table takes it back when it needs room";
  EXPECT_EQ(NonAuthentifiees("127.0.0.1"), 0u);
  EXPECT_FALSE(FTable->Session(2).EstLiberable());
  AvancerSecondes(1800 - 61);
  EXPECT_FALSE(FTable->Session(2).EstLiberable()) << "1800 s idle is still in use";
  AvancerSecondes(1);
  EXPECT_TRUE(FTable->Session(2).EstLiberable());
}

// Past its share an address gets a slot all the same: its own oldest login
// not authenticated is taken back, one that only opened its slot before one
// under way. Other addresses and authenticated slots are not touched.
TEST_F(TableSessions, PastItsShareAnAddressTakesBackItsOwnOldestLogin) {
  FTable->SetLimitesSessionsNonAuthentifiees(60, 3);
  FPair = "192.0.2.2";
  const uint64_t autre = LireNumeroSession(Reponse(Nouvelle()).Session);
  FPair = "192.0.2.1";
  std::vector<uint64_t> slots;
  for (int i = 0; i < 3; ++i) slots.push_back(LireNumeroSession(Reponse(Nouvelle()).Session));
  // The first one goes on with its login.
  ASSERT_EQ(Reponse(Appeler(slots[0], Ordre(3), Parametre(u"<P/>"), u"Identification")).CodeErreur(), -1);
  const core::Integer identites[] = {FTable->IdentSessionDeNumero(slots[0]), FTable->IdentSessionDeNumero(slots[1]),
                                     FTable->IdentSessionDeNumero(slots[2])};
  struct TCas {
    size_t Repris;  // the address's slot taken back by the next newcomer
  };
  for (const TCas& cas : {TCas{1}, TCas{2}}) {
    E erreur;
    const uint64_t n =
        LireNumeroSession(Reponse(Appeler(0, Ordre(1), Parametre(u"<P/>"), u"FonctionParametres", &erreur)).Session);
    EXPECT_EQ(erreur, E::HttpErreurRequete_Aucune);
    EXPECT_NE(n, 0u);
    EXPECT_EQ(NonAuthentifiees("192.0.2.1"), 3u);
    EXPECT_NE(FTable->IdentSessionDeNumero(slots[cas.Repris]), identites[cas.Repris]) << cas.Repris;
    slots.push_back(n);
  }
  EXPECT_EQ(FTable->IdentSessionDeNumero(slots[0]), identites[0]) << "the login under way is kept";
  // The slot taken back answers its old client as an ended one.
  if (FTable->IdentSessionDeNumero(slots[1]) == 0)
    EXPECT_EQ(Reponse(Appeler(slots[1], Ordre(3), Parametre(u"<P/>"), u"Identification")).CodeErreur(), 10);
  EXPECT_EQ(NonAuthentifiees("192.0.2.2"), 1u);
  EXPECT_NE(FTable->IdentSessionDeNumero(autre), 0);
  // An authenticated slot no longer counts against its address, and is
  // never taken back.
  Appeler(slots[0], Ordre(5), Parametre(u"<P/>"), u"Authentification");
  EXPECT_EQ(NonAuthentifiees("192.0.2.1"), 2u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Reponse(Nouvelle()).CodeErreur(), -1);
  EXPECT_EQ(NonAuthentifiees("192.0.2.1"), 3u);
  EXPECT_EQ(FTable->IdentSessionDeNumero(slots[0]), identites[0]);
  EXPECT_TRUE(FTable->Session(static_cast<core::Cardinal>(slots[0])).EstAuthentifie());
}

// Before its session is authenticated a call or an upload takes a small
// body; an authenticated session's, what the server allows; other paths are
// left to their route.
TEST_F(TableSessions, ABodyBeforeAuthenticationIsSmall) {
  const uint64_t authentifiee = Authentifiee();
  const uint64_t ouverte = LireNumeroSession(Reponse(Nouvelle()).Session);
  ASSERT_NE(authentifiee, 0u);
  ASSERT_NE(ouverte, 0u);
  const String ordre(74, u'x');
  struct TCas {
    String Chemin;
    std::optional<platform::HttpCorpsPermis> Limite;
  };
  const TCas cas[] = {
      {u"/appelfonction" + Bloc(0, ordre), kTailleCorpsAvantAuthentification},
      {u"/appelfonction" + Bloc(ouverte, ordre), kTailleCorpsAvantAuthentification},
      {u"/uploadfichier" + Bloc(ouverte, ordre), kTailleCorpsAvantAuthentification},
      {u"/appelfonction" + Bloc(authentifiee, ordre), SIZE_MAX},
      {u"/uploadfichier" + Bloc(authentifiee, ordre), platform::HttpCorpsPermis(SIZE_MAX, true)},  // to a file
      {u"/uploadfichier" + Bloc(9998, ordre), kTailleCorpsAvantAuthentification},                  // no session there
      {u"/uploadfichier", kTailleCorpsAvantAuthentification},                                      // no block
      {u"/appelGadget", std::nullopt},
      {u"/AppelFonction" + Bloc(authentifiee, ordre), std::nullopt},  // not the protocol's path
  };
  for (const TCas& c : cas)
    EXPECT_EQ(FTable->LimiteCorpsPost(platform::U8(c.Chemin)), c.Limite) << platform::U8(c.Chemin);
}

// The server asks the body's limit from the raw target, before the request
// is read: a target means what its decoded path means (escapes of either
// case, a query, the absolute form), the protocol's paths are matched as they
// are written, and a target the request would refuse takes no more than a
// path without a route.
TEST_F(TableSessions, ABodyLimitIsDecidedOnTheTargetAsTheRequestReadsIt) {
  FTable->InstallerSurServeur(FServeur);
  FServeur.Aiguilleur().Lier(
      webserver::TypeGenreRequeteHttp::GRH_Post, u"/formulaire",
      webserver::test::Traitement([](webserver::TKxConnexionHttp&, webserver::TReponseHttp&) {}));
  const std::string authentifiee = platform::U8(Bloc(Authentifiee(), String(74, u'x')));
  const std::string ouverte = platform::U8(Bloc(LireNumeroSession(Reponse(Nouvelle()).Session), String(74, u'x')));
  ASSERT_NE(authentifiee, platform::U8(Bloc(0, String(74, u'x'))));
  const platform::HttpCorpsPermis serveur = FServeur.FLimites.TailleCorps;
  const platform::HttpCorpsPermis fichier(FServeur.FLimites.TailleCorps, true);
  const platform::HttpCorpsPermis petit = kTailleCorpsAvantAuthentification;
  const platform::HttpCorpsPermis sansRoute = webserver::kTailleCorpsSansRoute;
  // The session's digits escaped: "%30" is '0'.
  std::string echappee = authentifiee;
  echappee.replace(1, 1, "%3" + echappee.substr(1, 1));
  struct TCas {
    std::string Methode, Cible;
    platform::HttpCorpsPermis Permis;
  };
  const TCas cas[] = {
      {"POST", "/appelfonction" + authentifiee, serveur},
      {"POST", "/uploadfichier" + authentifiee, fichier},
      {"POST", "/appelfonction" + ouverte, petit},
      {"POST", "/uploadfichier" + ouverte, petit},
      {"POST", "/appelfonction" + authentifiee + "?a=1&b=%41", serveur},
      {"POST", "/appelfonction" + ouverte + "?/appelfonction" + authentifiee, petit},
      {"POST", "/appelfonction?" + authentifiee, petit},  // the block in the query names no session
      {"POST", "http://hote:8080/appelfonction" + authentifiee, serveur},
      {"POST", "https://hote/uploadfichier" + authentifiee + "?x", fichier},
      {"POST", "/appel%66onction" + authentifiee, serveur},
      {"POST", "/%61ppel%46onction" + authentifiee, sansRoute},  // "/appelFonction": not the protocol's
      {"POST", "/upload%66ichier" + authentifiee, fichier},
      {"POST", "/upload%46ichier" + authentifiee, sansRoute},
      {"POST", "/appelfonction%7a" + authentifiee.substr(1), serveur},
      {"POST", "/appelfonction%7A" + authentifiee.substr(1), serveur},
      {"POST", "/appelfonction" + echappee, serveur},
      {"POST", "/AppelFonction" + authentifiee, sansRoute},
      {"POST", "/APPELFONCTION" + authentifiee, sansRoute},
      {"POST", "/appelfonction", petit},
      {"POST", "/appelfonctionz", petit},
      {"POST", "/appelfonctionz00012\xC3\xA9n", petit},  // not a number before 'n'
      {"POST", "/appelfonctionz\xC3\xA9" + authentifiee.substr(1), petit},
      {"POST", "/appelfonction\xC3\xA9" + authentifiee, sansRoute},
      {"POST", "/appelfonction%C3%A9" + authentifiee, sansRoute},
      {"POST", "/appelfonction\xFF" + authentifiee, sansRoute},  // not UTF-8
      {"POST", "/appelfonction" + authentifiee + "\xFF", serveur},
      {"POST", "/formulaire", serveur},
      {"POST", "/FORMULAIRE?x=1", serveur},  // other routes are bound in lower case
      {"POST", "/%46ormulaire", serveur},
      {"POST", "/autre", sansRoute},
      // Targets the request refuses.
      {"POST", "appelfonction" + authentifiee, sansRoute},
      {"POST", "", sansRoute},
      {"POST", "/appelfonction%zz" + authentifiee, sansRoute},
      {"POST", "/appelfonction%4" + authentifiee, sansRoute},
      {"POST", "/appelfonction%00" + authentifiee, sansRoute},
      {"POST", "/appelfonction" + authentifiee + "/../x", sansRoute},
      {"POST", "/appelfonction" + authentifiee + "/%2E%2E", sansRoute},
      {"POST", "/appelfonction" + authentifiee + "%5C..%5Cx", sansRoute},
      {"POST", "/appelfonction" + authentifiee + "/..x", serveur},
      {"POST", "/formulaire/..", sansRoute},
      {"GET", "/appelfonction" + authentifiee, sansRoute},
      {"PUT", "/uploadfichier" + authentifiee, sansRoute},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(FServeur.LimiteCorps(c.Methode, c.Cible), c.Permis) << c.Methode << " " << c.Cible;
}

// What the limit does to a body of announced length (none: chunked, of that
// size), as the listener applies it: a small call is decided before its
// session is looked up, with the same effect as that lookup gives.
TEST_F(TableSessions, ABodyOfAnnouncedLengthIsAcceptedOrRefusedAsItsSessionDecides) {
  FTable->InstallerSurServeur(FServeur);
  const std::string authentifiee = platform::U8(Bloc(Authentifiee(), String(74, u'x')));
  const std::string ouverte = platform::U8(Bloc(LireNumeroSession(Reponse(Nouvelle()).Session), String(74, u'x')));
  const std::string sansSession = platform::U8(Bloc(0, String(74, u'x')));
  constexpr uint64_t k = kTailleCorpsAvantAuthentification;
  constexpr uint64_t sansRoute = webserver::kTailleCorpsSansRoute;
  enum TEffet { Refuse, EnMemoire, EnFichier };
  struct TCas {
    std::string Cible;
    uint64_t Taille;
    bool Chunked;
    TEffet Effet;
  };
  const TCas cas[] = {
      {"/appelfonction" + authentifiee, k - 1, false, EnMemoire},
      {"/appelfonction" + authentifiee, k, false, EnMemoire},
      {"/appelfonction" + authentifiee, k + 1, false, EnMemoire},
      {"/appelfonction" + ouverte, k - 1, false, EnMemoire},
      {"/appelfonction" + ouverte, k, false, EnMemoire},
      {"/appelfonction" + ouverte, k + 1, false, Refuse},
      {"/appelfonction" + sansSession, k, false, EnMemoire},
      {"/appelfonction" + sansSession, k + 1, false, Refuse},
      {"/appelfonction", k + 1, false, Refuse},
      {"/uploadfichier" + authentifiee, k - 1, false, EnFichier},
      {"/uploadfichier" + authentifiee, k + 1, false, EnFichier},
      {"/uploadfichier" + ouverte, k, false, EnMemoire},
      {"/uploadfichier" + ouverte, k + 1, false, Refuse},
      {"/appel%66onction" + authentifiee, k + 1, false, EnMemoire},
      {"/appel%66onction" + ouverte, k, false, EnMemoire},
      {"/appel%66onction" + ouverte, k + 1, false, Refuse},
      {"/appelfonction" + authentifiee, k + 1, true, EnMemoire},
      {"/appelfonction" + ouverte, k, true, EnMemoire},
      {"/appelfonction" + ouverte, k + 1, true, Refuse},
      {"/uploadfichier" + authentifiee, k - 1, true, EnFichier},
      // Other paths under the call's: their route decides.
      {"/appelfonctionx" + authentifiee, k, false, EnMemoire},
      {"/appelfonctionx" + authentifiee, sansRoute + 1, false, Refuse},
      {"/appelfonction" + authentifiee + "/../x", k, false, EnMemoire},
      {"/appelfonction" + authentifiee + "/../x", sansRoute + 1, false, Refuse},
  };
  const auto effet = [&](const TCas& c) {
    const std::optional<uint64_t> longueur = c.Chunked ? std::nullopt : std::optional<uint64_t>(c.Taille);
    const platform::HttpCorpsPermis p = FServeur.LimiteCorps("POST", c.Cible, longueur);
    if (c.Taille > std::min(p.Limite, FServeur.FLimites.TailleCorps)) return Refuse;
    return p.EnFichier ? EnFichier : EnMemoire;
  };
  for (const TCas& c : cas) EXPECT_EQ(effet(c), c.Effet) << c.Cible << " " << c.Taille << (c.Chunked ? " chunked" : "");
  // A server limit under the small body's holds for every session.
  FServeur.FLimites.TailleCorps = 1000;
  const TCas petits[] = {
      {"/appelfonction" + authentifiee, 1000, false, EnMemoire}, {"/appelfonction" + authentifiee, 1001, false, Refuse},
      {"/appelfonction" + ouverte, 1000, false, EnMemoire},      {"/appelfonction" + ouverte, 1001, false, Refuse},
      {"/uploadfichier" + authentifiee, 1000, false, EnFichier}, {"/uploadfichier" + authentifiee, 1001, false, Refuse},
  };
  for (const TCas& c : petits) EXPECT_EQ(effet(c), c.Effet) << c.Cible << " " << c.Taille;
}

TEST_F(TableSessions, ARefusedFirstCallFreesTheSlotItOpened) {
  struct Cas {
    String Ordre, Parametre;
    int Code;
  } cas[] = {
      {Ordre(1), u"", 12},                  // no parameter
      {Ordre(11), Parametre(u"<P/>"), 11},  // order out of the window
      {u"garbage", u"garbage", 13},
  };
  for (const auto& c : cas) {
    E erreur;
    EXPECT_EQ(Reponse(Appeler(0, c.Ordre, c.Parametre, u"FonctionParametres", &erreur)).CodeErreur(), c.Code);
    EXPECT_EQ(static_cast<int>(erreur), c.Code);
    EXPECT_TRUE(FTable->Session(2).EstLibre()) << c.Code;
    EXPECT_EQ(NonAuthentifiees("127.0.0.1"), 0u) << c.Code;
  }
  // An error of the user session on the first call frees the slot too.
  FScript->Erreurs[u"FonctionParametres"] = E::HttpErreurRequete_Publication;
  Nouvelle();
  EXPECT_TRUE(FTable->Session(2).EstLibre());
  EXPECT_EQ(NonAuthentifiees("127.0.0.1"), 0u);
}

TEST_F(TableSessions, TenThousandFirstCallsFromOneAddressLeaveRoomForAnother) {
  platform::InstallerSourceAleatoire(nullptr);
  FPair = "192.0.2.1";
  for (int i = 0; i < 10000; ++i) {
    // Valid first calls and garbage in turn.
    if (i % 2)
      Nouvelle();
    else
      Appeler(0, u"x", u"y");
  }
  EXPECT_EQ(NonAuthentifiees("192.0.2.1"), kMaxSessionsNonAuthentifieesParAdresse);
  FPair = "192.0.2.2";
  E erreur = E::HttpErreurRequete_Aucune;
  const Reponse r(Appeler(0, Ordre(1), Parametre(u"<P/>"), u"FonctionParametres", &erreur));
  EXPECT_EQ(erreur, E::HttpErreurRequete_Aucune);
  const uint64_t n = LireNumeroSession(r.Session);
  ASSERT_NE(n, 0u);
  Appeler(n, Ordre(3), Parametre(u"<P/>"), u"Authentification", &erreur);
  EXPECT_EQ(erreur, E::HttpErreurRequete_Aucune);
  EXPECT_TRUE(FTable->Session(static_cast<core::Cardinal>(n)).EstAuthentifie());
  // Past their life the first address's slots are taken back as soon as
  // room is needed, and forgotten with them.
  AvancerSecondes(61);
  FPair = "192.0.2.1";
  EXPECT_EQ(Reponse(Nouvelle()).CodeErreur(), -1);
  EXPECT_EQ(NonAuthentifiees("192.0.2.1"), 1u);
  EXPECT_EQ(FTable->SuiviNonAuthentifiees().NombreAdresses(), 1u);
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

// A slot freed between the check of a call's block and the call itself
// (taken back for a newcomer, or expired) answers error 10, and counts
// against the caller's address as a call the check refuses does.
TEST_F(TableSessions, ACallToASlotFreedSinceItsCheckCountsAgainstItsAddress) {
  webserver::TBlackListServeurHttp liste;
  FServeur.FBlackList = &liste;
  FPair = "192.0.2.9";
  ASSERT_EQ(Reponse(Nouvelle()).Session, u"2");
  EXPECT_EQ(Poster(u"/appelfonction" + Bloc(2, Ordre(3))), u"/appelfonction") << "the block passes its check";
  const core::Integer avant = liste.Score(u"192.0.2.9");
  FTable->Session(2).Reprendre();
  E erreur;
  EXPECT_EQ(Reponse(Appeler(2, Ordre(3), Parametre(u"<P/>"), u"PageNotes", &erreur)).CodeErreur(), 10);
  EXPECT_EQ(erreur, E::HttpErreurRequete_PageExpiree_1);
  EXPECT_EQ(liste.Score(u"192.0.2.9"), avant + 2);
  FServeur.FBlackList = nullptr;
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
  EXPECT_EQ(Reponse(Appeler(0, Ordre(1), Parametre(u"<P/>"))).Session, u"2") << "swept, then taken anew";
  EXPECT_EQ(FTable->Session(2).IdentSession(), 20002);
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
      {u"/appelfonction" + Bloc(2, Ordre(20)), kCheminErreurSurPost},  // out of the window
      {u"/appelfonction" + Bloc(3, Ordre(1)), kCheminErreurSurPost},   // free slot
      {u"/appelfonction" + Bloc(10000, Ordre(1)), kCheminErreurSurPost},
      {u"/appelfonctionz2n" + Ordre(5) + u"0000y", kCheminErreurSurPost},  // session not on 5 digits
      {u"/appelfonction" + Bloc(0, Ordre(99)), u"/appelfonction"},         // session 0: removed unchecked
      {u"/uploadfichierz" + String(80, u'x') + u"y", u"/uploadfichier"},
      {u"/appelGadgetz" + String(3, u'x') + u"y", nullptr},  // never rewritten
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
  EXPECT_EQ(FTable->DecrypterAvecCleAESPourURLEtParametre(FTable->EncrypterAvecCleAESPourURLEtParametre(u"x/y/")),
            u"x/y/");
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
  EXPECT_TRUE(texte.ends_with(
      u" AjouterNombreConnectes (\"1\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"1\",\"0\",\"0\",\"0\");\r\n</SCRIPT>"))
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
  ASSERT_TRUE(
      platform::LireFichier(JournalConnexions().FichierDuJour(platform::HorlogeCourante().Maintenant()), contenu));
  EXPECT_NE(contenu.find("N=\"4321\" S=\"2\" O=\"2\""), std::string::npos);
}

}  // namespace
}  // namespace web::protocol::test

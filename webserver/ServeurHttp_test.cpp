// The server over real sockets on loopback, with curl and raw clients.
#include <fcntl.h>
#include <sys/resource.h>

#include <random>
#include <stdexcept>

#include "platform/Horloge.h"
#include "platform/Syslog.h"

#include "platform/ZlibCompression.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/HttpOutils.h"
#include "webserver/TestsHttpOutils_test.h"
#include "webserver/TraitementRequeteJournaux.h"
#include "webserver/TypesMIME.h"
#include "platform/GardeSortie.h"

namespace webserver::test {
namespace {

using platform::U16;
using platform::U8;

class ServeurHttpReel : public ServeurEnBoucle {
 protected:
  void SetUp() override {
    ServeurEnBoucle::SetUp();
    auto& a = FServeur->Aiguilleur();
    a.Lier(TypeGenreRequeteHttp::GRH_Get, u"/ok", Traitement([](TKxConnexionHttp& c, TReponseHttp& r) {
             r.TypeMime = TTypesMIME::C_TextPlain();
             r.Corps = u"ok " + c.GetArgument(u"x");
           }));
    a.Lier(TypeGenreRequeteHttp::GRH_Get, u"/boom", Traitement([](TKxConnexionHttp&, TReponseHttp&) {
             throw std::runtime_error("panne");
           }));
    a.Lier(TypeGenreRequeteHttp::GRH_Get, u"/grand", Traitement([](TKxConnexionHttp&, TReponseHttp& r) {
             r.TypeMime = TTypesMIME::C_TextHtml();
             for (int i = 0; i < 2000; ++i) r.Corps += u"<p>ligne " + U16(std::to_string(i)) + u" élève</p>\n";
           }));
    a.Lier(TypeGenreRequeteHttp::GRH_Post, u"/envoi", Traitement([](TKxConnexionHttp& c, TReponseHttp& r) {
             auto flux = c.GetArgumentFlux(u"fichier");
             r.TypeMime = TTypesMIME::C_TextPlain();
             r.Corps = c.GetArgument(u"nom") + u"|" + U16(std::to_string(flux->GetSize())) + u"|" + c.GetArgument(u"fichier");
           }));
    a.Lier(TypeGenreRequeteHttp::GRH_Get, u"/entete", Traitement([](TKxConnexionHttp& c, TReponseHttp& r) {
             r.AjouterEntete(u"X-Echo", c.GetArgument(u"v"));
             r.Corps = u"entete";
           }));
    a.Lier(TypeGenreRequeteHttp::GRH_Get, u"/statut", Traitement([](TKxConnexionHttp& c, TReponseHttp& r) {
             r.Statut = std::stoi(U8(c.GetArgument(u"s")));
             r.AjouterEntete(u"Content-Length", u"999");
             r.AjouterEntete(u"Connection", u"upgrade");
             r.TypeMime = TTypesMIME::C_TextPlain();
             r.Corps = u"corps";
           }));
    auto restreint = Traitement([](TKxConnexionHttp&, TReponseHttp& r) { r.Corps = u"prive"; });
    restreint->SetPlagesAdresses(u"127.0.0.1");
    a.Lier(TypeGenreRequeteHttp::GRH_Get, u"/prive", restreint);
    Demarrer();
  }
};

TEST_F(ServeurHttpReel, KeepAliveReusesOneConnectionForTwoRequests) {
  std::string sortie;
  AvecClient([&] {
    sortie = Executer("curl -s --max-time 5 -w ' [%{http_code} %{num_connects}]\\n' '" + Url("/ok?x=1") + "' '" +
                      Url("/ok?x=2") + "'");
  });
  EXPECT_EQ(sortie, "ok 1 [200 1]\nok 2 [200 0]\n");
}

TEST_F(ServeurHttpReel, TwoPipelinedRequestsAreAnsweredInOrder) {
  std::string reponse;
  AvecClient([&] {
    reponse = EnvoyerBrut(FServeur->Port(),
                          "GET /ok?x=premier HTTP/1.1\r\nHost: t\r\n\r\n"
                          "GET /ok?x=second HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
  });
  const size_t p1 = reponse.find("ok premier"), p2 = reponse.find("ok second");
  ASSERT_NE(p1, std::string::npos) << reponse;
  ASSERT_NE(p2, std::string::npos) << reponse;
  EXPECT_LT(p1, p2);
  EXPECT_EQ(reponse.rfind("HTTP/1.1 200", 0), 0u);
}

// Two pipelined requests, then the end of what the client sends: the second
// is answered only on a connection the policy kept open.
TEST_F(ServeurHttpReel, TheKeepAlivePolicyKeepsOrClosesTheConnection) {
  using G = TypeGestionKeepAlive;
  struct Cas {
    G Gestion;
    std::string Version;
    bool DeuxReponses;
  };
  const Cas cas[] = {
      {G::MKA_Automatique, "1.1", true},
      {G::MKA_Automatique, "1.0", false},
      {G::MKA_ForcerKeepAlive, "1.0", true},
      {G::MKA_ForcerDeconnexion, "1.1", false},
  };
  for (const auto& c : cas) {
    FServeur->FGestionKeepAlive = c.Gestion;
    std::string reponse;
    AvecClient([&] {
      reponse = EnvoyerBrut(FServeur->Port(),
                            "GET /ok?x=premier HTTP/" + c.Version + "\r\nHost: t\r\n\r\nGET /ok?x=second HTTP/" +
                                c.Version + "\r\nHost: t\r\n\r\n",
                            nullptr, true);
    });
    SCOPED_TRACE(static_cast<int>(c.Gestion));
    SCOPED_TRACE(c.Version);
    EXPECT_NE(reponse.find("ok premier"), std::string::npos) << reponse;
    EXPECT_EQ(reponse.find("ok second") != std::string::npos, c.DeuxReponses) << reponse;
  }
}

TEST_F(ServeurHttpReel, MultipartUploadIsReadBackWithGetArgument) {
  DossierTemporaire d;
  std::string binaire(3000, '\0');
  for (size_t i = 0; i < binaire.size(); ++i) binaire[i] = static_cast<char>(i * 7);
  d.Ecrire("piece.bin", binaire);
  std::string sortie;
  AvecClient([&] {
    sortie = Executer("curl -s --max-time 5 -F 'nom=Cl\xC3\xA9ment' -F 'fichier=@" + (d.Chemin() / "piece.bin").string() +
                      "' '" + Url("/envoi") + "'");
  });
  const size_t premiere = sortie.find('|'), seconde = sortie.find('|', premiere + 1);
  ASSERT_NE(seconde, std::string::npos) << sortie;
  EXPECT_EQ(sortie.substr(0, premiere), "Cl\xC3\xA9ment");
  EXPECT_EQ(sortie.substr(premiere + 1, seconde - premiere - 1), "3000");
}

TEST_F(ServeurHttpReel, NotFoundForbiddenAndExceptionThenServesOn) {
  std::string sortie;
  AvecClient([&] {
    for (const char* chemin : {"/absent", "/boom", "/ok?x=apres"})
      sortie += Executer("curl -s --max-time 5 -o /dev/null -w '%{http_code} ' '" + Url(chemin) + "'");
    sortie += std::to_string(Statut(EnvoyerBrut(FServeur->Port(), "GET /prive HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n",
                                                "127.0.0.2")));
    sortie += " " + std::to_string(Statut(EnvoyerBrut(FServeur->Port(), "GET /prive HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n",
                                                      "127.0.0.1")));
  });
  EXPECT_EQ(sortie, "404 500 200 403 200");
}

// Routes are bound and found without regard to the case of the path's ASCII
// letters, however much of the path is in capitals; nothing else matches.
TEST_F(ServeurHttpReel, ARouteIsFoundWhateverTheCaseOfItsPath) {
  FServeur->Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/Bienvenue", Traitement([](TKxConnexionHttp& c, TReponseHttp& r) {
                                r.TypeMime = TTypesMIME::C_TextPlain();
                                r.Corps = u"bienvenue " + c.FPath;
                              }));
  const struct {
    const char* Chemin;
    int Statut;
    const char* Corps;  // nullptr: not looked at
  } cas[] = {
      {"/ok?x=1", 200, "ok 1"},          {"/OK?x=2", 200, "ok 2"},
      {"/oK?x=3", 200, "ok 3"},          {"/bienvenue", 200, "bienvenue /bienvenue"},
      {"/Bienvenue", 200, "bienvenue /Bienvenue"}, {"/BIENVENUE", 200, "bienvenue /BIENVENUE"},
      {"/bienvenue/", 404, nullptr},     {"/bienvenu", 404, nullptr},
      {"/ok%41", 404, nullptr},          {"/%6Fk?x=4", 200, "ok 4"},
  };
  AvecClient([&] {
    for (const auto& c : cas) {
      SCOPED_TRACE(c.Chemin);
      const std::string r =
          EnvoyerBrut(FServeur->Port(), std::string("GET ") + c.Chemin + " HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
      EXPECT_EQ(Statut(r), c.Statut);
      if (c.Corps) {
        const size_t fin = r.find("\r\n\r\n");
        EXPECT_EQ(fin == std::string::npos ? std::string() : r.substr(fin + 4), c.Corps);
      }
    }
  });
}

TEST_F(ServeurHttpReel, GzipAndDeflateOnlyWhenAcceptedAndWorthIt) {
  std::string avecCurl, gzipBrut, deflateBrut, sans, refuse, petit;
  const std::string requete = "GET /grand HTTP/1.1\r\nHost: t\r\nConnection: close\r\n";
  AvecClient([&] {
    avecCurl = Executer("curl -s --max-time 5 --compressed -D /dev/stderr '" + Url("/grand") + "' 2>&1");
    gzipBrut = EnvoyerBrut(FServeur->Port(), requete + "Accept-Encoding: gzip, deflate\r\n\r\n");
    deflateBrut = EnvoyerBrut(FServeur->Port(), requete + "Accept-Encoding: deflate\r\n\r\n");
    sans = EnvoyerBrut(FServeur->Port(), requete + "\r\n");
    refuse = EnvoyerBrut(FServeur->Port(), requete + "Accept-Encoding: gzip;q=0\r\n\r\n");
    petit = EnvoyerBrut(FServeur->Port(), "GET /ok HTTP/1.1\r\nHost: t\r\nConnection: close\r\nAccept-Encoding: gzip\r\n\r\n");
  });
  EXPECT_NE(avecCurl.find("Content-Encoding: gzip"), std::string::npos);
  EXPECT_NE(avecCurl.find("<p>ligne 1999 \xC3\xA9l\xC3\xA8ve</p>"), std::string::npos);

  auto corps = [](const std::string& r) { return r.substr(r.find("\r\n\r\n") + 4); };
  const std::string clair = corps(sans);
  EXPECT_EQ(sans.find("Content-Encoding"), std::string::npos);
  EXPECT_EQ(refuse.find("Content-Encoding"), std::string::npos);
  EXPECT_EQ(petit.find("Content-Encoding"), std::string::npos);
  for (const auto* r : {&gzipBrut, &deflateBrut}) {
    std::string decompresse;
    ASSERT_TRUE(platform::DecompresserZlib(corps(*r), decompresse));
    EXPECT_EQ(decompresse, clair);
    EXPECT_LT(corps(*r).size(), clair.size() / 3);
  }
  EXPECT_NE(gzipBrut.find("Content-Encoding: gzip"), std::string::npos);
  EXPECT_NE(deflateBrut.find("Content-Encoding: deflate"), std::string::npos);
}

// Each bad request gets a clear 4xx and the next client is served.
TEST_F(ServeurHttpReel, BadInputGetsA4xxAndTheServerGoesOn) {
  FServeur->FLimites.TailleEntetes = 4096;
  FServeur->FLimites.TailleCorps = 1024;
  Demarrer();  // again, with the limits
  const std::string multipartTronque =
      "--XYZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nvaleur sans fin";
  struct Cas {
    const char* Nom;
    std::string Requete;
    int Attendu;
  };
  const Cas cas[] = {
      {"ligne de requete malformee", "GARBAGE\r\n\r\n", 400},
      {"version invalide", "GET / HTTP/9\r\n\r\n", 400},
      {"en-tete trop grand", "GET /ok HTTP/1.1\r\nHost: t\r\nX-Grand: " + std::string(8000, 'a') + "\r\n\r\n", 431},
      {"corps trop grand", "POST /envoi HTTP/1.1\r\nHost: t\r\nContent-Length: 5000\r\n\r\n" + std::string(5000, 'b'), 413},
      {"encodage pourcent invalide", "GET /a%zz HTTP/1.1\r\nHost: t\r\n\r\n", 400},
      {"pourcent tronque", "GET /ok?x=%4 HTTP/1.1\r\nHost: t\r\n\r\n", 400},
      {"NUL dans le chemin", "GET /a%00b HTTP/1.1\r\nHost: t\r\n\r\n", 400},
      {"remontee ../", "GET /../etc/passwd HTTP/1.1\r\nHost: t\r\n\r\n", 400},
      {"remontee %2e%2e/", "GET /%2e%2e/%2E%2E/etc/passwd HTTP/1.1\r\nHost: t\r\n\r\n", 400},
      {"remontee ..\\", "GET /a/..%5c..%5csecret HTTP/1.1\r\nHost: t\r\n\r\n", 400},
      {"codage de transfert inconnu",
       "POST /envoi HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: chunked, gzip\r\n\r\nGET /ok?x=cache HTTP/1.1\r\nHost: t\r\n\r\n",
       400},
      {"codage avant chunked",
       "POST /envoi HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\nGET /ok?x=cache HTTP/1.1\r\nHost: t\r\n\r\n",
       501},
      {"multipart tronque",
       "POST /envoi HTTP/1.1\r\nHost: t\r\nContent-Type: multipart/form-data; boundary=XYZ\r\nContent-Length: " +
           std::to_string(multipartTronque.size()) + "\r\n\r\n" + multipartTronque,
       400},
  };
  std::vector<std::pair<std::string, int>> resultats;
  AvecClient([&] {
    for (const auto& c : cas) {
      std::string reponse = EnvoyerBrut(FServeur->Port(), c.Requete, nullptr, true);
      const int suivant = Statut(EnvoyerBrut(FServeur->Port(), "GET /ok HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n"));
      resultats.emplace_back(std::move(reponse), suivant);
    }
  });
  ASSERT_EQ(resultats.size(), std::size(cas));
  for (size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(Statut(resultats[i].first), cas[i].Attendu) << cas[i].Nom;
    // One answer, then the connection is closed: nothing that followed is served.
    EXPECT_EQ(resultats[i].first.find("HTTP/1.", 1), std::string::npos) << cas[i].Nom << ": " << resultats[i].first;
    EXPECT_EQ(resultats[i].second, 200) << "after " << cas[i].Nom;
  }
}

// A header a handler fills from the request cannot split the answer.
TEST_F(ServeurHttpReel, HeaderWithLineBreakFromRequestIsDropped) {
  std::string injecte, sain;
  AvecClient([&] {
    injecte = EnvoyerBrut(FServeur->Port(),
                          "GET /entete?v=a%0D%0ASet-Cookie:%20s=1%0D%0A%0D%0Afaux HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
    sain = EnvoyerBrut(FServeur->Port(), "GET /entete?v=b%20c HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
  });
  EXPECT_EQ(Statut(injecte), 200);
  EXPECT_EQ(injecte.find("Set-Cookie"), std::string::npos) << injecte;
  EXPECT_EQ(injecte.find("X-Echo"), std::string::npos) << injecte;
  EXPECT_NE(injecte.find("\r\n\r\nentete"), std::string::npos) << injecte;
  EXPECT_NE(sain.find("X-Echo: b c\r\n"), std::string::npos) << sain;
}

// The transport frames each answer itself: the handler's framing headers
// are ignored, 204 and 304 carry neither body nor length, HEAD keeps the
// length, and HTTP/1.0 keeps the connection only when asked.
TEST_F(ServeurHttpReel, AnswersAreFramedByTheTransport) {
  struct Cas {
    const char* Nom;
    std::string Requetes;
    std::string Attendu;
  };
  const std::string ferme = "Host: t\r\nConnection: close\r\n\r\n";
  const std::string tete200 = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nX-Content-Type-Options: nosniff\r\n";
  const Cas cas[] = {
      {"200", "GET /statut?s=200 HTTP/1.1\r\n" + ferme, tete200 + "Content-Length: 5\r\nConnection: close\r\n\r\ncorps"},
      {"204", "GET /statut?s=204 HTTP/1.1\r\n" + ferme,
       "HTTP/1.1 204 No Content\r\nContent-Type: text/plain; charset=utf-8\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n"},
      {"304", "GET /statut?s=304 HTTP/1.1\r\n" + ferme,
       "HTTP/1.1 304 Not Modified\r\nContent-Type: text/plain; charset=utf-8\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n"},
      {"HEAD", "HEAD /statut?s=200 HTTP/1.1\r\n" + ferme, tete200 + "Content-Length: 5\r\nConnection: close\r\n\r\n"},
      {"1.0 sans keep-alive", "GET /statut?s=200 HTTP/1.0\r\n\r\n",
       "HTTP/1.0 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nX-Content-Type-Options: nosniff\r\nContent-Length: 5\r\n\r\ncorps"},
      {"1.0 keep-alive puis fin", "GET /statut?s=200 HTTP/1.0\r\nConnection: keep-alive\r\n\r\nGET /statut?s=200 HTTP/1.0\r\n\r\n",
       "HTTP/1.0 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nX-Content-Type-Options: nosniff\r\nContent-Length: 5\r\nConnection: keep-alive\r\n\r\ncorps"
       "HTTP/1.0 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nX-Content-Type-Options: nosniff\r\nContent-Length: 5\r\n\r\ncorps"},
  };
  std::vector<std::string> recus;
  AvecClient([&] {
    for (const auto& c : cas) recus.push_back(EnvoyerBrut(FServeur->Port(), c.Requetes));
  });
  ASSERT_EQ(recus.size(), std::size(cas));
  for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(recus[i], cas[i].Attendu) << cas[i].Nom;
}

TEST_F(ServeurHttpReel, SlowClientIsDisconnectedAndOthersServed) {
  FServeur->FLimites.DelaiLectureMs = 300;
  Demarrer();
  std::string lent;
  int suivant = 0;
  AvecClient([&] {
    // Half a request, never finished: the server must hang up on its own.
    const auto debut = std::chrono::steady_clock::now();
    lent = EnvoyerBrut(FServeur->Port(), "GET /ok HTTP/1.1\r\nHost: t\r\nX-Lent: ");
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(4));
    suivant = Statut(EnvoyerBrut(FServeur->Port(), "GET /ok HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n"));
  });
  EXPECT_EQ(Statut(lent), 0);
  EXPECT_EQ(suivant, 200);
}

TEST_F(ServeurHttpReel, HooksRewriteGetAndPostPaths) {
  core::String sessionVue;
  FServeur->FSurEvenementSurCommunicationAvecServeurFiltreChemin = [](TKxConnexionHttp&, core::String& chemin) {
    if (chemin == u"/alias") chemin = u"/ok";
  };
  FServeur->FSurEvenementGetSurCommunicationAvecServeur = [&](TKxConnexionHttp&, core::String& chemin, const core::String& s) {
    sessionVue = s;
    chemin = u"/ok";
  };
  FServeur->FSurEvenementPostSurCommunicationAvecServeur = [](TKxConnexionHttp&, core::String& chemin) {
    if (chemin == u"/poste") chemin = u"/envoi";
  };
  std::string sortie;
  AvecClient([&] {
    sortie = Executer("curl -s --max-time 5 '" + Url("/alias?x=a") + "' '" + Url("/x/CheminSecurise/y?Session=42&x=b") +
                      "'; curl -s --max-time 5 -d 'nom=z' '" + Url("/poste") + "'");
  });
  EXPECT_EQ(sortie, "ok aok bz|0|");
  EXPECT_EQ(sessionVue, u"42");
}

// Out of descriptors, an existing file once answered 404 "absent".
TEST_F(ServeurHttpReel, OutOfDescriptorsAnswers503NotAbsentAndJournalsOnce) {
#ifdef QUORVEL_SANITIZE
  // The sanitizers test whether memory is readable through a pipe: with every
  // descriptor taken they report sound objects as corrupt.
  GTEST_SKIP() << "needs the descriptors the sanitizers' memory checks use";
#endif
  DossierTemporaire d;
  d.Ecrire("page.txt", "contenu");
  FServeur->ListeChemins.Add(d.Chemin());
  FServeur->Aiguilleur().SetParDefaut(std::make_shared<TTraitementRequeteFichier>());
  std::vector<std::string> avis;
  const platform::GardeSortie retablir([] { platform::InstallerSortieSyslog(nullptr); });
  platform::InstallerSortieSyslog([&](int, const std::string& t) { avis.push_back(t); });
  const std::string get = "GET /page.txt HTTP/1.1\r\nHost: t\r\n\r\n";
  int avant = 0, pendant = 0, encore = 0, apres = 0;
  // The clock is built before the descriptors run out: the sanitizers' first
  // type check of it may need one.
  platform::HorlogeCourante().TicksMs();
  AvecClient([&] {
    ConnexionGardee c(FServeur->Port());
    avant = Statut(c.Echanger(get));
    rlimit limite{};
    ::getrlimit(RLIMIT_NOFILE, &limite);
    rlimit serre = limite;
    int plusHaut = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
      plusHaut = std::max(plusHaut, std::stoi(e.path().filename().string()));
    serre.rlim_cur = static_cast<rlim_t>(plusHaut + 1);
    ::setrlimit(RLIMIT_NOFILE, &serre);
    std::vector<int> bouchons;
    for (int f; (f = ::open("/dev/null", O_RDONLY)) >= 0;) bouchons.push_back(f);
    pendant = Statut(c.Echanger(get));
    encore = Statut(c.Echanger(get));
    for (int f : bouchons) ::close(f);
    ::setrlimit(RLIMIT_NOFILE, &limite);
    apres = Statut(c.Echanger(get));
  });
  EXPECT_EQ(avant, 200);
  EXPECT_EQ(pendant, 503);
  EXPECT_EQ(encore, 503);
  EXPECT_EQ(apres, 200);
  ASSERT_EQ(avis.size(), 1u);
  EXPECT_NE(avis[0].find("sature"), std::string::npos) << avis[0];
}

// A file route serves GET and HEAD only, and says so.
TEST_F(ServeurHttpReel, FileRouteRefusesOtherMethodsWith405AndAllow) {
  DossierTemporaire d;
  d.Ecrire("page.txt", "contenu");
  FServeur->ListeChemins.Add(d.Chemin());
  FServeur->Aiguilleur().SetParDefaut(std::make_shared<TTraitementRequeteFichier>());
  std::string poste, tete;
  AvecClient([&] {
    poste = EnvoyerBrut(FServeur->Port(), "POST /page.txt HTTP/1.1\r\nHost: t\r\nContent-Length: 1\r\nConnection: close\r\n\r\nx");
    tete = EnvoyerBrut(FServeur->Port(), "HEAD /page.txt HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
  });
  EXPECT_EQ(Statut(poste), 405);
  EXPECT_NE(poste.find("\r\nAllow: GET, HEAD\r\n"), std::string::npos) << poste;
  EXPECT_EQ(Statut(tete), 200);
  EXPECT_NE(tete.find("\r\nContent-Length: 7\r\n"), std::string::npos) << tete;
}

// A route that reads no body refuses a large one at its header, a GET of a
// file included; a route that takes one still receives megabytes.
TEST_F(ServeurHttpReel, ARouteWithoutABodyRefusesALargeOne) {
  DossierTemporaire d;
  d.Ecrire("page.txt", "contenu");
  FServeur->ListeChemins.Add(d.Chemin());
  FServeur->Aiguilleur().SetParDefaut(std::make_shared<TTraitementRequeteFichier>());
  const std::string petit(1000, 'p'), grand(kTailleCorpsSansRoute + 1, 'g'), enorme(3u << 20, 'e');
  auto requete = [](const std::string& methode, const std::string& chemin, const std::string& corps) {
    return methode + " " + chemin + " HTTP/1.1\r\nHost: t\r\nConnection: close\r\nContent-Type: text/plain\r\n"
           "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
  };
  struct {
    std::string Methode, Chemin;
    const std::string& Corps;
    int Attendu;
  } cas[] = {
      {"GET", "/page.txt", petit, 200},  {"GET", "/page.txt", grand, 413}, {"GET", "/ok", grand, 413},
      {"POST", "/page.txt", grand, 413}, {"POST", "/inconnu", grand, 413}, {"POST", "/envoi", enorme, 200},
  };
  std::vector<int> statuts;
  AvecClient([&] {
    for (const auto& c : cas) statuts.push_back(Statut(EnvoyerBrut(FServeur->Port(), requete(c.Methode, c.Chemin, c.Corps))));
  });
  for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(statuts[i], cas[i].Attendu) << cas[i].Methode << " " << cas[i].Chemin;
}

// A file carries its validators, and a client holding it gets 304.
TEST_F(ServeurHttpReel, FileAnswersConditionalRequestsWith304) {
  DossierTemporaire d;
  d.Ecrire("page.txt", "contenu");
  FServeur->ListeChemins.Add(d.Chemin());
  FServeur->Aiguilleur().SetParDefaut(std::make_shared<TTraitementRequeteFichier>());
  auto get = [&](const std::string& entetes) {
    return EnvoyerBrut(FServeur->Port(), "GET /page.txt HTTP/1.1\r\nHost: t\r\n" + entetes + "Connection: close\r\n\r\n");
  };
  auto entete = [](const std::string& r, const std::string& nom) {
    const size_t p = r.find("\r\n" + nom + ": ");
    if (p == std::string::npos) return std::string();
    const size_t debut = p + nom.size() + 4;
    return r.substr(debut, r.find("\r\n", debut) - debut);
  };
  std::string premier;
  AvecClient([&] { premier = get(""); });
  ASSERT_EQ(Statut(premier), 200);
  const std::string etiquette = entete(premier, "ETag"), date = entete(premier, "Last-Modified");
  ASSERT_FALSE(etiquette.empty());
  ASSERT_TRUE(LireDateHttp(date).has_value()) << date;
  const std::string avant = DateHttp(*LireDateHttp(date) - 1);
  struct {
    std::string Entetes;
    int Attendu;
  } cas[] = {
      {"If-None-Match: " + etiquette + "\r\n", 304},
      {"If-None-Match: \"autre\", W/" + etiquette + "\r\n", 304},
      {"If-None-Match: *\r\n", 304},
      {"If-None-Match: \"autre\"\r\n", 200},
      {"If-Modified-Since: " + date + "\r\n", 304},
      {"If-Modified-Since: " + avant + "\r\n", 200},
      {"If-Modified-Since: hier\r\n", 200},
      // If-None-Match decides alone when both are sent.
      {"If-None-Match: \"autre\"\r\nIf-Modified-Since: " + date + "\r\n", 200},
  };
  std::vector<std::string> reponses;
  AvecClient([&] {
    for (const auto& c : cas) reponses.push_back(get(c.Entetes));
  });
  for (size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(Statut(reponses[i]), cas[i].Attendu) << cas[i].Entetes;
    if (cas[i].Attendu == 304) {
      EXPECT_EQ(reponses[i].substr(reponses[i].find("\r\n\r\n")), "\r\n\r\n") << "a 304 has no body";
      EXPECT_EQ(entete(reponses[i], "ETag"), etiquette);
    }
  }
  // A changed file has another tag.
  d.Ecrire("page.txt", "contenu change");
  std::string change;
  AvecClient([&] { change = get("If-None-Match: " + etiquette + "\r\n"); });
  EXPECT_EQ(Statut(change), 200);
}

// A server writes each request's path and each answer's type over the
// storage of the last ones: a server that served others before answers
// every request as one that serves it first, down to what its hooks and
// handlers see, whatever the paths' and types' lengths and the refusals.
TEST(ServeurHttpTraiter, EachRequestIsAnsweredAsByAServerThatServesItFirst) {
  struct Vu {
    std::string Chemin, Type;  // as the hook after the answer sees them
  };
  auto configurer = [](TKxServeurHttp& s, Vu& vu) {
    s.FCompression = false;
    s.Aiguilleur().SetParDefaut(Traitement([](TKxConnexionHttp& c, TReponseHttp& r) {
      // The type from the argument, if any: short, long, or left as it starts.
      const core::String t = c.GetArgument(u"t");
      if (!t.empty()) r.TypeMime = t;
      r.Corps = u"[" + c.FPath + u"]";
    }));
    s.FSurRequeteTerminee = [&vu](const TKxConnexionHttp& c, const TReponseHttp& r) {
      vu = {U8(c.FPath), U8(r.TypeMime)};
    };
  };
  TKxServeurHttp garde;
  Vu vuGarde;
  configurer(garde, vuGarde);
  std::mt19937 alea(1229);
  auto entre = [&](size_t a, size_t b) { return std::uniform_int_distribution<size_t>(a, b)(alea); };
  const char* types[] = {"", "text/plain", "application/json", "image/png", "x"};
  for (int i = 0; i < 300; ++i) {
    platform::HttpRequete q;
    q.Methode = "GET";
    q.AdressePair = "127.0.0.1";
    q.Entetes = {{"Host", "x"}};
    const size_t longueur = entre(0, 2) == 0 ? entre(200, 600) : entre(0, 20);
    q.Cible = "/" + std::string(longueur, static_cast<char>('a' + entre(0, 25)));
    if (entre(0, 1)) q.Cible += "/%C3%A9l%C3%A8ve";
    std::string type = types[entre(0, 4)];
    if (entre(0, 4) == 0) type = "application/x-" + std::string(entre(100, 400), 'z');
    if (!type.empty()) q.Cible += "?t=" + type;
    // Some refused before any path is decoded, or while it is.
    if (entre(0, 9) == 0) q.Cible = entre(0, 1) ? "sans-barre" : "/mauvais%zz";
    SCOPED_TRACE(q.Cible);
    platform::HttpReponse attendue, obtenue;
    TKxServeurHttp neuf;
    Vu vuNeuf;
    configurer(neuf, vuNeuf);
    neuf.Traiter(q, attendue);
    garde.Traiter(q, obtenue);
    EXPECT_EQ(obtenue.Statut, attendue.Statut);
    EXPECT_EQ(obtenue.Corps, attendue.Corps);
    ASSERT_EQ(obtenue.Entetes.size(), attendue.Entetes.size());
    for (size_t k = 0; k < attendue.Entetes.size(); ++k) {
      EXPECT_EQ(obtenue.Entetes[k].Nom, attendue.Entetes[k].Nom);
      EXPECT_EQ(obtenue.Entetes[k].Valeur, attendue.Entetes[k].Valeur);
    }
    EXPECT_EQ(vuGarde.Chemin, vuNeuf.Chemin);
    EXPECT_EQ(vuGarde.Type, vuNeuf.Type);
  }
}

TEST(DateHttp, ReadsBackWhatItWritesAndRefusesOtherForms) {
  EXPECT_EQ(DateHttp(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(DateHttp(0), "Thu, 01 Jan 1970 00:00:00 GMT");
  EXPECT_EQ(DateHttp(951825600), "Tue, 29 Feb 2000 12:00:00 GMT");
  EXPECT_EQ(DateHttp(1700000000), "Tue, 14 Nov 2023 22:13:20 GMT");
  EXPECT_EQ(DateHttp(253402300799), "Fri, 31 Dec 9999 23:59:59 GMT");
  EXPECT_EQ(DateHttp(-62135596800), "Mon, 01 Jan 0001 00:00:00 GMT");
  EXPECT_EQ(DateHttp(253402300800), "Sat, 01 Jan 10000 00:00:00 GMT");
  EXPECT_EQ(LireDateHttp("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
  for (const char* autre : {"Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994", "Sun, 06 Nov 1994 08:49:37 UTC",
                            "Sun, 32 Nov 1994 08:49:37 GMT", "Sun, 06 Xyz 1994 08:49:37 GMT", ""})
    EXPECT_FALSE(LireDateHttp(autre).has_value()) << autre;
}

// The kept Content-Type must be the one computed afresh, whatever the order
// of the types: repeated, alternating, empty, with a charset, not text.
TEST(TypeContenuUtf8, TheKeptValueIsTheOneComputedAfresh) {
  EXPECT_EQ([] { bool t; return TypeContenuUtf8(u"", t); }(), "text/html; charset=utf-8");
  EXPECT_EQ([] { bool t; return TypeContenuUtf8(u"text/plain; charset=iso-8859-1", t); }(), "text/plain; charset=iso-8859-1");
  EXPECT_EQ([] { bool t; return TypeContenuUtf8(u"image/png", t); }(), "image/png");
  const core::String types[] = {u"",
                                TTypesMIME::C_TextHtml(),
                                TTypesMIME::C_TextPlain(),
                                TTypesMIME::C_TextXml(),
                                TTypesMIME::C_TextCss(),
                                TTypesMIME::C_ApplicationJavascript(),
                                u"application/json",
                                u"image/svg+xml",
                                u"image/png",
                                u"application/octet-stream",
                                u"text/plain; charset=iso-8859-1",
                                u"text/caf\u00e9",
                                u"text/html\r\nX: y"};
  std::mt19937 alea(3);
  for (int i = 0; i < 2000; ++i) {
    const core::String& type = types[alea() % 3 ? alea() % 3 : alea() % std::size(types)];
    bool texte = false, texteGarde = true;
    const std::string attendu = TypeContenuUtf8(type, texte);
    ASSERT_EQ(TypeContenuUtf8Garde(type, texteGarde), attendu) << platform::U8(type);
    ASSERT_EQ(texteGarde, texte) << platform::U8(type);
  }
}

// Behind a trusted proxy (here the test client on 127.0.0.1) the client is
// the right-most forwarded address that is not a trusted proxy: what the
// client writes on the left can neither make it privileged nor quarantine
// someone else.
TEST_F(ServeurHttpReel, ForwardedClientIsTakenFromTheRightAndTrackedByTheBlackList) {
  TBlackListServeurHttp liste(FServeur.get());
  FServeur->FAdressesProxy.Ajouter(u"127.0.0.1");
  FServeur->FAdressesProxy.Ajouter(u"10.0.0.5");
  FServeur->Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/login", Traitement([&](TKxConnexionHttp& c, TReponseHttp& r) {
                                liste.AjouterEvenementSurBlackList(c, typeEvenementAccesSurSite::E_A_AuthentificationRefuse);
                                r.Corps = c.GetAdresseClient();
                              }));
  auto get = [&](const std::string& chemin, const std::string& xff) {
    return EnvoyerBrut(FServeur->Port(), "GET " + chemin + " HTTP/1.1\r\nHost: t\r\nX-Forwarded-For: " + xff +
                                             "\r\nConnection: close\r\n\r\n");
  };
  std::string vu, deuxLignes, derriereDeux;
  int quarantaine = 0, innocent = 0;
  AvecClient([&] {
    vu = get("/login", "127.0.0.1, 203.0.113.9");
    for (int i = 0; i < 3; ++i) get("/login", "198.51.100.7, 203.0.113.9");
    quarantaine = Statut(get("/ok", "127.0.0.1, 203.0.113.9"));
    innocent = Statut(get("/ok", "198.51.100.7"));
    derriereDeux = get("/login", "192.0.2.1, 10.0.0.5");
    deuxLignes = EnvoyerBrut(FServeur->Port(), "GET /login HTTP/1.1\r\nHost: t\r\nX-Forwarded-For: 127.0.0.1\r\n"
                                               "X-Forwarded-For: 192.0.2.2\r\nConnection: close\r\n\r\n");
  });
  EXPECT_NE(vu.find("\r\n\r\n203.0.113.9"), std::string::npos) << vu;
  EXPECT_GE(liste.Score(u"203.0.113.9"), liste.FSeuilQuarantaine);
  EXPECT_EQ(liste.Score(u"198.51.100.7"), 0);
  EXPECT_EQ(quarantaine, 403);
  EXPECT_EQ(innocent, 200);
  EXPECT_NE(derriereDeux.find("\r\n\r\n192.0.2.1"), std::string::npos) << derriereDeux;
  EXPECT_NE(deuxLignes.find("\r\n\r\n192.0.2.2"), std::string::npos) << deuxLignes;
}

// The administration pages once accepted the proxy's own address before
// looking at the client it forwards: through a local proxy anyone read them.
TEST_F(ServeurHttpReel, AdministrationPagesCheckTheForwardedClientOfATrustedProxy) {
  FServeur->FAdressesProxy.Ajouter(u"127.0.0.1");
  FServeur->Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/journaux", std::make_shared<TTraitementRequeteJournaux>());
  auto get = [&](const std::string& entetes) {
    return Statut(EnvoyerBrut(FServeur->Port(), "GET /journaux HTTP/1.1\r\nHost: t\r\n" + entetes + "Connection: close\r\n\r\n"));
  };
  int distant = 0, forge = 0, local = 0;
  AvecClient([&] {
    distant = get("X-Forwarded-For: 203.0.113.9\r\n");
    forge = get("X-Forwarded-For: 127.0.0.1, 203.0.113.9\r\n");
    local = get("X-Forwarded-For: 127.0.0.1\r\n");
  });
  EXPECT_EQ(distant, 403);
  EXPECT_EQ(forge, 403);
  EXPECT_EQ(local, 200);
}

}  // namespace
}  // namespace webserver::test

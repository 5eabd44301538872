// The static answer's bytes over real sockets: status line, headers and body
// of a file served by the file route and by the published-file route, for a
// range of sizes, with and without gzip, kept alive and pipelined. The
// expected digests were taken from the server before the fast paths of the
// static path; any change of a byte on the wire fails here.
#include <fcntl.h>

#include <functional>
#include <map>

#include "platform/Crypto.h"
#include "platform/Hexa.h"
#include "webserver/FichiersPublies.h"
#include "webserver/TestsHttpOutils_test.h"

namespace webserver::test {
namespace {

using platform::U16;

// Compressible text that is not one repeated pattern.
std::string Contenu(size_t taille) {
  std::string s;
  s.reserve(taille + 64);
  uint32_t x = 12345;
  for (int i = 0; s.size() < taille; ++i) {
    x = x * 1103515245u + 12345u;
    s += "<p class=\"l\">Eleve " + std::to_string(i) + " : " + std::to_string((x >> 16) % 2000) + "</p>\n";
  }
  s.resize(taille);
  return s;
}

std::string Md5Hex(const std::string& s) {
  const auto e = platform::Md5(s);
  return platform::EnHexa(e.data(), e.size());
}

size_t Compter(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

struct Taille {
  const char* Nom;
  size_t Octets;
};
constexpr Taille kTailles[] = {{"f0.html", 0}, {"f1.html", 1}, {"f1k.html", 1024}, {"f64k.html", 65536}, {"f1m.html", 1u << 20}};

// Length and MD5 of each exchange, as the server answered before its fast
// paths; both routes answer the same bytes.
const std::map<std::string, std::string> kAttendu = {
    {"f0.html", "968 0227ef011dd3736f3612bd695be571b6"},
    {"f0.html+gzip", "968 0227ef011dd3736f3612bd695be571b6"},
    {"f1.html", "972 295c3c99776a43fa920683a4d3fcddaa"},
    {"f1.html+gzip", "972 295c3c99776a43fa920683a4d3fcddaa"},
    {"f1k.html", "5204 8629aa4c2f0809ab8203fb533627dc99"},
    {"f1k.html+gzip", "2131 f16de744865d6b14a86f400df0f1274c"},
    {"f64k.html", "263267 9568a9b57dad62b6f2518e3298b14e34"},
    {"f64k.html+gzip", "39530 b604c70de3dd9379f42951952dc3389b"},
    {"f1m.html", "4195442 d5c219ed4ef6a4ebf5c820639583efb5"},
    {"f1m.html+gzip", "573325 437c7ca2bcaef6fb93462459d2a6199f"},
};

class ReponseStatique : public ServeurEnBoucle {
 protected:
  void Preparer(bool publies) {
    for (const auto& t : kTailles) {
      FDossier.Ecrire(t.Nom, Contenu(t.Octets));
      // A fixed date: Last-Modified and ETag come from it.
      const auto date = std::filesystem::file_time_type::clock::from_sys(
          std::chrono::sys_seconds(std::chrono::seconds(1700000000)) + std::chrono::nanoseconds(123456789));
      std::filesystem::last_write_time(FDossier.Chemin() / t.Nom, date);
    }
    FServeur->ListeChemins.Add(FDossier.Chemin());
    if (publies) {
      FServeur->Aiguilleur().Filtrer(std::make_unique<TFiltrePrefixe>(u"/"), std::make_shared<TTraitementRequeteFichierPublie>());
      for (const auto& t : kTailles)
        FServeur->Aiguilleur().AjouterFichierPublie(std::make_unique<TInfosPublicationFichierServeurHttp>(
            U16(t.Nom), u"", static_cast<core::Integer>(t.Octets), U16(Md5FichierHex(FDossier.Chemin() / t.Nom))));
    } else {
      FServeur->Aiguilleur().SetParDefaut(std::make_shared<TTraitementRequeteFichier>());
    }
    Demarrer();
  }

  // Per file and encoding, the whole byte stream of one connection: two
  // pipelined GETs kept alive, a HEAD, a GET of HTTP/1.0 kept alive, then a
  // GET that closes; every request in one send.
  std::map<std::string, std::string> Echanges() {
    std::map<std::string, std::string> r;
    AvecClient([&] {
      for (const auto& t : kTailles) {
        for (const bool gzip : {false, true}) {
          const std::string ae = gzip ? "Accept-Encoding: gzip, deflate\r\n" : "";
          const std::string c = std::string(" /") + t.Nom;
          const std::string requetes = "GET" + c + " HTTP/1.1\r\nHost: t\r\n" + ae + "\r\n" +
                                       "GET" + c + " HTTP/1.1\r\nHost: t\r\n" + ae + "\r\n" +
                                       "HEAD" + c + " HTTP/1.1\r\nHost: t\r\n" + ae + "\r\n" +
                                       "GET" + c + " HTTP/1.0\r\nConnection: keep-alive\r\n" + ae + "\r\n" +
                                       "GET" + c + " HTTP/1.1\r\nHost: t\r\n" + ae + "Connection: close\r\n\r\n";
          r[std::string(t.Nom) + (gzip ? "+gzip" : "")] = EnvoyerBrut(FServeur->Port(), requetes);
        }
      }
    });
    return r;
  }

  // Twice: fresh files, then files unchanged for a second, which a server
  // may keep in memory.
  void Comparer(const std::map<std::string, std::string>& attendu) {
    ComparerUneFois(attendu);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ComparerUneFois(attendu);
  }
  void ComparerUneFois(const std::map<std::string, std::string>& attendu) {
    const auto echanges = Echanges();
    EXPECT_EQ(echanges.size(), attendu.size());
    for (const auto& [cas, octets] : echanges) {
      EXPECT_EQ(Statut(octets), 200) << cas << "\n" << octets.substr(0, 400);
      const auto it = attendu.find(cas);
      EXPECT_EQ(Compter(octets, "HTTP/1.1 200 OK\r\n"), 4u) << cas;
      EXPECT_EQ(Compter(octets, "HTTP/1.0 200 OK\r\n"), 1u) << cas;
      EXPECT_EQ(std::to_string(octets.size()) + " " + Md5Hex(octets), it == attendu.end() ? "" : it->second)
          << cas << "\n" << octets.substr(0, 600);
    }
  }

  DossierTemporaire FDossier;
};

// A client that reads through a small receive buffer, a little at a time, so
// that a large answer fills the server's socket and its send goes on from
// the event loop. AApres runs once AAvant bytes were read.
std::string LireLentement(uint16_t port, const std::string& requete, size_t AAvant = 0,
                          const std::function<void()>& AApres = nullptr) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  const int tampon = 32 * 1024;
  ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &tampon, sizeof tampon);
  std::string r;
  if (ConnecterLocal(s, port) &&
      ::send(s, requete.data(), requete.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(requete.size())) {
    char b[16384];
    bool fait = false;
    for (int tour = 0;; ++tour) {
      const ssize_t n = ::recv(s, b, sizeof b, 0);
      if (n <= 0) break;
      r.append(b, static_cast<size_t>(n));
      if (!fait && AApres && r.size() >= AAvant) {
        fait = true;
        AApres();
      }
      if (tour % 64 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ::close(s);
  return r;
}

constexpr size_t kGrand = 8u << 20;

// The bytes of an 8 MiB file read slowly, then a small file on the same
// connection, as the server answered before it sent files from their
// descriptors: fresh (read and digested), then unchanged for a second
// (sent unread).
class ReponseStatiqueGrande : public ReponseStatique {
 protected:
  void Comparer(bool publies) {
    const std::string attendu = "8390083 a041ee2da3c747cbee5997947f76a2e0";
    FDossier.Ecrire("grand.html", Contenu(kGrand));
    const auto date = std::filesystem::file_time_type::clock::from_sys(
        std::chrono::sys_seconds(std::chrono::seconds(1700000000)) + std::chrono::nanoseconds(123456789));
    std::filesystem::last_write_time(FDossier.Chemin() / "grand.html", date);
    if (publies)
      FServeur->Aiguilleur().AjouterFichierPublie(std::make_unique<TInfosPublicationFichierServeurHttp>(
          u"grand.html", u"", static_cast<core::Integer>(kGrand), U16(Md5FichierHex(FDossier.Chemin() / "grand.html"))));
    Preparer(publies);
    const std::string requetes =
        "GET /grand.html HTTP/1.1\r\nHost: t\r\n\r\nGET /f1k.html HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n";
    for (int passe = 0; passe < 2; ++passe) {
      if (passe == 1) std::this_thread::sleep_for(std::chrono::milliseconds(1100));
      std::string octets;
      AvecClient([&] { octets = LireLentement(FServeur->Port(), requetes); });
      EXPECT_EQ(std::to_string(octets.size()) + " " + Md5Hex(octets), attendu) << passe << "\n" << octets.substr(0, 600);
    }
  }
};

TEST_F(ReponseStatiqueGrande, ByTheFileRoute) { Comparer(false); }
TEST_F(ReponseStatiqueGrande, ByThePublishedFileRoute) { Comparer(true); }

// A published file written to while it is being sent: the client never gets
// it whole (the connection closes short of its length), and the next request
// finds it altered.
TEST_F(ReponseStatique, AFileWrittenToDuringItsSendNeverArrivesWhole) {
  const std::string contenu = Contenu(kGrand);
  FDossier.Ecrire("grand.html", contenu);
  FServeur->Aiguilleur().AjouterFichierPublie(std::make_unique<TInfosPublicationFichierServeurHttp>(
      u"grand.html", u"", static_cast<core::Integer>(kGrand), U16(Md5FichierHex(FDossier.Chemin() / "grand.html"))));
  Preparer(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  const std::string requete = "GET /grand.html HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n";
  std::string entier, coupe, apres;
  AvecClient([&] {
    entier = EnvoyerBrut(FServeur->Port(), requete);
    coupe = LireLentement(FServeur->Port(), requete, 256 * 1024, [&] {
      const int f = ::open((FDossier.Chemin() / "grand.html").c_str(), O_WRONLY);
      const std::string autre(4096, 'X');
      EXPECT_EQ(::pwrite(f, autre.data(), autre.size(), static_cast<off_t>(kGrand - 8192)), 4096);
      ::close(f);
    });
    apres = EnvoyerBrut(FServeur->Port(), requete);
  });
  ASSERT_EQ(Statut(entier), 200);
  ASSERT_EQ(entier.substr(entier.size() - kGrand), contenu);
  EXPECT_EQ(Statut(coupe), 200);
  EXPECT_LT(coupe.size(), entier.size());
  EXPECT_EQ(Statut(apres), 404);
}

TEST_F(ReponseStatique, FileRouteAnswersTheSameBytes) {
  Preparer(false);
  Comparer(kAttendu);
}

TEST_F(ReponseStatique, PublishedFileRouteAnswersTheSameBytes) {
  Preparer(true);
  Comparer(kAttendu);
}

}  // namespace
}  // namespace webserver::test

#include "app/MajLogiciel.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include "platform/Crypto.h"
#include "platform/Guid.h"
#include "platform/MajLogicielReseau.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using core::String;

int Ecouter(uint16_t& port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(s, 4);
  socklen_t l = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
  port = ntohs(a.sin_port);
  timeval t{5, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
  return s;
}

void EnvoyerTout(int s, const std::string& t) { ::send(s, t.data(), t.size(), MSG_NOSIGNAL); }

std::string LireLigne(int s) {
  std::string l;
  char c;
  while (::recv(s, &c, 1, 0) == 1) {
    if (c == '\n') break;
    if (c != '\r') l += c;
  }
  return l;
}

// A loopback server answering one connection on its own thread.
class Factice {
 public:
  explicit Factice(std::function<void(int)> traiter) {
    FEcoute = Ecouter(FPort);
    FThread = std::thread([this, traiter] {
      const int c = ::accept(FEcoute, nullptr, nullptr);
      if (c < 0) return;
      timeval t{5, 0};
      ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
      traiter(c);
      ::close(c);
    });
  }
  ~Factice() {
    ::shutdown(FEcoute, SHUT_RDWR);
    FThread.join();
    ::close(FEcoute);
  }
  uint16_t Port() const { return FPort; }

 private:
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::thread FThread;
};

class MajLogicielTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("maj-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
    FVoulue = core::TypeVersion(12, 0, 0, 18);
  }
  void TearDown() override { fs::remove_all(FDossier); }

  // The web service: answers every request with the "MiseAJour" made of the fields.
  std::unique_ptr<Factice> Service(const std::string& version, const std::string& url, uint64_t taille,
                                   const std::string& sha, const std::string& cle) {
    TypeReponseMiseAJour r;
    r.Version = FVoulue;
    unsigned n[4] = {};
    std::sscanf(version.c_str(), "%u.%u.%u.%u", &n[0], &n[1], &n[2], &n[3]);
    r.Version = core::TypeVersion(n[0], n[1], n[2], n[3]);
    r.Url = url;
    r.Taille = taille;
    r.Sha256 = sha;
    const auto sig = platform::HmacSha256(cle, TMajLogicielSW::TexteSigne(r));
    const std::string corps = "<?xml version=\"1.0\"?><MiseAJour><Version>" + version + "</Version><Url>" + url +
                              "</Url><Taille>" + std::to_string(taille) + "</Taille><Sha256>" + sha +
                              "</Sha256><Signature>" + platform::EnHexa(sig.data(), 32) + "</Signature></MiseAJour>";
    return std::make_unique<Factice>([this, corps](int c) {
      std::string req;
      char b[4096];
      ssize_t n;
      while (req.find("</DemandeUrlMaj>") == std::string::npos && (n = ::recv(c, b, sizeof b, 0)) > 0) req.append(b, n);
      FRequete = req;
      EnvoyerTout(c, "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(corps.size()) +
                         "\r\nConnection: close\r\n\r\n" + corps);
    });
  }

  // The FTP server: its passive answer names another host, which the client
  // must ignore.
  std::unique_ptr<Factice> Ftp(const std::string& contenu) {
    return std::make_unique<Factice>([this, contenu](int c) {
      EnvoyerTout(c, "220-Bienvenue\r\n220 pret\r\n");
      uint16_t portDonnees = 0;
      int donnees = -1;
      while (true) {
        const std::string l = LireLigne(c);
        if (l.empty()) break;
        if (l.rfind("USER", 0) == 0) EnvoyerTout(c, "331 mot de passe\r\n");
        else if (l.rfind("PASS", 0) == 0) EnvoyerTout(c, "230 ok\r\n");
        else if (l.rfind("TYPE", 0) == 0) EnvoyerTout(c, "200 binaire\r\n");
        else if (l == "PASV") {
          donnees = Ecouter(portDonnees);
          EnvoyerTout(c, "227 Entering Passive Mode (10,9,8,7," + std::to_string(portDonnees / 256) + "," +
                             std::to_string(portDonnees % 256) + ")\r\n");
        } else if (l.rfind("RETR ", 0) == 0) {
          FFichierDemande = l.substr(5);
          EnvoyerTout(c, "150 envoi\r\n");
          const int d = ::accept(donnees, nullptr, nullptr);
          EnvoyerTout(d, contenu);
          ::close(d);
          ::close(donnees);
          EnvoyerTout(c, "226 fini\r\n");
        } else if (l == "QUIT") {
          EnvoyerTout(c, "221 au revoir\r\n");
          break;
        }
      }
    });
  }

  TypeParametresMaj Parametres(uint16_t portService) const {
    TypeParametresMaj p;
    p.Actif = true;
    p.UrlService = platform::U16("http://127.0.0.1:" + std::to_string(portService) + "/maj/service");
    p.CleSignature = "cle partagee du service";
    p.RepertoireTelechargement = FDossier / "telechargements";
    return p;
  }

  fs::path FDossier;
  core::TypeVersion FVoulue;
  std::string FRequete, FFichierDemande;
};

const std::string kInstalleur = "#!/bin/sh\necho installe\n";

std::string Sha(const std::string& s) {
  const auto e = platform::Sha256(s.data(), s.size());
  return platform::EnHexa(e.data(), e.size());
}

TEST_F(MajLogicielTest, VerifiedInstallerOfTheExactVersionIsStarted) {
  auto ftp = Ftp(kInstalleur);
  const std::string url = "ftp://maj:secret@127.0.0.1:" + std::to_string(ftp->Port()) + "/maj/InstVelmare.sh";
  auto service = Service("12.0.0.18", url, kInstalleur.size(), Sha(kInstalleur), "cle partagee du service");
  fs::path lance;
  String message;
  std::string refus;
  try {
    message = TMajLogicielSW::MAJAuto(Parametres(service->Port()), TypeModeMajOR::MajOR_VersionExacte, FVoulue,
                                      TypeOrigineMaj::OMaj_Administrateur, [&](const fs::path& f) { lance = f; });
  } catch (const EMajLogiciel& e) {
    refus = e.what();
  }
  service.reset();
  ftp.reset();
  ASSERT_EQ(refus, "");
  EXPECT_NE(message.find(u"12.0.0.18"), String::npos) << platform::U8(message);
  EXPECT_EQ(lance, FDossier / "telechargements" / "InstVelmare.sh");
  std::string contenu;
  platform::LireFichier(lance, contenu);
  EXPECT_EQ(contenu, kInstalleur);
  EXPECT_NE(FRequete.find("<DemandeUrlMaj>"), std::string::npos) << FRequete;
  EXPECT_NE(FRequete.find("<VersionDemandee>12.0.0.18</VersionDemandee>"), std::string::npos) << FRequete;
  EXPECT_NE(FRequete.find("<Mode>VersionExacte</Mode>"), std::string::npos);
  EXPECT_EQ(FFichierDemande, "/maj/InstVelmare.sh");
  EXPECT_EQ(fs::status(FDossier / "telechargements").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(MajLogicielTest, NothingRunsWithoutAnAuthenticatedMatchingDigest) {
  struct Cas {
    const char* nom;
    std::string servi;       // what the FTP server sends
    std::string annonce;     // the digest the service announces
    std::string cle;         // the key the service signs with
    std::string version;
    TypeOrigineMaj origine;
    bool actif;
    const char16_t* message;
    TypeModeMajOR mode = TypeModeMajOR::MajOR_VersionExacte;
  };
  const std::string autre = "#!/bin/sh\necho pirate\n";
  const Cas cas[] = {
      {"altered file", autre, Sha(kInstalleur), "cle partagee du service", "12.0.0.18", TypeOrigineMaj::OMaj_Administrateur,
       true, u"empreinte SHA-256"},
      {"forged answer", autre, Sha(autre), "une autre cle", "12.0.0.18", TypeOrigineMaj::OMaj_Administrateur, true,
       u"signature"},
      {"other version", kInstalleur, Sha(kInstalleur), "cle partagee du service", "12.0.0.99",
       TypeOrigineMaj::OMaj_Administrateur, true, u"au lieu de 12.0.0.18"},
      {"asked by a peer", kInstalleur, Sha(kInstalleur), "cle partagee du service", "12.0.0.18", TypeOrigineMaj::OMaj_Pair,
       true, u"correspondant"},
      {"switched off", kInstalleur, Sha(kInstalleur), "cle partagee du service", "12.0.0.18",
       TypeOrigineMaj::OMaj_Administrateur, false, u"pas activ\u00E9e"},
      {"older version replayed", kInstalleur, Sha(kInstalleur), "cle partagee du service", "0.9.0.0",
       TypeOrigineMaj::OMaj_Administrateur, true, u"n'est pas plus r\u00E9cente", TypeModeMajOR::MajOR_DerniereVersion},
  };
  for (const auto& c : cas) {
    auto ftp = Ftp(c.servi);
    const std::string url = "ftp://127.0.0.1:" + std::to_string(ftp->Port()) + "/InstVelmare.sh";
    auto service = Service(c.version, url, c.servi.size(), c.annonce, c.cle);
    TypeParametresMaj p = Parametres(service->Port());
    p.Actif = c.actif;
    bool lance = false;
    String message;
    try {
      TMajLogicielSW::MAJAuto(p, c.mode, FVoulue, c.origine, [&](const fs::path&) { lance = true; });
      ADD_FAILURE() << c.nom << ": started";
    } catch (const EMajLogiciel& e) {
      message = e.Message();
    }
    EXPECT_FALSE(lance) << c.nom;
    EXPECT_NE(message.find(c.message), String::npos) << c.nom << ": " << platform::U8(message);
    EXPECT_FALSE(fs::exists(FDossier / "telechargements" / "InstVelmare.sh")) << c.nom;
  }
}

TEST(MajLogicielReseau, UrlsAndHmac) {
  const auto u = platform::DecouperUrl("ftp://a:b@h.example:2121/x/y.exe");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->Hote, "h.example");
  EXPECT_EQ(u->Port, 2121);
  EXPECT_EQ(u->Utilisateur, "a");
  EXPECT_EQ(u->MotDePasse, "b");
  EXPECT_EQ(u->Chemin, "/x/y.exe");
  for (const char* mauvaise : {"file:///etc/passwd", "http://", "ftp://h:99999/", "ftp://h/a\r\nDELE x", "h/x"})
    EXPECT_FALSE(platform::DecouperUrl(mauvaise)) << mauvaise;
  // RFC 4231, test case 2.
  const auto h = platform::HmacSha256("Jefe", "what do ya want for nothing?");
  EXPECT_EQ(platform::EnHexa(h.data(), 32), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

}  // namespace
}  // namespace app

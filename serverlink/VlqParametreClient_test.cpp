#include "serverlink/VlqParametreClient.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/BoucleEvenements.h"
#include "platform/PagesCode.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "serverlink/KxClientServeur.h"

namespace serverlink::vlqparametreclient_test {
namespace {

namespace fs = std::filesystem;

struct TClientEssai : IClientParametres {
  explicit TClientEssai(platform::BoucleEvenements& ABoucle) : Client(std::make_unique<TKxClientDonnees>(ABoucle)) {}
  TKxClientDonnees* GetClient() override { return Client.get(); }
  Word GetModeDeLogin() override { return Mode; }
  void SetModeDeLogin(Word AMode) override { Mode = AMode; }
  std::unique_ptr<TKxClientDonnees> Client;
  Word Mode = 0;
};

Word MotA(const std::string& s, size_t o) {
  return static_cast<Word>(static_cast<uint8_t>(s[o]) | (static_cast<uint8_t>(s[o + 1]) << 8));
}
Cardinal CardinalA(const std::string& s, size_t o) { return MotA(s, o) | (static_cast<Cardinal>(MotA(s, o + 2)) << 16); }
// The text of a short string stored at o.
String CourteA(const std::string& s, size_t o) {
  String r;
  for (Word i = 0; i < MotA(s, o); ++i) r.push_back(static_cast<char16_t>(MotA(s, o + 2 + 2 * i)));
  return r;
}

class ClientSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Racine = fs::temp_directory_path() / ("clientcfg_" + std::to_string(::getpid()) + "_" + info->name());
    fs::create_directories(Racine / "programme");
    auto& c = TContexteParametresClient::Courant();
    c.Reinitialiser();
    c.DossierProgramme = Racine / "programme";
    c.DossierPoste = Racine / "poste";
    c.SurDisqueDistant = [this] { return Distant; };
    c.LireValeurRegistre = [this](const String& ANom) {
      const auto it = Registre.find(ANom);
      return it == Registre.end() ? String() : it->second;
    };
  }
  void TearDown() override {
    TContexteParametresClient::Courant().Reinitialiser();
    fs::remove_all(Racine);
  }
  fs::path Fichier() const { return Racine / "programme" / "Client.cfg"; }
  std::string Contenu(const fs::path& AFichier) const {
    std::string s;
    platform::LireFichier(AFichier, s);
    return s;
  }
  void Ecrire(const fs::path& AFichier, const std::string& AOctets) {
    fs::create_directories(AFichier.parent_path());
    std::ofstream(AFichier, std::ios::binary | std::ios::trunc) << AOctets;
  }
  // The list in order 2, as "hors/etab/machine/port/designation" lines.
  static std::vector<std::string> Liste() {
    std::vector<std::string> r;
    for (const auto& s : ServeursIP().ParGenre())
      r.push_back(std::to_string(s.HorsEtablissement) + "/" + std::to_string(s.NumeroEtablissement) + "/" +
                  platform::U8(s.NomMachine.VersChaine()) + "/" + platform::U8(s.NomPort.VersChaine()) + "/" +
                  platform::U8(s.Designation.VersChaine()));
    return r;
  }

  fs::path Racine;
  bool Distant = false;
  std::map<String, String> Registre;
  platform::BoucleEvenements Boucle;
};

TEST_F(ClientSettings, WrittenFileHasTheLayoutAndReadsBack) {
  TClientEssai client(Boucle);
  client.Mode = 2;
  client.Client->SetPortUdpServeur(u"55001");
  client.Client->SetModeConnexion(TypeModeConnexion::MC_ServeurClient);
  client.Client->SetPortTcpLocal(u"49999");
  TContexteParametresClient::Courant().ParametresDuPoste = true;
  TXiServeursIP& liste = RecreerServeursIP();
  liste.CreerArticle(NouveauServeurIP(true, 1, u"ext.ecole.fr", u"49300", u"Dehors"));
  liste.CreerArticle(NouveauServeurIP(false, 0, u"srv-b", u"49201", u"Bâtiment B"));
  liste.CreerArticle(NouveauServeurIP(false, 0, u"SRV-A", u"49200", u"Bâtiment A"));
  ASSERT_TRUE(EcrireParametresClient(client));

  const std::string f = Contenu(Fichier());
  ASSERT_EQ(f.size(), 1097u + 3 * 300);
  EXPECT_EQ(static_cast<uint8_t>(f[0]), 0xFE);
  EXPECT_EQ(static_cast<uint8_t>(f[1]), 0xFF);
  EXPECT_EQ(MotA(f, 2), 12);
  EXPECT_EQ(MotA(f, 4), 0);
  EXPECT_EQ(MotA(f, 6), 0);
  EXPECT_EQ(MotA(f, 8), 17);
  EXPECT_EQ(MotA(f, 10), 2);
  EXPECT_EQ(f.substr(12, 54), std::string(54, '\0'));
  EXPECT_EQ(f[66], 1);
  EXPECT_EQ(CourteA(f, 67), u"55001");
  EXPECT_EQ(MotA(f, 579), 1);
  EXPECT_EQ(CourteA(f, 581), u"49999");
  EXPECT_EQ(CardinalA(f, 1093), 3u);
  // Order 2: inside first, by host ignoring case: SRV-A, srv-b, then outside.
  EXPECT_EQ(CourteA(f, 1097 + 8), u"SRV-A");
  EXPECT_EQ(f[1397], 0);
  EXPECT_EQ(CourteA(f, 1405), u"srv-b");
  EXPECT_EQ(CourteA(f, 1527), u"49201");
  EXPECT_EQ(CourteA(f, 1593), u"Bâtiment B");
  EXPECT_EQ(f[1697], 1);
  EXPECT_EQ(CardinalA(f, 1701), 1u);
  EXPECT_EQ(f.substr(1397 + 1, 3), std::string(3, '\0'));  // padding written as zeros

  const std::vector<std::string> avant = Liste();
  RecreerServeursIP();
  TClientEssai relu(Boucle);
  TContexteParametresClient::Courant().ParametresDuPoste = false;
  ASSERT_TRUE(LireParametresClient(relu));
  EXPECT_EQ(Liste(), avant);
  EXPECT_EQ(relu.Mode, 2);
  EXPECT_EQ(relu.Client->GetPortUdpServeur(), u"55001");
  EXPECT_EQ(relu.Client->GetModeConnexion(), TypeModeConnexion::MC_ServeurClient);
  EXPECT_EQ(relu.Client->GetPortTcpLocal(), u"49999");
  EXPECT_TRUE(TContexteParametresClient::Courant().ParametresDuPoste);
}

// A file of version 10.5: ANSI ports of 256 bytes, servers of 156 bytes.
std::string FichierAncien() {
  std::string f(2 + 64 + 1, '\0');
  f[0] = '\xFE';
  f[1] = '\xFF';
  f[2] = 10;
  f[4] = 5;
  f[10] = 1;  // login mode
  f[66] = 1;
  const auto ansi = [&f](size_t ALargeur, const std::string& ATexte) {
    std::string champ(ALargeur, '\xA5');
    champ[0] = static_cast<char>(ATexte.size());
    champ.replace(1, ATexte.size(), ATexte);
    f += champ;
  };
  ansi(256, "55002");
  f += std::string("\x01\x00", 2);
  ansi(256, "49998");
  f += std::string("\x02\x00\x00\x00", 4);
  const auto serveur = [&](bool AHors, uint8_t AEtab, const std::string& AMachine, const std::string& APort,
                           const std::string& ADesc) {
    const size_t debut = f.size();
    f.push_back(AHors ? 1 : 0);
    f += std::string(3, '\xA5');
    f += std::string{static_cast<char>(AEtab), 0, 0, 0};
    ansi(61, AMachine);
    ansi(33, APort);
    ansi(51, ADesc);
    f += std::string(debut + 156 - f.size(), '\xA5');
  };
  serveur(false, 0, "vieux", "49200", platform::EncoderPageCode(u"Ancien é", platform::PageCode::Ansi1252));
  serveur(true, 2, "dehors", "49300", "Ext");
  return f;
}

TEST_F(ClientSettings, FileOfVersionTenFiveIsReadAndRewrittenInTheCurrentLayout) {
  Ecrire(Fichier(), FichierAncien());
  TClientEssai client(Boucle);
  ASSERT_TRUE(LireParametresClient(client));
  EXPECT_EQ(Liste(), (std::vector<std::string>{"0/0/vieux/49200/Ancien é", "1/2/dehors/49300/Ext"}));
  EXPECT_EQ(client.Mode, 1);
  EXPECT_EQ(client.Client->GetPortUdpServeur(), u"55002");
  EXPECT_EQ(client.Client->GetModeConnexion(), TypeModeConnexion::MC_ServeurClient);
  EXPECT_EQ(client.Client->GetPortTcpLocal(), u"49998");
  EXPECT_TRUE(TContexteParametresClient::Courant().ParametresDuPoste);

  ASSERT_TRUE(EcrireParametresClient(client));
  const std::string f = Contenu(Fichier());
  EXPECT_EQ(MotA(f, 2), 12);
  EXPECT_EQ(CardinalA(f, 1093), 2u);
  EXPECT_EQ(f.size(), 1097u + 2 * 300);
  EXPECT_EQ(CourteA(f, 1097 + 196), u"Ancien é");
}

TEST_F(ClientSettings, AnotherSignatureChangesNothing) {
  RecreerServeursIP().CreerArticle(NouveauServeurIP(false, 0, u"garde", u"1", u"d"));
  std::string f = EcrireImageParametresClient({});
  f[0] = '\xFF';
  f[1] = '\xFE';
  Ecrire(Fichier(), f);
  TClientEssai client(Boucle);
  client.Mode = 1;
  client.Client->SetPortUdpServeur(u"123");
  EXPECT_FALSE(LireParametresClient(client));
  EXPECT_EQ(Liste(), (std::vector<std::string>{"0/0/garde/1/d"}));
  EXPECT_EQ(client.Mode, 1);
  EXPECT_EQ(client.Client->GetPortUdpServeur(), u"123");
  EXPECT_TRUE(fs::exists(Fichier()));
}

TEST_F(ClientSettings, UnreadableFileIsKeptAsideAndTheLinkReset) {
  TParametresClient p;
  p.PortUdpServeur = u"55003";
  p.Serveurs = {NouveauServeurIP(false, 0, u"a", u"1", u"x"), NouveauServeurIP(false, 0, u"b", u"2", u"y")};
  const std::string entier = EcrireImageParametresClient(p);
  std::string coupe = entier.substr(0, entier.size() - 10);
  std::string longueur = entier;
  longueur[67] = '\x00';
  longueur[68] = '\x01';  // 256 in a 255-character field
  std::string nombre = entier;
  nombre[1093 + 3] = '\x40';  // a count past what the file holds
  for (const std::string& cas : {coupe, longueur, nombre, entier.substr(0, 40)}) {
    SCOPED_TRACE(cas.size());
    Ecrire(Fichier(), cas);
    fs::remove(Racine / "programme" / "Client.cfg.illisible");
    RecreerServeursIP().CreerArticle(NouveauServeurIP(false, 0, u"garde", u"1", u"d"));
    TClientEssai client(Boucle);
    client.Client->SetPortUdpServeur(u"123");
    client.Client->SetModeConnexion(TypeModeConnexion::MC_ServeurClient);
    EXPECT_FALSE(LireParametresClient(client));
    EXPECT_FALSE(fs::exists(Fichier()));
    EXPECT_EQ(Contenu(Racine / "programme" / "Client.cfg.illisible"), cas);
    EXPECT_EQ(client.Client->GetPortUdpServeur(), kPortUdpParDefaut);
    EXPECT_EQ(client.Client->GetModeConnexion(), TypeModeConnexion::MC_ClientServeur);
    EXPECT_EQ(Liste(), (std::vector<std::string>{"0/0/garde/1/d"}));
  }
}

TEST_F(ClientSettings, FoldersFollowTheFlagsAndTheNetworkDrive) {
  auto& c = TContexteParametresClient::Courant();
  const struct {
    bool Distant, LectureLocale, Absent;
    const char* Lecture;
    const char* Ecriture;
  } cas[] = {
      {false, true, false, "programme", "programme"}, {true, true, false, "poste", "poste"},
      {true, false, false, "programme", "poste"},     {true, true, true, "poste", "programme"},
  };
  for (const auto& k : cas) {
    Distant = k.Distant;
    c.LectureCfgLocal = k.LectureLocale;
    c.FichierCfgAbsent = k.Absent;
    EXPECT_EQ(FichierLectureParametresClient(), Racine / k.Lecture / "Client.cfg");
    EXPECT_EQ(FichierEcritureParametresClient(), Racine / k.Ecriture / "Client.cfg");
  }
  // The workstation's copy gives ParametresDuPoste alone.
  TParametresClient p;
  p.ParametresDuPoste = true;
  Ecrire(Racine / "poste" / "Client.cfg", EcrireImageParametresClient(p));
  EXPECT_TRUE(LireEnteteParametresClient());
  EXPECT_TRUE(c.ParametresDuPoste);
  Ecrire(Racine / "poste" / "Client.cfg", "\xFE");
  EXPECT_FALSE(LireEnteteParametresClient());
  EXPECT_TRUE(fs::exists(Racine / "poste" / "Client.cfg.illisible"));
}

TEST_F(ClientSettings, RegistryImport) {
  const struct {
    const char* Cas;
    std::map<String, String> Valeurs;
    std::vector<std::string> Attendu;
  } cas[] = {
      {"numbered servers",
       {{u"Serveur 1 AdresseIP", u"srv1"}, {u"Serveur 1 PortTCP", u"49200"}, {u"Serveur 1 Desc", u"Un"},
        {u"Serveur 2 AdresseIP", u" "}, {u"Serveur 3 AdresseIP", u"jamais"},
        {u"Parametres Ip Local Fixe", u"local"}, {u"Serveur Etab2 AdresseIP", u"e2"}, {u"Serveur Etab2 PortTCP", u"7"}},
       {"0/0/srv1/49200/Un", "1/1///", "1/2/e2/7/e2"}},
      {"fixed local address", {{u"Parametres Ip Local Fixe", u"10.0.0.5"}},
       {"0/0/10.0.0.5/49300/Serveur local", "1/1///", "1/2///"}},
      {"nothing", {}, {"1/1///", "1/2///"}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Cas);
    Registre = k.Valeurs;
    RecreerServeursIP();
    ImporterServeursDuRegistre();
    EXPECT_EQ(Liste(), k.Attendu);
  }
  // No file, workstation reading: defaults, the registry's UDP port, the import.
  Registre = {{u"Port UDP Envoi", u"55009"}, {u"Serveur 1 AdresseIP", u"srv1"}};
  TContexteParametresClient::Courant().LectureCfgLocal = true;
  TClientEssai client(Boucle);
  client.Client->SetModeConnexion(TypeModeConnexion::MC_ServeurClient);
  EXPECT_FALSE(LireParametresClient(client));
  EXPECT_EQ(client.Client->GetPortUdpServeur(), u"55009");
  EXPECT_EQ(client.Client->GetModeConnexion(), TypeModeConnexion::MC_ClientServeur);
  EXPECT_EQ(Liste(), (std::vector<std::string>{"0/0/srv1//", "1/1///", "1/2///"}));
}

TEST_F(ClientSettings, SortOrdersCompareByDepth) {
  const TypeServeursIP a = NouveauServeurIP(false, 0, u"Alpha", u"2", u"");
  const TypeServeursIP b = NouveauServeurIP(false, 0, u"alpha", u"10", u"");
  const TypeServeursIP h = NouveauServeurIP(true, 1, u"a", u"", u"");
  EXPECT_EQ(ComparerServeursParMachine(a, b, 0), 0);
  EXPECT_EQ(ComparerServeursParGenre(a, b, 3), 0);
  EXPECT_GT(ComparerServeursParGenre(a, b, 4), 0);  // "2" after "10" as text
  EXPECT_LT(ComparerServeursParGenre(a, h, 1), 0);
  EXPECT_EQ(ComparerServeursParGenre(NouveauServeurIP(true, 1, u"x", u"", u""), h, 2), 0);
  EXPECT_GT(ComparerServeursParGenre(NouveauServeurIP(true, 2, u"a", u"", u""), h, 2), 0);
}

TEST_F(ClientSettings, AFailedWriteKeepsThePreviousFile) {
  TClientEssai client(Boucle);
  RecreerServeursIP().CreerArticle(NouveauServeurIP(false, 0, u"premier", u"1", u""));
  ASSERT_TRUE(EcrireParametresClient(client));
  const std::string avant = Contenu(Fichier());
  // The folder turned into a file: nothing can be written there.
  TContexteParametresClient::Courant().DossierProgramme = Fichier();
  ServeursIP().CreerArticle(NouveauServeurIP(false, 0, u"second", u"2", u""));
  EXPECT_FALSE(EcrireParametresClient(client));
  EXPECT_EQ(Contenu(Fichier()), avant);
}

}  // namespace
}  // namespace serverlink::vlqparametreclient_test

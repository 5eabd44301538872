// The web server's external files scanned by a fake scanner of the tests,
// on a local socket (or loopback where the port matters).
#include "services/product/ServiceFichierExterneVlq.h"
#include "services/product/ServiceFichierExterneParametresSse.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/DictionnaireExtensions.h"
#include "core/FormateurBinaire.h"
#include "core/InterfacesApplication.h"
#include "formats/shared/EssaiLettres_test.h"
#include "platform/FauxScannerIcap_test.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"
#include "services/product/EssaiFichiersExternes_test.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::service_fichier_externe_vlq_test {
namespace {

namespace fs = std::filesystem;
namespace ms = model::shared;
using formats::shared::essai::LireFichierEssai;
using formats::shared::essai::TRepertoireTemporaire;
using platform::essai::TFauxScannerIcap;
using ::testing::HasSubstr;
using N = TypeNatureResultatSse;

core::TPossede<core::TFluxSerialisable> Flux(const std::string& AOctets) { return FluxDe(AOctets); }

class TConfiguration : public ms::TConfigurationFichierExterne {
 public:
  explicit TConfiguration(fs::path ARacine) : FRacine(std::move(ARacine)) {}
  String GetRepertoireRacinePourGenre(Cardinal) const override { return platform::DepuisChemin(FRacine); }

 private:
  fs::path FRacine;
};

// The settings given to the service, and the events it journals.
class TEnvironnement : public core::TObjetInterfacable, public virtual IParametresSse {
 public:
  TEnvironnement() : core::TObjetInterfacable(false) {
    core::TSingletonDictionnaireExtensions::AjouterExtension(IParametresSse::IID, static_cast<IParametresSse*>(this));
  }
  ~TEnvironnement() override { core::TSingletonDictionnaireExtensions::SupprimerExtension(IParametresSse::IID); }
  void LireParametresSse(TypeParametresSse& AParametres) override { AParametres = Parametres; }

  TypeParametresSse Parametres;
  TJournalEssaiFichiers Journal;
  std::vector<TEvenement>& Evenements = Journal.Evenements;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IParametresSse>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class AntiVirus : public ::testing::Test {
 protected:
  AntiVirus() {
    C.Persister(C.Base->XiFichierExterne(), u"FichierExterne");
    T.SetInstanciateurConfiguration([r = R.Chemin](const String&) { return std::make_unique<TConfiguration>(r); });
    E.Parametres.FInterrogerServeur = true;
    E.Parametres.FTypeDeClient = u"Quorvel";
    E.Parametres.FCheminSocketLocale = platform::DepuisChemin(Socket);
  }
  // The content stored under ANom, or what refused it.
  std::string Stocker(const String& ANom, const std::string& AContenu) {
    Cardinal n = 0;
    auto f = Flux(AContenu);
    return Message([&] { S.CreerFichier(ANom, 1, f.get(), n); });
  }
  std::vector<std::string> Requetes() { return Scanner.Requetes(); }

  TRepertoireTemporaire R;
  fs::path Socket = R.Chemin / "scanner.sock";
  TFauxScannerIcap Scanner{Socket.string()};
  TEnvironnement E;
  TCoteVlq C;
  ms::TXiFichierExterne& T = *C.Base->XiFichierExterne();
  TServiceFichierExterneVlq& S = C.Creer<TServiceFichierExterneVlq>();
};

TEST(ParametresSse, TheHostLeavesOutIcapsOwnPortAndTheLabelNamesTheServer) {
  TypeParametresSse p;
  p.FAdresseIpServeur = {127, 0, 0, 9};
  EXPECT_EQ(p.GetHote(), u"127.0.0.9");
  p.FPortIpServeur = 1345;
  EXPECT_EQ(p.GetPort(), u"1345");
  EXPECT_EQ(p.GetHote(), u"127.0.0.9:1345");
  EXPECT_EQ(p.GetLibelleServeur(), u"127.0.0.9:1345");
  p.FNomServeur = u"scan";
  EXPECT_EQ(p.GetLibelleServeur(), u"scan (127.0.0.9:1345)");
  p.FNomServeur = u"scan 127.0.0.9:1345";
  EXPECT_EQ(p.GetLibelleServeur(), u"scan 127.0.0.9:1345");
}

TEST(ParametresSse, RequestNamesAreAsciiWithoutSpaces) {
  EXPECT_EQ(NomRequeteSse(u"\u00E9 t.doc"), "e_t.doc");
  EXPECT_EQ(NomRequeteSse(u""), "/");
  EXPECT_EQ(NomRequeteSse(u"\u4E2D.doc"), "?.doc");
}

TEST(ResultatSse, MessagesAndCancellationsFollowTheNature) {
  struct Cas {
    N Nature;
    const char16_t* Message;
    bool Annulation;
  };
  const Cas cas[] = {
      {N::sseInfecte, u"Le fichier \"x.doc\" est infect\u00E9 par le virus \"V\".", false},
      {N::sseEchecConnexion, u"La connexion au serveur Symantec Scan Engine S a \u00E9chou\u00E9 (111).", true},
      {N::sseEchecEnvoi, u"Les donn\u00E9es n'ont pas pu \u00EAtre envoy\u00E9es au serveur Symantec Scan Engine S (111).",
       true},
      {N::sseEchecReception,
       u"Le serveur Symantec Scan Engine S n'a pas r\u00E9pondu ou la r\u00E9ponse est incompl\u00E8te (111).", true},
      {N::sseEchecAnalyseReponse, u"Le serveur Symantec Scan Engine S a r\u00E9pondu ceci :\r\nICAP/1.0 500 x", false},
      {static_cast<N>(9), u"", false}};
  for (const Cas& c : cas) {
    auto r = core::CreerRef<TResultatSse>();
    r->SetNature(c.Nature);
    r->SetServeurSse(u"S");
    r->SetNomFichier(u"x.doc");
    r->SetNomInfection(u"V");
    r->SetCodeEchec(111);
    r->SetReponseServeur(u"ICAP/1.0 500 x");
    EXPECT_EQ(r->GetMessage(), c.Message) << static_cast<int>(c.Nature);
    EXPECT_EQ(r->GetEstAnnulation(), c.Annulation) << static_cast<int>(c.Nature);
    EXPECT_TRUE(r->GetEstUneErreur());
  }
}

TEST(ResultatSse, ARoundTripThroughTheBinaryFormatterKeepsEveryField) {
  auto r = core::CreerRef<TResultatSse>();
  r->SetServeurSse(u"serveur");
  r->SetNomFichier(u"\u00E9 t.doc");
  r->SetNature(N::sseEchecReception);
  r->SetCodeEchec(-7);
  r->SetNomInfection(u"V");
  r->SetReponseServeur(u"ICAP/1.0 200 OK");
  core::TBinaryFormatter f;
  f.SerialiserObjet(r.Get(), core::TFSComplet::Format());
  f.Stream()->SetPosition(0);
  std::unique_ptr<core::TObject, core::TLibereur> lu(f.DeserialiserObjet(core::TFSComplet::Format()));
  auto* l = dynamic_cast<TResultatSse*>(lu.get());
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->GetServeurSse(), u"serveur");
  EXPECT_EQ(l->GetNomFichier(), u"\u00E9 t.doc");
  EXPECT_EQ(l->GetNature(), N::sseEchecReception);
  EXPECT_EQ(l->GetCodeEchec(), -7);
  EXPECT_EQ(l->GetNomInfection(), u"V");
  EXPECT_EQ(l->GetReponseServeur(), u"ICAP/1.0 200 OK");
}

TEST_F(AntiVirus, ACleanFileIsSentWholeThenStored) {
  E.Parametres.FPortIpServeur = 1345;
  const std::string contenu(255, 'c');
  EXPECT_EQ(Stocker(u"d\\rapport.doc", contenu), "no exception");
  EXPECT_EQ(LireFichierEssai(R.Chemin / "d" / "rapport.doc"), contenu);
  ASSERT_EQ(Requetes().size(), 1u);
  const std::string q = Requetes()[0];
  EXPECT_THAT(q, HasSubstr("RESPMOD icap://127.0.0.1:1345/AVSCAN?action=scan ICAP/1.0\r\nHost: 127.0.0.1:1345\r\n"));
  EXPECT_THAT(q, HasSubstr("User-Agent: Quorvel\r\n"));
  EXPECT_THAT(q, HasSubstr("GET rapport.doc HTTP/1.1\r\n"));
  EXPECT_THAT(q, HasSubstr("chunked\r\n\r\nFF\r\n" + contenu + "\r\n0\r\n\r\n"));
  EXPECT_TRUE(E.Evenements.empty());
}

TEST_F(AntiVirus, AnInfectedFileIsRefusedWithAWarningAndNothingIsWritten) {
  E.Parametres.FPortIpServeur = 1344;
  Scanner.Repondre({"ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=Test.Virus;\r\n\r\n"});
  EXPECT_EQ(Stocker(u"\u00E9 t.doc", "X5O!P%@AP"),
            platform::U8(u"Le fichier \"\u00E9 t.doc\" est infect\u00E9 par le virus \"Test.Virus\"."));
  EXPECT_THAT(Requetes().at(0), HasSubstr("icap://127.0.0.1/AVSCAN"));
  EXPECT_THAT(Requetes().at(0), HasSubstr("Host: 127.0.0.1\r\n"));
  EXPECT_THAT(Requetes().at(0), HasSubstr("GET e_t.doc HTTP/1.1"));
  EXPECT_EQ(T.NombreArticles(), 0);
  EXPECT_FALSE(fs::exists(platform::VersChemin(u"\u00E9 t.doc")));
  EXPECT_FALSE(fs::exists(R.Chemin / platform::VersChemin(u"\u00E9 t.doc")));
  ASSERT_EQ(E.Evenements.size(), 1u);
  EXPECT_EQ(E.Evenements[0].Source, u"AntiVirus");
  EXPECT_EQ(E.Evenements[0].Priorite, core::kPrioriteAvertissement);
  EXPECT_EQ(E.Evenements[0].Titre, u"Fichier infect\u00E9");
  EXPECT_THAT(platform::U8(E.Evenements[0].Detail), HasSubstr("Test.Virus"));
}

TEST_F(AntiVirus, ABadAnswerRefusesTheFileQuotingItsHeader) {
  for (const auto& [reponse, entete] :
       std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"ICAP/1.0 500 Server Error\r\nX: y\r\n\r\ncorps"}, "ICAP/1.0 500 Server Error\r\nX: y"},
           {{"ICAP/1.0 500", " Erreur"}, "ICAP/1.0 500 Erreur"},  // no blank line: the whole answer
           {{"n'importe quoi"}, "n'importe quoi"}}) {
    Scanner.Repondre(reponse);
    E.Evenements.clear();
    EXPECT_THAT(Stocker(u"x.doc", "abc"), HasSubstr("a r\xC3\xA9pondu ceci :\r\n" + entete)) << entete;
    ASSERT_EQ(E.Evenements.size(), 1u);
    EXPECT_EQ(E.Evenements[0].Titre, u"Fichier infect\u00E9");
  }
  EXPECT_EQ(T.NombreArticles(), 0);
  EXPECT_FALSE(fs::exists(R.Chemin / "x.doc"));
  // An answer in two segments with its blank line is read whole.
  Scanner.Repondre({"ICAP/1.0 20", "4 No Content\r\n\r\n"});
  EXPECT_EQ(Stocker(u"x.doc", "abc"), "no exception");
  EXPECT_EQ(LireFichierEssai(R.Chemin / "x.doc"), "abc");
}

TEST_F(AntiVirus, AScanThatCannotRunRefusesTheFileAndJournalsAnAnomaly) {
  struct Cas {
    const char* Quoi;
    std::function<void()> Preparer;
    N Nature;
    int Code;
  };
  TFauxScannerIcap muet((R.Chemin / "muet.sock").string());
  muet.Repondre({});
  const std::vector<Cas> cas = {
      {"no scanner", [&] { E.Parametres.FCheminSocketLocale = platform::DepuisChemin(R.Chemin / "absent.sock"); },
       N::sseEchecConnexion, ENOENT},
      {"off loopback",
       [&] {
         E.Parametres.FCheminSocketLocale.clear();
         E.Parametres.FAdresseIpServeur = {10, 1, 2, 3};
       },
       N::sseEchecConnexion, EACCES},
      {"silent", [&] { E.Parametres.FCheminSocketLocale = platform::DepuisChemin(R.Chemin / "muet.sock"); },
       N::sseEchecReception, ETIMEDOUT}};
  for (const Cas& c : cas) {
    c.Preparer();
    E.Evenements.clear();
    Cardinal n = 0;
    auto f = Flux("abc");
    try {
      S.CreerFichier(u"x.doc", 1, f.get(), n);
      ADD_FAILURE() << c.Quoi << ": stored";
    } catch (core::EResultat& e) {
      auto r = core::Interroger<IResultatSse>(e.GetResultat());
      ASSERT_TRUE(r) << c.Quoi;
      EXPECT_EQ(r->GetNature(), c.Nature) << c.Quoi;
      EXPECT_EQ(r->GetCodeEchec(), c.Code) << c.Quoi;
    }
    ASSERT_EQ(E.Evenements.size(), 1u) << c.Quoi;
    EXPECT_EQ(E.Evenements[0].Source, u"AntiVirus");
    EXPECT_EQ(E.Evenements[0].Priorite, core::kPrioriteAnomalie);
    EXPECT_EQ(E.Evenements[0].Titre, u"\u00C9chec de l'analyse anti-virus");
    EXPECT_EQ(T.NombreArticles(), 0) << c.Quoi;
    EXPECT_FALSE(fs::exists(R.Chemin / "x.doc")) << c.Quoi;
  }
}

TEST_F(AntiVirus, WithScanningOffOrAnEmptyFileNothingIsSentAndTheFileIsStored) {
  EXPECT_EQ(Stocker(u"vide.doc", ""), "no exception");
  EXPECT_TRUE(fs::exists(R.Chemin / "vide.doc"));
  E.Parametres.FInterrogerServeur = false;
  EXPECT_EQ(Stocker(u"x.doc", "abc"), "no exception");
  EXPECT_EQ(LireFichierEssai(R.Chemin / "x.doc"), "abc");
  EXPECT_TRUE(Requetes().empty());
  EXPECT_TRUE(E.Evenements.empty());
}

TEST_F(AntiVirus, ChangesAreScannedWithTheRowsFileNameAndTheStreamKeepsItsPosition) {
  ASSERT_EQ(Stocker(u"d\\a.doc", "v1"), "no exception");
  Scanner.Repondre({"ICAP/1.0 200 OK\r\nThreat=W;\r\n\r\n"});
  auto v2 = Flux("v2 infect\xC3\xA9");
  v2->SetPosition(3);
  EXPECT_THAT(Message([&] { S.ModifierFichier(1, v2.get(), false); }), HasSubstr("\"a.doc\""));
  EXPECT_EQ(v2->Position(), 3);
  EXPECT_EQ(LireFichierEssai(R.Chemin / "d" / "a.doc"), "v1");
  EXPECT_EQ(T.Get(1).Taille, 2);
  EXPECT_THAT(Requetes().back(), HasSubstr("GET a.doc HTTP/1.1"));
}

}  // namespace
}  // namespace services::product::essai::service_fichier_externe_vlq_test

namespace services::product::essai::service_fichier_externe_vlq_test {
namespace {

using TJournalSeul = TJournalEssaiFichiers;

// The settings read from AXml (the journal registered by the caller sees the events).
TypeParametresSse Lire(const std::string& AXml, String* ARefus = nullptr) {
  platform::DocumentXml d;
  EXPECT_TRUE(d.ChargerUtf8(AXml).Ok);
  auto p = core::CreerRef<TParametresSseServeurHttp>(d.Racine());
  TypeParametresSse r;
  p->LireParametresSse(r);
  if (ARefus) *ARefus = p->Refus();
  return r;
}

TEST(ParametresSseServeurHttp, ScanningIsOffByDefaultAndTheSectionIsRead) {
  TJournalSeul j;
  const TypeParametresSse vide = Lire("<CONFIGURATION/>");
  EXPECT_FALSE(vide.FInterrogerServeur);
  EXPECT_EQ(vide.GetHote(), u"127.0.0.1");
  const TypeParametresSse p = Lire(
      "<CONFIGURATION><ANTIVIRUS><ACTIF>1</ACTIF><NOM>scan</NOM><ADRESSE>127.0.0.2</ADRESSE><PORT>1345</PORT>"
      "<SOCKET>/run/scan.sock</SOCKET><TYPECLIENT>Quorvel</TYPECLIENT></ANTIVIRUS></CONFIGURATION>");
  EXPECT_TRUE(p.FInterrogerServeur);
  EXPECT_EQ(p.GetLibelleServeur(), u"scan (127.0.0.2:1345)");
  EXPECT_EQ(p.FCheminSocketLocale, u"/run/scan.sock");
  EXPECT_EQ(p.FTypeDeClient, u"Quorvel");
  EXPECT_TRUE(j.Evenements.empty());
}

TEST(ParametresSseServeurHttp, AnAddressOffLoopbackIsRefusedAtStartAndNoScanCanReachIt) {
  for (const char* adresse : {"192.168.0.5", "localhost", "127.0.0", "127.0.0.1.5", "300.0.0.1"}) {
    TJournalSeul j;
    String refus;
    const TypeParametresSse p =
        Lire(std::string("<CONFIGURATION><ANTIVIRUS><ACTIF>1</ACTIF><ADRESSE>") + adresse +
                 "</ADRESSE><SOCKET>/run/scan.sock</SOCKET></ANTIVIRUS></CONFIGURATION>",
             &refus);
    EXPECT_THAT(platform::U8(refus), HasSubstr(adresse));
    ASSERT_EQ(j.Evenements.size(), 1u) << adresse;
    EXPECT_EQ(j.Evenements[0].Priorite, core::kPrioriteAnomalie);
    EXPECT_THAT(platform::U8(j.Evenements[0].Detail), HasSubstr(adresse));
    EXPECT_TRUE(p.FInterrogerServeur);
    TRef<IResultatSse> r;
    AnalyserFichierServeurSse({1, 2, 3}, u"x.doc", p, r);
    ASSERT_TRUE(r) << adresse;
    EXPECT_EQ(r->GetNature(), N::sseEchecConnexion);
  }
  TJournalSeul j;
  String refus;
  Lire("<CONFIGURATION><ANTIVIRUS><PORT>0</PORT></ANTIVIRUS></CONFIGURATION>", &refus);
  EXPECT_THAT(platform::U8(refus), HasSubstr("port"));
}

}  // namespace
}  // namespace services::product::essai::service_fichier_externe_vlq_test

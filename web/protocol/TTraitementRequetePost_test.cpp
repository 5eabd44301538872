// The session protocol through the real server on loopback: a browser-like
// client keeps its session, key and order number as the scripts do.
#include "web/protocol/TTraitementRequetePost.h"

#include <sys/stat.h>

#include <map>

#include "core/CryptageInternet.h"
#include "core/DictionnaireExtensions.h"
#include "core/Type_MotDePasseCrypte.h"
#include "platform/FichiersParametres.h"
#include "web/protocol/CaptureDebug.h"
#include "web/protocol/ClientWebServeurHttp.h"
#include "web/protocol/ParametresENT.h"
#include "web/protocol/SessionScriptee_test.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/HttpFormulaire.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace web::protocol::test {
namespace {

using E = TypeHttpErreurRequete;
using webserver::TypeGenreEspace;

class TPublicationFactice : public core::TObjetInterfacable, public virtual webserver::IGestionPublicationServeurHttp {
 public:
  TPublicationFactice() : core::TObjetInterfacable(true) {}
  bool GetSitePublie() override { return SitePublie; }
  bool EspacePublie(TypeGenreEspace AGenre) override { return AGenre != TypeGenreEspace::Espace_Parent; }
  bool SitePublie = true;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<webserver::IGestionPublicationServeurHttp>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

struct TAttacheFactice : IAttacheFichiersSaisie {
  struct Piece {
    core::Cardinal Session;
    core::Integer Identite;
    String IdSaisie, Nom;
    int64_t Taille;
  };
  std::vector<Piece> Pieces;
  void AjouterStream(core::Cardinal ASession, core::Integer AIdentite, StringView AIdSaisie, StringView ANom,
                     std::unique_ptr<core::TStream> AFlux) override {
    Pieces.push_back({ASession, AIdentite, String(AIdSaisie), String(ANom), AFlux->GetSize()});
  }
};

std::string Encoder(StringView ATexte) { return webserver::EncoderPourcent(platform::U8(ATexte)); }

using Champs = std::vector<std::pair<std::string, String>>;

std::string Formulaire(const Champs& AChamps) {
  std::string corps;
  for (const auto& [nom, valeur] : AChamps) corps += (corps.empty() ? "" : "&") + nom + "=" + Encoder(valeur);
  return corps;
}

std::string Requete(const std::string& AChemin, const std::string& ACorps, const std::string& AType,
                    const std::string& AEntetes = "") {
  return "POST " + AChemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + AType +
         "\r\nContent-Length: " + std::to_string(ACorps.size()) + "\r\n" + AEntetes + "\r\n" + ACorps;
}

String Corps(const std::string& AReponse) {
  const size_t p = AReponse.find("\r\n\r\n");
  return p == std::string::npos ? String() : platform::U16(AReponse.substr(p + 4));
}

std::string Bloc(uint64_t ASession, StringView AOrdre) {
  std::string s = std::to_string(ASession);
  s.insert(0, s.size() < 5 ? 5 - s.size() : 0, '0');
  return "z" + s + "n" + platform::U8(AOrdre) + "y";
}

class ProtocoleHttp : public webserver::test::ServeurEnBoucle {
 protected:
  void SetUp() override {
    ServeurEnBoucle::SetUp();
    webserver::TJournalHttp::SetDossierDonnees(FDossier.Chemin());
    FPublication = core::CreerRef<TPublicationFactice>();
    core::TSingletonDictionnaireExtensions::AjouterExtension(webserver::IGestionPublicationServeurHttp::IID,
                                                            static_cast<webserver::IGestionPublicationServeurHttp*>(FPublication.Get()));
    TypeContexteClientWeb contexte;
    contexte.ModeExclusif = [this] { return FModeExclusif; };
    contexte.Attache = &FAttache;
    contexte.ReveillerSaisies = [this] { ++FReveils; };
    FClientWeb = std::make_unique<TClientWebServeurHttp>(FabriqueScriptee(FScript), contexte);
    FClientWeb->InstallerSurServeur(*FServeur);
    FServeur->FBlackList = &FBlackList;
    FServeur->FSurRequeteTerminee = [this](const webserver::TKxConnexionHttp& c, const webserver::TReponseHttp&) {
      FLignes.push_back(c.LigneSuivi());
    };
    FServeur->ListeChemins.Add(FDossier.Chemin() / "wwwroot");
    FServeur->FDesactiverFiltreFichiers = true;
    FServeur->Aiguilleur().SetParDefaut(std::make_shared<webserver::TTraitementRequeteFichier>());
    FDossier.Ecrire("wwwroot/cheminexpire.htm", "expire");
    FDossier.Ecrire("wwwroot/DocJoint/12/a.txt", "contenu");
    Demarrer();
  }
  void TearDown() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(webserver::IGestionPublicationServeurHttp::IID);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
    ReinitialiserCaptureDebug();
    FServeur.reset();
    FClientWeb.reset();
  }

  // Runs the exchanges with the server serving meanwhile.
  void Client(const std::function<void()>& AClient) { AvecClient(AClient); }
  String Poster(const std::string& AChemin, const Champs& AChamps, const std::string& AEntetes = "") {
    return Corps(webserver::test::EnvoyerBrut(FServeur->Port(),
                                              Requete(AChemin, Formulaire(AChamps), "application/x-www-form-urlencoded",
                                                      AEntetes + "Connection: close\r\n")));
  }

  // A browser's conversation: its session, its key once authenticated and
  // the last order number it was sent.
  struct Navigateur {
    ProtocoleHttp* Test;
    uint64_t Session = 0;
    uint64_t Ordre = 0;
    String Cle;
    std::string Entetes;  // headers of every call, each ending in CRLF
    String Appeler(StringView AFonction, StringView AXml, const Champs& AEnPlus = {}, int64_t ADecalageOrdre = 1) {
      const uint64_t ordre = static_cast<uint64_t>(static_cast<int64_t>(Ordre) + ADecalageOrdre);
      const String ordreCode = test::Ordre(ordre, Cle);
      Champs champs{{"espace", u"1"}, {"session", platform::U16(std::to_string(Session))},
                    {"numeroordrecommunication", ordreCode}, {"nomdefonction", String(AFonction)},
                    {"parametre", Parametre(AXml, Cle)}};
      for (const auto& c : AEnPlus) {
        bool remplace = false;
        for (auto& d : champs)
          if (d.first == c.first) d.second = c.second, remplace = true;
        if (!remplace) champs.push_back(c);
      }
      const String texte = Test->Poster("/appelfonction" + Bloc(Session, ordreCode), champs, Entetes);
      const Reponse r(texte);
      if (r.CodeErreur() < 0 && !r.Session.empty() && r.Session != u"1") {
        Session = std::stoull(platform::U8(r.Session));
        Ordre = std::stoull(platform::U8(DecrypterParametre(r.Ordre, Cle, false, kModeRijndaelUtf8)));
      }
      return texte;
    }
    void Authentifier() {
      ASSERT_EQ(Reponse(Appeler(u"FonctionParametres", u"<P/>")).CodeErreur(), -1);
      ASSERT_EQ(Reponse(Appeler(u"Authentification", u"<P/>")).CodeErreur(), -1);
      Cle = Test->FClientWeb->AnalyseRequeteXML().CleAESSessionDeNumero(Session);
      ASSERT_EQ(Cle.size(), 16u);
    }
  };
  Navigateur NouveauNavigateur() { return Navigateur{this, 0, 0, {}, {}}; }

  SlotsEnOrdre FSlotsEnOrdre;
  webserver::test::DossierTemporaire FDossier;
  std::shared_ptr<TScript> FScript = std::make_shared<TScript>();
  core::TRef<TPublicationFactice> FPublication;
  TAttacheFactice FAttache;
  webserver::TBlackListServeurHttp FBlackList;
  std::unique_ptr<TClientWebServeurHttp> FClientWeb;
  bool FModeExclusif = false;
  int FReveils = 0;
  std::vector<String> FLignes;
};

TEST_F(ProtocoleHttp, AuthenticatedConversation) {
  Client([&] {
    auto n = NouveauNavigateur();
    n.Authentifier();
    const Reponse r(n.Appeler(u"PageNotes", u"<PageNotes/>"));
    ASSERT_EQ(r.CodeErreur(), -1);
    EXPECT_EQ(DecrypterParametre(r.Payload, n.Cle, false, kModeClientLeger), u"<PageNotesReponse/>");
    EXPECT_EQ(n.Ordre, 6u);
  });
  EXPECT_EQ(FScript->Appels.size(), 3u);
  EXPECT_EQ(FScript->Appels.back().Parametre, u"<PageNotes/>");
  EXPECT_EQ(FReveils, 3);
  ASSERT_FALSE(FLignes.empty());
  EXPECT_TRUE(FLignes.back().starts_with(u"2_")) << platform::U8(FLignes.back());
  EXPECT_NE(FLignes.back().find(u"PageNotes"), String::npos);
}

// A call that throws leaves the line of the call as it was received: its
// order number as sent, no error.
TEST_F(ProtocoleHttp, ACallThatThrowsKeepsTheLineOfTheCallReceived) {
  FScript->Panne = u"PageNotes";
  String ordre;
  Client([&] {
    auto n = NouveauNavigateur();
    n.Authentifier();
    // Sent as the form's field; the block's own text of the same number agrees.
    ordre = test::Ordre(n.Ordre + 1, n.Cle);
    n.Appeler(u"PageNotes", u"<PageNotes/>", {{"numeroordrecommunication", ordre}});
  });
  ASSERT_EQ(FScript->Appels.size(), 3u);
  ASSERT_FALSE(FLignes.empty());
  const String& ligne = FLignes.back();
  EXPECT_TRUE(ligne.starts_with(u"2_" + ordre + u" ")) << platform::U8(ligne);
  EXPECT_NE(ligne.find(u" PageNotes"), String::npos) << platform::U8(ligne);
}

TEST_F(ProtocoleHttp, CommonPageWithoutTouchingTheTable) {
  Client([&] {
    auto n = NouveauNavigateur();
    const String texte = n.Appeler(u"PageCommune", u"<P/>");
    EXPECT_TRUE(texte.starts_with(u"1##")) << platform::U8(texte);
  });
  EXPECT_EQ(FScript->Creations, 0);
  EXPECT_TRUE(FClientWeb->AnalyseRequeteXML().Session(2).EstLibre());
  ASSERT_EQ(FLignes.size(), 1u);
  EXPECT_TRUE(FLignes[0].starts_with(u"0_0 ")) << platform::U8(FLignes[0]);
}

TEST_F(ProtocoleHttp, NonNumericSessionAndDirectPostOfErreurSurPost) {
  Client([&] {
    const String ordre = Ordre(1);
    const String texte = Poster("/appelfonction" + Bloc(0, ordre), {{"espace", u"1"}, {"session", u"abc"},
                                {"numeroordrecommunication", ordre}, {"nomdefonction", u"FonctionParametres"},
                                {"parametre", Parametre(u"<P/>")}});
    EXPECT_EQ(Reponse(texte).Session, u"2");
    EXPECT_EQ(Reponse(Poster("/ErreurSurPost", {{"session", u"2"}})).CodeErreur(), 11);
    EXPECT_EQ(Reponse(Poster("/appelfonction", {{"session", u"2"}})).CodeErreur(), 11) << "no block";
    EXPECT_EQ(Reponse(Poster("/AppelFonction", {{"session", u"0"}})).CodeErreur(), 11) << "case of the path";
  });
}

TEST_F(ProtocoleHttp, ExclusiveModeAndPublication) {
  Client([&] {
    auto n = NouveauNavigateur();
    FModeExclusif = true;
    EXPECT_EQ(Reponse(n.Appeler(u"FonctionParametres", u"<P/>")).CodeErreur(), 2);
    FModeExclusif = false;
    EXPECT_EQ(Reponse(n.Appeler(u"FonctionParametres", u"<P/>", {{"espace", u"2"}})).CodeErreur(), 1);
    FPublication->SitePublie = false;
    EXPECT_EQ(Reponse(n.Appeler(u"FonctionParametres", u"<P/>")).CodeErreur(), 1);
  });
  EXPECT_EQ(FScript->Creations, 0);
}

// A slot in use is checked for the space it was opened in: a form naming
// a published space does not reach a session of an unpublished one.
TEST_F(ProtocoleHttp, APublicationCheckOfASlotInUseTakesTheSessionsSpace) {
  Client([&] {
    auto n = NouveauNavigateur();
    ASSERT_EQ(Reponse(n.Appeler(u"FonctionParametres", u"<P/>")).CodeErreur(), -1);
    FScript->Sessions.at(static_cast<core::Cardinal>(n.Session))->Genre = TypeGenreEspace::Espace_Parent;
    EXPECT_EQ(Reponse(n.Appeler(u"Authentification", u"<P/>")).CodeErreur(), 1);
    FScript->Sessions.at(static_cast<core::Cardinal>(n.Session))->Genre = TypeGenreEspace::Espace_Professeur;
    EXPECT_EQ(Reponse(n.Appeler(u"Authentification", u"<P/>", {{"espace", u"2"}})).CodeErreur(), -1)
        << "the form's space no longer counts";
  });
}

// Safe forms, by a real client.
TEST_F(ProtocoleHttp, BlockAndFormMustAgree) {
  Client([&] {
    auto a = NouveauNavigateur();
    a.Authentifier();
    auto b = NouveauNavigateur();
    ASSERT_EQ(Reponse(b.Appeler(u"FonctionParametres", u"<P/>")).CodeErreur(), -1);
    // b's valid block, but a's session in the form.
    const String ordre = Ordre(b.Ordre + 1);
    EXPECT_EQ(Reponse(Poster("/appelfonction" + Bloc(b.Session, ordre),
                             {{"espace", u"1"}, {"session", platform::U16(std::to_string(a.Session))},
                              {"numeroordrecommunication", Ordre(a.Ordre + 1, a.Cle)}, {"nomdefonction", u"PageNotes"},
                              {"parametre", Parametre(u"<P/>", a.Cle)}}))
                  .CodeErreur(),
              11);
    // The block's order number, another one in the form.
    const String ordreA = Ordre(a.Ordre + 1, a.Cle);
    EXPECT_EQ(Reponse(Poster("/appelfonction" + Bloc(a.Session, ordreA),
                             {{"espace", u"1"}, {"session", platform::U16(std::to_string(a.Session))},
                              {"numeroordrecommunication", Ordre(a.Ordre + 2, a.Cle)}, {"nomdefonction", u"PageNotes"},
                              {"parametre", Parametre(u"<P/>", a.Cle)}}))
                  .CodeErreur(),
              11);
  });
  EXPECT_EQ(FScript->Appels.size(), 3u) << "neither call reached a user session";
}

TEST_F(ProtocoleHttp, AfterAuthenticationNeitherClearNorNone) {
  Client([&] {
    auto n = NouveauNavigateur();
    n.Authentifier();
    // A plain order number in both the block and the form, of the right value.
    const String clair = platform::U16(std::to_string(n.Ordre + 1));
    const std::string bloc = "z" + std::string(5 - std::to_string(n.Session).size(), '0') + std::to_string(n.Session) + "n" +
                             std::string(74 - clair.size(), '0') + platform::U8(clair) + "y";
    EXPECT_EQ(Reponse(Poster("/appelfonction" + bloc, {{"espace", u"1"}, {"session", platform::U16(std::to_string(n.Session))},
                                                       {"numeroordrecommunication", clair}, {"nomdefonction", u"PageNotes"},
                                                       {"parametre", Parametre(u"<P/>", n.Cle)}}))
                  .CodeErreur(),
              11)
        << "the hook turns the plain block away";
    EXPECT_EQ(Reponse(n.Appeler(u"PageNotes", u"<P/>", {{"cryptage", u"Aucun"}, {"parametre", u"<P/>"}})).CodeErreur(), 14);
  });
}

TEST_F(ProtocoleHttp, XForwardedForFromOtherThanAProxy) {
  Client([&] {
    const String ordre = Ordre(1);
    Poster("/appelfonction" + Bloc(0, ordre),
           {{"espace", u"1"}, {"session", u"0"}, {"numeroordrecommunication", ordre}, {"nomdefonction", u"FonctionParametres"},
            {"parametre", Parametre(u"<P/>")}},
           "X-Forwarded-For: 198.51.100.7\r\n");
  });
  EXPECT_EQ(FClientWeb->AnalyseRequeteXML().Session(2).AdresseIP(), u"127.0.0.1");
}

TEST_F(ProtocoleHttp, SecuredPathOfAFreeSlot) {
  std::string valide, libre, autre;
  Client([&] {
    auto n = NouveauNavigateur();
    ASSERT_EQ(Reponse(n.Appeler(u"FonctionParametres", u"<P/>")).CodeErreur(), -1);
    const String chemin = FClientWeb->AnalyseRequeteXML().ComposerCheminSecurise(u"DocJoint/12/a.txt", 2);
    const auto get = [&](StringView c) {
      return webserver::test::EnvoyerBrut(FServeur->Port(), "GET /" + platform::U8(c) + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    };
    valide = get(chemin);
    libre = get(ComposerCheminSecurise(u"DocJoint/12/a.txt", 5, u""));
    autre = get(ComposerCheminSecurise(u"DocJoint/12/a.txt", 2, FClientWeb->AnalyseRequeteXML().CleAESSessionDeNumero(2)));
  });
  EXPECT_EQ(Corps(valide), u"contenu");
  EXPECT_EQ(Corps(libre), u"expire");
  // Deciphered with the wrong key the folder is noise: never the file.
  EXPECT_NE(Corps(autre), u"contenu") << "the session key is not the path key";
}

std::string Multipart(const std::vector<std::pair<std::string, std::string>>& AParties) {
  std::string corps;
  for (const auto& [nom, valeur] : AParties) {
    corps += "--frontiere\r\nContent-Disposition: form-data; name=\"" + nom + "\"";
    if (nom == "fichier") corps += "; filename=\"f.bin\"\r\nContent-Type: application/octet-stream";
    corps += "\r\n\r\n" + valeur + "\r\n";
  }
  return corps + "--frontiere--\r\n";
}

TEST_F(ProtocoleHttp, Uploads) {
  FServeur->FLimites.DelaiLectureMs = 10000;
  String corpsRefuse, corpsSansSession;
  Client([&] {
    auto n = NouveauNavigateur();
    n.Authentifier();
    FScript->Sessions.at(static_cast<core::Cardinal>(n.Session))->Authentifie = true;
    const auto envoyer = [&](size_t taille, bool avecFichier, bool accepte) {
      const String ordre = Ordre(n.Ordre + 1, n.Cle);
      std::vector<std::pair<std::string, std::string>> parties{
          {"NomFichier", platform::U8(Parametre(u"devoir.pdf", n.Cle))},
          {"NumeroDeSession", std::to_string(n.Session)},
          {"NumeroOrdreCommunication", platform::U8(ordre)},
          {"IDFichier", "F1"},
          {"IDSaisie", "S9"}};
      if (avecFichier) parties.push_back({"fichier", std::string(taille, 'x')});
      FScript->Erreurs.clear();
      if (!accepte) FScript->Erreurs[u"VerificationCoheranceFichiers"] = E::HttpErreurRequete_AccesRefuse;
      const std::string r = webserver::test::EnvoyerBrut(
          FServeur->Port(), Requete("/uploadfichier" + Bloc(n.Session, ordre), Multipart(parties),
                                    "multipart/form-data; boundary=frontiere", "Connection: close\r\n"));
      n.Ordre = std::stoull(platform::U8(DecrypterParametre(Reponse(Corps(r)).Ordre, n.Cle, false, kModeRijndaelUtf8)));
      return Corps(r);
    };
    envoyer(10000000, true, true);
    envoyer(10000001, true, true);
    envoyer(0, false, true);
    corpsRefuse = envoyer(5, true, false);
    const std::string vide = webserver::test::EnvoyerBrut(
        FServeur->Port(), Requete("/uploadfichier" + Bloc(0, String(74, u'x')), Multipart({{"NumeroDeSession", "0"}, {"fichier", "abc"}}),
                                  "multipart/form-data; boundary=frontiere", "Connection: close\r\n"));
    corpsSansSession = Corps(vide);
  });
  ASSERT_EQ(FAttache.Pieces.size(), 3u) << "the refused call attached nothing";
  EXPECT_EQ(FAttache.Pieces[0].Taille, 10000000);
  EXPECT_EQ(FAttache.Pieces[1].Taille, 0) << "one byte too many";
  EXPECT_EQ(FAttache.Pieces[2].Taille, 0);
  EXPECT_EQ(FAttache.Pieces[0].Session, 2u);
  EXPECT_EQ(FAttache.Pieces[0].Identite, 10002);
  EXPECT_EQ(FAttache.Pieces[0].IdSaisie, u"S9");
  EXPECT_EQ(FAttache.Pieces[0].Nom, u"F1");
  EXPECT_EQ(FScript->Appels.back().Fonction, u"VerificationCoheranceFichiers");
  EXPECT_EQ(FScript->Appels.back().Parametre, u"devoir.pdf");
  EXPECT_EQ(corpsSansSession, u"");
  bool md5Vide = false;
  for (const auto& l : FLignes) md5Vide |= l.find(u"Upload md5=D41D8CD98F00B204E9800998ECF8427E") != String::npos;
  EXPECT_TRUE(md5Vide);
}

TEST_F(ProtocoleHttp, DebugCapture) {
  InstallerCaptureDebug(FDossier.Chemin(), [] { return true; });
  Client([&] { EXPECT_EQ(Reponse(Poster("/ErreurSurPost", {})).CodeErreur(), 11); });
  EXPECT_EQ(MasquerSecretsXml(u"<R><Cle>k</Cle><NouveauMotDePasse>p</NouveauMotDePasse><Challenge>c</Challenge><N>v</N></R>")
                .find(">k<"),
            std::string::npos);
  EXPECT_NE(MasquerSecretsXml(u"<R><N>v</N></R>").find(">v<"), std::string::npos);
  EXPECT_EQ(MasquerSecretsXml(u"pas du xml"), "");
  const auto dossier = DossierCaptureDebug();
  EXPECT_EQ(dossier.parent_path().parent_path(), FDossier.Chemin() / "Journaux");
  size_t fichiers = 0;
  for (const auto& f : std::filesystem::directory_iterator(dossier)) {
    ++fichiers;
    struct stat st {};
    ASSERT_EQ(::stat(f.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  EXPECT_GE(fichiers, 1u);
  // Saved masked: a document with a key never lands in the clear.
  ASSERT_TRUE(CapturerXmlDebug(u"Authentification../x", u"<AuthentificationReponse><Cle>SECRETKEY</Cle></AuthentificationReponse>"));
  for (const auto& f : std::filesystem::directory_iterator(dossier)) {
    std::string contenu;
    platform::LireFichier(f.path(), contenu);
    EXPECT_EQ(contenu.find("SECRETKEY"), std::string::npos);
    EXPECT_EQ(f.path().filename().string().find(".."), std::string::npos);
  }
}

// Black list, proxy and relay: the handler alone, since the server turns a
// black-listed client away before any handler (with the same error answer
// for the web client's calls, through the session table's hook).
class ProtocoleGestionnaire : public ProtocoleHttp {};

// Wrong proofs from one address, through the server: the address behind the
// test's trusted proxy, since loopback is privileged under default settings.
TEST_F(ProtocoleGestionnaire, WrongProofsQuarantineTheAddressUntilTheQuarantineEnds) {
  auto horloge =
      std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2026, 12, 30) + platform::EncoderHeure(9, 0, 0));
  platform::HorlogeManuelle* h = horloge.get();
  platform::InstallerHorloge(std::move(horloge));
  FServeur->FAdressesProxy.Ajouter(u"127.0.0.1");
  FBlackList.FDureeQuarantaineIPSuspecte = 30;
  FScript->RefuserAuthentification = true;
  int refusees = 0, code = -1;
  int codeDirect = -1;
  String bonMotDePasse, apresQuarantaine, upload;
  Client([&] {
    Navigateur n = NouveauNavigateur();
    n.Entetes = "X-Forwarded-For: 192.0.2.7\r\n";
    ASSERT_EQ(Reponse(n.Appeler(u"FonctionParametres", u"<P/>")).CodeErreur(), -1);
    while (refusees < 300 && (code = Reponse(n.Appeler(u"Authentification", u"<P/>")).CodeErreur()) != 7) ++refusees;
    FScript->RefuserAuthentification = false;
    // The right password, from a new session of that address.
    Navigateur m = NouveauNavigateur();
    m.Entetes = n.Entetes;
    bonMotDePasse = m.Appeler(u"FonctionParametres", u"<P/>");
    upload = Poster("/uploadfichierz" + std::string(80, 'x') + "y", {{"NumeroDeSession", u"0"}}, n.Entetes);
    h->Avancer(29 * 60 * 1000);
    EXPECT_EQ(Reponse(m.Appeler(u"FonctionParametres", u"<P/>")).CodeErreur(), 7) << "29 minutes on";
    h->Avancer(60 * 1000 + 1000);
    m.Authentifier();
    apresQuarantaine = m.Appeler(u"PageNotes", u"<P/>");
    // Loopback, privileged under the default settings, is never locked out.
    FScript->RefuserAuthentification = true;
    Navigateur local = NouveauNavigateur();
    Reponse(local.Appeler(u"FonctionParametres", u"<P/>"));
    for (int i = 0; i < 300; ++i) codeDirect = std::max(codeDirect, Reponse(local.Appeler(u"Authentification", u"<P/>")).CodeErreur());
    FScript->RefuserAuthentification = false;
  });
  platform::InstallerHorloge(nullptr);
  EXPECT_EQ(code, 7);
  EXPECT_EQ(refusees, (FBlackList.FSeuilQuarantaine + 2) / 3) << "each wrong proof counts";
  EXPECT_EQ(Reponse(bonMotDePasse).CodeErreur(), 7) << "the right password is refused in quarantine";
  EXPECT_EQ(Reponse(upload).CodeErreur(), 7);
  EXPECT_EQ(Reponse(apresQuarantaine).CodeErreur(), -1);
  EXPECT_EQ(Reponse(apresQuarantaine).Payload.empty(), false);
  EXPECT_EQ(codeDirect, -1);
  EXPECT_EQ(FBlackList.Score(u"127.0.0.1"), 0);
}

TEST_F(ProtocoleGestionnaire, BlackListAndProxy) {
  TTraitementRequeteAppelFonction appel(FClientWeb->Contexte());
  FBlackList.FAdressesPrivilegiees.Ajouter(u"10.0.0.1");
  FBlackList.FAdressesInterdites.Ajouter(u"192.0.2.8");
  FBlackList.FAdressesInterdites.Ajouter(u"192.0.2.9");
  FBlackList.FAdressesProxy.Ajouter(u"192.0.2.9");
  struct Cas {
    std::string Pair, Methode;
    int Code;
    const char16_t* Texte;
  } cas[] = {{"192.0.2.8", "POST", 7, nullptr},
             {"192.0.2.9", "POST", 6, nullptr},
             {"192.0.2.8", "GET", -1, u"Votre adresse IP est provisoirement suspendue!"},
             {"192.0.2.9", "GET", -1, u"Vous accédez au site en utilisant un proxy public interdit par le serveur!"}};
  for (const auto& c : cas) {
    ConnexionFactice connexion(*FServeur, c.Pair, "", c.Methode);
    webserver::TReponseHttp r;
    EXPECT_FALSE(appel.Verifier(*connexion, r));
    if (c.Texte)
      EXPECT_EQ(r.Corps, c.Texte);
    else
      EXPECT_EQ(Reponse(r.Corps).CodeErreur(), c.Code);
  }
}

TEST_F(ProtocoleGestionnaire, CallsRefusedForTheirOrderNumberCountAgainstTheAddress) {
  FServeur->FAdressesProxy.Ajouter(u"127.0.0.1");
  const std::string client = "X-Forwarded-For: 192.0.2.9\r\n";
  std::vector<int> codes;
  std::vector<core::Integer> scores;
  Client([&] {
    // A path without its block, a block whose order is not the form's, a
    // stale block on an upload: each error 11, each counted.
    const std::string chemins[] = {"/appelfonction", "/appelfonctionz00000n" + platform::U8(Ordre(1)) + "y",
                                   "/uploadfichierz00000n" + platform::U8(Ordre(1)) + "y"};
    for (int i = 0; i < 6; ++i) {
      const Champs champs{{"session", u"0"}, {"NumeroDeSession", u"3"}, {"numeroordrecommunication", Ordre(2)},
                          {"nomdefonction", u"FonctionParametres"}};
      codes.push_back(Reponse(Poster(chemins[i % 3], champs, client)).CodeErreur());
      scores.push_back(FBlackList.Score(u"192.0.2.9"));
    }
  });
  EXPECT_EQ(codes, (std::vector<int>{11, 11, 11, 11, 11, 7}));
  EXPECT_EQ(scores, (std::vector<core::Integer>{2, 4, 6, 8, 10, 11})) << "the last one answered by the list";
  EXPECT_EQ(FBlackList.Score(u"127.0.0.1"), 0);
}

TEST_F(ProtocoleGestionnaire, CASRelayOnlyWithItsParameters) {
  FBlackList.FAdressesProxyCAS.Ajouter(u"127.0.0.1");
  String sansParametres, relaye, erreurAilleurs;
  Client([&] { sansParametres = Poster("/ErreurSurPost", {{"parametresCAS", u"x"}}); });
  auto parametres = core::CreerRef<TParametresENT>(core::TRef<core::IPersistanceParametresApplicatif>());
  parametres->SetMotDePasseCAS(core::ChaineVersMotDePasseCrypteExact(u"MotCAS"));
  core::TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                          static_cast<IGestionParametresENT*>(parametres.Get()));
  Client([&] { relaye = Poster("/ErreurSurPost", {{"parametresCAS", u"x"}}); });
  FBlackList.FAdressesProxyCAS.Vider();
  Client([&] { erreurAilleurs = Poster("/ErreurSurPost", {{"parametresCAS", u"x"}}); });
  EXPECT_EQ(Reponse(sansParametres).CodeErreur(), 11) << "no settings: nothing relayed";
  EXPECT_EQ(Reponse(core::TCryptageInternet::FluxDecrypteStringUtf8(relaye, u"MotCAS")).CodeErreur(), 11);
  EXPECT_EQ(Reponse(erreurAilleurs).CodeErreur(), 11) << "from another address the answer stays clear";
}

}  // namespace
}  // namespace web::protocol::test

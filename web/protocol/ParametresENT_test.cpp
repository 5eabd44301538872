#include "web/protocol/ParametresENT.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/DictionnaireExtensions.h"
#include "platform/Guid.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "web/protocol/ExtensionsClientWeb.h"
#include "web/protocol/AccesGestionnaireCAS.h"
#include "webserver/BlackListServeurHttp.h"

namespace web::protocol {
namespace {

namespace fs = std::filesystem;
using core::String;
using core::TypeMotDePasseCrypte;
using G = TypeGenreRessourceENTSvcW;

// The settings file as the application keeps it: a document loaded from the
// file, written back whole; the writes are counted.
class TPersistanceEssai : public core::TObjetInterfacable, public virtual core::IPersistanceParametresApplicatif {
 public:
  TPersistanceEssai(fs::path AFichier, bool AAvecRacine) : core::TObjetInterfacable(true), FFichier(std::move(AFichier)) {
    if (fs::exists(FFichier))
      FDocument.ChargerFichier(FFichier);
    else if (AAvecRacine)
      FDocument.CreerRacine(u"CONFIGURATION");
  }
  platform::NoeudXml GetNodeRoot() override { return FDocument.Racine(); }
  bool EcrireFichier() override {
    ++FEcritures;
    std::string erreur;
    return platform::EcrireFichierAtomique(FFichier, FDocument.EnTexteUtf8(false, true), true, erreur);
  }
  int FEcritures = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IPersistanceParametresApplicatif>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  fs::path FFichier;
  platform::DocumentXml FDocument;
};

class TJournalEssai : public webserver::IAdministrationJournal {
 public:
  core::String GetNom() const override { return u"essai"; }
  bool GetActif() const override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  core::Integer GetTailleMaxMo() const override { return 0; }
  bool GetModifiableADistance() const override { return false; }
  fs::path GetFichierCourant() const override { return {}; }
  bool FActif = false;
};

class TGestionnaireCASEssai : public core::TObjetInterfacable, public virtual IGestionnaireCAS {
 public:
  TGestionnaireCASEssai() : core::TObjetInterfacable(true) {}
  core::String TraiterRequeteProxyCAS(core::StringView, core::StringView, core::StringView) override { return {}; }
  core::String TraiterRequeteInitCAS(core::StringView, core::StringView) override { return {}; }
  bool AccesParProxyCASAutorise(const webserver::TKxConnexionHttp&, bool) override { return false; }
  core::String ReponseVide(core::StringView) override { return {}; }
  core::String ReponseAdresseNonAutorisee(core::StringView) override { return {}; }
  core::String ReponseServiceDesactive(core::StringView) override { return {}; }
  core::String ReponseEchecCryptage(core::StringView, core::StringView) override { return {}; }
  webserver::IAdministrationJournal* GetTraceActivite() override { return &FActivite; }
  webserver::IAdministrationJournal* GetTraceFederationIdentite() override { return &FFederation; }
  TJournalEssai FActivite, FFederation;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IGestionnaireCAS>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

std::string Lire(const fs::path& f) {
  std::string s;
  platform::LireFichier(f, s);
  return s;
}

class ParametresENT : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("parametresent-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
    FFichier = FDossier / "serveurhttp.xcfg";
  }
  void TearDown() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireCAS::IID);
    webserver::TVlqHttpBlackListServeurHttp::Liberer();
    fs::remove_all(FDossier);
  }
  void EcrireFichier(const std::string& ASection) {
    std::ofstream(FFichier) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CONFIGURATION>" << ASection
                            << "</CONFIGURATION>";
  }
  core::TRef<TPersistanceEssai> Persistance(bool AAvecRacine = true) {
    return core::CreerRef<TPersistanceEssai>(FFichier, AAvecRacine);
  }
  core::TRef<TParametresENT> Ouvrir(core::TRef<TPersistanceEssai> APersistance = {}) {
    if (!APersistance) APersistance = Persistance();
    FPersistance = APersistance;
    return core::CreerRef<TParametresENT>(core::TRef<core::IPersistanceParametresApplicatif>(APersistance));
  }
  fs::path FDossier, FFichier;
  core::TRef<TPersistanceEssai> FPersistance;
};

TEST_F(ParametresENT, WithoutTheSectionEveryValueIsItsDefaultAndNothingIsWritten) {
  EcrireFichier("<AUTRE><X>1</X></AUTRE>");
  const std::string avant = Lire(FFichier);
  auto p = Ouvrir();
  EXPECT_FALSE(p->GetActivationCAS());
  EXPECT_TRUE(p->GetAutorisesAccesDirectAuxEspaces());
  EXPECT_TRUE(p->GetActivationLogCAS());
  EXPECT_FALSE(p->GetActivationLogCASEchecUniquement());
  EXPECT_FALSE(p->GetDesactivationCryptageCAS());
  EXPECT_FALSE(p->MotDePasseCASNonVide());
  EXPECT_TRUE(p->GetIPProxyCASAutorisees().empty());
  EXPECT_FALSE(p->GetActivationENT());
  EXPECT_EQ(p->GetPortPriveWS(), u"8080");
  EXPECT_EQ(p->GetIPProduit(), u"");
  EXPECT_EQ(p->GetPortProduit(), u"80");
  EXPECT_EQ(p->GetIPPubliqueWS(), u"");
  EXPECT_EQ(p->GetPortPubliqueWS(), u"8080");
  EXPECT_EQ(p->GetIPEntranteENT(), u"");
  EXPECT_FALSE(p->GetLogTotalWS());
  EXPECT_FALSE(p->MotDePasseENTNonVide());
  EXPECT_EQ(p->GetLoginENT(), u"");
  EXPECT_FALSE(p->IdentifiantENTComplet());
  EXPECT_EQ(p->GetNombreRessourcesENT(), 3);
  for (G g : {G::GRE_Professeur, G::GRE_Parent, G::GRE_Eleve}) {
    EXPECT_TRUE(p->GetPublicationRessourceENT(g));
    EXPECT_EQ(p->GetTypeIdentifiantRessourceENT(g), 0u);
  }
  EXPECT_EQ(FPersistance->FEcritures, 0);
  EXPECT_EQ(Lire(FFichier), avant);
}

TEST_F(ParametresENT, FlagsAndIdentifierKindsReadTheirIntegerText) {
  struct Cas {
    const char* Element;  // under SANSCAS unless it starts with "AVECCAS/"
    const char* Texte;
    std::function<core::Int64(TParametresENT&)> Lire;
    core::Int64 Attendu;
  };
  const auto activationCAS = [](TParametresENT& p) -> core::Int64 { return p.GetActivationCAS(); };
  const auto accesDirect = [](TParametresENT& p) -> core::Int64 { return p.GetAutorisesAccesDirectAuxEspaces(); };
  const auto parent = [](TParametresENT& p) -> core::Int64 { return p.GetPublicationRessourceENT(G::GRE_Parent); };
  const auto eleve = [](TParametresENT& p) -> core::Int64 { return p.GetTypeIdentifiantRessourceENT(G::GRE_Eleve); };
  const Cas cas[] = {
      {"AVECCAS/ACTIVATION", "abc", activationCAS, 0},
      {"AVECCAS/ACTIVATION", "1", activationCAS, 1},
      {"AVECCAS/ACTIVATION", "256", activationCAS, 0},  // low byte 0
      {"AVECCAS/ACTIVATION", "257", activationCAS, 1},
      {"AVECCAS/ACTIVATION", " 7 ", activationCAS, 1},
      {"AVECCAS/ACTIVATION", "1.0", activationCAS, 0},
      {"AVECCAS/ACCESDIRECTAUXESPACES", "", accesDirect, 1},  // empty: the default
      {"AVECCAS/ACCESDIRECTAUXESPACES", "0", accesDirect, 0},
      {"AVECCAS/ACCESDIRECTAUXESPACES", "99999999999", accesDirect, 1},
      {"PUBLIERPARENTWS", "abc", parent, 1},
      {"PUBLIERPARENTWS", "0", parent, 0},
      {"PUBLIERPARENTWS", "-256", parent, 0},
      {"TYPEIDENTIFIANTELEVE", "256", eleve, 256},
      {"TYPEIDENTIFIANTELEVE", "abc", eleve, 0},
      {"TYPEIDENTIFIANTELEVE", "-1", eleve, 4294967295},
      {"TYPEIDENTIFIANTELEVE", "4294967295", eleve, 4294967295},
      {"TYPEIDENTIFIANTELEVE", "4294967296", eleve, 0},
  };
  for (const Cas& c : cas) {
    std::string element = c.Element, groupe = "SANSCAS";
    if (element.starts_with("AVECCAS/")) {
      groupe = "AVECCAS";
      element = element.substr(8);
    }
    EcrireFichier("<PARAMETRESENT><" + groupe + "><" + element + ">" + c.Texte + "</" + element + "></" + groupe +
                  "></PARAMETRESENT>");
    auto p = Ouvrir();
    EXPECT_EQ(c.Lire(*p), c.Attendu) << c.Element << " = \"" << c.Texte << "\"";
  }
}

TEST_F(ParametresENT, StringsChangeOnlyWhenTheirElementExists) {
  EcrireFichier(
      "<PARAMETRESENT><SANSCAS><WEBSERVICE><ADRESSEPRIVE><PORT/></ADRESSEPRIVE>"
      "<ADRESSEPUBLIQUE><IP>ws.exemple.fr</IP></ADRESSEPUBLIQUE></WEBSERVICE>"
      "<LOGIN>ent</LOGIN></SANSCAS></PARAMETRESENT>");
  auto p = Ouvrir();
  EXPECT_EQ(p->GetPortPriveWS(), u"");  // present but empty
  EXPECT_EQ(p->GetIPPubliqueWS(), u"ws.exemple.fr");
  EXPECT_EQ(p->GetPortPubliqueWS(), u"8080");  // missing: kept
  EXPECT_EQ(p->GetPortProduit(), u"80");
  EXPECT_EQ(p->GetLoginENT(), u"ent");
  EXPECT_FALSE(p->IdentifiantENTComplet());  // no password
}

TEST_F(ParametresENT, ResourceKeyNames) {
  struct Cas {
    core::Byte Genre;
    const char16_t* Famille;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {0, u"Publication", u"PUBLIERPROFESSEURWS"},
      {1, u"typeidentifiant", u"TYPEIDENTIFIANTRESPONSABLE"},
      {2, u"Publication", u"PUBLIERELEVEWS"},
      {2, u"TYPEIDENTIFIANT", u"TYPEIDENTIFIANTELEVE"},
      {130, u"publication", u"PUBLIERELEVEWS"},  // modulo 128
      {3, u"Publication", u"inchang\u00E9"},
      {127, u"TypeIdentifiant", u"inchang\u00E9"},
      {0, u"Autre", u"inchang\u00E9"},
      {0, u"Publications", u"inchang\u00E9"},
  };
  for (const Cas& c : cas) {
    String nom = u"inchang\u00E9";
    TParametresENT::NomCleRessourceENT(static_cast<G>(c.Genre), c.Famille, nom);
    EXPECT_EQ(nom, c.Attendu) << int(c.Genre) << " " << platform::U8(c.Famille);
  }
}

TEST_F(ParametresENT, ResourceKindsOutsideTheThreeReadNothingAndChangeNothing) {
  auto p = Ouvrir();
  p->SetTypeIdentifiantRessourceENT(G::GRE_Eleve, 1);
  p->SetPublicationRessourceENT(G::GRE_Eleve, false);
  const int ecritures = FPersistance->FEcritures;
  const std::string fichier = Lire(FFichier);
  for (core::Byte genre : {3, 127, 255}) {
    const auto g = static_cast<G>(genre);
    EXPECT_FALSE(p->GetPublicationRessourceENT(g)) << int(genre);
    EXPECT_EQ(p->GetTypeIdentifiantRessourceENT(g), 0u) << int(genre);
    p->SetPublicationRessourceENT(g, false);
    p->SetTypeIdentifiantRessourceENT(g, 7);
  }
  EXPECT_EQ(FPersistance->FEcritures, ecritures);
  EXPECT_EQ(Lire(FFichier), fichier);
  // 130 is the student's kind modulo 128.
  EXPECT_FALSE(p->GetPublicationRessourceENT(static_cast<G>(130)));
  EXPECT_EQ(p->GetTypeIdentifiantRessourceENT(static_cast<G>(130)), 1u);
  EXPECT_TRUE(p->GetPublicationRessourceENT(G::GRE_Professeur));
}

TEST_F(ParametresENT, AllowedCASRelayListKeepsOrdinalOrder) {
  auto p = Ouvrir();
  EXPECT_EQ(p->AjouterIPProxyCASAutorisee(u"10.0.0.2"), 0);
  EXPECT_EQ(p->AjouterIPProxyCASAutorisee(u"10.0.0.10"), 0);
  EXPECT_EQ(p->GetIPProxyCASAutorisees(), (std::vector<String>{u"10.0.0.10", u"10.0.0.2"}));
  EXPECT_EQ(p->AjouterIPProxyCASAutorisee(u"10.0.0.2"), -1);
  EXPECT_EQ(p->AjouterIPProxyCASAutorisee(u" relais.exemple.fr"), 0);  // stored unchanged, blank first
  EXPECT_EQ(p->AjouterIPProxyCASAutorisee(u"Relais"), 3);  // upper case before lower case
  EXPECT_EQ(p->AjouterIPProxyCASAutorisee(u"relais"), 4);
  const int ecritures = FPersistance->FEcritures;
  EXPECT_EQ(ecritures, 5);

  // Renaming onto a present address or from an absent one changes nothing.
  EXPECT_EQ(p->ModifierIPProxyCASAutorisee(u"10.0.0.2", u"10.0.0.10"), -1);
  EXPECT_EQ(p->ModifierIPProxyCASAutorisee(u"10.0.0.3", u"10.0.0.4"), -1);
  EXPECT_EQ(FPersistance->FEcritures, ecritures);
  EXPECT_EQ(p->ModifierIPProxyCASAutorisee(u"10.0.0.2", u"10.0.0.1"), 1);
  EXPECT_EQ(p->GetIPProxyCASAutorisees(),
            (std::vector<String>{u" relais.exemple.fr", u"10.0.0.1", u"10.0.0.10", u"Relais", u"relais"}));

  // Removing an absent address leaves the file as it was.
  const std::string fichier = Lire(FFichier);
  const auto date = fs::last_write_time(FFichier);
  p->SupprimerIPProxyCASAutorisee(u"10.0.0.2");
  EXPECT_EQ(FPersistance->FEcritures, ecritures + 1);
  EXPECT_EQ(Lire(FFichier), fichier);
  EXPECT_EQ(fs::last_write_time(FFichier), date);
  p->SupprimerIPProxyCASAutorisee(u"Relais");
  EXPECT_EQ(p->GetIPProxyCASAutorisees(), (std::vector<String>{u" relais.exemple.fr", u"10.0.0.1", u"10.0.0.10", u"relais"}));

  auto relu = Ouvrir();
  EXPECT_EQ(relu->GetIPProxyCASAutorisees(), p->GetIPProxyCASAutorisees());
}

TEST_F(ParametresENT, ReadingSortsTheStoredRelaysKeepingDuplicatesAndToleratesAMissingCASGroup) {
  EcrireFichier(
      "<PARAMETRESENT><AVECCAS><ACTIVATION>1</ACTIVATION><IPSAUTORISEES><IP>b</IP><IP>a</IP><IP>b</IP></IPSAUTORISEES>"
      "</AVECCAS></PARAMETRESENT>");
  EXPECT_EQ(Ouvrir()->GetIPProxyCASAutorisees(), (std::vector<String>{u"a", u"b", u"b"}));
  // Hand-edited without its CAS group: no relay, the rest read as usual.
  EcrireFichier("<PARAMETRESENT><SANSCAS><ACTIVATION>1</ACTIVATION><LOGIN>ent</LOGIN></SANSCAS></PARAMETRESENT>");
  auto p = Ouvrir();
  EXPECT_TRUE(p->GetIPProxyCASAutorisees().empty());
  EXPECT_TRUE(p->GetActivationENT());
  EXPECT_EQ(p->GetLoginENT(), u"ent");
  EXPECT_TRUE(p->GetActivationLogCAS());
}

std::vector<String> NomsEnfants(const platform::NoeudXml& ANoeud) {
  std::vector<String> noms;
  for (const auto& e : ANoeud.Enfants()) noms.push_back(e.Nom());
  return noms;
}

TEST_F(ParametresENT, EverySetterRewritesTheSectionLastInTheStoredOrder) {
  EcrireFichier(
      "<PARAMETRESENT><SANSCAS><LOGIN>ancien</LOGIN></SANSCAS></PARAMETRESENT><AUTRE/>"
      "<PARAMETRESENT><SANSCAS><LOGIN>copie</LOGIN></SANSCAS></PARAMETRESENT><FIN/>");
  auto p = Ouvrir();
  EXPECT_EQ(p->GetLoginENT(), u"ancien");
  const std::vector<std::function<void()>> setters = {
      [&] { p->SetActivationCAS(false); },
      [&] { p->SetAutorisesAccesDirectAuxEspaces(true); },
      [&] { p->SetLoginENT(p->GetLoginENT()); },
      [&] { p->SetTypeIdentifiantRessourceENT(G::GRE_Parent, 0); },
      [&] { p->AjouterIPProxyCASAutorisee(u"127.0.0.1"); },
  };
  for (size_t i = 0; i < setters.size(); ++i) {
    const int avant = FPersistance->FEcritures;
    setters[i]();
    EXPECT_EQ(FPersistance->FEcritures, avant + 1) << i;  // saved, even unchanged
    auto relu = Persistance();
    const auto racine = relu->GetNodeRoot();
    EXPECT_EQ(NomsEnfants(racine), (std::vector<String>{u"AUTRE", u"FIN", u"PARAMETRESENT"})) << i;
    const auto section = racine.Enfant(kSectionParametresENT);
    EXPECT_EQ(NomsEnfants(section), (std::vector<String>{u"AVECCAS", u"SANSCAS"}));
    EXPECT_EQ(NomsEnfants(section.Enfant(u"AVECCAS")),
              (std::vector<String>{u"ACTIVATION", u"ACCESDIRECTAUXESPACES", u"DESACTIVATIONCRYPTAGE", u"ACTIVATIONLOG",
                                   u"LOGECHECUNIQUEMENT", u"MOTDEPASSE", u"IPSAUTORISEES"}));
    EXPECT_EQ(NomsEnfants(section.Enfant(u"SANSCAS")),
              (std::vector<String>{u"ACTIVATION", u"WEBSERVICE", u"PRODUIT", u"IPSAUTORISEES", u"LOGTOTALWS",
                                   u"MOTDEPASSE", u"LOGIN", u"PUBLIERPROFESSEURWS", u"TYPEIDENTIFIANTPROFESSEUR",
                                   u"PUBLIERPARENTWS", u"TYPEIDENTIFIANTRESPONSABLE", u"PUBLIERELEVEWS",
                                   u"TYPEIDENTIFIANTELEVE"}));
    const auto ws = section.Enfant(u"SANSCAS").Enfant(u"WEBSERVICE");
    EXPECT_EQ(NomsEnfants(ws), (std::vector<String>{u"ADRESSEPRIVE", u"ADRESSEPUBLIQUE"}));
    EXPECT_EQ(NomsEnfants(ws.Enfant(u"ADRESSEPUBLIQUE")), (std::vector<String>{u"IP", u"PORT"}));
    EXPECT_EQ(NomsEnfants(section.Enfant(u"SANSCAS").Enfant(u"PRODUIT").Enfant(u"ADRESSEPUBLIQUE")),
              (std::vector<String>{u"IP", u"PORT"}));
  }
  EXPECT_EQ(Ouvrir()->GetLoginENT(), u"ancien");
}

TEST_F(ParametresENT, EveryFieldWrittenReadsBackTheSame) {
  auto p = Ouvrir();
  const TypeMotDePasseCrypte cas = core::ChaineVersMotDePasseCrypteExact(u"Secret-CAS");
  const TypeMotDePasseCrypte ent = core::ChaineVersMotDePasseCrypteExact(u"Secret-ENT");
  p->SetActivationCAS(true);
  p->SetAutorisesAccesDirectAuxEspaces(false);
  p->SetActivationLogCAS(false);
  p->SetActivationLogCASEchecUniquement(true);
  p->SetMotDePasseCAS(cas);
  p->SetDesactivationCryptageCAS(true);
  p->AjouterIPProxyCASAutorisee(u"192.0.2.7");
  p->SetActivationENT(true);
  p->SetPortPriveWS(u"");
  p->SetIPProduit(u"espaces.exemple.fr/lycee");
  p->SetPortProduit(u"443");
  p->SetIPPubliqueWS(u"ws.exemple.fr");
  p->SetPortPubliqueWS(u"8443");
  p->SetIPEntranteENT(u"198.51.100.4");
  p->SetLogTotalWS(true);
  p->SetMotDePasseENT(ent);
  p->SetLoginENT(u"portail <ent> & co");
  p->SetPublicationRessourceENT(G::GRE_Professeur, false);
  p->SetPublicationRessourceENT(G::GRE_Eleve, false);
  p->SetTypeIdentifiantRessourceENT(G::GRE_Professeur, 1);
  p->SetTypeIdentifiantRessourceENT(G::GRE_Parent, 4294967295u);

  auto r = Ouvrir();
  EXPECT_TRUE(r->GetActivationCAS());
  EXPECT_FALSE(r->GetAutorisesAccesDirectAuxEspaces());
  EXPECT_FALSE(r->GetActivationLogCAS());
  EXPECT_TRUE(r->GetActivationLogCASEchecUniquement());
  EXPECT_EQ(r->GetMotDePasseCAS().FValeurCryptee, cas.FValeurCryptee);
  EXPECT_TRUE(r->GetDesactivationCryptageCAS());
  EXPECT_EQ(r->GetIPProxyCASAutorisees(), std::vector<String>{u"192.0.2.7"});
  EXPECT_TRUE(r->GetActivationENT());
  EXPECT_EQ(r->GetPortPriveWS(), u"");
  EXPECT_EQ(r->GetIPProduit(), u"espaces.exemple.fr/lycee");
  EXPECT_EQ(r->GetPortProduit(), u"443");
  EXPECT_EQ(r->GetIPPubliqueWS(), u"ws.exemple.fr");
  EXPECT_EQ(r->GetPortPubliqueWS(), u"8443");
  EXPECT_EQ(r->GetIPEntranteENT(), u"198.51.100.4");
  EXPECT_TRUE(r->GetLogTotalWS());
  EXPECT_EQ(r->GetMotDePasseENT().FValeurCryptee, ent.FValeurCryptee);
  EXPECT_EQ(r->GetLoginENT(), u"portail <ent> & co");
  EXPECT_TRUE(r->MotDePasseCASNonVide());
  EXPECT_TRUE(r->IdentifiantENTComplet());
  EXPECT_FALSE(r->GetPublicationRessourceENT(G::GRE_Professeur));
  EXPECT_TRUE(r->GetPublicationRessourceENT(G::GRE_Parent));
  EXPECT_FALSE(r->GetPublicationRessourceENT(G::GRE_Eleve));
  EXPECT_EQ(r->GetTypeIdentifiantRessourceENT(G::GRE_Professeur), 1u);
  EXPECT_EQ(r->GetTypeIdentifiantRessourceENT(G::GRE_Parent), 4294967295u);
  EXPECT_EQ(r->GetTypeIdentifiantRessourceENT(G::GRE_Eleve), 0u);

  // The passwords are stored encoded, never in clear.
  const std::string fichier = Lire(FFichier);
  EXPECT_NE(fichier.find(platform::U8(core::MotDePasseCrypteVersHexa(cas))), std::string::npos);
  EXPECT_NE(fichier.find(platform::U8(core::MotDePasseCrypteVersHexa(ent))), std::string::npos);
  EXPECT_EQ(fichier.find("Secret"), std::string::npos);
}

TEST_F(ParametresENT, UnreadablePasswordIsTheEmptyPasswordAndReadingGoesOn) {
  const TypeMotDePasseCrypte ent = core::ChaineVersMotDePasseCrypteExact(u"x");
  EcrireFichier("<PARAMETRESENT><AVECCAS><MOTDEPASSE>zz</MOTDEPASSE><IPSAUTORISEES><IP>192.0.2.1</IP></IPSAUTORISEES>"
                "</AVECCAS><SANSCAS><MOTDEPASSE>" +
                platform::U8(core::MotDePasseCrypteVersHexa(ent)).substr(2) +
                "</MOTDEPASSE><LOGIN>ent</LOGIN></SANSCAS></PARAMETRESENT>");
  auto p = Ouvrir();
  EXPECT_EQ(p->GetMotDePasseCAS().FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  EXPECT_FALSE(p->MotDePasseCASNonVide());
  EXPECT_EQ(p->GetIPProxyCASAutorisees(), std::vector<String>{u"192.0.2.1"});
  EXPECT_FALSE(p->MotDePasseENTNonVide());  // short by one byte
  EXPECT_FALSE(p->IdentifiantENTComplet());
  EXPECT_EQ(p->GetLoginENT(), u"ent");
}

TEST_F(ParametresENT, WithoutARootNothingIsReadAndTheFileIsStillWritten) {
  auto persistance = Persistance(false);
  ASSERT_TRUE(persistance->GetNodeRoot().EstNul());
  auto p = Ouvrir(persistance);
  EXPECT_EQ(p->GetPortPriveWS(), u"8080");
  p->SetPortPriveWS(u"9090");
  EXPECT_EQ(FPersistance->FEcritures, 1);
  EXPECT_EQ(p->GetPortPriveWS(), u"9090");
}

TEST_F(ParametresENT, CASFlagsSwitchBothJournalsOfTheCASManager) {
  auto gestionnaire = core::CreerRef<TGestionnaireCASEssai>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireCAS::IID,
                                                          static_cast<IGestionnaireCAS*>(gestionnaire.Get()));
  auto p = Ouvrir();
  const auto journaux = [&] {
    return std::pair{gestionnaire->FActivite.FActif, gestionnaire->FFederation.FActif};
  };
  p->SetActivationCAS(true);  // journals wanted by default
  EXPECT_EQ(journaux(), std::pair(true, true));
  p->SetActivationLogCASEchecUniquement(true);
  EXPECT_EQ(journaux(), std::pair(true, true));
  p->SetActivationLogCAS(false);
  EXPECT_EQ(journaux(), std::pair(false, false));
  p->SetActivationLogCAS(true);
  EXPECT_EQ(journaux(), std::pair(true, true));
  p->SetActivationCAS(false);
  EXPECT_EQ(journaux(), std::pair(false, false));
  p->SetActivationLogCAS(true);
  EXPECT_EQ(journaux(), std::pair(false, false));
  p->SetActivationCAS(true);
  EXPECT_EQ(journaux(), std::pair(true, true));
  // Without a manager the switch does nothing and the value is still saved.
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireCAS::IID);
  p->SetActivationCAS(false);
  EXPECT_EQ(journaux(), std::pair(true, true));
  EXPECT_FALSE(Ouvrir()->GetActivationCAS());
}

TEST_F(ParametresENT, TheBlackListReloadsItsCASRelaysOncePerReadAndSave) {
  auto& liste = webserver::TVlqHttpBlackListServeurHttp::Creer(nullptr);
  liste.SetDossier(FDossier);
  const auto enregistres = EnregistrerExtensionsClientWeb(*Persistance());
  EXPECT_EQ(enregistres, std::vector<core::TGUID>{IGestionParametresENT::IID});
  const auto p = ObtenirGestionParametresENT();
  ASSERT_TRUE(p);
  // The hook installed reads the registered settings; count its calls.
  ASSERT_TRUE(liste.FGetIPProxyCASAutorisees);
  int lectures = 0;
  liste.FGetIPProxyCASAutorisees = [&, lire = liste.FGetIPProxyCASAutorisees] {
    ++lectures;
    return lire();
  };
  EXPECT_EQ(p->AjouterIPProxyCASAutorisee(u"10.0.0.2"), 0);
  EXPECT_EQ(lectures, 1);
  EXPECT_TRUE(liste.FAdressesProxyCAS.Contient(u"10.0.0.2"));
  EXPECT_EQ(p->AjouterIPProxyCASAutorisee(u"10.0.0.2"), -1);
  EXPECT_EQ(lectures, 1);
  p->ModifierIPProxyCASAutorisee(u"10.0.0.2", u"10.0.0.3");
  EXPECT_EQ(lectures, 2);
  EXPECT_FALSE(liste.FAdressesProxyCAS.Contient(u"10.0.0.2"));
  EXPECT_TRUE(liste.FAdressesProxyCAS.Contient(u"10.0.0.3"));
  p->SetLogTotalWS(true);
  EXPECT_EQ(lectures, 3);
  // A new object reads the file and has the black list reload as well.
  auto relu = Ouvrir();
  EXPECT_EQ(lectures, 4);
  // Gone from the registry: the black list no longer sees any relay.
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  RechargerIPProxyCASListeNoire();
  EXPECT_FALSE(liste.FAdressesProxyCAS.Contient(u"10.0.0.3"));
}

}  // namespace
}  // namespace web::protocol

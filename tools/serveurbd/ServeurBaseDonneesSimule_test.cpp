// The simulated database server, end to end over loopback: a real client of
// the link against it, serving a fixture product base written to a file.
#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "core/ControleMotDePasse.h"
#include "basefiles/EssaiCacheFichiersExternes_test.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "formats/product/GestionnairesArticlesInitiauxVlq.h"
#include "formats/shared/NetBaseUtilisateurs.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "objectdb/CommandesModification.h"
#include "objectdb/NetParametresBase.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/LigneNeuve.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "serverlink/CanalLien.h"
#include "serverlink/CleLien.h"
#include "serverlink/InvocationService.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "serverlink/KxClientServeur.h"
#include "services/product/ServicesServeurWeb.h"
#include "services/shared/ServicesUtilisateurs.h"
#include "tools/demobase/GenerateurBaseDemo.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tools::serveurbd {
namespace {

namespace fs = std::filesystem;
using core::String;
using core::TRef;
using serverlink::TypeResultatReponseLogin;

// One client of the link on its own loop, its login and the base it received.
struct TPoste {
  explicit TPoste(platform::BoucleEvenements& ABoucle) : Boucle(ABoucle) {}
  ~TPoste() {
    Interlocuteur.reset();
    Client.reset();
  }
  platform::BoucleEvenements& Boucle;
  std::unique_ptr<serverlink::TKxClientDonnees> Client;
  std::unique_ptr<objectdb::TInterlocuteurServeur> Interlocuteur;
  core::Integer Ident = 0;
  String Annonce;
  std::optional<serverlink::TypeReponseLogin> Login;
  formats::product::essai::TBaseVlqEssai Recue;
  // Received orders are read with the client's own interlocutor: it names
  // this post's base.
  void Lire() const {
    Client->InterlocuteurServeur()->FContexteSerialisation =
        TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(Recue.Net->ContexteSerialisation()));
  }
};

class ServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = fs::temp_directory_path() / ("serveurbd_" + std::to_string(::getpid()) + "_" + info->name());
    fs::create_directories(Dossier);
    FichierBase = Dossier / "college.vlq";
    formats::product::essai::TBaseVlqEssai source;
    ASSERT_FALSE(source.Net->CreerBaseMemoire(false));
    formats::product::essai::RemplirEcole(*source.Xi);
    ASSERT_FALSE(source.Net->CreerFichiersBase(platform::DepuisChemin(FichierBase)));
    ComptesFichier = source.Net->GetNombreArticlesParTable();
  }
  void TearDown() override {
    Autre.reset();
    Principal.reset();
    Serveur.reset();
    for (int i = 0; i < 20; ++i) {
      Boucle.Tour(false);
      BoucleAutre.Tour(false);
    }
    fs::remove_all(Dossier);
  }

  // Turns both loops: the server's (and the main client's) and the other client's.
  bool Pomper(const std::function<bool()>& AFait) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!AFait()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      Boucle.Tour(false);
      if (!AutreEnPause) BoucleAutre.Tour(false);
    }
    return true;
  }

  void Demarrer(bool ABaseDemo = false) {
    TParametresServeurSimule p;
    p.Dossier = Dossier / "serveur";
    if (!ABaseDemo) p.FichierBase = FichierBase;
    p.ElevesDemo = 60;
    p.SurJournal = [this](const std::string& l) { Journal.push_back(l); };
    p.Limites = Limites;
    Serveur = std::make_unique<TServeurBaseDonneesSimule>(Boucle, p);
    std::string erreur;
    ASSERT_TRUE(Serveur->Demarrer(erreur)) << erreur;
  }

  // A client with the server's link key, connected and announced.
  void Connecter(TPoste& APoste) {
    std::string erreur;
    auto cle = serverlink::LireFichierCleLien(Serveur->CheminCleLien(), erreur);
    ASSERT_TRUE(cle) << erreur;
    APoste.Client = std::make_unique<serverlink::TKxClientDonnees>(APoste.Boucle);
    APoste.Client->FCleLien = *cle;
    APoste.Client->SurCommunicationPrete = [&APoste](core::Integer i) { APoste.Ident = i; };
    APoste.Client->SurReceptionHostServeur = [&APoste](const serverlink::TypeEnvoiHostServeur& a) {
      APoste.Annonce = a.NomFichierBase;
      return true;
    };
    APoste.Client->SurReponseLogin = [&APoste](const serverlink::TypeReponseLogin& l) { APoste.Login = l; };
    ASSERT_TRUE(APoste.Client->DemarrerConnexionAuServeur(
        u"127.0.0.1", String(platform::U16(std::to_string(Serveur->PortTcp())))));
    ASSERT_TRUE(Pomper([&] { return APoste.Ident != 0 && !APoste.Annonce.empty(); }));
    APoste.Interlocuteur = std::make_unique<objectdb::TInterlocuteurServeur>(
        TRef<objectdb::ICommuniquantReseau>(APoste.Client.get()), APoste.Ident);
  }
  void Connecter() {
    Principal = std::make_unique<TPoste>(Boucle);
    Connecter(*Principal);
    Client = Principal->Client.get();
    Ident = Principal->Ident;
  }

  TypeResultatReponseLogin Loguer(TPoste& APoste, const String& ALogin, const String& AMotDePasse) {
    APoste.Login.reset();
    APoste.Client->DemanderIdentification(APoste.Ident, core::ChaineVersLoginCrypte(ALogin),
                                          core::ChaineVersMotDePasseCrypte(AMotDePasse));
    EXPECT_TRUE(Pomper([&] { return APoste.Login.has_value(); }));
    return APoste.Login ? APoste.Login->Resultat : TypeResultatReponseLogin::ConnexionRefusee;
  }
  TypeResultatReponseLogin Loguer(const String& ALogin, const String& AMotDePasse) {
    const auto r = Loguer(*Principal, ALogin, AMotDePasse);
    Login = Principal->Login;
    return r;
  }

  String MotDePasse() const {
    std::string contenu;
    EXPECT_TRUE(platform::LireFichier(Serveur->CheminMotDePasse(), contenu));
    while (!contenu.empty() && contenu.back() == '\n') contenu.pop_back();
    return platform::U16(contenu);
  }

  // Connected, logged in (the super-user unless told), the base received
  // into the post's copy, its interlocutor reading with that copy's context.
  void RecevoirBase(TPoste& APoste, const String& ALogin = u"SPR", std::optional<String> AMotDePasse = {}) {
    Connecter(APoste);
    ASSERT_EQ(Loguer(APoste, ALogin, AMotDePasse ? *AMotDePasse : MotDePasse()), TypeResultatReponseLogin::LoginOk);
    std::optional<std::string> flux;
    APoste.Client->SurLireStream = [&](const std::string& AFlux, serverlink::TypeGenreStream) {
      flux = AFlux;
      return true;
    };
    APoste.Client->DemanderStream(serverlink::TypeGenreStream::StreamBase);
    ASSERT_TRUE(Pomper([&] { return flux.has_value(); }));
    auto f = formats::product::essai::Formateur();
    auto* m = static_cast<core::TMemoryStream*>(f->Stream());
    m->Write(flux->data(), static_cast<core::Integer>(flux->size()));
    m->SetPosition(0);
    const auto r = formats::product::LireBaseRecue(*APoste.Recue.Net, *f);
    ASSERT_TRUE(r.Reussie()) << platform::U8(r.Message);
    APoste.Interlocuteur->FContexteSerialisation = TRef<core::IInterface>(
        static_cast<objectdb::IContexteSerialisation*>(APoste.Recue.Net->ContexteSerialisation()));
  }
  void RecevoirBase() {
    Principal = std::make_unique<TPoste>(Boucle);
    RecevoirBase(*Principal);
    Client = Principal->Client.get();
    Ident = Principal->Ident;
  }

  // The main post logged in as a member of the staff group, made consultation
  // only, its base received.
  void ConnecterEnConsultation() {
    auto& groupes = *Serveur->BaseUtilisateurs().XiGroupeUtilisateurs();
    const core::Cardinal surveillants = groupes.NumeroArticleDeNom(u"Surveillants");
    ASSERT_NE(surveillants, 0u);
    auto g = groupes.Get(surveillants);
    g.Autorisations = model::shared::TypeAutorisationGroupe::GA_Consult;
    groupes.ModifierCS(surveillants, g);
    Principal = std::make_unique<TPoste>(Boucle);
    RecevoirBase(*Principal, u"SU", String());
    Principal->Lire();
  }

  // The school base's services of the server, as a client of kind 8 sees them.
  std::unique_ptr<serverlink::TProxiesBaseCliente> ServicesEcole(TPoste& APoste) {
    serverlink::SetJournalInvocation([](const std::string&) {});
    auto r = std::make_unique<serverlink::TProxiesBaseCliente>(
        APoste.Interlocuteur.get(), serverlink::kTypeClientEtablissement, serverlink::kTypeBaseEtablissement);
    serverlink::SetJournalInvocation(nullptr);
    return r;
  }

  static unsigned Mode(const fs::path& AChemin) {
    struct stat st{};
    EXPECT_EQ(::stat(AChemin.c_str(), &st), 0) << AChemin;
    return st.st_mode & 0777;
  }

  fs::path Dossier, FichierBase;
  std::map<String, core::Cardinal> ComptesFichier;  // of the base written to FichierBase
  platform::BoucleEvenements Boucle, BoucleAutre;
  std::unique_ptr<TServeurBaseDonneesSimule> Serveur;
  std::unique_ptr<TPoste> Principal, Autre;
  // Set while the other client must not read (the received orders go to one copy).
  bool AutreEnPause = false;
  // The main post's, for the tests that use one client.
  serverlink::TKxClientDonnees* Client = nullptr;
  core::Integer Ident = 0;
  std::optional<serverlink::TypeReponseLogin> Login;
  std::vector<std::string> Journal;
  serverlink::TLimitesConnexions Limites;
};

TEST_F(ServeurSimule, FirstStartDrawsItsSecretsIntoPrivateFilesAndKeepsThemAfterwards) {
  Demarrer();
  for (const fs::path& f : {Serveur->CheminCleLien(), Serveur->CheminMotDePasse(), Serveur->CheminBaseUtilisateurs()})
    EXPECT_EQ(Mode(f), 0600u) << f;
  const String mdp = MotDePasse();
  // Every character drawn is kept by the stored password.
  EXPECT_EQ(mdp.size(), core::kLongueurMaxMotDePasse);
  std::string cle;
  ASSERT_TRUE(platform::LireFichier(Serveur->CheminCleLien(), cle));
  Serveur.reset();
  // A second start reads the same secrets and the same users base.
  Demarrer();
  EXPECT_EQ(MotDePasse(), mdp);
  std::string cle2;
  ASSERT_TRUE(platform::LireFichier(Serveur->CheminCleLien(), cle2));
  EXPECT_EQ(cle2, cle);
  EXPECT_EQ(Serveur->BaseUtilisateurs().XiUtilisateur()->NombreArticles(), 7u);
  // Another helper's password: a second server draws its own.
  const fs::path autre = Dossier / "autre";
  std::string erreur;
  fs::create_directories(autre);
  auto mdp2 = ObtenirMotDePasseSuperviseur(autre / kFichierMotDePasseSuperviseur, erreur);
  ASSERT_TRUE(mdp2) << erreur;
  EXPECT_NE(*mdp2, mdp);
  // A password file others can read is refused.
  fs::permissions(autre / kFichierMotDePasseSuperviseur, fs::perms::group_read, fs::perm_options::add);
  EXPECT_FALSE(ObtenirMotDePasseSuperviseur(autre / kFichierMotDePasseSuperviseur, erreur));
  EXPECT_NE(erreur.find("0600"), std::string::npos) << erreur;
  // A written password is kept whole when the stored one holds it, and
  // refused when it would be cut.
  const fs::path ecrit = autre / "ecrit";
  for (const auto& [texte, admis] : {std::pair{std::string(core::kLongueurMaxMotDePasse, 'A'), true},
                                     std::pair{std::string(core::kLongueurMaxMotDePasse + 1, 'A'), false}}) {
    ASSERT_TRUE(platform::EcrireFichierAtomique(ecrit, texte + "\n", true, erreur)) << erreur;
    erreur.clear();
    const auto lu = ObtenirMotDePasseSuperviseur(ecrit, erreur);
    EXPECT_EQ(lu.has_value(), admis) << texte.size();
    if (admis) EXPECT_EQ(lu.value_or(String()), platform::U16(texte));
    else EXPECT_NE(erreur.find("trop long"), std::string::npos) << erreur;
  }
}

TEST_F(ServeurSimule, DiscoveryAnswersWithTheBaseFileName) {
  Demarrer();
  Principal = std::make_unique<TPoste>(Boucle);
  Principal->Client = std::make_unique<serverlink::TKxClientDonnees>(Boucle);
  Client = Principal->Client.get();
  Client->FAdresseServeur = u"127.0.0.1";
  Client->FDiffuser = false;  // loopback only
  Client->FPortUdpServeur = platform::U16(std::to_string(Serveur->PortUdp()));
  ASSERT_TRUE(Client->ActiverUdp());
  ASSERT_TRUE(Pomper([&] { return Client->ServeursPresents().size() == 1; }));
  EXPECT_EQ(Client->ServeursPresents()[0].Fichier, u"college.vlq");
  EXPECT_EQ(Client->ServeursPresents()[0].PortTCPEcoute, Serveur->PortTcp());
  EXPECT_TRUE(Client->ServeursPresents()[0].VersionBase.EgalA(core::TypeVersion(12, 0, 0, 17)));
}

TEST_F(ServeurSimule, LoginAnswersFromTheUsersBaseAndNoJournalLineHoldsThePassword) {
  Demarrer();
  Connecter();
  EXPECT_EQ(Principal->Annonce, u"college.vlq");
  const String mdp = MotDePasse();
  EXPECT_EQ(Loguer(u"NOBODY", mdp), TypeResultatReponseLogin::LoginInconnu);
  EXPECT_EQ(Loguer(u"SPR", u"faux"), TypeResultatReponseLogin::MotDePasseIncorrect);
  EXPECT_FALSE(Client->EstLogue());
  Serveur->RefuserProchainLogin();
  EXPECT_EQ(Loguer(u"SPR", mdp), TypeResultatReponseLogin::ConnexionRefusee);
  EXPECT_EQ(Loguer(u"spr", mdp), TypeResultatReponseLogin::LoginOk);
  const auto& u = *Serveur->BaseUtilisateurs().XiUtilisateur();
  EXPECT_EQ(Login->IdentUtilisateur, static_cast<core::Integer>(u.Get(u.FNumeroSuperviseur).Ident));
  for (const auto& l : Journal) EXPECT_EQ(l.find(platform::U8(mdp)), std::string::npos) << l;
}

TEST_F(ServeurSimule, ServiceModeLogsTheGuestInWithTheSuperUsersPassword) {
  Demarrer();
  Connecter();
  for (const auto& [mdp, attendu] : {std::pair{String(u"faux"), TypeResultatReponseLogin::MotDePasseIncorrect},
                                     std::pair{MotDePasse(), TypeResultatReponseLogin::LoginOk}}) {
    Principal->Login.reset();
    Client->DemanderIdentification(Ident, core::ChaineVersLoginCrypte(u"INV"), core::ChaineVersMotDePasseCrypte(u""),
                                   core::ChaineVersLoginCrypte(u"SPR"), core::ChaineVersMotDePasseCrypte(mdp));
    ASSERT_TRUE(Pomper([&] { return Principal->Login.has_value(); }));
    EXPECT_EQ(Principal->Login->Resultat, attendu);
  }
  const auto& u = *Serveur->BaseUtilisateurs().XiUtilisateur();
  EXPECT_EQ(Principal->Login->IdentUtilisateur, static_cast<core::Integer>(u.Get(u.FNumeroInvite).Ident));
  EXPECT_EQ(Principal->Login->IdentEtendu, static_cast<core::Integer>(u.Get(u.FNumeroSuperviseur).Ident));
}

TEST_F(ServeurSimule, TheStreamedBaseEqualsTheBaseFileTableByTable) {
  Demarrer();
  RecevoirBase();
  auto& recue = Principal->Recue;
  // The server put the publication tree in order over what the file held,
  // and made the built-in rows the file lacked (the teachers' first rights
  // profile among them).
  const auto serveur = Serveur->NetBase().GetNombreArticlesParTable();
  EXPECT_GT(serveur.at(u"PUBLICATIONSURINTERNET"), ComptesFichier.at(u"PUBLICATIONSURINTERNET"));
  EXPECT_EQ(ComptesFichier.at(u"AUTORISATIONPROFESSEUR"), 0u);
  EXPECT_GT(serveur.at(u"AUTORISATIONPROFESSEUR"), 0);
  ASSERT_EQ(serveur.size(), ComptesFichier.size());
  // Every load from files applies the load-time corrections, which remove
  // one annual appraisal and one guardian link of the filled school.
  const std::set<String> corriges{u"APPRECIATIONANNUELLE", u"RELATIONELEVERESPONSABLE"};
  for (const auto& [table, n] : ComptesFichier)
    if (corriges.count(table))
      EXPECT_EQ(serveur.at(table), n - 1) << platform::U8(table);
    else
      EXPECT_GE(serveur.at(table), n) << platform::U8(table);
  EXPECT_EQ(recue.Net->GetNombreArticlesParTable(), serveur);
  EXPECT_GT(recue.Xi->XiEleve()->NombreArticles(), 0u);
}

TEST_F(ServeurSimule, AFileWithEmptyReasonTablesGetsTheExampleReasonsBuiltInKindsAndMediaAndTheStreamCarriesThem) {
  // A base file whose reason and kind tables are empty.
  {
    formats::product::essai::TBaseVlqEssai vide;
    ASSERT_FALSE(vide.Net->CreerBaseMemoire(false));
    const auto comptes = vide.Net->GetNombreArticlesParTable();
    for (const char16_t* t : {u"MOTIFABSENCEELEVE", u"MOTIFRETARD", u"NATUREPUNITION", u"NATURESANCTION", u"MEDIA"})
      ASSERT_EQ(comptes.at(t), 0u) << platform::U8(t);
    fs::remove(FichierBase);
    ASSERT_FALSE(vide.Net->CreerFichiersBase(platform::DepuisChemin(FichierBase)));
  }
  Demarrer();
  RecevoirBase();
  auto& serveur = Serveur->Base();
  auto& recue = *Principal->Recue.Xi;
  const auto& exemples = formats::product::MotifsAbsenceEleveExemples();
  ASSERT_EQ(serveur.XiMotifAbsenceEleve()->NombreArticles(), 18u);
  ASSERT_EQ(recue.XiMotifAbsenceEleve()->NombreArticles(), 18u);
  const core::Cardinal infirmerie = recue.XiMotifAbsenceEleve()->NumerosArticles().front();
  const auto premier = recue.XiMotifAbsenceEleve()->Get(infirmerie);
  EXPECT_EQ(premier.Code.VersChaine(), u"99");
  EXPECT_EQ(premier.Libelle.VersChaine(), u"INFIRMERIE");
  EXPECT_EQ(premier.Couleur, 16776960);
  EXPECT_EQ(serveur.XiMotifAbsenceEleve()->NumeroEnIdent(serveur.XiMotifAbsenceEleve()->NumerosArticles().front()),
            recue.XiMotifAbsenceEleve()->NumeroEnIdent(infirmerie));
  for (const auto& m : exemples)
    EXPECT_NE(recue.XiMotifAbsenceEleve()->NumeroArticleDeLibelle(m.Libelle), 0u) << platform::U8(m.Libelle.VersChaine());
  EXPECT_EQ(serveur.XiMotifRetard()->NombreArticles(), 13u);
  EXPECT_EQ(recue.XiMotifRetard()->NombreArticles(), 13u);
  EXPECT_NE(recue.XiMotifRetard()->NumeroArticleDeLibelle(u"PROBLEME DE REVEIL"), 0u);
  // The built-in kinds, made by their services and found again in the stream.
  const auto integres = [](auto& ATable, const std::vector<formats::product::TypeNatureInitiale>& AAttendus) {
    ASSERT_EQ(ATable.NombreArticles(), AAttendus.size());
    for (const auto& k : AAttendus) {
      const core::Cardinal n = ATable.NumeroArticleDeLibelle(k.Libelle);
      ASSERT_NE(n, 0u) << platform::U8(k.Libelle);
      EXPECT_TRUE(ATable.EstPreExistant(n)) << platform::U8(k.Libelle);
    }
  };
  integres(*serveur.XiNaturePunition(), formats::product::NaturesPunitionPreExistantes());
  integres(*recue.XiNaturePunition(), formats::product::NaturesPunitionPreExistantes());
  integres(*serveur.XiNatureSanction(), formats::product::NaturesSanctionPreExistantes());
  integres(*recue.XiNatureSanction(), formats::product::NaturesSanctionPreExistantes());
  // The built-in media, for sending then for answering, made by the media service.
  const auto medias = formats::product::MediasPreExistants();
  for (auto* table : {serveur.XiMedia(), recue.XiMedia()}) {
    ASSERT_EQ(table->NombreArticles(), medias.size());
    for (const auto& m : medias) {
      const core::Cardinal n = table->NumeroArticleDeLibelleEtEnvoi(m.Libelle, m.Envoi);
      ASSERT_NE(n, 0u) << platform::U8(m.Libelle.VersChaine());
      EXPECT_EQ(table->Get(n).Ordre, m.Ordre);
      EXPECT_TRUE(table->EstPreExistant(n)) << platform::U8(m.Libelle.VersChaine());
    }
  }
}

TEST_F(ServeurSimule, ApplicationDisconnectionCarriesItsCauseAndDelay) {
  Demarrer();
  Connecter();
  std::optional<std::pair<serverlink::TypeModeDeconnexionApplicatif, double>> recu;
  Client->DeconnexionApplicatif = [&](core::Integer, serverlink::TypeModeDeconnexionApplicatif c, double d) {
    recu = std::pair{c, d};
  };
  Serveur->Deconnecter(Ident, serverlink::TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee, 30);
  ASSERT_TRUE(Pomper([&] { return recu.has_value(); }));
  EXPECT_EQ(recu->first, serverlink::TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee);
  EXPECT_EQ(recu->second, 30);
}

TEST_F(ServeurSimule, ClientsSeeThePublishedServicesOfTheirKindAndCallsRunOnTheServersBase) {
  Demarrer();
  RecevoirBase();
  std::vector<std::string> refus;
  serverlink::SetJournalInvocation([&](const std::string& l) { refus.push_back(l); });
  serverlink::TProxiesBaseCliente ecole(Principal->Interlocuteur.get(), serverlink::kTypeClientEtablissement,
                                        serverlink::kTypeBaseEtablissement);
  serverlink::SetJournalInvocation(nullptr);
  // Descriptions this program's contracts do not match yet are journalled and left out.
  for (const auto& l : refus) EXPECT_NE(l.find("proxy refusé"), std::string::npos) << l;
  // One proxy per service of mask 8 or 10, none of mask 2 or local only.
  size_t publies = 0;
  for (const auto& p : Serveur->ServicesBase().TableauProxies(serverlink::kTypeClientEtablissement)) {
    ++publies;
    EXPECT_NE(p->GetVisibilite() & serverlink::kTypeClientEtablissement, 0u);
  }
  EXPECT_GT(publies, refus.size());
  EXPECT_EQ(ecole.TableauProxies(serverlink::kTypeClientEtablissement).size() + refus.size(), publies);
  for (const auto& p : ecole.TableauProxies(serverlink::kTypeClientEtablissement)) {
    const auto serveur = Serveur->ServicesBase().GetProxy(p->GetService());
    EXPECT_NE(serveur->GetVisibilite() & serverlink::kTypeClientEtablissement, 0u);
    EXPECT_NE(serveur->GetVisibilite(), serverlink::kVisibiliteLocaleSeulement);
  }
  // The users base's four, with the users base's own context.
  model::shared::TBaseXiUtilisateurs baseUti(0, model::shared::TypeModeBaseUtilisateur::modeCli);
  formats::shared::TNetBaseUtilisateurs netUti(0, &baseUti);
  netUti.InitVersion(u"VELMARE");
  netUti.DeclarerVersionLue(netUti.GetProduitLu(), netUti.GetVersionEcriture());
  {
    objectdb::TInterlocuteurServeur interlocuteurUti(TRef<objectdb::ICommuniquantReseau>(Client), Ident);
    interlocuteurUti.FContexteSerialisation =
        TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(netUti.ContexteSerialisation()));
    serverlink::TProxiesServicesDistantsClientUTI utilisateurs(&interlocuteurUti);
    EXPECT_EQ(utilisateurs.TableauProxies(serverlink::kTypeClientUtilisateurs).size(), 4u);
    utilisateurs.Vider();
  }

  auto categories = model::contracts::Acceder<model::contracts::IServiceCategorieCahierDeTexte>(ecole);
  // A service the server does not list, and a service's exception, reach the caller.
  EXPECT_THROW(core::IgnorerResultat(categories->Supprimer(0), u"it raises"), std::exception);
  auto inconnu = serverlink::CreerProxyAuto(model::contracts::IServiceUtilisateur::IID);
  inconnu->SetInvocateur(serverlink::CreerInvocateurService(Principal->Interlocuteur.get(),
                                                            Serveur->ServicesBase().GetIdentifiantReseau(), 8));
  try {
    core::Cardinal n = 0;
    core::IgnorerResultat(
        core::Interroger<model::contracts::IServiceUtilisateur>(TRef<objectdb::IProxyServiceInvocable>(inconnu))
            ->Creer(u"X", u"X", model::shared::TypeGenreUtilisateur::GU_Standard, n),
        u"it raises");
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("non recensé"), std::string::npos) << e.what();
  }
}

template <class X>
core::Cardinal NumeroDeLibelle(X& ATable, const String& ALibelle) {
  for (const core::Cardinal n : ATable.NumerosArticles())
    if (ATable.Get(n).Libelle == ALibelle) return n;
  return 0;
}

template <class I>
TRef<I> ProxyDistant(TPoste& APoste, const core::TGUID& AListe) {
  auto proxy = serverlink::CreerProxyAuto(I::IID);
  proxy->SetInvocateur(serverlink::CreerInvocateurService(APoste.Interlocuteur.get(), AListe, 8));
  return core::Interroger<I>(TRef<objectdb::IProxyServiceInvocable>(proxy));
}

TEST_F(ServeurSimule, ARemoteCreationReachesEveryLoadedClientUnderTheServersIdentAndStaysInTheFile) {
  using model::contracts::IServiceCategorieCahierDeTexte;
  Demarrer();
  Autre = std::make_unique<TPoste>(BoucleAutre);
  RecevoirBase(*Autre);
  RecevoirBase();
  auto ecole = ServicesEcole(*Principal);
  auto categories = model::contracts::Acceder<IServiceCategorieCahierDeTexte>(*ecole);
  auto& serveur = *Serveur->Base().XiCategorieCahierDeTexte();
  auto& chez1 = *Principal->Recue.Xi->XiCategorieCahierDeTexte();
  auto& chez2 = *Autre->Recue.Xi->XiCategorieCahierDeTexte();

  // The caller has the row when the answer names it, under the server's ident.
  AutreEnPause = true;
  Principal->Lire();
  core::Cardinal numero = 0;
  EXPECT_FALSE(categories->Creer(u"Sorties", numero));
  const core::Cardinal surServeur = NumeroDeLibelle(serveur, u"Sorties");
  ASSERT_NE(surServeur, 0u);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(chez1.Get(numero).Libelle, u"Sorties");
  const core::Cardinal ident = serveur.Get(surServeur).Ident;
  EXPECT_EQ(chez1.Get(numero).Ident, ident);
  // The other client gets the same command.
  AutreEnPause = false;
  Autre->Lire();
  ASSERT_TRUE(Pomper([&] { return NumeroDeLibelle(chez2, u"Sorties") != 0; }));
  EXPECT_EQ(chez2.Get(NumeroDeLibelle(chez2, u"Sorties")).Ident, ident);

  // A change made as another client reaches the first client too; a failed one leaves nothing.
  AutreEnPause = true;
  Principal->Lire();
  auto locales = model::contracts::Acceder<IServiceCategorieCahierDeTexte>(Serveur->ServicesBase());
  std::string erreur;
  ASSERT_TRUE(Serveur->ModifierCommeAutreClient(
      [&] {
        core::Cardinal n = 0;
        if (auto r = locales->Creer(u"Voyages", n)) throw core::EResultat(r);
      },
      erreur))
      << erreur;
  ASSERT_TRUE(Pomper([&] { return NumeroDeLibelle(chez1, u"Voyages") != 0; }));
  EXPECT_FALSE(Serveur->ModifierCommeAutreClient(
      [&] {
        core::Cardinal n = 0;
        core::LeverSiErreur(locales->Creer(u"Perdue", n));
        throw std::runtime_error("abandon");
      },
      erreur));
  EXPECT_EQ(erreur, "abandon");
  EXPECT_EQ(NumeroDeLibelle(serveur, u"Perdue"), 0u);

  // A client logging in afterwards receives the base with them.
  {
    TPoste troisieme(Boucle);
    RecevoirBase(troisieme);
    EXPECT_NE(NumeroDeLibelle(*troisieme.Recue.Xi->XiCategorieCahierDeTexte(), u"Voyages"), 0u);
  }

  // After a restart the server's file holds the committed changes.
  Autre.reset();
  Principal.reset();
  Serveur.reset();
  Demarrer();
  auto& relue = *Serveur->Base().XiCategorieCahierDeTexte();
  ASSERT_NE(NumeroDeLibelle(relue, u"Sorties"), 0u);
  EXPECT_EQ(relue.Get(NumeroDeLibelle(relue, u"Sorties")).Ident, ident);
  EXPECT_NE(NumeroDeLibelle(relue, u"Voyages"), 0u);
  EXPECT_EQ(NumeroDeLibelle(relue, u"Perdue"), 0u);
}

TEST_F(ServeurSimule, AnInvocationBeforeLoginIsRefusedAndChangesNothing) {
  Demarrer();
  Connecter();
  auto categories = ProxyDistant<model::contracts::IServiceCategorieCahierDeTexte>(
      *Principal, Serveur->ServicesBase().GetIdentifiantReseau());
  try {
    core::Cardinal n = 0;
    core::IgnorerResultat(categories->Creer(u"Avant", n), u"it raises");
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("non identifiée"), std::string::npos) << e.what();
  }
  EXPECT_EQ(NumeroDeLibelle(*Serveur->Base().XiCategorieCahierDeTexte(), u"Avant"), 0u);
}

TEST_F(ServeurSimule, ACallsRightsComeFromTheUsersGroupNotFromTheClient) {
  Demarrer();
  ConnecterEnConsultation();
  auto ecole = ServicesEcole(*Principal);
  auto categories = model::contracts::Acceder<model::contracts::IServiceCategorieCahierDeTexte>(*ecole);
  auto& serveur = *Serveur->Base().XiCategorieCahierDeTexte();
  const size_t avant = serveur.NombreArticles();
  // Whatever special bits the client's descriptions carry.
  auto* proxy = dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(
      ecole->GetProxy(model::contracts::IServiceCategorieCahierDeTexte::IID).Get());
  ASSERT_NE(proxy, nullptr);
  for (core::Integer i = 0; i < proxy->NombreMethodes(); ++i) proxy->InfoMethodes(i)->FAutorisationsSpeciales = -1;
  try {
    core::Cardinal n = 0;
    core::IgnorerResultat(categories->Creer(u"Interdite", n), u"it raises");
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("consultation"), std::string::npos) << e.what();
  }
  EXPECT_EQ(serveur.NombreArticles(), avant);
  EXPECT_EQ(NumeroDeLibelle(*Principal->Recue.Xi->XiCategorieCahierDeTexte(), u"Interdite"), 0u);
}

TEST_F(ServeurSimule, WebEntriesAreRecordedAndAcknowledged) {
  Demarrer();
  RecevoirBase();
  auto ecole = ServicesEcole(*Principal);
  auto rozoz = model::contracts::Acceder<model::contracts::IServiceRozozUva>(*ecole);
  EXPECT_FALSE(rozoz->TraiterSaisiesNet(u"<Saisies n=\"1\"/>", nullptr));
  EXPECT_FALSE(rozoz->TraiterSaisiesNet(u"<Saisies n=\"2\"/>", nullptr));
  ASSERT_EQ(Serveur->Saisies().Saisies().size(), 2u);
  EXPECT_EQ(Serveur->Saisies().Saisies()[1].XML, u"<Saisies n=\"2\"/>");
}

TEST_F(ServeurSimule, ExclusiveModeIsGrantedToOneConnectionAndAnnouncedToTheOthers) {
  Demarrer();
  Connecter();
  ASSERT_EQ(Loguer(u"SPR", MotDePasse()), TypeResultatReponseLogin::LoginOk);
  Autre = std::make_unique<TPoste>(BoucleAutre);
  Connecter(*Autre);
  ASSERT_EQ(Loguer(*Autre, u"SPR", MotDePasse()), TypeResultatReponseLogin::LoginOk);
  std::vector<std::pair<bool, core::Integer>> annonces;
  Autre->Client->SurChangementModeExclusif = [&](bool AMode, serverlink::TypeGenreProcess, core::Integer AIdent, bool,
                                                 serverlink::TypeActionExclusive, core::Integer) {
    annonces.emplace_back(AMode, AIdent);
  };
  std::optional<bool> reponse, reponseAutre;
  Client->SurReponseDemandeModeExclusif = [&](bool a) { reponse = a; };
  Autre->Client->SurReponseDemandeModeExclusif = [&](bool a) { reponseAutre = a; };

  Client->DemanderModeExclusif(serverlink::TypeActionExclusive::CopieDeBase);
  ASSERT_TRUE(Pomper([&] { return reponse.has_value() && !annonces.empty(); }));
  EXPECT_TRUE(*reponse);
  EXPECT_EQ(annonces[0], std::pair(true, Ident));
  EXPECT_EQ(Serveur->DetenteurModeExclusif(), Ident);
  // Held: refused to the other.
  Autre->Client->DemanderModeExclusif(serverlink::TypeActionExclusive::ChangementManuel);
  ASSERT_TRUE(Pomper([&] { return reponseAutre.has_value(); }));
  EXPECT_FALSE(*reponseAutre);
  // Released: announced, then granted to the other.
  Client->LibererModeExclusif(false, serverlink::TypeActionExclusive::CopieDeBase, false);
  ASSERT_TRUE(Pomper([&] { return annonces.size() == 2; }));
  EXPECT_EQ(annonces[1], std::pair(false, Ident));
  EXPECT_EQ(Serveur->DetenteurModeExclusif(), 0);
  reponseAutre.reset();
  Autre->Client->DemanderModeExclusif(serverlink::TypeActionExclusive::ChangementManuel);
  ASSERT_TRUE(Pomper([&] { return reponseAutre.has_value(); }));
  EXPECT_TRUE(*reponseAutre);
  // Its holder gone, the mode is free again.
  Autre.reset();
  ASSERT_TRUE(Pomper([&] { return Serveur->DetenteurModeExclusif() == 0; }));
}

// A parameter command for a set of the post's copy, sent as a client sends
// one (synchronously); ADonnee names another data item than "PARAMBASE".
[[nodiscard]] TRef<core::IResultat> EnvoyerParametres(TPoste& APoste, const String& ANom, core::Integer AMethode,
                                                      core::TCustomParametres AParametres,
                                                      objectdb::TCustomNetDonnee* ADonnee = nullptr) {
  auto* donnee = ADonnee ? ADonnee : APoste.Recue.Net->GetNetDonneeDuNom(objectdb::kNomDonneeParametresBase);
  std::unique_ptr<objectdb::TCommandeModificationParametreBase, core::TLibereur> c(
      core::Creer<objectdb::TCommandeModificationParametreBase>(donnee, ANom, AMethode, std::move(AParametres))
          .release());
  c->FInterlocuteur = APoste.Interlocuteur.get();
  return c->Executer(objectdb::TComportementSynchrone::Classe(), 0);
}

// One boolean of a set of the shared layer and one of the product's, as a base holds them.
struct TCasParametre {
  const char16_t* Nom;
  core::Integer Methode;
  bool (*Lire)(const model::queries::TBaseXiVlq&);
};
const TCasParametre kCasParametres[] = {
    {u"GRL", model::params::TParametresGrille::cJourneeContinue,
     [](const model::queries::TBaseXiVlq& B) { return B.ParametresGrille()->JourneeContinue(); }},
    {u"CONFIGURATION", model::params::TParametresConfiguration::cGestionFilieres,
     [](const model::queries::TBaseXiVlq& B) { return B.ParametresConfiguration()->GestionFilieres(); }},
};

TEST_F(ServeurSimule, AClientsParameterCommandReachesEveryLoadedClientAndStaysInTheFile) {
  Demarrer();
  Autre = std::make_unique<TPoste>(BoucleAutre);
  RecevoirBase(*Autre);
  RecevoirBase();
  std::vector<bool> avant;
  for (const auto& c : kCasParametres) {
    SCOPED_TRACE(platform::U8(c.Nom));
    const bool v = c.Lire(Serveur->Base());
    avant.push_back(v);
    AutreEnPause = true;
    Principal->Lire();
    TRef<core::IResultat> r =
        EnvoyerParametres(*Principal, c.Nom, c.Methode, core::TCustomParametres{objectdb::TParametresBase::MakeBoolean(!v)});
    EXPECT_FALSE(r && r->GetEstUneErreur()) << platform::U8(r->GetMessage());
    EXPECT_EQ(c.Lire(Serveur->Base()), !v);
    // The caller replayed the server's command before the answer; the other client gets it too.
    EXPECT_EQ(c.Lire(*Principal->Recue.Xi), !v);
    AutreEnPause = false;
    Autre->Lire();
    EXPECT_TRUE(Pomper([&] { return c.Lire(*Autre->Recue.Xi) == !v; }));
  }

  // Refused, and nothing of them stays: a value of another kind, an unknown
  // set, a command naming another data item than the parameter sets.
  AutreEnPause = true;
  Principal->Lire();
  const auto& grille = kCasParametres[0];
  auto* table = dynamic_cast<objectdb::TCustomNetDonnee*>(
      Principal->Recue.Xi->XiCategorieCahierDeTexte()->GetPersistance());
  ASSERT_NE(table, nullptr);
  const struct {
    const char16_t* Nom;
    objectdb::TCustomNetDonnee* Donnee;
    bool Entier;
  } refus[] = {{grille.Nom, nullptr, true}, {u"INCONNU", nullptr, false}, {grille.Nom, table, false}};
  const auto taille = fs::file_size(Serveur->CheminBase());
  for (const auto& f : refus) {
    SCOPED_TRACE(platform::U8(f.Nom));
    core::TCustomParametres p;
    p.push_back(f.Entier ? objectdb::TParametresBase::MakeInteger(0) : objectdb::TParametresBase::MakeBoolean(avant[0]));
    EXPECT_THROW(core::IgnorerResultat(EnvoyerParametres(*Principal, f.Nom, grille.Methode, std::move(p), f.Donnee),
                                       u"it raises"),
                 std::exception);
    EXPECT_EQ(grille.Lire(Serveur->Base()), !avant[0]);
    EXPECT_EQ(grille.Lire(*Principal->Recue.Xi), !avant[0]);
  }
  // Nothing appended to the file.
  EXPECT_EQ(fs::file_size(Serveur->CheminBase()), taille);

  // After a restart the server's file holds the accepted changes.
  Autre.reset();
  Principal.reset();
  Serveur.reset();
  Demarrer();
  for (size_t i = 0; i < std::size(kCasParametres); ++i)
    EXPECT_EQ(kCasParametres[i].Lire(Serveur->Base()), !avant[i]) << platform::U8(kCasParametres[i].Nom);
}

TEST_F(ServeurSimule, AParameterCommandOfAConsultationConnectionIsRefused) {
  Demarrer();
  ConnecterEnConsultation();
  const auto& c = kCasParametres[0];
  const bool v = c.Lire(Serveur->Base());
  try {
    core::IgnorerResultat(EnvoyerParametres(*Principal, c.Nom, c.Methode,
                                            core::TCustomParametres{objectdb::TParametresBase::MakeBoolean(!v)}),
                          u"it raises");
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("consultation"), std::string::npos) << e.what();
  }
  EXPECT_EQ(c.Lire(Serveur->Base()), v);
  EXPECT_EQ(c.Lire(*Principal->Recue.Xi), v);
}

// A client's copy of the users base, reading the server's broadcasts.
struct TCopieUtilisateurs {
  TCopieUtilisateurs() {
    Net.InitVersion(u"VELMARE");
    Net.DeclarerVersionLue(Net.GetProduitLu(), Net.GetVersionEcriture());
    EXPECT_FALSE(Net.CreerBaseMemoire(false));
  }
  // The orders AClient receives are read into this copy (a client that
  // outlives the copy is given another context before the copy goes).
  void Lire(serverlink::TKxClientDonnees& AClient) {
    AClient.InterlocuteurServeur()->FContexteSerialisation = Contexte();
  }
  TRef<core::IInterface> Contexte() {
    return TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(Net.ContexteSerialisation()));
  }
  model::shared::TBaseXiUtilisateurs Xi{0, model::shared::TypeModeBaseUtilisateur::modeCli};
  formats::shared::TNetBaseUtilisateurs Net{0, &Xi};
};

TEST_F(ServeurSimule, AUsersBaseChangeIsSavedPrivatelyAndReachesEveryLoggedClient) {
  Demarrer();
  RecevoirBase();
  // The other client is logged, its base not loaded: users-base changes reach it all the same.
  Autre = std::make_unique<TPoste>(BoucleAutre);
  Connecter(*Autre);
  ASSERT_EQ(Loguer(*Autre, u"SPR", MotDePasse()), TypeResultatReponseLogin::LoginOk);
  TCopieUtilisateurs copie;
  const auto nouveauMotDePasse = core::ChaineVersMotDePasseCrypte(u"jeanne-2027");
  {
    // The caller reads the broadcast into its own copy of the users base.
    AutreEnPause = true;
    TCopieUtilisateurs copiePrincipal;
    copiePrincipal.Lire(*Client);
    objectdb::TInterlocuteurServeur interlocuteur(TRef<objectdb::ICommuniquantReseau>(Client), Ident);
    interlocuteur.FContexteSerialisation = copiePrincipal.Contexte();
    serverlink::TProxiesServicesDistantsClientUTI services(&interlocuteur);
    auto utilisateurs = model::contracts::Acceder<model::contracts::IServiceUtilisateur>(services);
    core::Cardinal n = 0;
    EXPECT_FALSE(utilisateurs->Creer(u"Dupont Jeanne", u"jdupont", model::shared::TypeGenreUtilisateur::GU_Standard, n));
    ASSERT_NE(n, 0u);
    EXPECT_EQ(copiePrincipal.Xi.XiUtilisateur()->Get(n).NomUtilisateur, u"Dupont Jeanne");
    // The password operation (slot 6) reaches the server's row by its ident.
    utilisateurs->ModifierMotDePasse(n, nouveauMotDePasse);
    services.Vider();
    Principal->Lire();
  }
  auto& serveur = *Serveur->BaseUtilisateurs().XiUtilisateur();
  const core::Cardinal surServeur = serveur.NumeroDeLogin(core::ChaineVersLoginCrypte(u"JDUPONT"));
  ASSERT_NE(surServeur, 0u);
  EXPECT_TRUE(serveur.Get(surServeur).MotDePasse.FValeurCryptee == nouveauMotDePasse.FValeurCryptee);
  const core::Cardinal ident = serveur.Get(surServeur).Ident;
  AutreEnPause = false;
  copie.Lire(*Autre->Client);
  ASSERT_TRUE(Pomper([&] { return copie.Xi.XiUtilisateur()->NumeroDeLogin(core::ChaineVersLoginCrypte(u"JDUPONT")) != 0; }));
  const auto& recu = copie.Xi.XiUtilisateur()->Get(copie.Xi.XiUtilisateur()->NumeroDeLogin(core::ChaineVersLoginCrypte(u"JDUPONT")));
  EXPECT_EQ(recu.Ident, ident);
  EXPECT_EQ(recu.NomUtilisateur, u"Dupont Jeanne");

  // The file stays private and holds no password in the clear.
  EXPECT_EQ(Mode(Serveur->CheminBaseUtilisateurs()), 0600u);
  std::string fichier;
  ASSERT_TRUE(platform::LireFichier(Serveur->CheminBaseUtilisateurs(), fichier));
  const std::string mdp = platform::U8(MotDePasse());
  const String mdp16 = MotDePasse();
  EXPECT_EQ(fichier.find(mdp), std::string::npos);
  EXPECT_EQ(fichier.find(std::string(reinterpret_cast<const char*>(mdp16.data()), mdp16.size() * 2)), std::string::npos);

  // After a restart the users base holds the new account under the same ident.
  Autre.reset();
  Principal.reset();
  Serveur.reset();
  Demarrer();
  auto& relue = *Serveur->BaseUtilisateurs().XiUtilisateur();
  const core::Cardinal n = relue.NumeroDeLogin(core::ChaineVersLoginCrypte(u"JDUPONT"));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(relue.Get(n).Ident, ident);
}

TEST_F(ServeurSimule, OnlyAnAdministratorChangesTheUsersBase) {
  Demarrer();
  Principal = std::make_unique<TPoste>(Boucle);
  RecevoirBase(*Principal, u"SU", String());
  TCopieUtilisateurs copie;
  objectdb::TInterlocuteurServeur interlocuteur(TRef<objectdb::ICommuniquantReseau>(Principal->Client.get()),
                                                Principal->Ident);
  interlocuteur.FContexteSerialisation = copie.Contexte();
  serverlink::TProxiesServicesDistantsClientUTI services(&interlocuteur);
  auto utilisateurs = model::contracts::Acceder<model::contracts::IServiceUtilisateur>(services);
  auto& serveur = *Serveur->BaseUtilisateurs().XiUtilisateur();
  const size_t avant = serveur.NombreArticles();
  try {
    core::Cardinal n = 0;
    core::IgnorerResultat(
        utilisateurs->Creer(u"Intrus", u"intrus", model::shared::TypeGenreUtilisateur::GU_Standard, n), u"it raises");
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("administrateur"), std::string::npos) << e.what();
  }
  EXPECT_EQ(serveur.NombreArticles(), avant);
  EXPECT_EQ(serveur.NumeroDeLogin(core::ChaineVersLoginCrypte(u"INTRUS")), 0u);
  services.Vider();
}

// Below the client end, which answers nothing to a keep-alive: the frames themselves.
TEST_F(ServeurSimule, AKeepAliveIsAnsweredUnderItsSequenceBeforeAndAfterLogin) {
  Demarrer();
  std::string erreur;
  auto cle = serverlink::LireFichierCleLien(Serveur->CheminCleLien(), erreur);
  ASSERT_TRUE(cle) << erreur;
  std::vector<std::pair<serverlink::TypeEnteteOrdre, std::string>> recus;
  std::unique_ptr<serverlink::TCanalLien> canal;
  serverlink::TCanalLien::Rappels r;
  r.SurMessage = [&](const serverlink::TypeEnteteOrdre& e, std::string_view c) {
    if (e.Genre == serverlink::TypeGenreMessage::ClefConnexion) {
      const auto k = serverlink::TCleTrame::DepuisOctets(reinterpret_cast<const uint8_t*>(c.data()), c.size());
      canal->SetCleEnvoi(k);
      canal->SetCleReception(k);
    }
    recus.emplace_back(e, std::string(c));
  };
  canal = serverlink::TCanalLien::Connecter(Boucle.Contexte(), "127.0.0.1", Serveur->PortTcp(), *cle, r);
  ASSERT_NE(canal, nullptr);
  const auto recu = [&](serverlink::TypeGenreMessage AGenre) {
    for (const auto& [e, c] : recus)
      if (e.Genre == AGenre) return true;
    return false;
  };
  ASSERT_TRUE(Pomper([&] { return recu(serverlink::TypeGenreMessage::Identifiant); }));
  serverlink::TypeDemandeIdentification d;
  for (const auto& [e, c] : recus)
    if (e.Genre == serverlink::TypeGenreMessage::Identifiant) {
      serverlink::TLecteurOctets l(c);
      ASSERT_TRUE(l.Entier(d.IdentConnexion));
    }
  const auto envoyer = [&](serverlink::TypeGenreMessage AGenre, core::Cardinal ASequence, std::string_view ACorps) {
    serverlink::TypeEnteteOrdre e;
    e.Genre = AGenre;
    e.Sequence = ASequence;
    canal->Envoyer(e, ACorps);
  };
  const auto repondu = [&](core::Cardinal ASequence) {
    recus.clear();
    envoyer(serverlink::TypeGenreMessage::KeepAlive, ASequence, {});
    EXPECT_TRUE(Pomper([&] { return recu(serverlink::TypeGenreMessage::KeepAlive); }));
    for (const auto& [e, c] : recus)
      if (e.Genre == serverlink::TypeGenreMessage::KeepAlive) {
        EXPECT_EQ(e.Sequence, ASequence);
        EXPECT_TRUE(c.empty());
      }
  };
  repondu(41);
  // Logged in, the connection is still answered.
  d.Login = core::ChaineVersLoginCrypte(u"SPR");
  d.MotDePasse = core::ChaineVersMotDePasseCrypte(MotDePasse());
  std::string demande;
  serverlink::EcrireDemandeIdentification(d, demande);
  envoyer(serverlink::TypeGenreMessage::Identification, 42, demande);
  ASSERT_TRUE(Pomper([&] { return recu(serverlink::TypeGenreMessage::ReponseLogin); }));
  repondu(43);
}

// Peers that never log in: one announcing 200 MiB, one stopping inside a
// small frame, one silent. Each is closed, at once or at its deadline, while
// a logged-in client stays.
TEST_F(ServeurSimule, PeersNotLoggedInAreClosedOnTheirHeaderOrAtTheirDeadlines) {
  Limites.DelaiTrame = std::chrono::milliseconds(100);
  Limites.DelaiLogin = std::chrono::milliseconds(300);
  Demarrer();
  Connecter();
  ASSERT_EQ(Loguer(u"SPR", MotDePasse()), TypeResultatReponseLogin::LoginOk);
  std::string erreur;
  auto cle = serverlink::LireFichierCleLien(Serveur->CheminCleLien(), erreur);
  ASSERT_TRUE(cle) << erreur;
  struct TPair {
    std::unique_ptr<serverlink::TCanalLien> Canal;
    bool Accueilli = false;
    bool Ferme = false;
  };
  TPair pairs[3];
  for (TPair& p : pairs) {
    serverlink::TCanalLien::Rappels r;
    r.SurMessage = [&p](const serverlink::TypeEnteteOrdre& e, std::string_view c) {
      if (e.Genre == serverlink::TypeGenreMessage::ClefConnexion) {
        const auto k = serverlink::TCleTrame::DepuisOctets(reinterpret_cast<const uint8_t*>(c.data()), c.size());
        p.Canal->SetCleEnvoi(k);
        p.Canal->SetCleReception(k);
      }
      p.Accueilli = e.Genre == serverlink::TypeGenreMessage::AnnonceHost;
    };
    r.SurFerme = [&p] { p.Ferme = true; };
    r.SurErreur = [&p](platform::EtapeErreurSocket, int) { p.Ferme = true; };
    r.SurTrameRefusee = [&p](serverlink::TypeErreurTrame) { p.Ferme = true; };
    p.Canal = serverlink::TCanalLien::Connecter(Boucle.Contexte(), "127.0.0.1", Serveur->PortTcp(), *cle, r);
    ASSERT_TRUE(Pomper([&] { return p.Accueilli; }));
  }
  std::string annonce;
  serverlink::TEcrivainOctets w(annonce);
  w.Octet(serverlink::kVersionTrame);
  w.Octet(static_cast<core::Byte>(serverlink::TypeFormatTrame::Crypte));
  w.Entier(serverlink::kTailleMaxCharge);
  pairs[0].Canal->EnvoyerTrame(annonce + std::string(60000, '\x21'));
  const std::string petite =
      serverlink::ConstruireTrame(std::string(8000, 'p'), serverlink::TypeFormatTrame::Crypte, &*cle);
  pairs[1].Canal->EnvoyerTrame(petite.substr(0, 1000));
  ASSERT_TRUE(Pomper([&] { return pairs[0].Ferme && pairs[1].Ferme && pairs[2].Ferme; }));
  const auto journalise = [&](const std::string& ATexte) {
    return std::count_if(Journal.begin(), Journal.end(),
                         [&](const std::string& l) { return l.find(ATexte) != std::string::npos; });
  };
  EXPECT_EQ(journalise("trame refusée (taille de trame excessive)"), 1);
  EXPECT_EQ(journalise("trame refusée (trame incomplète à l'échéance)"), 1);
  EXPECT_EQ(journalise("non identifiée dans le délai"), 1);
  EXPECT_EQ(Serveur->Lien().NombreConnexions(), 1u);
  EXPECT_TRUE(Client->EstLogue());
  EXPECT_TRUE(Client->GetActifTcp());
}

TEST_F(ServeurSimule, WithoutABaseFileItGeneratesTheDemoBaseOnceAndServesIt) {
  Demarrer(true);
  const fs::path demo = Dossier / "serveur" / kFichierBaseDemo;
  EXPECT_EQ(Serveur->CheminBase(), demo);
  ASSERT_TRUE(fs::exists(demo));
  EXPECT_EQ(Mode(demo), 0600u);
  EXPECT_EQ(Mode(demobase::CheminIdentifiants(demo.string())), 0600u);
  EXPECT_GE(Serveur->Base().XiEleve()->NombreArticles(), 60u);
  const auto comptes = Serveur->NetBase().GetNombreArticlesParTable();
  RecevoirBase();
  EXPECT_EQ(Principal->Annonce, u"demo.vlq");
  EXPECT_EQ(Principal->Recue.Net->GetNombreArticlesParTable(), comptes);
  // A second start serves the same file, not a new school.
  std::string avant;
  ASSERT_TRUE(platform::LireFichier(demo, avant));
  Principal.reset();
  Serveur.reset();
  Demarrer(true);
  std::string apres;
  ASSERT_TRUE(platform::LireFichier(demo, apres));
  EXPECT_EQ(apres, avant);
  EXPECT_EQ(Serveur->NetBase().GetNombreArticlesParTable(), comptes);
}


// The web server's cache of external files against this server over
// loopback: the web server's side is a base of its own whose rows carry the
// server's Idents; the clock is injected, the ticks called by the test.
class CacheContreServeurSimule : public ServeurSimule {
 protected:
  using CR = model::shared::TypeCompteRenduActionFichierExterne;
  void SetUp() override {
    ServeurSimule::SetUp();
    platform::InstallerHorloge(std::unique_ptr<platform::Horloge>(Horloge = new platform::HorlogeManuelle(46000.5, 0)));
    Demarrer();
    Connecter();
    ASSERT_EQ(Loguer(u"SPR", MotDePasse()), TypeResultatReponseLogin::LoginOk);
    // The cache's orders go over the default link: this client's.
    objectdb::DefinirInterlocuteurServeur(Principal->Interlocuteur.get());
    Web = std::make_unique<basefiles::essai_cache::TCoteServeurWeb>(Dossier / "web");
    basefiles::RechercheCacheFichiersExternes() = [this](core::Cardinal ARang) {
      return ARang == Web->Xi->RangBase() ? TRef<basefiles::IGestionnaireCacheFichiersExternes>(Web->Cache.get())
                                          : TRef<basefiles::IGestionnaireCacheFichiersExternes>();
    };
  }
  void TearDown() override {
    basefiles::RechercheCacheFichiersExternes() = {};
    Web.reset();
    objectdb::DefinirInterlocuteurServeur(nullptr);
    platform::InstallerHorloge(nullptr);
    ServeurSimule::TearDown();
  }
  // The same row on both sides; the server's file holds AContenu unless told.
  core::Cardinal Fichier(const String& AChemin, const std::string& AContenu, bool ASurLeServeur = true) {
    const core::Cardinal n = Web->Ligne(AChemin, AContenu);
    const model::shared::TypeFichierExterne r = Web->Table().Get(n);
    objectdb::CreerLigneNeuve(*Serveur->Base().XiFichierExterne(), [&](model::shared::TypeFichierExterne& f) { f = r; });
    if (ASurLeServeur) {
      std::string chemin = platform::U8(AChemin);
      std::replace(chemin.begin(), chemin.end(), '\\', '/');
      basefiles::essai_cache::EcrireFichier(Serveur->RacineFichiersExternes(r.Genre) / chemin, AContenu);
    }
    return n;
  }
  // One tick, then the loop turned until the order sent is answered.
  void Tick() {
    Web->Cache->ExecuterTacheDeFond();
    auto* t = Web->Cache->Telechargeur();
    Pomper([&] { return t->Etat() != basefiles::TypeEtatTelechargement::ET_EnAttente; });
  }
  void Tout(int ATicks) {
    for (int i = 0; i < ATicks; ++i) Tick();
  }
  const basefiles::TypeInfosFichierATraiter* Infos(core::Cardinal ANumero) {
    return Web->Cache->Infos().InfosDeFichier(ANumero);
  }

  platform::HorlogeManuelle* Horloge = nullptr;
  std::unique_ptr<basefiles::essai_cache::TCoteServeurWeb> Web;
};

TEST_F(CacheContreServeurSimule, TheWebServerDownloadsItsFilesInChunksFromTheServersFiles) {
  const std::string grand = basefiles::essai_cache::Contenu(150000);
  const core::Cardinal g = Fichier(u"docs\\grand.bin", grand);
  const core::Cardinal v = Fichier(u"vide.txt", "");
  const core::Cardinal absent = Fichier(u"absent.txt", "jamais", false);
  Web->Cache->Demarrer(u"College.vlq");
  ASSERT_TRUE(Web->Cache->TimerActif());
  Tout(12);
  EXPECT_EQ(Web->Cache->Infos().NombreArticles(), 0u);
  EXPECT_EQ(basefiles::essai_cache::LireFichier(Web->Copie(g)), grand);
  EXPECT_TRUE(Web->Table().FichierSynchroneBase(g));
  ASSERT_TRUE(fs::exists(Web->Copie(v)));
  EXPECT_EQ(fs::file_size(Web->Copie(v)), 0u);
  // The missing one was asked once and dropped at once.
  EXPECT_FALSE(fs::exists(Web->Copie(absent)));
  std::vector<std::pair<core::Int64, core::Int64>> grandes;
  size_t absentes = 0;
  for (const TDemandeTelechargementRecue& d : Serveur->DemandesTelechargement()) {
    EXPECT_EQ(d.Base, 0u);
    if (d.Ident == Web->Table().Get(g).Ident) grandes.emplace_back(d.Position, d.Taille);
    if (d.Ident == Web->Table().Get(absent).Ident) ++absentes;
  }
  EXPECT_EQ(grandes, (std::vector<std::pair<core::Int64, core::Int64>>{{0, 65536}, {65536, 65536}, {131072, 65536}}));
  EXPECT_EQ(absentes, 1u);
}

TEST_F(CacheContreServeurSimule, ARefusedOrLostAnswerCountsAnErrorAndTheFileIsAskedAgain) {
  const core::Cardinal n = Fichier(u"a.txt", "contenu");
  Web->Cache->Demarrer(u"College.vlq");
  Serveur->RefuserTelechargements(1, static_cast<core::Cardinal>(CR::CRFEX_FichierVerrouille));
  Tout(2);  // analysis, then the refused order
  ASSERT_TRUE(Infos(n));
  EXPECT_EQ(Infos(n)->FNombreErreur, 1u);
  Serveur->PerdreTelechargements(1);
  Web->Cache->ExecuterTacheDeFond();
  ASSERT_TRUE(Pomper([&] { return Serveur->DemandesTelechargement().size() == 2; }));
  for (int i = 0; i < 20; ++i) Boucle.Tour(false);
  EXPECT_EQ(Web->Cache->Telechargeur()->Etat(), basefiles::TypeEtatTelechargement::ET_EnAttente);
  Horloge->Avancer(61000);
  Tick();  // no answer for 60 seconds: an error, the downloader freed
  EXPECT_EQ(Infos(n)->FNombreErreur, 2u);
  Tout(2);
  EXPECT_EQ(Infos(n), nullptr);
  EXPECT_EQ(basefiles::essai_cache::LireFichier(Web->Copie(n)), "contenu");
  const auto& d = Serveur->DemandesTelechargement();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_NE(d[2].Guid, d[1].Guid);
  EXPECT_NE(d[1].Guid, d[0].Guid);
}

}  // namespace
}  // namespace tools::serveurbd

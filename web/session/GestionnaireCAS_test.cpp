#include "web/session/GestionnaireCAS.h"

#include <gtest/gtest.h>

#include <optional>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "core/DictionnaireExtensions.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/contracts/ServicesNuls.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "web/session/RelaisCASEssai_test.h"
#include "web/protocol/ParametresENT.h"
#include "web/protocol/PublicationReglable_test.h"
#include "webserver/XmlDonnees.h"

// Tickets are written with the fields each case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace web::session::gestionnairecas_test {
namespace {

namespace b = business::people::essai;
namespace fs = std::filesystem;
namespace mc = model::contracts;
using core::Cardinal;
using core::Integer;
using core::String;
using essai::TTicketEssai;
using model::shared::TypeGenreAuthentifiant;
using model::shared::TypeGenreConnexion;
using webserver::TypeGenreEspace;

constexpr char16_t kVersion[] = u"Velmare 2010 - 12.0.0.17";
constexpr char16_t kMotDePasse[] = u"Secret-CAS-42";

// Records the CAS login in the table, as the database server would.
class TServiceElevesCAS : public core::TObjetInterfacable, public mc::TServiceEleveNul {
 public:
  explicit TServiceElevesCAS(model::assessment::TXiEleve* ATable) : core::TObjetInterfacable(true), Table(ATable) {}
  core::TRef<core::IResultat> ModifierLoginCAS(Cardinal ANumero, const String& AHexa) override {
    Appels.push_back(ANumero);
    auto e = Table->Get(ANumero);
    e.LoginCAS = core::HexaVersLoginCrypte(AHexa);
    Table->ModifierArticle(ANumero, e);
    return {};
  }
  model::assessment::TXiEleve* Table;
  std::vector<Cardinal> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceEleve>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

// The token module's stand-in: numbered tokens of 16 letters, none for nobody.
struct TJetonsEssai {
  Cardinal Dernier = 0;
  std::vector<TypeMarquageXiti> Marquages;
  TypeJetonsCAS Jetons() {
    return {[this](Cardinal AUtilisateur, TypeUtilisateurInternet AGenre, const TypeMarquageXiti& AMarquage,
                   String& ATexte, Cardinal& ANumero) {
              Marquages.push_back(AMarquage);
              ANumero = 0;
              if (AUtilisateur == 0 || AGenre == TypeUtilisateurInternet::UAucun) {
                ATexte = u"Erreur Identification Utilisateur";
                return false;
              }
              ANumero = ++Dernier;
              ATexte = u"ConnexionENT&&" + platform::U16(std::to_string(ANumero)) + u"##" +
                       String(16, static_cast<char16_t>(u'K' + ANumero % 8));
              return true;
            },
            [] { return TypeMarquageXiti{.ID_PERSO = u"vide"}; }};
  }
};

std::string Lire(const fs::path& AFichier) {
  std::ifstream f(AFichier, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class GestionnaireCAS : public b::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Base->XiResponsable()->SetAutoriserTousReferencementsNuls(true);
    Base->XiPersonnel()->SetAutoriserTousReferencementsNuls(true);
    FDossier = fs::temp_directory_path() / ("gestionnairecas-" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    webserver::TJournalHttp::SetDossierDonnees(FDossier);
    Parametres = core::CreerRef<web::protocol::TParametresENT>(nullptr);
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        web::protocol::IGestionParametresENT::IID, static_cast<web::protocol::IGestionParametresENT*>(Parametres.Get()));
    Parametres->SetActivationCAS(true);
    Parametres->SetMotDePasseCAS(core::ChaineVersMotDePasseCrypte(kMotDePasse));
    Relais.MotDePasse = core::MotDePasseCrypteVersChaine(Parametres->GetMotDePasseCAS());
    Publication = web::protocol::test::TPublicationReglable::Enregistrer();
    Publication->Publies = {TypeGenreEspace::Espace_Professeur, TypeGenreEspace::Espace_Parent,
                            TypeGenreEspace::Espace_Eleve};
    ServiceEleves = core::CreerRef<TServiceElevesCAS>(Base->XiEleve());
    Proxies.Ajouter<mc::IServiceEleve>(static_cast<core::IInterface*>(ServiceEleves.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
    Gestionnaire = core::CreerRef<TGestionnaireCAS>([] { return String(kVersion); }, Jetons.Jetons());
  }
  void TearDown() override {
    Gestionnaire = {};
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    web::protocol::test::TPublicationReglable::Retirer();
    core::TSingletonDictionnaireExtensions::SupprimerExtension(web::protocol::IGestionParametresENT::IID);
    Parametres = {};
    webserver::TJournalHttp::SetDossierDonnees(fs::temp_directory_path());
    fs::remove_all(FDossier);
    TFixtureBase::TearDown();
  }

  Cardinal Authentifiant(const String& ALogin, TypeGenreConnexion AConnexion,
                         TypeGenreAuthentifiant AGenre = TypeGenreAuthentifiant::GAut_Marvix) {
    return b::Ligne(Base->XiAuthentifiant(), [&](model::shared::TypeAuthentifiant& a) {
      a.Login = core::ChaineVersLoginCrypte(ALogin);
      a.MotDePasse = core::ChaineVersMotDePasseCrypte(u"mdp");
      a.GenreAuthentifiant = AGenre;
      a.GenreConnexion = AConnexion;
    });
  }
  Cardinal Professeur(const String& ANom, const String& APrenom, const String& ALogin) {
    return b::Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) {
      p.Nom = ANom;
      p.Prenom = APrenom;
      p.NumeroAuthentifiant = Authentifiant(ALogin, TypeGenreConnexion::GConnex_PersonnelProfs);
    });
  }
  Cardinal Parent(const String& ANom, const String& APrenom, const String& ALogin) {
    const Cardinal p = b::Responsable(*Base, ANom, APrenom);
    auto r = Base->XiResponsable()->Get(p);
    r.NumeroAuthentifiant = Authentifiant(ALogin, TypeGenreConnexion::GConnex_Resp);
    Base->XiResponsable()->ModifierArticle(p, r);
    return p;
  }
  Cardinal Eleve(const String& ANom, const String& APrenom, core::TDateTime ANaissance, const String& ACodePostal,
                 const String& ALogin) {
    return b::Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.InfoNaissance.Date = ANaissance;
      e.CodePostal = ACodePostal;
      e.Login = core::ChaineVersLoginCrypte(ALogin);
    });
  }
  Cardinal Ident(objectdb::TXiClientServeur_* ATable, Cardinal ANumero) { return ATable->NumeroEnIdent(ANumero); }

  // The federation's answer, deciphered; AVersion gets what comes before "#".
  platform::DocumentXml Federer(const TTicketEssai& ATicket, const std::vector<Integer>& AEspaces,
                                String* AVersion = nullptr) {
    const String reponse = Gestionnaire->TraiterRequeteProxyCAS(Relais.Federation(ATicket, AEspaces), u"10.0.0.5", u"");
    platform::DocumentXml d;
    d.Charger(Relais.LireFederation(reponse, AVersion));
    return d;
  }
  static Integer Genre(const platform::NoeudXml& ANoeud) {
    return static_cast<Integer>(std::stol(platform::U8(ANoeud.AttributOu(u"G", u"-1"))));
  }
  static Integer CodeFinal(const platform::DocumentXml& ADocument) {
    return ADocument.Racine().EstNul() ? -1 : Genre(ADocument.Racine().Enfant(u"CodeErreur"));
  }
  // Each "Espace" of the answer: its kind, its code and its users' logins.
  struct TEspaceLu {
    Integer Genre = -1, Code = -1;
    std::vector<String> Identifiants;
    std::vector<String> Enfants;  // the names, in order
    bool operator==(const TEspaceLu&) const = default;
  };
  static std::vector<TEspaceLu> Espaces(const platform::DocumentXml& ADocument) {
    std::vector<TEspaceLu> r;
    for (const auto& e : ADocument.Racine().Enfants(u"Espace")) {
      TEspaceLu l;
      l.Genre = Genre(e);
      l.Code = Genre(e.Enfant(u"CodeErreur"));
      for (const auto& u : e.Enfants(u"User")) l.Identifiants.push_back(u.Enfant(u"Identifiant").Texte());
      for (const auto& n : e.Enfants()) l.Enfants.push_back(n.Nom());
      r.push_back(l);
    }
    return r;
  }
  std::string JournalActivite() { return Lire(Gestionnaire->GetTraceActivite()->GetFichierCourant()); }
  std::string JournalFederation() { return Lire(Gestionnaire->GetTraceFederationIdentite()->GetFichierCourant()); }

  fs::path FDossier;
  core::TRef<web::protocol::TParametresENT> Parametres;
  core::TRef<web::protocol::test::TPublicationReglable> Publication;
  core::TRef<TServiceElevesCAS> ServiceEleves;
  b::TProxiesEssai Proxies;
  TJetonsEssai Jetons;
  core::TRef<TGestionnaireCAS> Gestionnaire;
  essai::TRelaisCASEssai Relais;
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
};

const core::TDateTime kNaissance = b::D(2010, 4, 12);

// ---- initialisation

struct TCasInitialisation {
  const char* Nom;
  const char16_t* Application;
  Cardinal Version[4];
  bool BonMotDePasse;
  Integer Code;
};

TEST_F(GestionnaireCAS, InitialisationChecksTheProductTheVersionAndTheSharedPassword) {
  const TCasInitialisation cas[] = {
      {"ours at 12.0.0.0", u"Velmare", {12, 0, 0, 0}, true, 0},
      {"ours, later", u"Velmare", {13, 1, 0, 2}, true, 0},
      {"ours, below 12", u"Velmare", {11, 9, 9, 9}, true, 10},
      {"ours, old with a wrong password", u"Velmare", {11, 0, 0, 0}, false, 10},
      {"ours, wrong password", u"Velmare", {12, 0, 0, 1}, false, 12},
      {"another product", u"Autre", {12, 0, 0, 0}, true, 14},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    essai::TRelaisCASEssai relais = Relais;
    if (!c.BonMotDePasse) relais.MotDePasse = u"Autre-Secret";
    const String reponse = Gestionnaire->TraiterRequeteInitCAS(
        relais.Initialisation(c.Application, c.Version[0], c.Version[1], c.Version[2], c.Version[3]), u"10.0.0.5");
    platform::DocumentXml d;
    d.Charger(reponse);
    const auto racine = d.Racine();
    ASSERT_EQ(racine.Nom(), u"CAS_InitialisationReponse");
    std::vector<String> noms;
    for (const auto& n : racine.Enfants()) noms.push_back(n.Nom());
    EXPECT_EQ(noms, (std::vector<String>{u"CodeErreur", u"version", u"encryption", u"NomEtablissement"}));
    EXPECT_EQ(Genre(racine.Enfant(u"CodeErreur")), c.Code);
    EXPECT_EQ(racine.Enfant(u"version").AttributOu(u"L", u""), kVersion);
    EXPECT_EQ(racine.Enfant(u"encryption").Texte(), u"true");
  }
  // Each introduction is journalled with its code's text, another product's as undefined.
  const std::string journal = JournalActivite();
  EXPECT_NE(journal.find("\"[Initialisation Vizuzodovu]\", \"200\", \"\", \"\", \"\", \"Erreur indefini.\", \"\");"),
            std::string::npos)
      << journal;
  EXPECT_NE(journal.find(platform::U8(TexteErreurCAS(10))), std::string::npos);
}

TEST_F(GestionnaireCAS, TheCheckTextMustBeTheSameWholeText) {
  for (const String& controle : {String(u"Q7cas4"), String(kTexteControleCAS) + u"x", String(u"q7CAS4r"), String()}) {
    SCOPED_TRACE(platform::U8(controle));
    platform::DocumentXml d;
    d.Charger(Gestionnaire->TraiterRequeteInitCAS(Relais.Initialisation(u"Velmare", 12, 0, 0, 0, controle), u"1.2.3.4"));
    EXPECT_EQ(Genre(d.Racine().Enfant(u"CodeErreur")), 12);
  }
}

TEST_F(GestionnaireCAS, InitialisationAnswersNothingForAnotherMessageAndRaisesForText) {
  EXPECT_EQ(Gestionnaire->TraiterRequeteInitCAS(u"", u"1.2.3.4"), u"");
  EXPECT_EQ(Gestionnaire->TraiterRequeteInitCAS(u"<CAS_Frame/>", u"1.2.3.4"), u"");
  EXPECT_THROW(Gestionnaire->TraiterRequeteInitCAS(u"pas du <XML", u"1.2.3.4"), webserver::EXmlDonnees);
  EXPECT_THROW(Gestionnaire->TraiterRequeteProxyCAS(Relais.Chiffrer(u"pas du <XML"), u"1.2.3.4", u""),
               webserver::EXmlDonnees);
  // Nothing was journalled for them.
  EXPECT_EQ(JournalActivite().find("AjouterEvenement"), std::string::npos);
}

// ---- federation

TEST_F(GestionnaireCAS, ATeacherFoundAndNoParentGiveZeroWithTheTeacherUnderTheFirstSpace) {
  Professeur(u"DURAND", u"Claire", u"CDURAND");
  Parent(u"MARTIN", u"Paul", u"PMARTIN");
  String version;
  const auto d = Federer({.Nom = u"Durand", .Prenom = u"Claire"}, {1, 2}, &version);
  EXPECT_EQ(version, kVersion);
  EXPECT_EQ(CodeFinal(d), 0);
  EXPECT_EQ(Espaces(d), (std::vector<TEspaceLu>{{1, 0, {u"CDURAND"}, {u"CodeErreur", u"User"}},
                                                {2, 2, {}, {u"CodeErreur"}}}));
  const auto user = d.Racine().Enfant(u"Espace").Enfant(u"User");
  EXPECT_EQ(user.AttributOu(u"N", u""), platform::U16(std::to_string(Ident(Base->XiProfesseur(), 1))));
  EXPECT_EQ(user.AttributOu(u"L", u"").empty(), false);
  // The parents' space found nobody: a federation failure.
  const std::string trace = JournalFederation();
  EXPECT_NE(trace.find("<Erreur G=\"2\" N=\"0\" L=\"Aucun utilisateur trouv"), std::string::npos) << trace;
  EXPECT_NE(trace.find("<Espace G=\"2\">"), std::string::npos);
}

TEST_F(GestionnaireCAS, TwoSpacesFindingOneUserEachGiveSeveral) {
  Professeur(u"DURAND", u"Claire", u"CDURAND");
  Parent(u"DURAND", u"Claire", u"CDURAND2");
  const auto d = Federer({.Nom = u"Durand", .Prenom = u"Claire"}, {1, 2});
  EXPECT_EQ(CodeFinal(d), 3);
  const auto espaces = Espaces(d);
  ASSERT_EQ(espaces.size(), 2u);
  EXPECT_EQ(espaces[0].Identifiants, std::vector<String>{u"CDURAND"});
  EXPECT_EQ(espaces[1].Identifiants, std::vector<String>{u"CDURAND2"});
}

struct TCasTicket {
  const char* Nom;
  TTicketEssai Ticket;
  std::vector<Integer> Espaces;
  Integer Final;
  std::vector<std::pair<Integer, Integer>> ParEspace;  // (kind, code)
};

TEST_F(GestionnaireCAS, TicketChecksAndTheFinalCode) {
  Professeur(u"DURAND", u"Claire", u"CDURAND");
  Eleve(u"DURAND", u"Claire", kNaissance, u"75011", u"ELDURAND");
  const TTicketEssai sansDate{.Nom = u"Durand", .Prenom = u"Claire"};
  const TCasTicket cas[] = {
      {"students only, no birth date", sansDate, {3}, 9, {{3, 9}}},
      {"students then teachers, the teacher found", sansDate, {3, 1}, 0, {{3, 9}, {1, 0}}},
      {"teachers then students", sansDate, {1, 3}, 0, {{1, 0}, {3, 9}}},
      {"no name stops at the first published space", {.Prenom = u"Claire"}, {5, 1, 2}, 4, {{5, 8}, {1, 4}}},
      {"no first name", {.Nom = u"Durand"}, {1, 2}, 5, {{1, 5}}},
      {"an unpublished space does not stop the walk", sansDate, {4, 1}, 0, {{4, 8}, {1, 0}}},
      {"the student with his birth date", {.Nom = u"Durand", .Prenom = u"Claire", .DateNaissance = kNaissance}, {3}, 0,
       {{3, 0}}},
      {"nobody", {.Nom = u"Personne", .Prenom = u"Jean"}, {1}, 2, {{1, 2}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const auto d = Federer(c.Ticket, c.Espaces);
    EXPECT_EQ(CodeFinal(d), c.Final);
    std::vector<std::pair<Integer, Integer>> lus;
    for (const auto& e : Espaces(d)) lus.emplace_back(e.Genre, e.Code);
    EXPECT_EQ(lus, c.ParEspace);
  }
}

TEST_F(GestionnaireCAS, NoSpacesAndAnUndefinedSpace) {
  EXPECT_EQ(CodeFinal(Federer({.Nom = u"Durand", .Prenom = u"Claire"}, {})), 2);
  Publication->Publies.Inclure(TypeGenreEspace::Mobile_Eleve);
  // A published kind that is no space of users writes nothing for itself.
  const auto d = Federer({.Nom = u"Durand", .Prenom = u"Claire"}, {6});
  EXPECT_TRUE(Espaces(d).empty());
  EXPECT_EQ(CodeFinal(d), 2);
  // Without "Espaces": no space is defined.
  platform::DocumentXml s;
  s.Charger(Relais.LireFederation(Gestionnaire->TraiterRequeteProxyCAS(
      Relais.Federation({.Nom = u"Durand", .Prenom = u"Claire"}, std::nullopt), u"1.2.3.4", u"")));
  EXPECT_EQ(CodeFinal(s), 6);
}

TEST_F(GestionnaireCAS, SeveralStudentsOfOneNameAreTiedByThePostalCode) {
  // One name for the relaxed search, two spellings for the exact index.
  Eleve(u"LE GALL", u"Anne", kNaissance, u"29200", u"ALEGALL");
  Eleve(u"LE-GALL", u"Anne", kNaissance, u"35000", u"ALEGALL2");
  const TTicketEssai ticket{.Nom = u"Legall", .Prenom = u"Anne", .DateNaissance = kNaissance, .CodePostal = u"35000"};
  auto d = Federer(ticket, {3});
  EXPECT_EQ(CodeFinal(d), 0);
  EXPECT_EQ(Espaces(d), (std::vector<TEspaceLu>{{3, 0, {u"ALEGALL2"}, {u"User", u"CodeErreur"}}}));
  TTicketEssai sansCode = ticket;
  sansCode.CodePostal.clear();
  d = Federer(sansCode, {3});
  EXPECT_EQ(CodeFinal(d), 3);
  EXPECT_EQ(Espaces(d), (std::vector<TEspaceLu>{{3, 3, {u"ALEGALL", u"ALEGALL2"}, {u"User", u"User", u"CodeErreur"}}}));
  TTicketEssai autreCode = ticket;
  autreCode.CodePostal = u"75001";
  EXPECT_EQ(CodeFinal(Federer(autreCode, {3})), 2);
  // The students' trace lists the classes.
  TTicketEssai avecClasses = sansCode;
  avecClasses.Classes = {u"3A", u"3B"};
  Federer(avecClasses, {3});
  EXPECT_NE(JournalFederation().find(">3A,3B<"), std::string::npos) << JournalFederation();
}

TEST_F(GestionnaireCAS, AStudentFoundByNameGetsTheTicketsLoginAndIsFoundByItNextTime) {
  const Cardinal eleve = Eleve(u"DURAND", u"Claire", kNaissance, u"75011", u"ELDURAND");
  const TTicketEssai ticket{.Nom = u"Durand", .Prenom = u"Claire", .DateNaissance = kNaissance,
                            .Login = u"  cas.durand "};
  EXPECT_EQ(CodeFinal(Federer(ticket, {3})), 0);
  EXPECT_EQ(ServiceEleves->Appels, std::vector<Cardinal>{eleve});
  EXPECT_EQ(core::LoginCrypteVersChaine(Base->XiEleve()->Get(eleve).LoginCAS), u"CAS.DURAND");
  // Renamed since: found by the CAS login alone, nothing recorded again.
  auto e = Base->XiEleve()->Get(eleve);
  e.Nom = u"MARTIN";
  Base->XiEleve()->ModifierArticle(eleve, e);
  const auto d = Federer(ticket, {3});
  EXPECT_EQ(CodeFinal(d), 0);
  EXPECT_EQ(Espaces(d), (std::vector<TEspaceLu>{{3, 0, {u"ELDURAND"}, {u"CodeErreur", u"User"}}}));
  EXPECT_EQ(ServiceEleves->Appels.size(), 1u);
}

TEST_F(GestionnaireCAS, ALoginThatCannotBeRecordedIsTracedAndTheSpaceStillFindsTheUser) {
  Professeur(u"DURAND", u"Claire", u"CDURAND");  // no teachers' service in the list
  const auto d = Federer({.Nom = u"Durand", .Prenom = u"Claire", .Login = u"cas.durand"}, {1});
  EXPECT_EQ(CodeFinal(d), 0);
  const std::string trace = JournalFederation();
  EXPECT_NE(trace.find("<Erreur G=\"0\" N=\"0\" L=\"L"), std::string::npos) << trace;
  EXPECT_NE(trace.find(">CAS.DURAND<"), std::string::npos) << "the ticket's login, in clear";
}

// ---- enciphering

TEST_F(GestionnaireCAS, WithEncryptionOffTextsTravelInClear) {
  Parametres->SetDesactivationCryptageCAS(true);
  Relais.Cryptage = false;
  Professeur(u"DURAND", u"Claire", u"CDURAND");
  const String message = Relais.Federation({.Nom = u"Durand", .Prenom = u"Claire"}, std::vector<Integer>{1});
  ASSERT_TRUE(message.starts_with(u"<CAS_FederationIdentites"));
  const String reponse = Gestionnaire->TraiterRequeteProxyCAS(message, u"1.2.3.4", u"");
  const String tete = String(kVersion) + u"#";
  ASSERT_TRUE(reponse.starts_with(tete)) << platform::U8(reponse);
  platform::DocumentXml d;
  d.Charger(reponse.substr(tete.size()));
  EXPECT_EQ(d.Racine().Nom(), u"CAS_FederationIdentitesReponse");
  EXPECT_EQ(CodeFinal(d), 0);
  // The introduction says so.
  platform::DocumentXml i;
  i.Charger(Gestionnaire->TraiterRequeteInitCAS(Relais.Initialisation(u"Velmare", 12, 0, 0, 0), u"1.2.3.4"));
  EXPECT_EQ(i.Racine().Enfant(u"encryption").Texte(), u"false");
  EXPECT_EQ(Genre(i.Racine().Enfant(u"CodeErreur")), 0);
}

TEST_F(GestionnaireCAS, AMessageUnderAnotherPasswordGetsTheEncryptionError) {
  Professeur(u"DURAND", u"Claire", u"CDURAND");
  essai::TRelaisCASEssai autre = Relais;
  autre.MotDePasse = u"Autre-Secret";
  const String reponse = Gestionnaire->TraiterRequeteProxyCAS(
      autre.Federation({.Nom = u"Durand", .Prenom = u"Claire"}, std::vector<Integer>{1}), u"1.2.3.4", u"9.9.9.9");
  platform::DocumentXml d;
  d.Charger(reponse);
  EXPECT_EQ(d.Racine().Nom(), u"Racine");
  EXPECT_EQ(Genre(d.Racine().Enfant(u"CodeErreur")), 12);
  EXPECT_NE(JournalActivite().find("\"[Inconnu]\""), std::string::npos);
  EXPECT_NE(JournalActivite().find("\"9.9.9.9\");"), std::string::npos);
}

// ---- tokens

TEST_F(GestionnaireCAS, AFrameForAParentGivesAConnectionToken) {
  const Cardinal parent = Parent(u"MARTIN", u"Paul", u"PMARTIN");
  const String reponse = Gestionnaire->TraiterRequeteProxyCAS(
      Relais.Frame(2, Ident(Base->XiResponsable(), parent), essai::TMarquageEssai{1, 2, 3, 4, 5, u"perso"}),
      u"1.2.3.4", u"");
  platform::DocumentXml d;
  d.Charger(Relais.LireJeton(reponse));
  ASSERT_EQ(d.Racine().Nom(), u"CAS_FrameReponse");
  const String jeton = d.Racine().Enfant(u"Jeton").Texte();
  EXPECT_TRUE(jeton.starts_with(u"ConnexionENT&&")) << platform::U8(jeton);
  EXPECT_NE(d.Racine().Enfant(u"NumeroJeton").Texte(), u"0");
  ASSERT_EQ(Jetons.Marquages.size(), 1u);
  EXPECT_EQ(Jetons.Marquages[0], (TypeMarquageXiti{1, 2, 3, 4, 5, u"perso"}));
  const std::string journal = JournalActivite();
  EXPECT_NE(journal.find("\"[Demande Jeton]\""), std::string::npos);
  EXPECT_NE(journal.find("Demande Jeton Parents - MARTIN Paul"), std::string::npos) << journal;
  // Neither the token text nor the password is journalled.
  const String texte = jeton.substr(jeton.find(u"##") + 2);
  EXPECT_EQ(journal.find(platform::U8(texte)), std::string::npos);
  EXPECT_EQ(journal.find(platform::U8(kMotDePasse)), std::string::npos);
}

TEST_F(GestionnaireCAS, AFrameForNobodyIsRefused) {
  for (const auto& [espace, ident] : std::vector<std::pair<Cardinal, Cardinal>>{{2, 999}, {9, 1}}) {
    SCOPED_TRACE(espace);
    platform::DocumentXml d;
    d.Charger(Relais.LireJeton(Gestionnaire->TraiterRequeteProxyCAS(Relais.Frame(espace, ident), u"1.2.3.4", u"")));
    EXPECT_FALSE(d.Racine().Enfant(u"Jeton").Texte().starts_with(u"ConnexionENT&&"));
    EXPECT_EQ(d.Racine().Enfant(u"NumeroJeton").Texte(), u"0");
  }
  // Without "XITI" the token gets the module's empty marking.
  EXPECT_EQ(Jetons.Marquages.back().ID_PERSO, u"vide");
  EXPECT_NE(JournalActivite().find(platform::U8(TexteErreurCAS(15))), std::string::npos);
}

// ---- error answers and the activity journal

TEST_F(GestionnaireCAS, ErrorAnswersCarryTheirCodeInClear) {
  const std::pair<String, Integer> cas[] = {{Gestionnaire->ReponseAdresseNonAutorisee(u"6.6.6.6"), 1},
                                            {Gestionnaire->ReponseServiceDesactive(u"6.6.6.6"), 7},
                                            {Gestionnaire->ReponseEchecCryptage(u"6.6.6.6", u""), 12}};
  for (const auto& [reponse, code] : cas) {
    SCOPED_TRACE(code);
    platform::DocumentXml d;
    d.Charger(reponse);
    EXPECT_EQ(d.Racine().Nom(), u"Racine");
    EXPECT_EQ(d.Racine().Enfants().size(), 1u);
    EXPECT_EQ(Genre(d.Racine().Enfant(u"CodeErreur")), code);
  }
  EXPECT_EQ(Gestionnaire->ReponseVide(u"6.6.6.6"), u"");
  EXPECT_EQ(Gestionnaire->TraiterRequeteProxyCAS(Relais.Chiffrer(u"<Autre/>"), u"1.2.3.4", u""), u"");
}

TEST_F(GestionnaireCAS, EachActivityLineIsOneScriptCallOfTenQuotedArguments) {
  Professeur(u"DURAND", u"Claire", u"CDURAND");
  Gestionnaire->ReponseAdresseNonAutorisee(u"6.6.6.6");
  Gestionnaire->TraiterRequeteInitCAS(Relais.Initialisation(u"Velmare", 12, 0, 0, 0), u"10.0.0.5");
  Gestionnaire->TraiterRequeteProxyCAS(Relais.Federation({.Nom = u"Durand", .Prenom = u"Claire"}, std::vector<Integer>{1}),
                                       u"10.0.0.5", u"a\"b</SCRIPT>\r\nc");
  const std::string journal = JournalActivite();
  const size_t debut = journal.find("<SCRIPT>\r\n"), fin = journal.find("</SCRIPT></BODY></HTML>");
  ASSERT_NE(debut, std::string::npos) << journal;
  ASSERT_NE(fin, std::string::npos) << journal;
  EXPECT_EQ(journal.find("</SCRIPT>"), fin) << "the forwarded-for value cannot close the script";
  std::istringstream lignes(journal.substr(debut + 10, fin - debut - 10));
  const std::regex forme(R"(AjouterEvenement \("\d\d:\d\d:\d\d"(, "([^"\\]|\\.)*"){9}\);\r?)");
  int n = 0;
  for (std::string l; std::getline(lignes, l);) {
    ++n;
    EXPECT_TRUE(std::regex_match(l, forme)) << l;
    EXPECT_NE(l.find(", \"POST\", \"["), std::string::npos) << l;
  }
  EXPECT_EQ(n, 3);
  EXPECT_NE(journal.find("\"6.6.6.6\", \"POST\", \"[Initialisation Vizuzodovu]\", \"200\""), std::string::npos);
  EXPECT_NE(journal.find("\"[Federation Identite]\""), std::string::npos);
}

TEST_F(GestionnaireCAS, JournalsFollowTheCASSettings) {
  auto* activite = Gestionnaire->GetTraceActivite();
  auto* federation = Gestionnaire->GetTraceFederationIdentite();
  EXPECT_EQ(activite->GetNom(), u"EvenementCAS");
  EXPECT_EQ(federation->GetNom(), u"FederationIdentite_CAS");
  EXPECT_TRUE(federation->GetFichierCourant().filename().string().starts_with("CAS_FI_"));
  EXPECT_TRUE(activite->GetActif() && federation->GetActif());
  // Made inactive when CAS is off at construction.
  Parametres->SetActivationCAS(false);
  auto inactif = core::CreerRef<TGestionnaireCAS>([] { return String(kVersion); }, TypeJetonsCAS{});
  EXPECT_FALSE(inactif->GetTraceActivite()->GetActif() || inactif->GetTraceFederationIdentite()->GetActif());
  // And no activity line while CAS is off, even with the journal on.
  activite->SetActif(true);
  Gestionnaire->ReponseServiceDesactive(u"6.6.6.6");
  EXPECT_EQ(JournalActivite().find("AjouterEvenement"), std::string::npos);
}

}  // namespace
}  // namespace web::session::gestionnairecas_test

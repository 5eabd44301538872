// The users-base orders of the database server over loopback: applied to the
// web server's copy of the users base, each followed by the connection's
// handler, which updates the service's super-user password and the
// workspace web service's authentication.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "linkmanager/BaseUtilisateursLien.h"
#include "linkmanager/EcnNetClient.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "objectdb/CommandesModification.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/NetFormatter.h"
#include "objectdb/NetXi.h"
#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "serverlink/CanalLien.h"
#include "serverlink/KxServeur.h"
#include "serverlink/OrdresModificationBaseUtilisateurs.h"
#include "serverlink/TraceProtocole.h"
#include "webserver/WebService.h"

namespace linkmanager::changements_base_utilisateurs_test {
namespace {

using core::Cardinal;
using core::String;
namespace ms = model::shared;

const serverlink::TCleTrame kCle{u"00112233445566778899AABBCCDDEEFF"};

class ChangementsBaseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Serveur_.Prete && Copie.Prete);
    serverlink::TKxServeur::Decisions d;
    d.AnnonceHost = [] {
      serverlink::TypeEnvoiHostServeur a;
      a.NomFichierBase = u"college.base";
      a.Version = kVersionClient;
      return a;
    };
    d.Identifier = [](const serverlink::TypeDemandeIdentification&, const serverlink::TConnexionServeur&) {
      return serverlink::TypeReponseLogin{};
    };
    Serveur = std::make_unique<serverlink::TKxServeur>(Boucle, kCle, d);
    std::string erreur;
    ASSERT_TRUE(Serveur->Demarrer("127.0.0.1", 0, "", 0, erreur)) << erreur;
  }
  void TearDown() override {
    objectdb::DefinirInterlocuteurServeur(nullptr);
    Fiche.Reset();
    Serveur.reset();
    for (int i = 0; i < 20; ++i) Boucle.Tour(false);
  }

  // The connection, logged in; AServiceInstalle and the workspace account
  // as the settings would give them.
  void Connecter(bool AServiceInstalle, const String& ALoginENT, const String& AMotDePasseENT) {
    TypeEnvironnementNetClient e;
    e.EstService = true;
    e.BaseXiUtilisateurs = &Copie.Xi;
    e.NetBaseUtilisateurs = &Copie.Net;
    e.AuthentifierServiceWeb = [this](std::unique_ptr<webserver::TWebServiceAuthentification> A) {
      Authentifications.push_back(std::move(A));
    };
    e.ServiceInstalle = [AServiceInstalle] { return AServiceInstalle; };
    e.EnregistrerMotDePasseSPRDuService = [this](const core::TypeMotDePasseCrypte& m) {
      Enregistres.push_back(core::MotDePasseCrypteVersChaine(m));
      return true;
    };
    e.IdentifiantsServiceWeb = [ALoginENT, AMotDePasseENT] {
      return std::pair(ALoginENT, core::ChaineVersMotDePasseCrypte(AMotDePasseENT));
    };
    // The handler's last step, which tells each run.
    e.RafraichirFenetrePrincipale = [this] { ++Passages; };
    Fiche = core::CreerRef<TFicheNetClient>(Boucle, std::move(e));
    auto& c = *Fiche->ClientDonnees;
    c.FCleLien = kCle;
    c.FDiffuser = false;
    c.SurJournal = [this](const std::string& l) { Journal.push_back(l); };
    c.SurCommunicationPrete = [this](core::Integer i) { Ident = i; };
    ASSERT_TRUE(c.DemarrerConnexionAuServeur(u"127.0.0.1", platform::U16(std::to_string(Serveur->PortTcp()))));
    ASSERT_TRUE(Pomper([&] { return Ident != 0; }));
    c.DemanderIdentification(Ident, core::ChaineVersLoginCrypte(u"SPR"), core::ChaineVersMotDePasseCrypte(u"X"));
    ASSERT_TRUE(Pomper([&] { return c.EstLogue(); }));
    // The server's peer reads in a context that, as the school base's,
    // refuses the users base's names.
    ASSERT_NE(c.InterlocuteurServeur(), nullptr);
    c.InterlocuteurServeur()->FContexteSerialisation =
        core::TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(Ecole.Get()));
  }
  bool Pomper(const std::function<bool()>& ACondition) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ACondition()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      Boucle.Tour(false);
    }
    return true;
  }
  // The server's change of a row of ATable, sent as its command.
  void Envoyer(const char16_t* ATable, objectdb::TypeNetCommande AOperation, Cardinal ANumero) {
    objectdb::TCommandeModificationArticle commande(Serveur_.Table(ATable), AOperation, ANumero);
    Serveur->EnvoyerOrdre(objectdb::TypeGenreEchange::GE_Unique, Ident, commande);
  }
  // The same change as its table's own order.
  void EnvoyerOrdre(const char16_t* ATable, objectdb::TypeNetCommande AOperation, Cardinal ANumero) {
    auto ordre = serverlink::CreerOrdreModificationBaseUtilisateurs(Serveur_.Table(ATable), AOperation, ANumero);
    Serveur->EnvoyerOrdre(objectdb::TypeGenreEchange::GE_Unique, Ident, *ordre);
  }
  void ChangerMotDePasse(Cardinal ANumero, const String& AMotDePasse) {
    auto& t = *Serveur_.Xi.XiUtilisateur();
    auto u = t.Get(ANumero);
    u.MotDePasse = core::ChaineVersMotDePasseCrypte(AMotDePasse);
    t.ModifierArticle(ANumero, u);
    Envoyer(serverlink::kTableUtilisateurs, objectdb::TypeNetCommande::M, ANumero);
  }
  String MotDePasseCopie(Cardinal ANumero) {
    return core::MotDePasseCrypteVersChaine(Copie.Xi.XiUtilisateur()->Get(ANumero).MotDePasse);
  }
  bool JournalContient(const std::string& ATexte) const {
    for (const auto& l : Journal)
      if (l.find(ATexte) != std::string::npos) return true;
    return false;
  }

  platform::BoucleEvenements Boucle;
  core::TRef<objectdb::TContexteSerialisation> Ecole = core::CreerRef<objectdb::TContexteSerialisation>();
  std::unique_ptr<serverlink::TKxServeur> Serveur;
  TBaseUtilisateursLien Serveur_{ms::TypeModeBaseUtilisateur::modeSrv};
  TBaseUtilisateursLien Copie;
  core::TRef<TFicheNetClient> Fiche;
  core::Integer Ident = 0;
  std::vector<std::string> Journal;
  int Passages = 0;
  std::vector<String> Enregistres;
  std::vector<std::unique_ptr<webserver::TWebServiceAuthentification>> Authentifications;
};

TEST_F(ChangementsBaseUtilisateurs, TheSupervisorsNewPasswordReachesTheCopyAndTheInstalledService) {
  Connecter(true, u"ENTWS", u"s3cret-ent");
  const Cardinal spr = Copie.Xi.XiUtilisateur()->FNumeroSuperviseur;
  ASSERT_NE(spr, 0u);
  ASSERT_EQ(Serveur_.Xi.XiUtilisateur()->Get(Serveur_.Xi.XiUtilisateur()->FNumeroSuperviseur).Ident,
            Copie.Xi.XiUtilisateur()->Get(spr).Ident);
  ChangerMotDePasse(Serveur_.Xi.XiUtilisateur()->FNumeroSuperviseur, u"nouveau-spr");
  ASSERT_TRUE(Pomper([&] { return !Enregistres.empty(); }));
  EXPECT_EQ(MotDePasseCopie(spr), u"NOUVEAU-SPR");
  EXPECT_EQ(Enregistres, std::vector<String>{u"NOUVEAU-SPR"});
  ASSERT_EQ(Authentifications.size(), 1u);
  EXPECT_EQ(Authentifications[0]->Genre(), webserver::TypeAuthentification::AuthDigest);
  // Neither password is journalled, clear or encoded as text.
  for (const char* secret : {"nouveau-spr", "NOUVEAU-SPR", "s3cret-ent", "S3CRET-ENT"})
    EXPECT_FALSE(JournalContient(secret)) << secret;
}

// Every table's change runs the handler; without the service installed the
// settings are left alone, and an incomplete workspace account gets no
// authentication.
TEST_F(ChangementsBaseUtilisateurs, EachTablesOrderRunsTheHandlerWhichLeavesTheSettingsOfAnAbsentService) {
  Connecter(false, u"ENTWS", u"");
  auto& serveur = *Serveur_.Xi.XiUtilisateur();
  ms::TypeUtilisateur u;
  u.NomUtilisateur = u"Dupont Jeanne";
  u.Login = core::ChaineVersLoginCrypte(u"JDUPONT");
  u.MotDePasse = core::ChaineVersMotDePasseCrypte(u"jeanne");
  const Cardinal n = serveur.CreerArticle(u);
  ASSERT_NE(n, 0u);
  Envoyer(serverlink::kTableUtilisateurs, objectdb::TypeNetCommande::C, n);
  const auto copie = [&] { return Copie.Xi.XiUtilisateur()->NumeroDeLogin(core::ChaineVersLoginCrypte(u"JDUPONT")); };
  ASSERT_TRUE(Pomper([&] { return copie() != 0; }));
  EXPECT_EQ(MotDePasseCopie(copie()), u"JEANNE");
  // The password changed by the administrator replaces the old one.
  ChangerMotDePasse(n, u"jeanne-2027");
  ASSERT_TRUE(Pomper([&] { return MotDePasseCopie(copie()) == u"JEANNE-2027"; }));
  EXPECT_EQ(Passages, 2);
  // A profile, a group and an assignment change: each applied, each running the handler.
  auto& profils = *Serveur_.Xi.XiProfilServeur();
  const Cardinal profil = profils.GetNumeroMonoProfil();
  ASSERT_NE(profil, 0u);
  auto p = profils.Get(profil);
  p.Nom = u"Profil du coll\u00E8ge";
  profils.ModifierArticle(profil, p);
  Envoyer(serverlink::kTableProfilsServeurs, objectdb::TypeNetCommande::M, profil);
  ASSERT_TRUE(Pomper([&] { return Passages == 3; }));
  EXPECT_EQ(Copie.Xi.XiProfilServeur()->Get(Copie.Xi.XiProfilServeur()->GetNumeroMonoProfil()).Nom, p.Nom);
  auto& groupes = *Serveur_.Xi.XiGroupeUtilisateurs();
  const Cardinal groupe = groupes.FNumeroGroupeAdministration;
  ASSERT_NE(groupe, 0u);
  Envoyer(serverlink::kTableGroupesUtilisateurs, objectdb::TypeNetCommande::M, groupe);
  ASSERT_TRUE(Pomper([&] { return Passages == 4; }));
  // A built-in assignment of the single profile.
  auto& affectations = *Serveur_.Xi.XiAffectationUtilisateur();
  ASSERT_FALSE(affectations.NumerosArticles().empty());
  const Cardinal affectation = affectations.NumerosArticles().front();
  Envoyer(serverlink::kTableAffectationsUtilisateurs, objectdb::TypeNetCommande::M, affectation);
  ASSERT_TRUE(Pomper([&] { return Passages == 5; }));
  EXPECT_TRUE(Enregistres.empty());
  EXPECT_TRUE(Authentifications.empty());
  EXPECT_FALSE(JournalContient("en \u00E9chec")) << (Journal.empty() ? "" : Journal.back());
}

// The server's own orders, one class per table: each applied, each running
// the handler, each a row of the protocol trace under its class; one that
// names another table than its own is refused and applies nothing.
TEST_F(ChangementsBaseUtilisateurs, EachTablesOwnOrderIsAppliedAndTracedAndOneNamingAnotherTableIsRefused) {
  Connecter(false, u"ENTWS", u"");
  const auto trace = serverlink::TXiTraceProtocole::CreerTableIndexee();
  Fiche->ClientDonnees->SetTraceProtocole(trace.get());
  auto& utilisateurs = *Serveur_.Xi.XiUtilisateur();
  ms::TypeUtilisateur u;
  u.NomUtilisateur = u"Martin Paul";
  u.Login = core::ChaineVersLoginCrypte(u"PMARTIN");
  u.MotDePasse = core::ChaineVersMotDePasseCrypte(u"paul-secret");
  const Cardinal n = utilisateurs.CreerArticle(u);
  ASSERT_NE(n, 0u);
  auto& profils = *Serveur_.Xi.XiProfilServeur();
  const Cardinal profil = profils.GetNumeroMonoProfil();
  auto p = profils.Get(profil);
  p.Nom = u"Profil du lyc\u00E9e";
  profils.ModifierArticle(profil, p);
  auto& groupes = *Serveur_.Xi.XiGroupeUtilisateurs();
  const Cardinal groupe = groupes.FNumeroGroupeAdministration;
  auto g = groupes.Get(groupe);
  g.Nom = u"Administration du lyc\u00E9e";
  groupes.ModifierArticle(groupe, g);
  const Cardinal affectation = Serveur_.Xi.XiAffectationUtilisateur()->NumerosArticles().front();
  const struct {
    const char16_t* Table;
    objectdb::TypeNetCommande Operation;
    Cardinal Numero;
    const char16_t* Classe;
    std::function<bool()> Applique;
  } cas[] = {
      {serverlink::kTableUtilisateurs, objectdb::TypeNetCommande::C, n, u"TOrdreModificationUtilisateur",
       [&] { return Copie.Xi.XiUtilisateur()->NumeroDeLogin(core::ChaineVersLoginCrypte(u"PMARTIN")) != 0; }},
      {serverlink::kTableGroupesUtilisateurs, objectdb::TypeNetCommande::M, groupe,
       u"TOrdreModificationGroupeUtilisateurs",
       [&] {
         return Copie.Xi.XiGroupeUtilisateurs()
                    ->Get(Copie.Xi.XiGroupeUtilisateurs()->FNumeroGroupeAdministration)
                    .Nom == g.Nom;
       }},
      {serverlink::kTableAffectationsUtilisateurs, objectdb::TypeNetCommande::M, affectation,
       u"TOrdreModificationAffectationUtilisateur", [] { return true; }},
      {serverlink::kTableProfilsServeurs, objectdb::TypeNetCommande::M, profil, u"TOrdreModificationProfilServeur",
       [&] { return Copie.Xi.XiProfilServeur()->Get(Copie.Xi.XiProfilServeur()->GetNumeroMonoProfil()).Nom == p.Nom; }},
  };
  int passages = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.Classe));
    const Cardinal lignes = trace->NombreArticles();
    EnvoyerOrdre(c.Table, c.Operation, c.Numero);
    ASSERT_TRUE(Pomper([&] { return Passages == passages + 1; }));
    ++passages;
    EXPECT_TRUE(c.Applique());
    ASSERT_EQ(trace->NombreArticles(), lignes + 1);
    const auto ligne = trace->Get(trace->IndexParRang()->NumeroDuRang(lignes + 1));
    EXPECT_EQ(ligne.NomOrdre, c.Classe);
    EXPECT_EQ(ligne.Sens, serverlink::TypeSensTraceProtocole::Reception);
    EXPECT_GT(ligne.Taille, 0u);
  }

  // A users order carrying a group's row: refused, the copy unchanged.
  g.Nom = u"Jamais appliqu\u00E9";
  groupes.ModifierArticle(groupe, g);
  serverlink::TOrdreModificationUtilisateur faux(Serveur_.Table(serverlink::kTableGroupesUtilisateurs),
                                                 objectdb::TypeNetCommande::M, groupe);
  Serveur->EnvoyerOrdre(objectdb::TypeGenreEchange::GE_Unique, Ident, faux);
  ASSERT_TRUE(Pomper([&] { return JournalContient("TOrdreModificationUtilisateur en \u00E9chec"); }))
      << (Journal.empty() ? "" : Journal.back());
  EXPECT_NE(Copie.Xi.XiGroupeUtilisateurs()->Get(Copie.Xi.XiGroupeUtilisateurs()->FNumeroGroupeAdministration).Nom,
            g.Nom);
  EXPECT_EQ(Passages, passages);
  Fiche->ClientDonnees->SetTraceProtocole(nullptr);
}

TEST_F(ChangementsBaseUtilisateurs, AnOrderThatDoesNotReadIsRefusedAndTheCopyUnchanged) {
  Connecter(true, u"ENTWS", u"pw");
  const Cardinal spr = Serveur_.Xi.XiUtilisateur()->FNumeroSuperviseur;
  auto& t = *Serveur_.Xi.XiUtilisateur();
  auto u = t.Get(spr);
  u.MotDePasse = core::ChaineVersMotDePasseCrypte(u"jamais");
  t.ModifierArticle(spr, u);
  objectdb::TCommandeModificationArticle commande(Serveur_.Table(serverlink::kTableUtilisateurs),
                                                  objectdb::TypeNetCommande::M, spr);
  std::string corps = serverlink::SerialiserOrdre(commande, true);
  const String avant = MotDePasseCopie(Copie.Xi.XiUtilisateur()->FNumeroSuperviseur);
  // Cut inside the record's block.
  corps.resize(corps.size() - 5);
  serverlink::TypeEnteteOrdre e;
  e.InfosEchange.IdentConnexion = Ident;
  Serveur->Connexion(Ident)->Canal->Envoyer(e, corps);
  ASSERT_TRUE(Pomper([&] { return JournalContient("refusé"); })) << (Journal.empty() ? "" : Journal.back());
  EXPECT_EQ(MotDePasseCopie(Copie.Xi.XiUtilisateur()->FNumeroSuperviseur), avant);
  EXPECT_TRUE(Enregistres.empty());
  EXPECT_TRUE(Authentifications.empty());
  // The link stays up: the next order applies.
  ChangerMotDePasse(spr, u"ensuite");
  ASSERT_TRUE(Pomper([&] { return !Enregistres.empty(); }));
  EXPECT_EQ(MotDePasseCopie(Copie.Xi.XiUtilisateur()->FNumeroSuperviseur), u"ENSUITE");
}

}  // namespace
}  // namespace linkmanager::changements_base_utilisateurs_test

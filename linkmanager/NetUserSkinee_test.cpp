#include "linkmanager/NetUserSkinee.h"

#include <gtest/gtest.h>

#include "core/DictionnaireExtensions.h"
#include "linkmanager/BaseUtilisateursLien.h"
#include "linkmanager/EcnNetClient.h"
#include "linkmanager/GestionnaireServeurHttp.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "platform/BoucleEvenements.h"
#include "platform/ContexteProcessus.h"

namespace linkmanager::netuserskinee_test {
namespace {

using core::Cardinal;
namespace ms = model::shared;

// The users base behind a registered connection, as the program has it.
class UtilisateurConnecte : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Base.Prete);
    TypeEnvironnementNetClient e;
    e.BaseXiUtilisateurs = &Base.Xi;
    Connexion = core::CreerRef<TFicheNetClient>(Boucle, std::move(e));
    core::TSingletonDictionnaireExtensions::AjouterExtension(IGestionClient::IID,
                                                             static_cast<IGestionClient*>(Connexion.Get()));
  }
  void TearDown() override { core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionClient::IID); }
  ms::TXiProfilServeur& Profils() { return *Base.Xi.XiProfilServeur(); }

  platform::ContexteProcessusRestaure Contexte;
  platform::BoucleEvenements Boucle;
  TBaseUtilisateursLien Base{ms::TypeModeBaseUtilisateur::modeSrv};
  core::TRef<TFicheNetClient> Connexion;
};

TEST_F(UtilisateurConnecte, TheProfileIsKeptByIdentAndReadBackAsANumber) {
  EXPECT_EQ(BaseUtilisateursConnexion(), &Base.Xi);
  EXPECT_EQ(GetIdentProfilServeurConnecte(), 0u);
  EXPECT_EQ(GetNumeroProfilServeurConnecte(), 0u);
  const Cardinal mono = NumeroMonoProfilConnexion();
  ASSERT_NE(mono, 0u);
  ASSERT_EQ(mono, Profils().GetNumeroMonoProfil());
  // Another profile: the stored one follows its own row.
  ms::TypeProfilServeur p;
  p.Ident = 0x7A0001;  // as the database server numbers them
  p.Nom = u"Second";
  const Cardinal second = Profils().CreerArticle(p);
  ASSERT_NE(second, 0u);
  SetNumeroProfilServeurConnecte(mono);
  EXPECT_EQ(GetIdentProfilServeurConnecte(), Profils().Get(mono).Ident);
  EXPECT_EQ(GetNumeroProfilServeurConnecte(), mono);
  SetNumeroProfilServeurConnecte(second);
  EXPECT_EQ(GetNumeroProfilServeurConnecte(), second);
  EXPECT_NE(GetIdentProfilServeurConnecte(), Profils().Get(mono).Ident);
  // A number without a row, or no base: none.
  SetNumeroProfilServeurConnecte(second + 1000);
  EXPECT_EQ(GetIdentProfilServeurConnecte(), 0u);
  SetNumeroProfilServeurConnecte(mono);
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionClient::IID);
  EXPECT_EQ(BaseUtilisateursConnexion(), nullptr);
  EXPECT_EQ(GetNumeroProfilServeurConnecte(), 0u);
  EXPECT_NE(GetIdentProfilServeurConnecte(), 0u) << "kept for the next base";
  SetNumeroProfilServeurConnecte(mono);
  EXPECT_EQ(GetIdentProfilServeurConnecte(), 0u);
  EXPECT_EQ(NumeroMonoProfilConnexion(), 0u);
}

TEST_F(UtilisateurConnecte, TheLastLoginStartsAsTheSuperUsersAndTheManagerReadsTheConnectionsBase) {
  EXPECT_EQ(core::LoginCrypteVersChaine(GetDernierLoginSaisi()), u"SPR");
  SetDernierLoginSaisi(core::ChaineVersLoginCrypte(u" jdupont "));
  EXPECT_EQ(core::LoginCrypteVersChaine(GetDernierLoginSaisi()), u"JDUPONT");
  // No manager registered: this module's own, over the connection's base.
  auto gestion = GetGestionUtilisateurConnecte();
  ASSERT_TRUE(gestion);
  core::Integer cause = -1;
  Cardinal numero = 0;
  auto& utilisateurs = *Base.Xi.XiUtilisateur();
  auto spr = utilisateurs.Get(utilisateurs.FNumeroSuperviseur);
  spr.MotDePasse = core::ChaineVersMotDePasseCrypte(u"secret-spr");
  ASSERT_TRUE(utilisateurs.ModifierArticle(utilisateurs.FNumeroSuperviseur, spr));
  EXPECT_TRUE(gestion->VerifierUtilisateurPourConnexion(core::ChaineVersLoginCrypte(u"spr"),
                                                        core::ChaineVersMotDePasseCrypte(u"SECRET-spr"), cause, numero));
  EXPECT_EQ(numero, utilisateurs.FNumeroSuperviseur);
  core::TypeMotDePasseCrypte m;
  MotDePasseUtilisateurConnecte(m);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(m), u"SECRET-SPR");
  // Without the connection nobody is found.
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionClient::IID);
  EXPECT_FALSE(GetGestionUtilisateurConnecte()->VerifierUtilisateurPourConnexion(
      core::ChaineVersLoginCrypte(u"SPR"), core::ChaineVersMotDePasseCrypte(u"secret-spr"), cause, numero));
  EXPECT_EQ(cause, ms::kCauseLoginInconnu);
  MotDePasseUtilisateurConnecte(m);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(m), u"");
}

// The link records the users base's single profile as the connected one
// when the TCP connection becomes ready.
TEST_F(UtilisateurConnecte, TheLinkRecordsTheSingleProfileWhenTheConnectionIsReady) {
  TGestionnaireServeurHttp g(TypeEnvironnementGestionnaire{}, nullptr);
  TypeEnvironnementGestionnaire e;
  e.NetClient = Connexion.Get();
  g.SetEnvironnement(std::move(e));
  g.SetEtat(TypeEtatVelmareServeurHttp::EPS_ConnexionPrete);
  bool fait = true;
  g.SurIdle(nullptr, fait);
  EXPECT_EQ(g.GetEtat(), TypeEtatVelmareServeurHttp::EPS_EnCoursDeSaisieDuLogin);
  EXPECT_EQ(GetIdentProfilServeurConnecte(), Profils().Get(Profils().GetNumeroMonoProfil()).Ident);
  EXPECT_NE(GetIdentProfilServeurConnecte(), 0u);
}

}  // namespace
}  // namespace linkmanager::netuserskinee_test

// The internship services reached from a web server's list loaded from a
// database server's over the in-process loopback: the numbers travel as the
// rows' idents, under other numbers on each side, and a refusal comes back
// with its message.
#include "core/EssaiResultat_test.h"
#include "core/Type_LoginCrypte.h"
#include "model/shared/Type_GenreIndividuMessage.h"
#include "services/product/ImplServiceVlq_Entreprise.h"
#include "services/product/ImplServiceVlq_MaitreDeStage.h"
#include "services/product/ResultatBaseVlq.h"
#include "services/product/ImplServiceVlq_StagesEssai_test.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::impl_service_vlq_stages_bouclage_test {
namespace {

using model::queries::essai::Ligne;

// One side: the internship fixture, with ADecalage more rows of each kind
// first on the server, so that the numbers differ.
struct TCoteStages : TEssaiStages {
  explicit TCoteStages(int ADecalage) {
    for (int i = 0; i < ADecalage; ++i) {
      const Cardinal e = Entreprise(u"Avant");
      Maitre(e, u"Avant");
      Stage(e);
    }
  }
  void TestBody() override {}
  // A row of the company with the ident AIdent, the same on both sides.
  Cardinal EntrepriseCommune(Cardinal AIdent) {
    return Ligne(C.Base->XiEntreprise(), [&](sl::TypeEntreprise& e) {
      e.Ident = AIdent;
      e.RaisonSociale = u"Commune";
    });
  }
  Cardinal MaitreCommun(Cardinal AIdent, Cardinal AEntreprise, const String& ALogin) {
    return Ligne(C.Base->XiMaitreDeStage(), [&](sl::TypeMaitreDeStage& m) {
      m.Ident = AIdent;
      m.NumeroEntreprise = AEntreprise;
      m.Nom = u"Commun" + ALogin;
      m.Login = core::ChaineVersLoginCrypte(ALogin);
    });
  }
  using TEssaiStages::C;
  using TEssaiStages::Lettres;
  using TEssaiStages::Maitres;
  using TEssaiStages::Offre;
  using TEssaiStages::Offres;
  using TEssaiStages::Stage;
  using TEssaiStages::Stages;
  using TEssaiStages::Entreprises;
};

TEST(StagesADistance, TheCompanysDeletionAndATutorsRefusedLoginCrossTheLoopback) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  DeclarerResultatsVlq();
  TCoteStages client(0), serveur(2);
  // The fakes stand for services of this process: never published.
  for (const core::TGUID& g : {mc::IServiceLettreEnvoyeeQdr::IID, mc::IServiceSMSEnvoyeQdr::IID,
                               mc::IServiceStatsUtilisateurInternet::IID, mc::IServiceInternetRelationActualitePublic::IID})
    serveur.C.Liste.GetProxy(g)->SetVisibilite(shared::kVisibiliteLocale);
  services::essai::TBouclage b;
  b.Relier(serveur.C, client.C);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  const Cardinal ec = client.EntrepriseCommune(700), es = serveur.EntrepriseCommune(700);
  ASSERT_NE(ec, es);
  const Cardinal offre = serveur.Offre(es), stage = serveur.Stage(es, offre);
  const Cardinal a = serveur.MaitreCommun(800, es, u"ALPHA"), bs = serveur.MaitreCommun(801, es, u"BETA");
  client.MaitreCommun(800, ec, u"ALPHA");
  const Cardinal bc = client.MaitreCommun(801, ec, u"BETA");

  auto maitres = mc::Acceder<mc::IServiceMaitreDeStage>(client.C.Liste);
  ASSERT_EQ(dynamic_cast<TServiceMaitreDeStage*>(maitres.Get()), nullptr) << "the remote stub";
  const String alpha = core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"ALPHA"));
  EXPECT_EQ(Message([&] { core::IgnorerResultat(maitres->ModifierLogin(bc, alpha), u"it raises"); }),
            "Cet identifiant est déjà utilisé !");
  EXPECT_EQ(core::LoginCrypteVersChaine(serveur.Maitres().Get(bs).Login), u"BETA");

  auto entreprises = mc::Acceder<mc::IServiceEntreprise>(client.C.Liste);
  ASSERT_EQ(dynamic_cast<TServiceEntreprise*>(entreprises.Get()), nullptr);
  ASSERT_TRUE(core::essai::SansErreur(entreprises->Supprimer(ec)));
  EXPECT_FALSE(serveur.Entreprises().Existe(es));
  EXPECT_FALSE(serveur.Offres().Existe(offre));
  EXPECT_FALSE(serveur.Stages().Existe(stage));
  EXPECT_FALSE(serveur.Maitres().Existe(a));
  EXPECT_FALSE(serveur.Maitres().Existe(bs));
  EXPECT_EQ(serveur.Entreprises().NombreArticles(), 2u);  // the two made before
  EXPECT_EQ(serveur.Lettres.back(), std::make_pair(static_cast<int>(model::shared::TypeGenreIndividuMessage::GIM_RespEntreprise), es));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_stages_bouclage_test

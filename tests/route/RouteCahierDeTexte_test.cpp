// The homework diary and the teachers' documents changed from the web
// server, end to end against the simulated database server and the demo
// school: the web server calls the services through its remote list, the
// database server runs them and broadcasts the rows back into the web
// server's base.
#include <gtest/gtest.h>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_cahier_de_texte_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Cardinal;
using namespace std::chrono_literals;

class RouteCahierDeTexte : public TRouteEnProcessus {
 protected:
  RouteCahierDeTexte() : TRouteEnProcessus("/tmp/route-cahier-XXXXXX") {}

  // A diary entry of the web server's base whose link document other entries
  // carry too; 0 when the demo school has none.
  Cardinal EntreeAvecDocumentPartage(Cardinal& ADocument) {
    auto& liens = *XiWeb()->XiRelationDocumentJointTAF();
    for (const Cardinal l : liens.NumerosArticles()) {
      const sl::TypeRelationDocumentJointTAF r = liens.Get(l);
      if (liens.NumerosArticlesDeDocumentJointNumero(r.NumeroDocumentJoint).size() > 1) {
        ADocument = r.NumeroDocumentJoint;
        return r.NumeroCahierDeTexte;
      }
    }
    return 0;
  }
};

TEST_F(RouteCahierDeTexte, DeletingAnEntryTakesItsHomeworkAndItsLinkAndKeepsTheSharedDocument) {
  auto& web = *XiWeb();
  const auto cahier = mc::Acceder<mc::IServiceCahierDeTexte>(*web.ListeProxies());
  ASSERT_TRUE(cahier);
  Cardinal document = 0;
  const Cardinal entree = EntreeAvecDocumentPartage(document);
  ASSERT_NE(entree, 0u) << "the demo school's teachers share their links between entries";
  const Cardinal ident = web.XiCahierDeTexte()->NumeroEnIdent(entree);
  const auto travaux = web.XiTravailAFaire()->NumerosArticlesDeCahierDeTexteNumero(entree);
  const size_t liensDuDocument = web.XiRelationDocumentJointTAF()->NumerosArticlesDeDocumentJointNumero(document).size();

  ASSERT_NO_THROW(Reussi(cahier->Supprimer(entree, true)));
  ASSERT_TRUE(FBanc->Pomper([&] { return web.XiCahierDeTexte()->IdentEnNumero(ident) == 0; }, 30s));
  for (const Cardinal t : travaux) EXPECT_FALSE(web.XiTravailAFaire()->Existe(t));
  EXPECT_TRUE(web.XiRelationDocumentJointTAF()->NumerosArticlesDeCahierDeTexteNumero(entree).empty());
  ASSERT_TRUE(web.XiDocumentJoint()->Existe(document));
  EXPECT_EQ(web.XiRelationDocumentJointTAF()->NumerosArticlesDeDocumentJointNumero(document).size(), liensDuDocument - 1);
  // The same on the database server.
  auto& serveur = XiServeur();
  EXPECT_EQ(serveur.XiCahierDeTexte()->IdentEnNumero(ident), 0u);
  EXPECT_NE(serveur.XiDocumentJoint()->IdentEnNumero(web.XiDocumentJoint()->NumeroEnIdent(document)), 0u);
}

TEST_F(RouteCahierDeTexte, ALinkDocumentMadeOnTheWebServerComesBackOnItsEntryAndLeavesWithItsLink) {
  auto& web = *XiWeb();
  const auto documents = mc::Acceder<mc::IServiceDocumentJoint>(*web.ListeProxies());
  ASSERT_TRUE(documents);
  const Cardinal entree = web.XiCahierDeTexte()->NumerosArticles().at(0);
  const Cardinal professeur = web.XiProfesseur()->NumerosArticles().at(0);
  const auto url = static_cast<mc::TypeNatureLienExterne>(model::shared::TypeNatureLienExterne::DJ_URL);

  // No entry: refused on the database server, the refusal comes back.
  Cardinal n = 0;
  EXPECT_ANY_THROW(Reussi(documents->Creer(professeur, u"https://ex.example", u"Sans cahier", url, 0, 0, 0, n)));

  ASSERT_NO_THROW(Reussi(documents->Creer(professeur, u"https://ex.example/td", u"TD en ligne", url, 0, 0, entree, n)));
  ASSERT_NE(n, 0u);
  ASSERT_TRUE(FBanc->Pomper([&] { return web.XiDocumentJoint()->Existe(n); }, 30s));
  const sl::TypeDocumentJoint d = web.XiDocumentJoint()->Get(n);
  EXPECT_EQ(d.NumeroProfesseur, professeur);
  EXPECT_EQ(d.LienExterne.AdressePhysique, u"https://ex.example/td");
  EXPECT_EQ(d.LienExterne.NumeroFichierExterne, 0u);
  ASSERT_TRUE(FBanc->Pomper(
      [&] { return web.XiRelationDocumentJointTAF()->NumerosArticlesDeDocumentJointNumero(n).size() == 1; }, 30s));
  const Cardinal lien = web.XiRelationDocumentJointTAF()->NumerosArticlesDeDocumentJointNumero(n)[0];
  EXPECT_EQ(web.XiRelationDocumentJointTAF()->Get(lien).NumeroCahierDeTexte, entree);

  // A link is renamed and deleted without any stored file.
  ASSERT_NO_THROW(Reussi(documents->ModifierLibellePublie(n, u"TD : corrigés")));
  ASSERT_TRUE(FBanc->Pomper([&] { return web.XiDocumentJoint()->Get(n).LienExterne.LibellePublie == u"TD : corrigés"; }, 30s));
  const Cardinal ident = d.Ident;
  ASSERT_NO_THROW(Reussi(documents->Supprimer(n, true)));
  ASSERT_TRUE(FBanc->Pomper([&] { return web.XiDocumentJoint()->IdentEnNumero(ident) == 0; }, 30s));
  EXPECT_FALSE(web.XiRelationDocumentJointTAF()->Existe(lien));
  EXPECT_EQ(XiServeur().XiDocumentJoint()->IdentEnNumero(ident), 0u);
}

}  // namespace
}  // namespace tests::route::route_cahier_de_texte_test

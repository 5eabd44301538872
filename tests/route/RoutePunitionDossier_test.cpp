// A punishment for a behaviour reason that requires a file, entered on the
// web server, end to end: the web server calls the punishment service
// through its remote list; the database server creates, in one
// transaction, the punishment, its session, its file and the file's
// element, and broadcasts the four rows back into the web server's base.
// Deleting the file the same way takes all four on both sides.
#include <gtest/gtest.h>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/Type_GenreElementDossier.h"
#include "model/schoollife/Type_GenrePunition.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/Type_GenreCategorieDossier.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_punition_dossier_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Cardinal;
using namespace std::chrono_literals;

class RoutePunitionDossier : public TRouteEnProcessus {
 protected:
  RoutePunitionDossier() : TRouteEnProcessus("/tmp/route-punition-dossier-XXXXXX") {}

  Cardinal EleveCourant() {
    for (const Cardinal e : XiWeb()->XiEleve()->NumerosArticles())
      if (!XiWeb()->XiEleve()->Lire(e)->Historique) return e;
    return 0;
  }
  // A behaviour reason of the demo school that requires a file.
  Cardinal MotifObligatoire() {
    auto& objets = *XiWeb()->XiObjetDossier();
    for (const Cardinal o : objets.NumerosArticles()) {
      const auto* r = objets.Lire(o);
      if (r->DossierObligatoire && r->GenreCategorieDossier == model::shared::TypeGenreCategorieDossier::CD_Comportement)
        return o;
    }
    return 0;
  }
  // A detention kind: no lesson to complete the punishment from.
  Cardinal NatureRetenue() {
    auto& natures = *XiWeb()->XiNaturePunition();
    for (const Cardinal n : natures.NumerosArticles())
      if (natures.Lire(n)->GenrePunition == sl::TypeGenrePunition::GP_Retenues) return n;
    return 0;
  }
  static core::TCardinalDynArray Elements(model::queries::TBaseXiVlq& ABase, Cardinal APunition) {
    return ABase.XiElementDossier()->NumerosArticlesDElementNumeroEtGenre(APunition,
                                                                           sl::TypeGenreElementDossier::GE_Punition);
  }
  static core::TCardinalDynArray Seances(model::queries::TBaseXiVlq& ABase, Cardinal APunition) {
    return ABase.XiProgrammationPunition()->NumerosArticlesDePunitionNumero(APunition);
  }
};

TEST_F(RoutePunitionDossier, APunishmentWhoseReasonRequiresAFileComesBackWithItsSessionAndFileAndLeavesWithTheFile) {
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(liste, &FBanc->Serveur().ServicesBase()) << "the web server's own list";
  const core::TRef<mc::IServicePunition> punitions = mc::Acceder<mc::IServicePunition>(*liste);
  const core::TRef<mc::IServiceDossier> dossiers = mc::Acceder<mc::IServiceDossier>(*liste);
  ASSERT_TRUE(punitions);
  ASSERT_TRUE(dossiers);
  auto& web = *XiWeb();
  const Cardinal eleve = EleveCourant(), motif = MotifObligatoire(), nature = NatureRetenue();
  ASSERT_NE(eleve, 0u);
  ASSERT_NE(motif, 0u) << "the demo school has a behaviour reason that requires a file";
  ASSERT_NE(nature, 0u);

  sl::TypePunition p;
  web.XiPunition()->InitialiserArticle(p);
  p.NumeroEleve = eleve;
  p.NumeroNaturePunition = nature;
  p.NumeroObjetDossier = motif;
  p.DateDemande = 46001;
  p.DureePunition = 60;
  Cardinal n = 0;
  ASSERT_NO_THROW(Reussi(punitions->CreerSurModele(reinterpret_cast<const mc::TypePunition&>(p), false, n)));
  ASSERT_NE(n, 0u);
  ASSERT_TRUE(FBanc->Pomper(
      [&] { return web.XiPunition()->Existe(n) && Seances(web, n).size() == 1 && Elements(web, n).size() == 1; }, 30s));
  const sl::TypeElementDossier element = web.XiElementDossier()->Get(Elements(web, n)[0]);
  const Cardinal dossier = element.NumeroDossier;
  const sl::TypeDossier d = web.XiDossier()->Get(dossier);
  EXPECT_EQ(d.NumeroEleve, eleve);
  EXPECT_EQ(d.NumeroObjetDossier, motif);
  EXPECT_EQ(d.GenreCategorieDossier, model::shared::TypeGenreCategorieDossier::CD_Comportement);
  EXPECT_EQ(d.DateDossier, 46001);
  EXPECT_EQ(web.XiElementDossier()->NumerosArticlesDeDossierNumero(dossier).size(), 1u);

  // The same rows on the database server, found by ident: made there.
  auto& serveur = XiServeur();
  const Cardinal identPunition = web.XiPunition()->Get(n).Ident;
  const Cardinal identSeance = web.XiProgrammationPunition()->Get(Seances(web, n)[0]).Ident;
  const Cardinal identElement = element.Ident, identDossier = d.Ident;
  const Cardinal nServeur = serveur.XiPunition()->IdentEnNumero(identPunition);
  ASSERT_NE(nServeur, 0u);
  ASSERT_EQ(Elements(serveur, nServeur).size(), 1u);
  EXPECT_EQ(serveur.XiElementDossier()->NumeroEnIdent(Elements(serveur, nServeur)[0]), identElement);
  EXPECT_NE(serveur.XiDossier()->IdentEnNumero(identDossier), 0u);
  EXPECT_NE(serveur.XiProgrammationPunition()->IdentEnNumero(identSeance), 0u);

  ASSERT_NO_THROW(Reussi(dossiers->Supprimer(dossier)));
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        return web.XiDossier()->IdentEnNumero(identDossier) == 0 &&
               web.XiElementDossier()->IdentEnNumero(identElement) == 0 &&
               web.XiPunition()->IdentEnNumero(identPunition) == 0 &&
               web.XiProgrammationPunition()->IdentEnNumero(identSeance) == 0;
      },
      30s));
  EXPECT_EQ(serveur.XiDossier()->IdentEnNumero(identDossier), 0u);
  EXPECT_EQ(serveur.XiElementDossier()->IdentEnNumero(identElement), 0u);
  EXPECT_EQ(serveur.XiPunition()->IdentEnNumero(identPunition), 0u);
  EXPECT_EQ(serveur.XiProgrammationPunition()->IdentEnNumero(identSeance), 0u);
}

}  // namespace
}  // namespace tests::route::route_punition_dossier_test

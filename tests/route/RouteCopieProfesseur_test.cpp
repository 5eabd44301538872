// The demo teacher's copy made from the database server's school, then a
// mark that copy holds deleted on the database server by another client. The
// deletion reaches the web server, whose base is the school's, not a copy of
// the single-teacher edition: it carries no ident counters of a copy, so the
// recorder of the copy's deleted rows is not subscribed there and a deletion
// costs it nothing. The rows a copy holds are recorded in the copy itself.
#include <gtest/gtest.h>

#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVlq_ArticlesSupprimes.h"
#include "model/queries/BaseXiVlq.h"
#include "tests/lien/ImportParLien_test.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_copie_professeur_test {
namespace {

using core::Cardinal;
using namespace std::chrono_literals;

class RouteCopieProfesseur : public TRouteEnProcessus, protected tests::lien::TImportParLien {
 protected:
  RouteCopieProfesseur() : TRouteEnProcessus("/tmp/route-copieprofesseur-XXXXXX") {}
  tests::lien::TBancLien& BancImport() override { return *FBanc; }
};

TEST_F(RouteCopieProfesseur, AMarkTheCopyHoldsDeletedOnTheServerReachesTheWebServerWhoseSchoolBaseRecordsNothing) {
  auto& web = *XiWeb();
  auto& serveur = FBanc->Serveur();
  auto& notesServeur = *serveur.Base().XiNoteDEleve();
  BaseBrisquet(nullptr);
  const Cardinal compteur =
      Prof.Base->Xi->ParametresBrisquet()->GetCompteurIdentBaseDOrigine()->GetCompteurIdent(notesServeur.ClassName());
  ASSERT_NE(compteur, 0u) << "the copy holds the school's marks";
  const auto notes = notesServeur.NumerosArticles();
  ASSERT_FALSE(notes.empty());
  const Cardinal ident = notesServeur.NumeroEnIdent(notes.front());
  ASSERT_LE(ident, compteur);
  ASSERT_NE(web.XiNoteDEleve()->IdentEnNumero(ident), 0u);

  std::string erreur;
  ASSERT_TRUE(
      serveur.ModifierCommeAutreClient([&] { notesServeur.DetruireCS(notesServeur.IdentEnNumero(ident)); }, erreur))
      << erreur;
  ASSERT_TRUE(FBanc->Pomper([&] { return web.XiNoteDEleve()->IdentEnNumero(ident) == 0; }, 30s))
      << "the deletion reaches the web server";

  EXPECT_FALSE(FBanc->BaseWeb()->EstBaseBrisquet());
  EXPECT_EQ(web.ParametresBrisquet()->GetCompteurIdentBaseDOrigine()->Nombre(), 0);
  EXPECT_EQ(web.ParametresBrisquet()->GetArticlesSupprimes()->GetArticles(web.XiNoteDEleve()), nullptr);
}

}  // namespace
}  // namespace tests::route::route_copie_professeur_test

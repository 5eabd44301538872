// The base's file operations in the running program, through its file
// manager: a file that cannot be read whole leaves the published base as it
// was; saving the current base has the database server write its copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/ListeNetBases.h"
#include "basefiles/GestionnaireFichier.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "core/BoiteMessage.h"
#include "core/InterfacesApplication.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::routeouverturebase_test {

namespace fs = std::filesystem;
using core::String;

class RouteOuvertureBase : public TRouteEnProcessus {
 protected:
  RouteOuvertureBase() : TRouteEnProcessus("/tmp/route-ouverture-base-XXXXXX") {}
};

TEST_F(RouteOuvertureBase, AFileCutShortLeavesTheCurrentBaseLoadedAndPublished) {
  ASSERT_TRUE(core::MessagesSansEcran());
  objectdb::TNetBase* base = FBanc->BaseWeb();
  ASSERT_NE(base, nullptr);
  ASSERT_TRUE(base->GetEstChargee());
  const auto lignes = base->GetNombreArticlesParTable();
  const auto rang = static_cast<core::Integer>(base->GetRangBase());
  ASSERT_EQ(app::GetListeNetBases().GetNetBase(rang), base);

  // The school's base file cut inside its tables, then inside its parameters:
  // past its header both times.
  const fs::path source = FBanc->Serveur().CheminBase();
  const auto taille = fs::file_size(source);
  ASSERT_GT(taille, 4096u);
  for (const auto coupe : {taille / 2, decltype(taille){300}}) {
    SCOPED_TRACE(coupe);
    const fs::path coupee = FDossier / "coupee.vlq";
    fs::remove(coupee);
    fs::copy_file(source, coupee);
    fs::resize_file(coupee, coupe);
    const String nom = platform::DepuisChemin(coupee);
    {
      // The header alone reads as a base of the current reader.
      basefiles::TGestionnaireFichier analyse(nom, {}, base);
      ASSERT_FALSE(analyse.GetEchecOuverture());
      ASSERT_TRUE(basefiles::TGestionnaireFichier::LecteurAccepte(analyse.GetClassFormatter()));
    }
    EXPECT_FALSE(basefiles::TGestionnaireFichier::OuvrirBaseDansInterface(nom, rang, nullptr));
    EXPECT_EQ(app::GetListeNetBases().GetNetBase(rang), base);
    EXPECT_TRUE(base->GetEstChargee());
    EXPECT_EQ(base->GetNombreArticlesParTable(), lignes);
    EXPECT_FALSE(base->NomBase().ends_with(u"coupee.vlq"));
  }
  const TAppel vacances = PageParent(u"PageVacances");
  EXPECT_EQ(vacances.Statut, 200);
  EXPECT_NE(vacances.Xml.find(u"<PageVacances"), String::npos) << platform::U8(vacances.Brut);
  // Each refusal said why, in the program's journal.
  const auto journaux = core::GetJournauxEvenements();
  ASSERT_TRUE(journaux);
  const std::string journal = journaux->ContenuJournal(0);
  EXPECT_NE(journal.find("Lecture de la base impossible"), std::string::npos) << journal;
}

TEST_F(RouteOuvertureBase, SavingTheCurrentBaseHasTheDatabaseServerWriteItsCopy) {
  ASSERT_TRUE(core::MessagesSansEcran());
  ASSERT_TRUE(basefiles::TGestionnaireFichier::SauvegardeServeur());
  objectdb::TNetBase* base = FBanc->BaseWeb();
  ASSERT_NE(base, nullptr);
  const fs::path sauvegardes = FBanc->Serveur().CheminSauvegardes();
  const auto copies = [&] {
    std::vector<fs::path> r;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(sauvegardes, ec))
      if (e.path().extension() == ".SAV") r.push_back(e.path());
    return r;
  };
  ASSERT_TRUE(copies().empty());
  const auto lignes = base->GetNombreArticlesParTable();
  auto gestionnaire = basefiles::TGestionnaireFichier::CreerDepuisApplication(String(), base);
  EXPECT_TRUE(gestionnaire->EnregistrerLaBaseCourante()) << Sortie();
  const std::vector<fs::path> faites = copies();
  ASSERT_EQ(faites.size(), 1u);
  EXPECT_TRUE(faites[0].filename().string().ends_with("_MEMOIRE.SAV")) << faites[0];
  EXPECT_GT(fs::file_size(faites[0]), 4096u);
  EXPECT_TRUE(base->GetEstChargee());
  EXPECT_EQ(base->GetNombreArticlesParTable(), lignes);
}

// Closing the published base leaves nothing of it in the business layer.
TEST_F(RouteOuvertureBase, ClosingTheBaseEmptiesTheCachesOfItsTeacher) {
  ASSERT_TRUE(basefiles::TGestionnaireFichier::ViderCachesBase());
  objectdb::TNetBase* base = FBanc->BaseWeb();
  ASSERT_NE(base, nullptr);
  auto& professeurs = *XiWeb()->XiProfesseur();
  ASSERT_FALSE(professeurs.NumerosArticles().empty());
  auto& contexte = business::assessment::ContexteProfesseurCourant();
  business::assessment::ChangerProfesseurCourant(professeurs.NumerosArticles()[0]);
  contexte.GrapheSansProfesseur = true;
  ASSERT_NE(contexte.NumeroProfesseur, 0u);
  EXPECT_TRUE(basefiles::TGestionnaireFichier::FermerBaseDansInterface());
  EXPECT_FALSE(base->GetEstChargee());
  EXPECT_EQ(contexte.NumeroProfesseur, 0u);
  EXPECT_EQ(contexte.IdentPersonnel, 0u);
  EXPECT_FALSE(contexte.GrapheSansProfesseur);
}

}  // namespace tests::route::routeouverturebase_test

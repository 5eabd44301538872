// The file manager in the running program: the web server registers its
// instanciator at start-up, and the manager it makes backs up the base
// loaded from the database server without a screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "basefiles/GestionnaireFichier.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::routegestionnairefichier_test {

namespace fs = std::filesystem;

class RouteGestionnaireFichier : public TRouteEnProcessus {
 protected:
  RouteGestionnaireFichier() : TRouteEnProcessus("/tmp/route-gestionnaire-fichier-XXXXXX") {}
};

TEST_F(RouteGestionnaireFichier, TheRegisteredManagerBacksUpTheLoadedBaseIntoItsSauvWithoutAScreen) {
  ASSERT_TRUE(core::MessagesSansEcran());
  ASSERT_TRUE(core::TSingletonDictionnaireExtensions::GetExtension(basefiles::IInstanciateurGestionnaireFichier::IID));
  objectdb::TNetBase* base = FBanc->BaseWeb();
  ASSERT_NE(base, nullptr);
  ASSERT_TRUE(base->GetEstChargee());
  // The base from the stream bears the server's name under the program's
  // folder: the test puts that root in its own folder, as it was afterwards.
  const core::String racine = base->RacineNoms(), nom = base->NomBase();
  ASSERT_FALSE(racine.empty());
  const fs::path relatif = fs::relative(platform::VersChemin(nom), platform::VersChemin(racine));
  fs::create_directories(FDossier / "web");
  base->SetRacineNoms(platform::DepuisChemin(FDossier / "web"));
  struct TRemettre {
    objectdb::TNetBase* Base;
    core::String Racine, Relatif;
    ~TRemettre() {
      Base->SetRacineNoms(Racine);
      Base->SetNomBase(Relatif);
    }
  } remettre{base, racine, platform::DepuisChemin(relatif)};
  ASSERT_TRUE(base->SetNomBase(platform::DepuisChemin(relatif)));
  const auto eleves = base->GetNombreArticlesParTable();
  auto gestionnaire = basefiles::TGestionnaireFichier::CreerDepuisApplication(core::String(), base);
  ASSERT_NE(dynamic_cast<basefiles::TGestionnaireFichierClients*>(gestionnaire.get()), nullptr);
  const fs::path sauvegarde = gestionnaire->NomSauvegarde(false);
  EXPECT_EQ(sauvegarde, FDossier / "web" / fs::path(relatif).replace_extension(".sauv"));
  ASSERT_TRUE(gestionnaire->EnregistrerFichierSauvegarde(false, true)) << Sortie();
  EXPECT_TRUE(fs::is_regular_file(sauvegarde));
  EXPECT_GT(fs::file_size(sauvegarde), 0u);
  EXPECT_FALSE(fs::exists(fs::path(sauvegarde).replace_extension(".$$$")));
  // The backup is a base of the current reader with the same rows.
  basefiles::TGestionnaireFichier lecteur(platform::DepuisChemin(sauvegarde), {}, base);
  EXPECT_FALSE(lecteur.GetEchecOuverture());
  EXPECT_TRUE(basefiles::TGestionnaireFichier::LecteurAccepte(lecteur.GetClassFormatter()));
  EXPECT_TRUE(base->GetEstChargee());
  EXPECT_EQ(base->GetNombreArticlesParTable(), eleves);
}

// The program puts the year-change cleaning behind the manager; without a
// screen its confirmation is refused, so no base is cleaned unasked.
TEST_F(RouteGestionnaireFichier, TheCleaningIsInstalledAndRefusedWithoutAScreen) {
  ASSERT_TRUE(core::MessagesSansEcran());
  ASSERT_TRUE(basefiles::TGestionnaireFichier::ProcedureNettoyage());
  ASSERT_TRUE(basefiles::TGestionnaireFichier::ConfirmationNettoyage());
  EXPECT_FALSE(basefiles::TGestionnaireFichier::ConfirmationNettoyage()());
}

}  // namespace tests::route::routegestionnairefichier_test

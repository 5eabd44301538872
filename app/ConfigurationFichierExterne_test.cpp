#include "app/ConfigurationFichierExterne.h"

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/ParametresApplication.h"
#include "core/DictionnaireExtensions.h"
#include "platform/Guid.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using O = TypeOptionGenreFichierExterne;

class ConfigurationFichierExterneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFichier = fs::temp_directory_path() / ("fichiers-externes-" + platform::Guid::Nouveau().EnTexte() + ".xcfg");
    FPersistance = core::CreerRef<TPersistanceParametresApplicatif>(FFichier);
    FPersistance->Charger();
    FConfiguration = core::CreerRef<TConfigurationFichierExterneServeurHttp>(FPersistance);
  }
  void TearDown() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IRepertoiresFichiersExternes::IID);
    fs::remove(FFichier);
  }
  fs::path FFichier;
  core::TRef<TPersistanceParametresApplicatif> FPersistance;
  core::TRef<TConfigurationFichierExterneServeurHttp> FConfiguration;
};

TEST_F(ConfigurationFichierExterneTest, SubFoldersCarryTheBaseIdentifier) {
  EXPECT_EQ(TConfigurationFichierExterneVlq::GetSousRepertoireDocumentJoint(4021), u"DocJoint\\4021");
  EXPECT_EQ(TConfigurationFichierExterneVlq::GetSousRepertoireInternetCategorie(0), u"InternetCategorie\\0");
  EXPECT_EQ(TConfigurationFichierExterneVlq::GetSousRepertoireDocJointEtablissement(4294967295u),
            u"DocJointEtablissement\\4294967295");
}

TEST_F(ConfigurationFichierExterneTest, RootsComeFromTheConfiguredFoldersElseTheProgramFolder) {
  // Nothing registered: the program's folder.
  EXPECT_EQ(TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipalDocumentJoint(), RepertoireApplication());
  core::TSingletonDictionnaireExtensions::AjouterExtension(
      IRepertoiresFichiersExternes::IID, static_cast<IRepertoiresFichiersExternes*>(FConfiguration.Get()));
  FPersistance->EcrireCle(u"FICHIERSEXTERNES", u"DOCUMENTJOINT", u"/srv/documents");
  FPersistance->EcrireCle(u"FICHIERSEXTERNES", u"INTERNETCATEGORIE", u"");
  EXPECT_EQ(TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipalDocumentJoint(), u"/srv/documents");
  // An empty key is no folder.
  EXPECT_EQ(TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipalInternetCategorie(), RepertoireApplication());
  EXPECT_EQ(TConfigurationFichierExterneVlq::GetRepertoireRacinePrincipalDocJointEtablissement(), RepertoireApplication());
}

TEST_F(ConfigurationFichierExterneTest, ServerKindsArePublishedAndSynchronisedOnlyWithoutASourceFolder) {
  FPersistance->EcrireCle(u"FICHIERSEXTERNES", u"DOCJOINTETABLISSEMENT", u"/srv/etablissement");
  core::String r;
  EXPECT_TRUE(FConfiguration->GetRepertoireFichierExterneSource(kGenreDocJointEtablissement, r));
  EXPECT_EQ(r, u"/srv/etablissement");
  EXPECT_FALSE(FConfiguration->GetRepertoireFichierExterneSource(kGenreDocumentJoint, r));
  EXPECT_FALSE(FConfiguration->GetRepertoireFichierExterneSource(2, r));

  const auto configure = FConfiguration->InfosGenre(kGenreDocJointEtablissement);
  ASSERT_TRUE(configure);
  EXPECT_EQ(configure->RepertoireRacinePrincipal, u"/srv/etablissement");
  EXPECT_EQ(configure->Options, TypeOptionsGenreFichierExterne({O::OGFEX_APublier}));

  const auto local = FConfiguration->InfosGenre(kGenreInternetCategorie);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->RepertoireRacinePrincipal, RepertoireApplication() + u"wwwroot");
  EXPECT_EQ(local->Options, TypeOptionsGenreFichierExterne({O::OGFEX_APublier, O::OGFEX_ASynchroniser,
                                                            O::OGFEX_SuppressionFichiersObsoletes}));
  EXPECT_FALSE(FConfiguration->InfosGenre(3));
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(ConfigurationFichierExterneTest, LetterKindsLieInCourrierAndTheArchiveOfTheBase) {
  EXPECT_EQ(TConfigurationFichierExterneVlq::GetSousRepertoireCourrier(), u"Courrier");
  EXPECT_EQ(TConfigurationFichierExterneVlq::GetSousRepertoireOriginauxCourrier(), u"Courrier\\Originaux");
  EXPECT_EQ(TConfigurationFichierExterneVlq::GetSousRepertoireArchiveCourrier(12), u"Archive\\12");
  core::TSingletonDictionnaireExtensions::AjouterExtension(
      IRepertoiresFichiersExternes::IID, static_cast<IRepertoiresFichiersExternes*>(FConfiguration.Get()));
  FPersistance->EcrireCle(u"FICHIERSEXTERNES", u"COURRIER", u"/srv/courrier");
  FPersistance->EcrireCle(u"FICHIERSEXTERNES", u"ARCHIVECOURRIER", u"/srv/archives");
  const TConfigurationFichierExterneBaseVlq base(12);
  EXPECT_EQ(base.GetRepertoireRacinePourGenre(kGenreLettreType), u"/srv/courrier/Courrier");
  EXPECT_EQ(base.GetRepertoireRacineOriginauxPourGenre(kGenreLettreType), u"/srv/courrier/Courrier/Originaux");
  EXPECT_EQ(base.GetRepertoireRacinePourGenre(kGenreLettreEnvoyee), u"/srv/archives/Archive/12");
  EXPECT_TRUE(base.GetRepertoireRacineOriginauxPourGenre(kGenreLettreEnvoyee).empty());
  EXPECT_TRUE(base.GetRepertoireRacinePourGenre(kGenreDocumentJoint).empty());
  // The letter kinds are not the web server's published ones.
  EXPECT_FALSE(FConfiguration->InfosGenre(kGenreLettreType));
}

}  // namespace
}  // namespace app

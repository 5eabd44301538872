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

// The data folder's web root, as the application gives it.
constexpr char16_t kRacineWeb[] = u"/var/lib/quorvel/wwwroot";

class ConfigurationFichierExterneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFichier = fs::temp_directory_path() / ("fichiers-externes-" + platform::Guid::Nouveau().EnTexte() + ".xcfg");
    FPersistance = core::CreerRef<TPersistanceParametresApplicatif>(FFichier);
    FPersistance->Charger();
    FConfiguration = core::CreerRef<TConfigurationFichierExterneServeurHttp>(FPersistance, kRacineWeb);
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
  EXPECT_EQ(local->RepertoireRacinePrincipal, kRacineWeb);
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

namespace app {
namespace {

using core::Cardinal;
using S = model::shared::IConfigurationServiceFichierExterne;

TEST_F(ConfigurationFichierExterneTest, TheWebServersBaseGetsItsKindsRootsOptionsAndCopiesFolder) {
  FPersistance->EcrireCle(u"FICHIERSEXTERNES", u"DOCUMENTJOINT", u"/srv/documents");
  FPersistance->EcrireCle(u"FICHIERSEXTERNES", u"ARCHIVECOURRIER", u"/srv/archives");
  // Without the web server's configuration registered: no published kind has a root.
  Cardinal identificateur = 57;
  const auto fabrique = InstanciateurConfigurationFichierExterneServeurHttp([&] { return identificateur; });
  const auto sans = fabrique(u"base");
  EXPECT_TRUE(sans->GetRepertoireRacinePourGenre(kGenreDocumentJoint).empty());
  EXPECT_TRUE(dynamic_cast<const S&>(*sans).GenresFichierExterne().empty());

  core::TSingletonDictionnaireExtensions::AjouterExtension(
      IRepertoiresFichiersExternes::IID, static_cast<IRepertoiresFichiersExternes*>(FConfiguration.Get()));
  identificateur = 61002;
  const auto c = fabrique(u"base");
  EXPECT_EQ(c->GetRepertoireRacinePourGenre(kGenreDocumentJoint), u"/srv/documents/DocJoint/61002");
  EXPECT_EQ(c->GetRepertoireRacinePourGenre(kGenreInternetCategorie),
            u"/var/lib/quorvel/wwwroot/InternetCategorie/61002");
  EXPECT_EQ(c->GetRepertoireRacinePourGenre(kGenreDocJointEtablissement),
            u"/var/lib/quorvel/wwwroot/DocJointEtablissement/61002");
  // The letters as in any product base.
  EXPECT_EQ(c->GetRepertoireRacinePourGenre(kGenreLettreEnvoyee), u"/srv/archives/Archive/61002");
  EXPECT_TRUE(c->GetRepertoireRacinePourGenre(4).empty());
  const auto& service = dynamic_cast<const S&>(*c);
  const auto genres = service.GenresFichierExterne();
  ASSERT_EQ(genres.size(), 3u);
  // A configured folder is published only; wwwroot is also kept in step and swept.
  EXPECT_EQ(genres[0].Genre, kGenreDocumentJoint);
  EXPECT_EQ(genres[0].Options, unsigned{S::kAPublier});
  EXPECT_EQ(genres[1].Genre, kGenreInternetCategorie);
  EXPECT_EQ(genres[1].Options, unsigned{S::kAPublier | S::kASynchroniser | S::kSuppressionFichiersObsoletes});
  EXPECT_EQ(genres[2].Genre, kGenreDocJointEtablissement);
  EXPECT_EQ(service.GetRacineRepertoireTransaction(), RepertoireApplication());
}

TEST_F(ConfigurationFichierExterneTest, WithoutAWebRootTheUnconfiguredKindsHaveNoFolder) {
  FPersistance->EcrireCle(u"FICHIERSEXTERNES", u"DOCUMENTJOINT", u"/srv/documents");
  const auto sansRacine = core::CreerRef<TConfigurationFichierExterneServeurHttp>(FPersistance, u"");
  const TConfigurationFichierExterneBaseServeurHttp c(8, sansRacine);
  EXPECT_EQ(c.GetRepertoireRacinePourGenre(kGenreDocumentJoint), u"/srv/documents/DocJoint/8");
  // Not a bare "InternetCategorie/8", which would lie under the working directory.
  EXPECT_TRUE(c.GetRepertoireRacinePourGenre(kGenreInternetCategorie).empty());
  EXPECT_TRUE(c.GetRepertoireRacinePourGenre(kGenreDocJointEtablissement).empty());
}

}  // namespace
}  // namespace app

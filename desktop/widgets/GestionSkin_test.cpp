#include "desktop/widgets/GestionSkin.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <fstream>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/StyleSkin.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/Langue.h"
#include "platform/Texte.h"
#include "platform/Zip.h"
#include "desktop/widgets/KxSkinnable.h"

namespace desktop::widgets::gestionskin_test {

using core::TJeuxCouleurs;
using tests::ApplicationTest;
using tests::ComparerImages;

// A program folder of its own, the messages shown counted.
class GestionSkin : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplicationTest();
    FAncien = core::TChangementDeLangue::DossierProgramme();
    FDossier = std::filesystem::temp_directory_path() /
               ("bureau_skin_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(FDossier);
    core::TChangementDeLangue::DefinirDossierProgramme(FDossier);
    FRoutine = core::RoutineAfficherBoiteMessage();
    core::RoutineAfficherBoiteMessage() = [this](bool, const core::String& m, const core::String&, core::TZkTMsgDlgType,
                                                 core::Byte b, void*, core::Integer, core::Integer, core::Integer,
                                                 bool) {
      Messages.push_back(m);
      Boutons = b;
      return core::mrOk;
    };
  }
  void TearDown() override {
    core::RoutineAfficherBoiteMessage() = FRoutine;
    core::TChangementDeLangue::DefinirDossierProgramme(FAncien);
    std::filesystem::remove_all(FDossier);
  }
  void PoserSkin(const std::string& octets) {
    std::ofstream(FDossier / "VelmareSkin2010.skn", std::ios::binary) << octets;
  }
  static std::string SkinGenere() {
    std::ifstream f(QUORVEL_SKIN_GENERE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  core::TRef<TGestionSkinServeurHttp> Creer(core::TMulticastEventsManager* m = nullptr) {
    auto g = core::CreerRef<TGestionSkinServeurHttp>(kNomFichierSkin, m);
    g->SetJeuxCouleursParDefaut(0, core::kJeuxCouleursFraise);
    g->SetJeuxCouleursParDefaut(1, core::kJeuxCouleursSouris);
    return g;
  }

  std::vector<core::String> Messages;
  core::Byte Boutons = 0;
  std::filesystem::path FDossier, FAncien;
  core::TRoutineAfficherBoiteMessage FRoutine;
};

TEST_F(GestionSkin, WithoutTheFileTheMessageShowsOnceAndBothSkinsExist) {
  auto g = Creer();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], kMessageSkinAbsent);
  EXPECT_EQ(Boutons, 8);
  EXPECT_TRUE(g->NomFileSkin().empty());
  ASSERT_NE(g->GetSkinData(0), nullptr);
  ASSERT_NE(g->GetSkinData(1), nullptr);
  EXPECT_TRUE(g->GetSkinData(1)->Vide());
  EXPECT_EQ(g->GetSkinDataPrincipal(), g->GetSkinData(1));
  EXPECT_THROW(g->GetSkinData(2), std::out_of_range);
}

TEST_F(GestionSkin, TheCatalogueIsSortedByNameAndLooksUpIgnoringCase) {
  auto g = Creer();
  EXPECT_EQ(g->NombreJeuxCouleurs(), 21);
  const std::pair<int, std::u16string> positions[] = {
      {0, u"Amande"}, {9, u"Fraise"}, {10, u"Givr\u00e9"}, {18, u"Souris"}, {20, u"Violette"}, {21, u""}};
  for (const auto& [i, nom] : positions) {
    core::String n = u"x";
    g->NomJeuxCouleurs(i, n);
    EXPECT_EQ(n, nom) << i;
  }
  TJeuxCouleurs j{};
  g->GetJeuxCouleurs(21, j);
  EXPECT_EQ(std::u16string(j.Nom), u"Souris");
  ASSERT_TRUE(g->ChercherJeuxCouleurs(u"fraise", j));
  EXPECT_EQ(std::u16string(j.Nom), u"Fraise");
  EXPECT_FALSE(g->ChercherJeuxCouleurs(u"framboise", j));
}

TEST_F(GestionSkin, StartUpGivesFraiseAndSourisAndTheNamedImagesOfEachSkin) {
  PoserSkin(SkinGenere());
  auto g = Creer();
  EXPECT_TRUE(Messages.empty());
  EXPECT_FALSE(g->NomFileSkin().empty());
  TJeuxCouleurs j{};
  g->GetJeuxCouleursSkin(0, j);
  EXPECT_EQ(std::u16string(j.Nom), u"Fraise");
  g->GetJeuxCouleursSkin(1, j);
  EXPECT_EQ(std::u16string(j.Nom), u"Souris");
  g->GetJeuxCouleursParDefaut(0, j);
  EXPECT_EQ(std::u16string(j.Nom), u"Fraise");
  EXPECT_THROW(g->GetJeuxCouleursParDefaut(2, j), std::out_of_range);
  const TBitmap* crayon = g->GetImageSkinnee(u"crayon", 0);
  ASSERT_NE(crayon, nullptr);
  EXPECT_EQ(crayon->Image.size(), QSize(16, 16));
  // Recoloured to "Fraise": the frame is its CouleurFoncee.
  EXPECT_EQ(DepuisQColor(crayon->Image.pixelColor(0, 8)), core::kJeuxCouleursFraise.CouleurFoncee);
  EXPECT_EQ(g->GetImageSkinnee(u"AgrandissementFicheCours", 0), nullptr);
  EXPECT_NE(g->GetImageSkinnee(u"AgrandissementFicheCours", 1), nullptr);
  EXPECT_NE(g->GetImageSkinnee(u"MonsieurFiche", 1), nullptr);  // a common image
  // The skin's pictures and entries are there, the mask picture untouched.
  const TKxbsSkinData* s = g->GetSkinData(1);
  ASSERT_FALSE(s->Vide());
  for (const char16_t* e : {u"button", u"edit", u"combobox", u"panel", u"gauge", u"vscrollbar", u"hscrollbar",
                            u"buttonedit", u"Calendar", u"puce", u"tab"})
    EXPECT_NE(s->Entree(e), nullptr) << platform::Utf16VersUtf8(e);
  const auto& noms = s->ActivePicturesNames();
  const size_t masque = static_cast<size_t>(std::find(noms.begin(), noms.end(), u"BtnMask") - noms.begin());
  ASSERT_LT(masque, noms.size());
  EXPECT_EQ(s->ActivePictures()[masque].pixel(5, 5) & 0xFFFFFF, 0u);
}

TEST_F(GestionSkin, DamagedFilesAreRefusedWholeAndGoAsMissing) {
  const std::string bon = SkinGenere();
  ASSERT_GT(bon.size(), 100u);
  // An index that names a picture the archive lacks.
  desktop::rules::TFichierSkin f;
  f.Images = {{u"button", "absente.png", ""}};
  auto zip = platform::ArchiveZipEcriture::CreerEnMemoire();
  const std::string index = R"(<skin format="1"><image nom="button" fichier="absente.png"/></skin>)";
  ASSERT_TRUE(zip->AjouterDonnees(desktop::rules::kIndexFichierSkin, std::vector<uint8_t>(index.begin(), index.end())));
  for (const std::string& octets : {bon.substr(0, bon.size() / 2), *zip->FermerEnMemoire()}) {
    Messages.clear();
    PoserSkin(octets);
    auto g = Creer();
    EXPECT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(g->NomFileSkin().empty());
    EXPECT_TRUE(g->GetSkinData(1)->Vide());
  }
}

TEST_F(GestionSkin, TheColourSetEventRecoloursSkinOneAndBackAsAfterStartUp) {
  PoserSkin(SkinGenere());
  core::TMulticastEventsManager evenements;
  auto g = Creer(&evenements);
  const std::vector<QImage> depart = g->GetSkinData(1)->ActivePictures();
  const QImage crayon = g->GetImageSkinnee(u"crayon", 1)->Image;
  auto& e = evenements.Event<TJeuCouleursFenetreChangeEvent>();
  e(core::kJeuxCouleurs[4]);  // Bleuet
  TJeuxCouleurs j{};
  g->GetJeuxCouleursSkin(1, j);
  EXPECT_EQ(std::u16string(j.Nom), u"Bleuet");
  EXPECT_NE(ComparerImages(g->GetSkinData(1)->ActivePictures()[0], depart[0]), "");
  g->GetJeuxCouleursParDefaut(1, j);
  EXPECT_EQ(std::u16string(j.Nom), u"Souris");
  e(core::kJeuxCouleursSouris);
  for (size_t i = 0; i < depart.size(); ++i)
    EXPECT_EQ(ComparerImages(g->GetSkinData(1)->ActivePictures()[i], depart[i]), "") << i;
  EXPECT_EQ(ComparerImages(g->GetImageSkinnee(u"crayon", 1)->Image, crayon), "");
  g.Reset();
  EXPECT_EQ(e.Count(), 0);
}

TEST_F(GestionSkin, InstalledItIsFoundAndSkinsTheFormsItMakes) {
  PoserSkin(SkinGenere());
  InstallerGestionSkin();
  auto g = ObtenirGestionSkin();
  ASSERT_TRUE(g);
  TJeuxCouleurs j{};
  g->GetJeuxCouleursSkin(0, j);
  EXPECT_EQ(std::u16string(j.Nom), u"Fraise");
  QWidget* fiche = g->CreerFiche([](QWidget* o) { return new TKxWidgetSkinnable(o); }, nullptr, 1);
  EXPECT_EQ(dynamic_cast<IKxSkinnable*>(fiche)->GetKxSkinData(), g->GetSkinData(1));
  // A push button inside it is painted from the skin's "button" entry.
  fiche->resize(60, 30);
  TStyleSkin style;
  auto* bouton = new QPushButton(fiche);
  bouton->setStyle(&style);
  bouton->setGeometry(0, 0, 60, 30);
  const QImage image = bouton->grab().toImage();
  // The button picture's normal fill, recoloured to "Souris".
  EXPECT_EQ(DepuisQColor(image.pixelColor(30, 5)), core::kJeuxCouleursSouris.CouleurLight);
  TBitmap b = g->ChargerImageRecoloriee("crayon", 0, false);
  EXPECT_EQ(DepuisQColor(b.Image.pixelColor(0, 8)), core::kJeuxCouleursFraise.CouleurFoncee);
  delete fiche;
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  EXPECT_FALSE(ObtenirGestionSkin());
}

}  // namespace desktop::widgets::gestionskin_test

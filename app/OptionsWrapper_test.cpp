#include "app/OptionsWrapper.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/OptionsApplication.h"
#include "core/BoiteMessage.h"
#include "core/OptionsLibrairies.h"
#include "platform/Guid.h"
#include "platform/Parametres.h"
#include "platform/Texte.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using L = TOptionsWrapper::TypeLecture;

class OptionsWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("options-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
    core::InstallerRoutineBoiteMessage([this](const core::String&, const core::String& m, core::TGenreMessage,
                                              core::TBoutonsMessage b) {
      ++FQuestions;
      FQuestion = m;
      return b == core::TBoutonsMessage::OuiNon ? FReponse : core::TResultatModal::OK;
    });
  }
  void TearDown() override {
    core::InstallerRoutineBoiteMessage(nullptr);
    core::ReinitialiserOptionsLibrairies();
    ReinitialiserOptionsApplication();
    fs::remove_all(FDossier);
  }
  void Ecrire(const std::string& nom, const std::string& texte) { std::ofstream(FDossier / nom) << texte; }
  int FichiersMisDeCote() const {
    int n = 0;
    for (auto& e : fs::directory_iterator(FDossier)) n += e.path().filename().string().find(".invalide-") != std::string::npos;
    return n;
  }
  fs::path FDossier;
  core::TResultatModal FReponse = core::TResultatModal::Oui;
  int FQuestions = 0;
  core::String FQuestion;
};

TEST_F(OptionsWrapperTest, NoFileOrAnsweringNoLeavesTheDefaults) {
  auto w = OptionsWrapperLibrairies(FDossier);
  core::String m;
  EXPECT_EQ(w.FichierSauvegarde(), FDossier / "Options Librairies.xml");
  EXPECT_EQ(w.FromFile(m), L::Absent);
  EXPECT_EQ(FQuestions, 0);  // nothing to read: no question

  Ecrire("Options Librairies.xml", R"(<Options><Boolean nom="debug" val="-1"/></Options>)");
  FReponse = core::TResultatModal::Non;
  EXPECT_EQ(w.FromFile(m), L::Refuse);
  EXPECT_EQ(FQuestions, 1);
  EXPECT_NE(FQuestion.find(u"(TOptionsWrapperLibrairies) d'options alors que le logiciel a \u00E9t\u00E9 compil\u00E9 en "
                           u"mode release\r\net que"),
            core::String::npos);
  EXPECT_FALSE(core::OptionsLibrairies().debug);
  EXPECT_TRUE(fs::exists(w.FichierSauvegarde()));  // kept
}

TEST_F(OptionsWrapperTest, AFileChangesOnlyTheOptionsItNames) {
  Ecrire("Options Librairies.xml", R"(<?xml version="1.0"?>
<Options>
  <Boolean nom="debug" val="TRUE"/>
  <Proprietes nom="xi">
    <Boolean nom="verifindexes" val="-1"/>
    <Boolean nom="IgnoreCheckCurrent" val="0"/>
  </Proprietes>
  <Proprietes nom="assertions"><Integer nom="asm_int_3" val="2"/></Proprietes>
  <Proprietes nom="reseau"><Cardinal nom="TaillePaquetsFlux" val="128"/></Proprietes>
  <String nom="inconnue">ignored: no option of that name</String>
</Options>)");
  core::String m;
  EXPECT_EQ(OptionsWrapperLibrairies(FDossier).FromFile(m), L::Lu) << platform::U8(m);
  const auto& o = core::OptionsLibrairies();
  EXPECT_TRUE(o.debug);
  EXPECT_TRUE(o.xi.verifindexes);
  EXPECT_FALSE(o.xi.IgnoreCheckCurrent);
  EXPECT_EQ(o.assertions.asm_int_3, core::TypeOptionAssert::cAssertDialogue);
  EXPECT_EQ(o.reseau.TaillePaquetsFlux, 128u);
  // The others keep their defaults.
  EXPECT_FALSE(o.xi.debugxi);
  EXPECT_EQ(o.resultatbase.profondeurpileappels, -1);
  EXPECT_EQ(FichiersMisDeCote(), 0);
}

TEST_F(OptionsWrapperTest, AFileThatDoesNotReadIsPutAsideAndKeepsWhatWasReadBefore) {
  struct Cas {
    const char* texte;
    const char16_t* raison;
  };
  const Cas cas[] = {
      {R"(<Options><Boolean nom="debug" val="-1"/><integer nom="x" val="1"/></Options>)", u"Tag de type inconnu : integer"},
      {R"(<Options><Boolean nom="debug" val="-1"/><Boolean nom="trace" val="oui"/></Options>)", u"n'est pas une valeur bool"},
      {R"(<Options><Boolean nom="debug" val="-1"/><Proprietes nom="xi"><Integer nom="debugxi" val="1"/></Proprietes></Options>)",
       u"xi.debugxi : valeur Integer inattendue"},
      {R"(<Options><Boolean nom="debug" val="-1"/><Proprietes nom="assertions"><Integer nom="asm_int_3" val="3"/></Proprietes></Options>)",
       u"hors limites"},
      {R"(<Options><Boolean nom="debug" val="-1"/><Boolean nom="trace"/></Options>)", u"valeur absente"},
      {R"(<Options><Boolean nom="debug" val="-1"/>)", u"illisible"},
  };
  for (const auto& c : cas) {
    core::ReinitialiserOptionsLibrairies();
    Ecrire("Options Librairies.xml", c.texte);
    auto w = OptionsWrapperLibrairies(FDossier);
    core::String m;
    const int avant = FichiersMisDeCote();
    EXPECT_EQ(w.FromFile(m), L::MisDeCote) << c.texte;
    EXPECT_NE(m.find(c.raison), core::String::npos) << platform::U8(m);
    EXPECT_FALSE(fs::exists(w.FichierSauvegarde())) << c.texte;
    EXPECT_EQ(FichiersMisDeCote(), avant + 1) << c.texte;
    // Only the truncated document applies nothing: it never parsed.
    if (std::string(c.texte).ends_with("</Options>")) {
      EXPECT_TRUE(core::OptionsLibrairies().debug) << c.texte;
    }
  }
}

TEST_F(OptionsWrapperTest, ApplicationOptionsWrittenThenReadBack) {
  auto& o = OptionsApplication();
  o.debug = true;
  o.sauvegardeserveur.changementinterdit = true;
  o.AdmissionPostBac = false;
  o.TaillePaquetPourHebergement = -5;
  auto w = OptionsWrapperVelmare(FDossier);
  ASSERT_TRUE(w.ToFile());
  EXPECT_EQ(w.FichierSauvegarde(), FDossier / "Options Velmare.xml");
  std::string texte;
  ASSERT_TRUE(platform::LireFichier(w.FichierSauvegarde(), texte));
  EXPECT_NE(texte.find(R"(<Boolean nom="debug" val="-1" />)"), std::string::npos) << texte;
  EXPECT_NE(texte.find(R"(<Proprietes nom="sauvegardeserveur">)"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("<Proprietes nom=\"sauvegardeserveur\">", texte.find("sauvegardeserveur") + 1), std::string::npos)
      << "one element per level: " << texte;

  ReinitialiserOptionsApplication();
  core::String m;
  ASSERT_EQ(w.FromFile(m), L::Lu) << platform::U8(m);
  EXPECT_TRUE(o.debug);
  EXPECT_TRUE(o.sauvegardeserveur.changementinterdit);
  EXPECT_FALSE(o.sauvegardeserveur.enminutes);
  EXPECT_FALSE(o.AdmissionPostBac);
  EXPECT_EQ(o.TaillePaquetPourHebergement, -5);
  EXPECT_TRUE(w.DeleteFile());
  EXPECT_TRUE(w.DeleteFile());  // a missing file is no error
}

}  // namespace
}  // namespace app

#include "print/engine/KxDialogueFichiers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/DialoguesFichiers.h"
#include "print/engine/CiblesEssai_test.h"
#include "print/engine/ColonnesImprimableGrille.h"

namespace print {
namespace {

using essai::TDossierEssai;
namespace fs = std::filesystem;

// HOME and XDG_CONFIG_HOME under a test folder for the test's length.
class Environnement {
 public:
  Environnement(const char* ANom, const std::string& AValeur) : FNom(ANom) {
    if (const char* v = std::getenv(ANom)) FAncienne = v;
    ::setenv(ANom, AValeur.c_str(), 1);
  }
  ~Environnement() {
    if (FAncienne) ::setenv(FNom, FAncienne->c_str(), 1);
    else ::unsetenv(FNom);
  }

 private:
  const char* FNom;
  std::optional<std::string> FAncienne;
};

class Dialogues : public ::testing::Test {
 protected:
  void SetUp() override {
    FDialogues = std::make_shared<core::TDialoguesFichiersScriptes>();
    core::InstallerDialoguesFichiers(FDialogues);
  }
  void Choisir(const fs::path& AChemin) {
    core::TReponseFichier r;
    r.Confirme = true;
    r.NomFichier = platform::DepuisChemin(AChemin);
    FDialogues->Reponses.push_back(r);
  }
  platform::ContexteProcessusRestaure FContexte;
  std::shared_ptr<core::TDialoguesFichiersScriptes> FDialogues;
  TDossierEssai F;
};

TEST_F(Dialogues, SaveAsProposesAValidNameAndRemovesTheFolderItMadeWhenCancelled) {
  String repertoire = platform::DepuisChemin(F.Chemin() / "Bulletins" / "3e");
  String nom = u"Relev\u00E9 de notes?";
  EXPECT_FALSE(TKxDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, true, u"pdf", u"pdf"));
  ASSERT_EQ(FDialogues->Questions.size(), 1u);
  const core::TQuestionFichier& q = FDialogues->Questions[0];
  EXPECT_EQ(q.Genre, core::TGenreDialogueFichier::Enregistrer);
  EXPECT_EQ(q.NomFichier, u"Releve_de_notes");
  EXPECT_EQ(q.Filtre, u"Fichiers PDF|*pdf");
  EXPECT_EQ(q.Titre, u"Enregistrer les fichiers *pdf sous :");
  EXPECT_EQ(q.RepertoireInitial, platform::DepuisChemin(F.Chemin() / "Bulletins" / "3e") + u"/");
  EXPECT_EQ(q.Options, core::ofHideReadOnly | core::ofEnableSizing | core::ofOverwritePrompt);
  EXPECT_FALSE(fs::exists(F.Chemin() / "Bulletins" / "3e"));
  EXPECT_EQ(repertoire, u"");
}

TEST_F(Dialogues, SaveAsKeepsTheChosenFolderAndTheNameWithoutItsExtension) {
  struct Cas {
    fs::path choisi;
    bool dossierCreeReste;
    String nomAttendu;
  };
  const Cas cas[] = {
      {F.Chemin() / "Nouveau" / "Releve.pdf", true, platform::DepuisChemin(F.Chemin() / "Nouveau" / "Releve")},
      {F.Chemin() / "Ailleurs.PDF", false, platform::DepuisChemin(F.Chemin() / "Ailleurs")},
      // A name without the extension keeps all its characters.
      {F.Chemin() / "Nouveau" / "Bilan", true, platform::DepuisChemin(F.Chemin() / "Nouveau" / "Bilan")},
  };
  for (const Cas& c : cas) {
    Choisir(c.choisi);
    String repertoire = platform::DepuisChemin(F.Chemin() / "Nouveau");
    String nom = u"Releve";
    EXPECT_TRUE(TKxDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, false, u"pdf", u"pdf"));
    EXPECT_EQ(repertoire, platform::DepuisChemin(c.choisi.parent_path()));
    EXPECT_EQ(nom, c.nomAttendu);
    EXPECT_EQ(fs::exists(F.Chemin() / "Nouveau"), c.dossierCreeReste) << c.choisi;
    EXPECT_FALSE(FDialogues->Questions.back().Options & core::ofOverwritePrompt);
    std::error_code ec;
    fs::remove(F.Chemin() / "Nouveau", ec);
  }
}

TEST_F(Dialogues, AFolderThatCannotBeMadeGivesTheTypesDefaultFolder) {
  Environnement home("HOME", F.Chemin().string());
  Environnement config("XDG_CONFIG_HOME", (F.Chemin() / ".config").string());
  std::ofstream(F.Chemin() / "fichier") << "x";  // no folder can be made under a file
  String repertoire = platform::DepuisChemin(F.Chemin() / "fichier" / "sous");
  String nom = u"Releve";
  EXPECT_FALSE(TKxDialogueFichiers::EnregistrerLeFichierSous(repertoire, nom, false, u"pdf", u"pdf"));
  EXPECT_EQ(FDialogues->Questions.at(0).RepertoireInitial, platform::DepuisChemin(F.Chemin() / "Documents" / "PDF") + u"/");
  EXPECT_FALSE(fs::exists(F.Chemin() / "Documents" / "PDF"));  // made, then removed on cancel
}

TEST_F(Dialogues, TheDefaultLocalFolderIsTheDocumentsFolderAndTheTypeInCapitals) {
  Environnement home("HOME", F.Chemin().string());
  Environnement config("XDG_CONFIG_HOME", (F.Chemin() / "cfg").string());
  EXPECT_EQ(TKxDialogueFichiers::RepertoireFichierLocalParDefaut(u"pdf"),
            platform::DepuisChemin(F.Chemin() / "Documents" / "PDF"));
  fs::create_directories(F.Chemin() / "cfg");
  std::ofstream(F.Chemin() / "cfg" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n";
  EXPECT_EQ(TKxDialogueFichiers::RepertoireFichierLocalParDefaut(u"csv"),
            platform::DepuisChemin(F.Chemin() / "Mes documents" / "CSV"));
}

TEST_F(Dialogues, SaveInKeepsThePathUpToItsLastSeparatorAndIsUnchangedWhenCancelled) {
  String repertoire = F.Texte();
  EXPECT_FALSE(TKxDialogueFichiers::EnregistrerLesFichiersDans(repertoire, u"pdf", false));
  EXPECT_EQ(repertoire, F.Texte());
  EXPECT_EQ(FDialogues->Questions.at(0).Titre, u"Enregistrer dans");
  EXPECT_EQ(FDialogues->Questions.at(0).LibelleBouton, u"Valider");
  fs::create_directory(F.Chemin() / "Choisi");
  Choisir(F.Chemin() / "Choisi");
  EXPECT_TRUE(TKxDialogueFichiers::EnregistrerLesFichiersDans(repertoire, u"pdf", false));
  EXPECT_EQ(repertoire, platform::DepuisChemin(F.Chemin() / "Choisi"));
}

TEST_F(Dialogues, TheOtherChoicesPassTheirTextsAndBringTheAnswersBack) {
  core::TReponseFichier r;
  r.Confirme = true;
  r.NomFichier = u"/tmp/a.zip";
  r.Cases = {false, true, true};
  FDialogues->Reponses.push_back(r);
  String nom = u"a";
  bool c1 = true, c2 = false, c3 = false;
  EXPECT_TRUE(TKxDialogueFichiers::ChoisirFichierPourSauvegardeAvec3Parametres(
      nom, u"Zip|*.zip", u"zip", u"Options", 2, u"Un", c1, u"Deux", c2, u"Trois", c3, u"/tmp", u"Sauver", 0, nullptr));
  EXPECT_EQ(nom, u"/tmp/a.zip");
  EXPECT_EQ((std::array<bool, 3>{c1, c2, c3}), (std::array<bool, 3>{false, true, true}));
  EXPECT_EQ(FDialogues->Questions[0].NombreCases, 2);
  EXPECT_EQ(FDialogues->Questions[0].TitresCases[1], u"Deux");

  r.Fichiers = {u"/tmp/a", u"/tmp/b"};
  FDialogues->Reponses.push_back(r);
  std::vector<String> fichiers;
  EXPECT_TRUE(TKxDialogueFichiers::ChoisirFichiers(fichiers, u"", u"", u"", u"Ouvrir", u"", 0, nullptr));
  EXPECT_EQ(fichiers, r.Fichiers);
  EXPECT_TRUE(FDialogues->Questions[1].Options & core::ofAllowMultiSelect);

  String fichier = u"x";
  EXPECT_FALSE(TKxDialogueFichiers::ChoisirFichier(fichier, u"", u"txt", u"", u"Ouvrir", u"Lire", 0, nullptr));
  EXPECT_EQ(fichier, u"x");  // cancelled: unchanged
  EXPECT_EQ(FDialogues->Questions[2].LibelleBouton, u"Lire");
}

TEST_F(Dialogues, DeletingAnExistingFileOnly) {
  const fs::path f = F.Chemin() / "a.pdf";
  std::ofstream(f) << "x";
  fs::create_directory(F.Chemin() / "d.pdf");
  EXPECT_TRUE(TKxDialogueFichiers::SupprimerFichierExistant(platform::DepuisChemin(f)));
  EXPECT_FALSE(fs::exists(f));
  EXPECT_FALSE(TKxDialogueFichiers::SupprimerFichierExistant(platform::DepuisChemin(f)));
  EXPECT_FALSE(TKxDialogueFichiers::SupprimerFichierExistant(platform::DepuisChemin(F.Chemin() / "d.pdf")));
  EXPECT_TRUE(fs::is_directory(F.Chemin() / "d.pdf"));
}

// ------------------------------------------------------------ Grid columns

TEST(ColonnesGrille, LeftGridAndRightColumns) {
  TColonnesImprimableGrille g;
  g.SetLargeurColonneGauche(100);
  g.SetLargeurColonneDroite(50);
  g.SetNbColonnesGrille(3, 0);
  g.LargeurVisible(1050);
  EXPECT_EQ(g.NombreDeColonnes(), 3);
  EXPECT_EQ(g.LargeurColonneGrille(), 300);
  const Integer positions[][2] = {{-1, 0}, {0, 0}, {1, 100}, {2, 400}, {3, 700}, {4, 1000}, {5, 1000}, {6, 1050}, {9, 1050}};
  for (const auto& p : positions) EXPECT_EQ(g.PositionColonne(p[0]), p[1]) << p[0];
  const Integer largeurs[][2] = {{0, 100}, {1, 300}, {2, 300}, {3, 300}, {4, 50}};
  for (const auto& l : largeurs) EXPECT_EQ(g.LargeurDeColonne(l[0]), l[1]) << l[0];
  // Fewer visible columns share the width of the total count.
  g.SetNbColonnesGrille(6, 2);
  EXPECT_EQ(g.NombreDeColonnes(), 2);
  EXPECT_EQ(g.LargeurColonneGrille(), 150);
  EXPECT_EQ(g.PositionColonne(4), 400);
  // No grid column is taken as one; a total of 0 divides nothing by zero.
  TColonnesImprimableGrille v;
  v.LargeurVisible(500);
  EXPECT_EQ(v.NombreDeColonnes(), 1);
  EXPECT_EQ(v.LargeurColonneGrille(), 500);
  v.SetNbColonnesGrille(0, 0);
  EXPECT_EQ(v.LargeurColonneGrille(), 500);
}

}  // namespace
}  // namespace print

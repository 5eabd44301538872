#include "platform/Fichiers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/Guid.h"
#include "platform/Texte.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FichiersSurDisque : public ::testing::Test {
 protected:
  void SetUp() override {
    FRacine = fs::temp_directory_path() / ("fichiers-" + Guid::Nouveau().EnTexte());
    fs::create_directories(FRacine);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(FRacine / "ro", fs::perms::owner_all, ec);
    fs::remove_all(FRacine, ec);
  }
  void Ecrire(const fs::path& p, const std::string& contenu = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << contenu;
  }
  std::u16string R(const std::string& relatif = "") const { return DepuisChemin(relatif.empty() ? FRacine : FRacine / relatif); }
  fs::path FRacine;
};

TEST(CheminSousRacine, AcceptsRelativeStoredPathsAndRefusesEscapes) {
  const fs::path racine = "/srv/donnees";
  struct Cas {
    const char* stocke;
    const char* attendu;  // nullptr: refused
  };
  const Cas cas[] = {
      {"DocJoint\\12\\photo.jpg", "/srv/donnees/DocJoint/12/photo.jpg"},
      {"DocJoint/12/a.txt", "/srv/donnees/DocJoint/12/a.txt"},
      {"a\\\\b\\.\\c\\", "/srv/donnees/a/b/c"},
      {"", "/srv/donnees"},
      {"...\\x", "/srv/donnees/.../x"},
      {"\\\\serveur\\partage\\f", nullptr},
      {"\\Windows\\f", nullptr},
      {"/etc/passwd", nullptr},
      {"C:\\Windows", nullptr},
      {"c:f", nullptr},
      {"a\\..\\..\\etc", nullptr},
      {"..", nullptr},
      {"a\\b:flux", nullptr},
  };
  for (const auto& c : cas) {
    const auto r = CheminSousRacine(racine, std::string_view(c.stocke));
    if (c.attendu)
      EXPECT_EQ(r, fs::path(c.attendu)) << c.stocke;
    else
      EXPECT_FALSE(r) << c.stocke;
  }
  EXPECT_FALSE(CheminSousRacine(racine, std::u16string_view(u"a\0b", 3)));
  EXPECT_EQ(CheminSousRacine(racine, std::u16string_view(u"\u00E9t\u00E9")), racine / "\xC3\xA9t\xC3\xA9");
}

// The one test behind the stored paths, the served folders and the request
// paths: both encodings answer alike.
TEST(CheminSousRacine, NamesUnderARootAndParentComponents) {
  struct Cas {
    std::string_view nom;
    bool sousRacine;
    bool parent;
  };
  const Cas cas[] = {
      {"a/b.txt", true, false},  {"/a\\b", true, false},     {"", true, false},
      {"..a/b..", true, false},  {"./a/.../b", true, false}, {"..", false, true},
      {"a\\..", false, true},    {"/../etc", false, true},   {"a/../b", false, true},
      {"C:\\x", false, false},   {"a/b:flux", false, false}, {std::string_view("a\0b", 3), false, false},
  };
  for (const auto& c : cas) {
    const std::u16string nom16 = Utf8VersUtf16(c.nom);
    EXPECT_EQ(NomSousRacine(c.nom), c.sousRacine) << c.nom;
    EXPECT_EQ(NomSousRacine(std::u16string_view(nom16)), c.sousRacine) << c.nom;
    EXPECT_EQ(AUnComposantParent(nom16), c.parent) << c.nom;
    EXPECT_EQ(AUnComposantParent(c.nom), c.parent) << c.nom;
  }
}

TEST(Fichiers, MasksMatchAsStoredMasksExpect) {
  struct Cas { const char16_t* nom; const char16_t* masque; bool attendu; };
  const Cas cas[] = {
      {u"a.TXT", u"*.txt", true}, {u"sans", u"*.*", true}, {u"abc", u"a?c", true}, {u"ac", u"a?c", false},
      {u"x.txt.bak", u"*.txt", false}, {u"aXbXc", u"a*b*c", true}, {u"", u"*", true}, {u"abd", u"a*c", false},
  };
  for (const auto& c : cas) EXPECT_EQ(CorrespondAuMasque(c.nom, c.masque), c.attendu) << U8(c.nom) << " " << U8(c.masque);
}

TEST(Fichiers, MakeJoinsOrKeepsAbsoluteNames) {
  EXPECT_EQ(TPath::Make(u"/a/b", u"c.txt"), u"/a/b/c.txt");
  EXPECT_EQ(TPath::Make(u"/a/b/", u"c.txt"), u"/a/b/c.txt");
  EXPECT_EQ(TPath::Make(u"", u"c.txt"), u"c.txt");
  EXPECT_EQ(TPath::Make(u"/a", u"/x/c.txt"), u"/x/c.txt");
  EXPECT_EQ(TPath::Make(u"/a/b", u"../c", true), u"/a/c");
}

TEST_F(FichiersSurDisque, ExistenceSizesAndListings) {
  Ecrire(FRacine / "a.txt", "12345");
  Ecrire(FRacine / "b.log");
  Ecrire(FRacine / "sous" / "c.txt");
  Ecrire(FRacine / ".cache" / "d.txt");
  EXPECT_TRUE(TFile::Exists(R("a.txt")));
  EXPECT_FALSE(TFile::Exists(R("sous")));
  EXPECT_TRUE(TPath::Exists(R("sous")));
  EXPECT_TRUE(TDirectory::Exists(R("sous")));
  EXPECT_FALSE(TDirectory::Exists(R("a.txt")));
  EXPECT_EQ(TFile::GetSize(R("a.txt")), 5);
  EXPECT_EQ(TFile::GetSize(R("absent")), -1);
  EXPECT_GT(TFile::LastWriteTime(R("a.txt")), 40000.0);
  EXPECT_EQ(TFile::LastWriteTime(R("absent")), 0.0);
  EXPECT_EQ(TDirectory::FilesCount(R()), 2);
  EXPECT_EQ(TDirectory::AllFilesCount(R(), u"*.txt"), 3);
  EXPECT_EQ(TDirectory::GetFiles(R(), u"*.txt", true), std::vector<std::u16string>{u"a.txt"});
  EXPECT_EQ(TDirectory::GetFiles(R(), u"*", false), (std::vector<std::u16string>{u"a.txt", u"b.log", u"sous"}));
  EXPECT_TRUE(TDirectory::GetFiles(R(), u"*.zip", false).empty());
  EXPECT_TRUE(TDirectory::CreateDirectory(R("x/y/z")));
  EXPECT_FALSE(TDirectory::CreateDirectory(u""));
  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(R()));
  EXPECT_EQ(TDirectory::FilesCount(R()), 2);  // the probe file is gone
}

TEST_F(FichiersSurDisque, DeletingContentAndFoldersReportsFailures) {
  Ecrire(FRacine / "d" / "a.txt");
  Ecrire(FRacine / "d" / "b.log");
  Ecrire(FRacine / "d" / "s" / "c.txt");
  Ecrire(FRacine / "dehors" / "garde.txt");
  fs::create_directory_symlink(FRacine / "dehors", FRacine / "d" / "lien");
  std::u16string err;
  EXPECT_TRUE(TDirectory::DeleteContent(R("d"), u"*.txt", err)) << U8(err);
  EXPECT_FALSE(fs::exists(FRacine / "d" / "a.txt"));
  EXPECT_FALSE(fs::exists(FRacine / "d" / "s" / "c.txt"));
  EXPECT_TRUE(fs::exists(FRacine / "d" / "b.log"));
  EXPECT_TRUE(fs::exists(FRacine / "d" / "s"));

  EXPECT_FALSE(TDirectory::Delete(R("d"), false, err));  // not empty
  EXPECT_NE(err.find(u"Impossible de supprimer le dossier \""), std::u16string::npos);
  EXPECT_TRUE(TDirectory::Delete(R("d"), true, err)) << U8(err);
  EXPECT_FALSE(fs::exists(FRacine / "d"));
  EXPECT_TRUE(fs::exists(FRacine / "dehors" / "garde.txt"));  // the link was not followed

  EXPECT_FALSE(TDirectory::Delete(R("absent"), true, err));
  EXPECT_FALSE(err.empty());
  if (geteuid() != 0) {
    Ecrire(FRacine / "ro" / "f.txt");
    fs::permissions(FRacine / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(TDirectory::DeleteContent(R("ro"), u"*", err));
    EXPECT_NE(err.find(u"Impossible de supprimer le fichier \""), std::u16string::npos) << U8(err);
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(R("ro")));
  }
}

TEST_F(FichiersSurDisque, DiskInformation) {
  std::u16string message;
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(R("pas/encore/cree"), message));
  EXPECT_TRUE(message.empty());
  uint64_t libre = 0, total = 0;
  EXPECT_TRUE(TDisqueInfos::Espace(R(), libre, total));
  EXPECT_GT(total, 0u);
  EXPECT_LE(libre, total);
  EXPECT_FALSE(TDisqueInfos::TypeSystemeFichiers(R()).empty());
  EXPECT_EQ(TDisqueInfos::TypeSystemeFichiers(u"/proc/self"), "proc");
  EXPECT_FALSE(TDisqueInfos::EstDistant(u"/proc"));
}

}  // namespace
}  // namespace platform

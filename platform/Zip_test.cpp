#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Zip.h"

namespace platform {
namespace {

TEST(Zip, WritesFilesAndMemoryEntriesAndReadsThemBack) {
  const auto dossier = std::filesystem::temp_directory_path() / "quorvel_zip_test";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  { std::ofstream(dossier / "base.vlq") << "contenu de base"; }
  auto a = ArchiveZipEcriture::Creer(dossier / "a.zip");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->AjouterFichier("Base/base.vlq", dossier / "base.vlq"));
  EXPECT_FALSE(a->AjouterFichier("x", dossier / "absent"));
  EXPECT_TRUE(a->AjouterDonnees("ContenuArchive.xml", {'<', 'a', '/', '>'}));
  ASSERT_TRUE(a->Fermer());

  auto l = ArchiveZipLecture::Ouvrir(dossier / "a.zip");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Entrees(), (std::vector<std::string>{"Base/base.vlq", "ContenuArchive.xml"}));
  auto b = l->Lire("Base/base.vlq");
  ASSERT_TRUE(b);
  EXPECT_EQ(std::string(b->begin(), b->end()), "contenu de base");
  EXPECT_FALSE(l->Lire("absent"));
  EXPECT_FALSE(l->Lire("Base/base.vlq", 3));  // over the caller's limit

  { std::ofstream(dossier / "faux.zip") << "pas une archive"; }
  std::string raison;
  EXPECT_FALSE(ArchiveZipLecture::Ouvrir(dossier / "faux.zip", &raison));
  EXPECT_FALSE(raison.empty());
  // libzip writes only on close: a folder that does not exist fails there.
  auto c = ArchiveZipEcriture::Creer(dossier / "absent" / "x.zip", &raison);
  if (c) {
    EXPECT_TRUE(c->AjouterDonnees("e", {1}));
    EXPECT_FALSE(c->Fermer());
  }
  EXPECT_FALSE(std::filesystem::exists(dossier / "absent" / "x.zip"));
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace platform

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "objectdb/CompresseurZip.h"
#include "platform/Texte.h"
#include "platform/Zip.h"

namespace objectdb::compresseur_zip_test {
namespace {

struct CompresseurTemoin : TCompresseurZip {
  using TCompresseurZip::TCompresseurZip;
  int Definitions = 0;
  void DefinirNomFichierZip(const core::String&) override { ++Definitions; }
  bool AjouterFichier(const core::String&, bool, const core::String&) override { return true; }
};

TEST(CompresseurZip, NameReachesTheDerivedClassOnlyWhenGiven) {
  EXPECT_EQ(core::Creer<CompresseurTemoin>()->Definitions, 0);
  auto c = core::Creer<CompresseurTemoin>(core::String(u"a"));
  EXPECT_EQ(c->Definitions, 1);
  core::TMemoryStream m;
  EXPECT_FALSE(c->AjouterFichierDepuisStream(u"x", m, false));  // the base adds nothing
}

TEST(CompresseurZip, ConcreteCompressorWritesTheArchive) {
  const auto dossier = std::filesystem::temp_directory_path() / "quorvel_compresseur_test";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  { std::ofstream(dossier / "b.vlq") << "base"; }
  const core::String nom = platform::U16((dossier / "archive").string());
  {
    auto c = core::Creer<TCompresseurAbZipper>(nom);
    EXPECT_EQ(c->NomFichierZip(), nom + u".zip");
    EXPECT_TRUE(c->AjouterFichier(u"Sauv\\b.vlq", false, platform::U16((dossier / "b.vlq").string())));
    core::TMemoryStream m;
    m.WriteBuffer("xml", 3);
    EXPECT_TRUE(c->AjouterFichierDepuisStream(u"Dossier\\ContenuArchive.xml", m, true));
  }
  auto l = platform::ArchiveZipLecture::Ouvrir(dossier / "archive.zip");
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Entrees(), (std::vector<std::string>{"b.vlq", "Dossier/ContenuArchive.xml"}));
  auto c2 = core::Creer<TCompresseurAbZipper>(platform::U16((dossier / "x.ZIP").string()));
  EXPECT_EQ(c2->NomFichierZip(), platform::U16((dossier / "x.ZIP").string()));
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace objectdb::compresseur_zip_test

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

TEST(Zip, AnArchiveInMemoryReadsBackInOrderAndLeavesNoFile) {
  const auto avant = std::filesystem::current_path();
  auto a = ArchiveZipEcriture::CreerEnMemoire();
  ASSERT_TRUE(a);
  const std::string gros(100000, 'x');
  EXPECT_TRUE(a->AjouterDonnees("b/deux.txt", std::vector<uint8_t>(gros.begin(), gros.end())));
  EXPECT_TRUE(a->AjouterDonnees("a.txt", {'u', 'n'}));
  const auto octets = a->FermerEnMemoire();
  ASSERT_TRUE(octets);
  EXPECT_LT(octets->size(), gros.size() / 10) << "entries are compressed";
  EXPECT_EQ(octets->substr(0, 4), std::string("PK\x03\x04"));
  auto l = ArchiveZipLecture::OuvrirEnMemoire(*octets);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Entrees(), (std::vector<std::string>{"b/deux.txt", "a.txt"}));
  const auto b = l->Lire("b/deux.txt");
  ASSERT_TRUE(b);
  EXPECT_EQ(std::string(b->begin(), b->end()), gros);
  EXPECT_FALSE(a->FermerEnMemoire()) << "closed once";
  // Bytes that are no archive do not open.
  std::string raison;
  EXPECT_FALSE(ArchiveZipLecture::OuvrirEnMemoire("pas une archive", &raison));
  EXPECT_FALSE(raison.empty());
  // An empty archive is still one.
  auto vide = ArchiveZipEcriture::CreerEnMemoire();
  ASSERT_TRUE(vide);
  const auto octetsVide = vide->FermerEnMemoire();
  ASSERT_TRUE(octetsVide);
  auto lueVide = ArchiveZipLecture::OuvrirEnMemoire(*octetsVide);
  ASSERT_TRUE(lueVide);
  EXPECT_TRUE(lueVide->Entrees().empty());
  EXPECT_EQ(std::filesystem::current_path(), avant);
}

}  // namespace
}  // namespace platform

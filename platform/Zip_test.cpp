#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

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

namespace platform::zip_memoire_test {
namespace {

namespace fs = std::filesystem;

TEST(ZipMemoire, AnArchiveInMemoryReadsBackWithItsEntryFacts) {
  auto a = ArchiveZipEcriture::CreerEnMemoire();
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->AjouterDonnees("d/zeros", std::vector<uint8_t>(300000, 0)));
  ASSERT_TRUE(a->AjouterDonnees("lien", {'x'}));
  ASSERT_TRUE(a->FixerModeUnix("lien", 0120777));
  const auto octets = a->FermerEnMemoire();
  ASSERT_TRUE(octets);
  auto l = ArchiveZipLecture::OuvrirMemoire(octets->data(), octets->size());
  ASSERT_TRUE(l);
  const auto infos = l->InfosEntrees();
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_EQ(infos[0].Nom, "d/zeros");
  EXPECT_EQ(infos[0].Taille, 300000u);
  EXPECT_LT(infos[0].TailleCompressee, 10000u);
  EXPECT_FALSE(infos[0].EstSpecial);
  EXPECT_TRUE(infos[1].EstSpecial);
  EXPECT_FALSE(ArchiveZipLecture::OuvrirMemoire("pas une archive", 15));
}

TEST(ZipMemoire, ExtractionCountsTheBytesAndStaysBeneathItsFolder) {
  const fs::path dossier = fs::temp_directory_path() / ("quorvel_zip_sous_" + std::to_string(::getpid()));
  fs::remove_all(dossier);
  fs::create_directories(dossier / "dest");
  auto a = ArchiveZipEcriture::CreerEnMemoire();
  ASSERT_TRUE(a->AjouterDonnees("e", std::vector<uint8_t>(5000, 'a')));
  const auto octets = a->FermerEnMemoire();
  ASSERT_TRUE(octets);
  auto l = ArchiveZipLecture::OuvrirMemoire(octets->data(), octets->size());
  std::string raison;
  int fd = CreerFichierSousDossier(dossier / "dest", {"a", "b", "f.txt"}, 0644, &raison);
  ASSERT_GE(fd, 0) << raison;
  uint64_t ecrits = 0;
  EXPECT_EQ(l->ExtraireVers(0, fd, 10000, ecrits), ArchiveZipLecture::Extraction::Ok);
  EXPECT_EQ(ecrits, 5000u);
  ::close(fd);
  EXPECT_EQ(fs::file_size(dossier / "dest" / "a" / "b" / "f.txt"), 5000u);
  fd = CreerFichierSousDossier(dossier / "dest", {"g"}, 0644);
  EXPECT_EQ(l->ExtraireVers(0, fd, 100, ecrits), ArchiveZipLecture::Extraction::TropGrande);
  ::close(fd);
  // A link below the folder, to a folder or to a file, is never gone through.
  fs::create_directories(dossier / "dehors");
  fs::create_directory_symlink(dossier / "dehors", dossier / "dest" / "lien");
  fs::create_symlink(dossier / "dehors" / "x", dossier / "dest" / "lienfichier");
  EXPECT_LT(CreerFichierSousDossier(dossier / "dest", {"lien", "x"}, 0644), 0);
  EXPECT_LT(CreerFichierSousDossier(dossier / "dest", {"lienfichier"}, 0644), 0);
  EXPECT_LT(CreerFichierSousDossier(dossier / "dest", {"..", "x"}, 0644), 0);
  EXPECT_TRUE(fs::is_empty(dossier / "dehors"));
  fs::remove_all(dossier);
}

TEST(ZipMemoire, APrivateArchiveHasMode0600) {
  const fs::path f = fs::temp_directory_path() / ("quorvel_zip_prive_" + std::to_string(::getpid()) + ".zip");
  fs::remove(f);
  auto a = ArchiveZipEcriture::Creer(f, nullptr, true);
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->AjouterDonnees("e", {1, 2}));
  ASSERT_TRUE(a->Fermer());
  EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  fs::remove(f);
}

}  // namespace
}  // namespace platform::zip_memoire_test

#include "platform/HttpFichiers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A small file kept in memory is served from there only while its name
// still leads to it beneath the root: a linked folder redirected elsewhere
// takes the very same file (same inode and times) along, and only the
// resolution of the whole name tells where it now lies.
TEST(LireFichierSousRacine, AKeptFileReachedThroughALinkRedirectedOutOfTheRootIsRefused) {
  std::random_device rd;
  const fs::path d = fs::temp_directory_path() / ("quorvel_liens_" + std::to_string(rd()));
  struct Cas {
    const char* Nom;
    // Where the linked folder goes once the file was served, and how the link names it.
    fs::path Destination;
    bool LienAbsolu;
    ResultatFichierHttp Attendu;
  };
  const Cas cas[] = {
      {"absolute link out of the root", d / "dehors1", true, ResultatFichierHttp::Refuse},
      {"relative link out of the root", d / "dehors2", false, ResultatFichierHttp::Refuse},
      {"relative link to another folder of the root", d / "r3" / "ailleurs", false, ResultatFichierHttp::Ok},
  };
  auto racine = [&](size_t i) { return d / ("r" + std::to_string(i + 1)); };
  for (size_t i = 0; i < std::size(cas); ++i) {
    fs::create_directories(racine(i) / "dossier" / "sous");
    std::ofstream(racine(i) / "dossier" / "sous" / "a.txt") << "dedans";
    fs::create_directory_symlink("dossier", racine(i) / "lien");
  }
  // Only a file unchanged for a second is kept in memory.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));

  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    SCOPED_TRACE(c.Nom);
    const fs::path r = racine(i);
    std::string contenu;
    InfosFichierHttp infos;
    for (int fois = 0; fois < 2; ++fois) {  // read, then served from memory
      ASSERT_EQ(LireFichierSousRacine(r, "lien/sous/a.txt", &contenu, infos), ResultatFichierHttp::Ok);
      EXPECT_EQ(contenu, "dedans");
    }
    fs::rename(r / "dossier", c.Destination);
    fs::remove(r / "lien");
    fs::create_directory_symlink(c.LienAbsolu ? c.Destination : fs::relative(c.Destination, r), r / "lien");
    // The move left the file itself as it was: only its way changed.
    struct stat st{};
    ASSERT_EQ(::stat((r / "lien" / "sous" / "a.txt").c_str(), &st), 0);
    ASSERT_EQ(st.st_ino, infos.Inode);
    ASSERT_EQ(static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec, infos.ChangementNs);

    contenu = "avant";
    EXPECT_EQ(LireFichierSousRacine(r, "lien/sous/a.txt", &contenu, infos), c.Attendu);
    if (c.Attendu == ResultatFichierHttp::Ok) {
      EXPECT_EQ(contenu, "dedans");
    }
    // Nor does a second request find it in memory.
    EXPECT_EQ(LireFichierSousRacine(r, "lien/sous/a.txt", &contenu, infos), c.Attendu);
  }
  fs::remove_all(d);
}

}  // namespace
}  // namespace platform

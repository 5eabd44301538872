#include "platform/FichierVerrouille.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class FichierVerrouilleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FChemin = fs::temp_directory_path() / ("verrou_" + std::to_string(::getpid()) + ".bin");
    std::ofstream(FChemin) << "contenu";
  }
  void TearDown() override { fs::remove(FChemin); }
  fs::path FChemin;
};

struct TMode {
  TAccesFichier Acces;
  TPartageFichier Partage;
};
constexpr TMode kLectureSeule{TAccesFichier::Lecture, TPartageFichier::LectureEcriture};
constexpr TMode kLecture{TAccesFichier::Lecture, TPartageFichier::Lecture};
constexpr TMode kEcriture{TAccesFichier::LectureEcriture, TPartageFichier::Lecture};
constexpr TMode kExclusif{TAccesFichier::LectureEcriture, TPartageFichier::Aucun};

// Whether a second open is let in while a first one holds the file.
TEST_F(FichierVerrouilleTest, SharingBetweenTwoOpenings) {
  struct TCas {
    const char* Nom;
    TMode Premier, Second;
    bool Admis;
  } cas[] = {
      {"deux lecteurs qui interdisent l'ecriture", kLecture, kLecture, true},
      {"un ecrivain refuse a qui interdit l'ecriture", kLecture, kEcriture, false},
      {"un lecteur admis pres d'un ecrivain", kEcriture, kLectureSeule, true},
      {"qui interdit l'ecriture refuse pres d'un ecrivain", kEcriture, kLecture, false},
      {"deux ecrivains", kEcriture, kEcriture, false},
      {"tout refuse pres d'un exclusif", kExclusif, kLectureSeule, false},
      {"l'exclusif refuse pres d'un lecteur", kLectureSeule, kExclusif, false},
      {"lecture seule pres de lecture seule", kLectureSeule, kLectureSeule, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TFichierVerrouille a, b;
    std::string erreur;
    ASSERT_TRUE(a.Ouvrir(FChemin, c.Premier.Acces, c.Premier.Partage, false, 0, erreur)) << erreur;
    EXPECT_EQ(b.Ouvrir(FChemin, c.Second.Acces, c.Second.Partage, false, 0, erreur), c.Admis) << erreur;
    a.Fermer();
    // Once the first one is closed, the second one gets in.
    EXPECT_TRUE(b.EstOuvert() || b.Ouvrir(FChemin, c.Second.Acces, c.Second.Partage, false, 0, erreur)) << erreur;
  }
}

TEST_F(FichierVerrouilleTest, BoundedWaitAndReplacement) {
  TFichierVerrouille a, b;
  std::string erreur;
  ASSERT_TRUE(a.Ouvrir(FChemin, TAccesFichier::LectureEcriture, TPartageFichier::Aucun, false, 0, erreur));
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_FALSE(b.Ouvrir(FChemin, TAccesFichier::Lecture, TPartageFichier::LectureEcriture, false, 100, erreur));
  const auto duree = std::chrono::steady_clock::now() - debut;
  EXPECT_GE(duree, std::chrono::milliseconds(100));
  EXPECT_LT(duree, std::chrono::seconds(2));
  a.Fermer();

  const std::string neuf = "nouveau contenu";
  ASSERT_TRUE(RemplacerAtomiquement(FChemin, neuf.data(), static_cast<int64_t>(neuf.size()), erreur)) << erreur;
  std::ifstream f(FChemin);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()), neuf);
  EXPECT_FALSE(RemplacerAtomiquement(fs::path("/dossier/absent/x"), "x", 1, erreur));
  EXPECT_FALSE(erreur.empty());
  // Nothing is left beside the file.
  int n = 0;
  for (auto& e : fs::directory_iterator(FChemin.parent_path()))
    n += e.path().filename().string().rfind("." + FChemin.filename().string(), 0) == 0;
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace platform

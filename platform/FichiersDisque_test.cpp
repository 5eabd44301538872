#include "platform/FichiersDisque.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Guid.h"
#include "platform/Horloge.h"

namespace platform::fichiersdisque_test {

namespace fs = std::filesystem;

class FichiersDisque : public ::testing::Test {
 protected:
  void SetUp() override {
    FRacine = fs::temp_directory_path() / ("fichiersdisque-" + Guid::Nouveau().EnTexte());
    fs::create_directories(FRacine);
  }
  void TearDown() override { fs::remove_all(FRacine); }
  void Ecrire(const fs::path& AFichier, const std::string& ATexte) {
    fs::create_directories(AFichier.parent_path());
    std::ofstream(AFichier) << ATexte;
  }
  fs::path FRacine;
};

TEST_F(FichiersDisque, AFileJustMadeIsDatedNowAndALinkIsDatedItselfNotItsMissingTarget) {
  const fs::path f = FRacine / "base.sauv";
  Ecrire(f, "x");
  double date = 0;
  ASSERT_TRUE(DateCreationFichier(f, date));
  // The system clock of the test (no installed clock): within a minute.
  EXPECT_NEAR(date, HorlogeCourante().Maintenant(), 1.0 / 1440);
  fs::create_symlink(FRacine / "absente", FRacine / "lien");
  EXPECT_TRUE(DateCreationFichier(FRacine / "lien", date));
  EXPECT_FALSE(DateCreationFichier(FRacine / "rien", date));
}

TEST_F(FichiersDisque, RemovableComesFromTheMountedDeviceAndItsDisksFlag) {
  // sysfs: sdb (removable) with partition sdb1, sda (fixed) with sda1, a
  // device-mapper volume without any flag.
  const fs::path sys = FRacine / "sys";
  const fs::path devices = sys / "devices" / "pci" / "block";
  Ecrire(devices / "sdb" / "removable", "1\n");
  Ecrire(devices / "sdb" / "sdb1" / "partition", "1\n");
  Ecrire(devices / "sda" / "removable", "0\n");
  Ecrire(devices / "sda" / "sda1" / "partition", "1\n");
  fs::create_directories(devices / "dm-0");
  fs::create_directories(sys / "class" / "block");
  fs::create_directory_symlink(devices / "sdb" / "sdb1", sys / "class" / "block" / "sdb1");
  fs::create_directory_symlink(devices / "sda" / "sda1", sys / "class" / "block" / "sda1");
  fs::create_directory_symlink(devices / "dm-0", sys / "class" / "block" / "dm-0");
  const fs::path cle = FRacine / "media" / "cle usb";
  const fs::path disque = FRacine / "donnees";
  fs::create_directories(cle);
  fs::create_directories(disque);
  const fs::path montages = FRacine / "mounts";
  Ecrire(montages, "/dev/sda1 / ext4 rw 0 0\n"
                   "/dev/sdb1 " + (FRacine / "media" / "cle\\040usb").string() + " vfat rw 0 0\n"
                   "/dev/dm-0 " + disque.string() + " ext4 rw 0 0\n"
                   "tmpfs " + (FRacine / "tmp").string() + " tmpfs rw 0 0\n");
  struct TCas {
    fs::path Chemin;
    bool Amovible;
  };
  for (const TCas& c : {TCas{cle / "College.vlq", true}, TCas{cle / "dossier" / "absent.vlq", true},
                        TCas{disque / "College.vlq", false}, TCas{FRacine / "College.vlq", false},
                        TCas{FRacine / "tmp" / "x", false}}) {
    SCOPED_TRACE(c.Chemin.string());
    EXPECT_EQ(EstSurDisqueAmovible(c.Chemin, montages, sys), c.Amovible);
  }
  EXPECT_FALSE(EstSurDisqueAmovible(cle, FRacine / "pas-de-table", sys));
}

}  // namespace platform::fichiersdisque_test

#pragma once
// The road end to end through the program itself: the web server program,
// run as a service, fed by the simulated database server with the demo
// school it generated, started and published before each test in a folder
// of its own (kept with QUORVEL_GARDER_ROUTE). Skipped when the program is
// not built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/route/BancRoute.h"

namespace tests::route {

class TRouteProgramme : public ::testing::Test {
 protected:
  // ADossier: the mkdtemp pattern of the test's folder.
  explicit TRouteProgramme(std::string ADossier = "/tmp/route-XXXXXX") : FModeleDossier(std::move(ADossier)) {}

  void SetUp() override {
    const char* programme = std::getenv("QUORVEL_SERVEURHTTP");
    const char* source = std::getenv("QUORVEL_SOURCE");
    if (!programme || !source || ::access(programme, X_OK) != 0) GTEST_SKIP() << "the program is not built";
    std::string modele = FModeleDossier;
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    FDossier = modele;
    std::filesystem::create_directories(FDossier / "donnees");
    PreparerDonnees(FDossier / "donnees");
    FBanc = std::make_unique<TBancRoute>(FDossier, source, Programme(programme), ElevesDemo());
    FBanc->SetSectionsParametres(SectionsParametres());
    FBanc->SetEspacesPublies(EspacesPublies());
    std::string erreur;
    ASSERT_TRUE(FBanc->Demarrer(erreur, ParametresPublication())) << erreur;
  }
  void TearDown() override {
    FBanc.reset();
    std::error_code ec;
    if (!FDossier.empty() && !std::getenv("QUORVEL_GARDER_ROUTE")) std::filesystem::remove_all(FDossier, ec);
  }
  // The program to run, given the built one (once the test's folder exists).
  virtual std::filesystem::path Programme(const std::filesystem::path& AConstruit) { return AConstruit; }
  // What the program's data folder holds before its first start.
  virtual void PreparerDonnees(const std::filesystem::path&) {}
  // More sections of its settings file.
  virtual std::string SectionsParametres() const { return {}; }
  // More children of the settings' "PARAMETRESPUBLICATION".
  virtual std::string ParametresPublication() const { return {}; }
  // More spaces published besides the students' ("<ACADEMIE>1</ACADEMIE>"...).
  virtual std::string EspacesPublies() const { return {}; }
  // The size of the demo school.
  virtual core::Cardinal ElevesDemo() const { return 60; }

  uint16_t Port() const { return FBanc->PortHttp(); }

  std::filesystem::path FDossier;
  std::unique_ptr<TBancRoute> FBanc;

 private:
  std::string FModeleDossier;
};

}  // namespace tests::route

#pragma once
// A test of the link end to end: the simulated database server started in a
// folder of the test's own (APrefixe, the process and the test's name),
// removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/lien/BancLien.h"

namespace tests::lien {

class TEssaiLien : public ::testing::Test {
 protected:
  explicit TEssaiLien(std::string APrefixe = "lien_") : FPrefixe(std::move(APrefixe)) {}

  void SetUp() override {
    const char* source = std::getenv("QUORVEL_SOURCE");
    ASSERT_NE(source, nullptr) << "QUORVEL_SOURCE names the source tree";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    FDossier = std::filesystem::temp_directory_path() / (FPrefixe + std::to_string(::getpid()) + "_" + info->name());
    std::filesystem::remove_all(FDossier);
    FBanc = std::make_unique<TBancLien>(FDossier, source);
    std::string erreur;
    ASSERT_TRUE(FBanc->DemarrerServeur(erreur)) << erreur;
  }
  void TearDown() override {
    FBanc.reset();
    std::filesystem::remove_all(FDossier);
  }

  std::filesystem::path FDossier;
  std::unique_ptr<TBancLien> FBanc;

 private:
  std::string FPrefixe;
};

}  // namespace tests::lien

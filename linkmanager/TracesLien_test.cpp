// The link's traces: made off, switched on by the machine registry value or
// the library options, and writing only then.
#include "linkmanager/TracesLien.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

#include "app/Journaux.h"
#include "app/Registre.h"
#include "platform/FichiersParametres.h"

namespace linkmanager::traces_lien_test {
namespace {

namespace fs = std::filesystem;

class TracesLien : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/traces-lien-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    FDossier = modele;
  }
  void TearDown() override {
    CreerTracesLien(nullptr, core::TypeOptionsLibrairies{}, FDossier, u"serveurhttp");
    std::error_code ec;
    fs::remove_all(FDossier, ec);
  }
  fs::path FDossier;
};

TEST_F(TracesLien, EachTraceWritesItsFileOnlyAtTheLevelItsSourceGives) {
  const struct {
    const char* Cas;
    const char* Machine;  // the machine registry's lines, null: no registry
    core::Cardinal Options;
    core::Integer Reseau, Flux;
  } cas[] = {
      {"no registry", nullptr, 0, 0, 0},
      {"registry without the value", "Software\\\\Quorvel\\\\Autre\tReseau\t3\n", 0, 0, 0},
      {"registry level 2", "Software\\\\Quorvel\\\\Traces\tReseau\t2\n", 0, 2, 0},
      {"options ask for the streams", nullptr, 1, 0, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    fs::remove_all(FDossier / "sortie");
    fs::create_directories(FDossier / "sortie");
    std::unique_ptr<app::TRegistre> registre;
    if (c.Machine) {
      std::ofstream(FDossier / "machine", std::ios::trunc) << c.Machine;
      registre = std::make_unique<app::TRegistre>(FDossier / "registre", FDossier / "machine");
    }
    core::TypeOptionsLibrairies options;
    options.reseau.TraceChargementBase = c.Options;
    CreerTracesLien(registre.get(), options, FDossier / "sortie", u"serveurhttp");
    for (const auto& [nom, niveau, fichier] :
         {std::tuple{kTraceReseau, c.Reseau, "serveurhttp.Reseau.traces"},
          std::tuple{kTraceTempsTransfertFlux, c.Flux, "serveurhttp.TempsTransfertFlux.traces"}}) {
      auto* trace = app::TTraceSimple::Trouver(nom);
      ASSERT_NE(trace, nullptr);
      EXPECT_EQ(trace->Niveau(), niveau);
      app::TTraceSimple::Tracer(nom, u"ligne");
      std::string lu;
      const bool ecrit = platform::LireFichier(FDossier / "sortie" / fichier, lu);
      EXPECT_EQ(ecrit && lu.find("ligne") != std::string::npos, niveau > 0) << fichier;
    }
  }
}

}  // namespace
}  // namespace linkmanager::traces_lien_test

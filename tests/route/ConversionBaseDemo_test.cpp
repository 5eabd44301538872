// The demo school written as a base file of an earlier release of this
// version (the writer takes the version it stamps), then opened by the web
// server's own base object through its load from files, with the local
// services: it opens converted, every conversion step run over a whole
// school, and what the earlier release left (a blank establishment) fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/product/NetBaseVlq.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "platform/Guid.h"
#include "platform/Texte.h"
#include "services/product/RegistresServicesVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace tests::route::conversion_base_demo_test {
namespace {

using core::Cardinal;
using core::String;
using core::TypeVersion;
namespace sh = model::shared;

class ConversionBaseDemo : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!FDossier.empty()) std::filesystem::remove_all(FDossier);
  }
  std::string Fichier() {
    FDossier = std::filesystem::temp_directory_path() / ("demo-conversion-" + platform::Guid::Nouveau().EnTexte());
    std::filesystem::create_directories(FDossier);
    return (FDossier / "ecole.vlq").string();
  }
  std::filesystem::path FDossier;
};

TEST_F(ConversionBaseDemo, TheDemoSchoolWrittenAt12_0_0_13OpensConvertedAndLosesItsBlankEstablishment) {
  demobase::TOptionsDemo o;
  o.Graine = 3;
  o.NombreEleves = 120;
  o.Date = demobase::DateDepuisTexte("2026-11-20");
  o.SecretsDeTest = true;
  o.Sortie = Fichier();
  Cardinal eleve = 0;
  {
    auto ecole = demobase::GenererBaseDemo(o);
    auto* eleves = ecole->Xi().XiEleve();
    ASSERT_GT(eleves->NombreArticles(), 0u);
    const Cardinal vide = model::queries::essai::Ligne(ecole->Xi().XiEtablissement(), [](sh::TypeEtablissement& e) {
      e.Nom = u"  ";
      e.Utilisation = {sh::TypeUtilisationEtablissement::UE_Eleve};
    });
    eleve = eleves->NumerosArticles().front();
    auto r = eleves->Get(eleve);
    r.DernierEtablissement = vide;
    eleves->ModifierArticle(eleve, r);
    ecole->Net().SetVersionEcriture(TypeVersion(12, 0, 0, 13));
    demobase::EnregistrerBaseDemo(*ecole, o);
  }
  demobase::TBaseDemo relue;
  services::product::TProxiesServicesLocauxVlq locaux(&relue.Xi(), &relue.Net());
  relue.Xi().SetListeProxies(&locaux);
  const core::TRef<core::IErreur> avertissements = relue.Net().LireBaseDepuisFichiers(platform::U16(o.Sortie));
  EXPECT_FALSE(avertissements) << (avertissements ? platform::U8(avertissements->GetMessage()) : std::string());
  EXPECT_TRUE(relue.Net().GetVersionLue().EgalA(TypeVersion(12, 0, 0, 13)));
  EXPECT_FALSE(relue.Net().EnConversion());
  auto* etablissements = relue.Xi().XiEtablissement();
  for (Cardinal n : etablissements->NumerosArticles())
    EXPECT_NE(etablissements->Get(n).Nom.find_first_not_of(u' '), String::npos) << "a blank establishment is left";
  ASSERT_NE(relue.Xi().XiEleve()->Lire(eleve), nullptr);
  EXPECT_EQ(relue.Xi().XiEleve()->Lire(eleve)->DernierEtablissement, 0u);
  EXPECT_GT(relue.Xi().XiEleve()->NombreArticles(), 100u) << "the conversion keeps the school";
  relue.Net().FermerFichiers();
  relue.Xi().SetListeProxies(nullptr);
}

}  // namespace
}  // namespace tests::route::conversion_base_demo_test

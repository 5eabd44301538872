#include "print/graphs/RapportsGraphes.h"

#include <gtest/gtest.h>

#include "core/Chaines.h"
#include "platform/Fichiers.h"
#include "platform/PdfEssai_test.h"
#include "print/engine/CiblesRapport.h"
#include "print/graphs/EssaiResultats_test.h"

namespace print::graphs::rapports_graphes_test {
namespace {

using essai::N;

// Maths and Physique of class 3A graded for its three students.
class RapportsGraphes : public essai::TEssaiResultats {
 protected:
  void SetUp() override {
    essai::TEssaiResultats::SetUp();
    ContexteImpression().ImpressionSimulee = true;
    for (Cardinal m : {Maths, Physique}) {
      const Cardinal s = Service(m, ClasseA, 0, Prof);
      Notes(s, essai::Jour(2010, 10, 5), {{Eleves[0], N(8)}, {Eleves[1], N(12)}, {Eleves[2], N(15)}});
    }
  }
  // The report written as a PDF file into the folder, without a dialog; its text.
  std::string EnPdf(TRapportGraphe& R) {
    auto& cible = dynamic_cast<TCibleRapportPDF&>(*R.Cible);
    cible.OptionsPDF().FConfirmationRepertoire = false;
    cible.OptionsPDF().FRepertoire = platform::DepuisChemin(FDossier.Chemin());
    EXPECT_TRUE(R.Rapport->Lancer());
    const auto f =
        FDossier.Chemin() / platform::VersChemin(core::NomDeFichierValide(R.Rapport->Options().FNomDuJob + u".pdf"));
    EXPECT_GE(platform::essai::PagesPdf(f), 1) << f;
    return platform::essai::TextePdf(f);
  }
  platform::essai::TDossierEssai FDossier;
};

TEST_F(RapportsGraphes, AClassGraphAndAStudentsRadarPrintTheirSubjectsAndTitle) {
  TRapportGraphe classe = CreerRapportGrapheClasse(ClasseA, TypeCibleRapport::impCiblePDF);
  ASSERT_TRUE(classe.Rapport);
  const std::string texteClasse = EnPdf(classe);
  EXPECT_NE(texteClasse.find("Maths"), std::string::npos) << texteClasse;
  EXPECT_NE(texteClasse.find("Physique"), std::string::npos) << texteClasse;
  // The title and the first trimester, the period of the class's rhythm.
  EXPECT_NE(texteClasse.find("R\u00E9sultats"), std::string::npos) << texteClasse;
  EXPECT_NE(texteClasse.find("Trimestre 1"), std::string::npos) << texteClasse;
  TRapportGraphe radar = CreerRapportRadarEleve(Eleves[0], TypeCibleRapport::impCiblePDF);
  ASSERT_TRUE(radar.Rapport);
  const std::string texteRadar = EnPdf(radar);
  EXPECT_NE(texteRadar.find("Maths"), std::string::npos) << texteRadar;
  EXPECT_NE(texteRadar.find("3A"), std::string::npos) << texteRadar;
}

TEST_F(RapportsGraphes, TheChoicesNameTheClassesAndTheStudentsWithTheirClassAndAnUnknownOneGivesNoReport) {
  const auto classes = ClassesAImprimer();
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes[0].Numero, ClasseA);
  EXPECT_EQ(classes[0].Libelle, u"3A");
  const auto eleves = ElevesAImprimer();
  ASSERT_EQ(eleves.size(), 3u);
  EXPECT_EQ(eleves[0].Libelle.substr(eleves[0].Libelle.size() - 5), u" (3A)");
  EXPECT_FALSE(CreerRapportGrapheClasse(999, TypeCibleRapport::impCiblePDF).Rapport);
  EXPECT_FALSE(CreerRapportRadarEleve(999, TypeCibleRapport::impCibleImprimante).Rapport);
}

}  // namespace
}  // namespace print::graphs::rapports_graphes_test

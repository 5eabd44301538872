#include "desktop/widgets/FicheNettoyage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/OptionsNettoyage.h"
#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinDateEdit.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/TexteQt.h"
#include "core/EssaiModuleFrancais_test.h"
#include "desktop/rules/GrilleCalendrier.h"

namespace desktop::widgets::fiche_nettoyage_test {
namespace {

using app::TOptionsNettoyage;
using app::TypeOptionsNettoyage;

constexpr core::TDateTime k1erSeptembre2022 = 44805;
constexpr core::TDateTime k1erSeptembre2023 = 45170;  // + 365 days

class FicheNettoyage : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationTest();
    ASSERT_NE(std::getenv("QUORVEL_SOURCE"), nullptr);
    ASSERT_TRUE(Module.Charge);
    TOptionsNettoyage::Reinitialiser();
  }
  void TearDown() override {
    Fiche.reset();
    TFicheNettoyage::AfficherModal() = nullptr;
    TOptionsNettoyage::Reinitialiser();
  }
  TFicheNettoyage& Afficher(core::TDateTime APremiereDate = k1erSeptembre2022) {
    Fiche = std::make_unique<TFicheNettoyage>(nullptr,
                                              TypeContexteFicheNettoyage{u"College.vlq", u"2022-2023", APremiereDate});
    Fiche->show();
    return *Fiche;
  }
  static TypeOptionsNettoyage& O() { return TOptionsNettoyage::Courantes(); }

  core::essai::TModuleFrancais Module;
  std::unique_ptr<TFicheNettoyage> Fiche;
};

TEST_F(FicheNettoyage, OnShowTheCaptionLabelsAndBoxesReadTheirKeys) {
  TFicheNettoyage& f = Afficher();
  EXPECT_EQ(f.Caption(), Q(u"Construire une base \u00E0 partir de celle de l'ann\u00E9e pr\u00E9c\u00E9dente"));
  EXPECT_EQ(f.L[0]->text(), Q(u"La base de l'ann\u00E9e suivante est construite \u00E0 partir de la base"));
  EXPECT_EQ(f.L[4]->text(), Q(u"Premier jour de la nouvelle ann\u00E9e"));
  EXPECT_EQ(f.L[7]->text(), Q(u"Cette op\u00E9ration est irr\u00E9versible : faites d'abord une sauvegarde."));
  // The second label names the base and the year, and says so as its hint.
  EXPECT_EQ(f.L[1]->text(), Q(u"College.vlq pour l'ann\u00E9e 2022-2023"));
  EXPECT_EQ(f.L[1]->toolTip(), f.L[1]->text());
  const struct {
    TKxSkinCheckBox* Case;
    const char16_t* Texte;
  } cases[] = {
      {f.CBSuppressionEleve, u"Supprimer tous les \u00E9l\u00E8ves"},
      {f.CBSuppressionOptionEleve, u"Supprimer les options des \u00E9l\u00E8ves"},
      {f.CBSuppressionService, u"Supprimer tous les services"},
      {f.CBSuppressionSousService, u"Supprimer tous les sous-services"},
      {f.CBCompleterHistorique, u"Archiver les moyennes pour le suivi pluriannuel"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Case->Caption(), Q(c.Texte)) << c.Case->objectName().toStdString();
}

TEST_F(FicheNettoyage, TheProposedDateIsTheYearsFirstDatePlus365DaysAndBecomesTheNewFirstDay) {
  TFicheNettoyage& f = Afficher();
  EXPECT_EQ(f.DT1erJour->Date(), k1erSeptembre2023);
  EXPECT_EQ(f.DT1erJour->displayText(), QStringLiteral("01/09/2023"));
  EXPECT_EQ(O().PremierJourNouvelleAnnee, k1erSeptembre2023);
}

TEST_F(FicheNettoyage, ATypedDateBecomesTheNewFirstDayAndAnUnreadableOneChangesNothing) {
  TFicheNettoyage& f = Afficher();
  f.DT1erJour->setText(QStringLiteral("04/09/2023"));
  EXPECT_EQ(O().PremierJourNouvelleAnnee, k1erSeptembre2023 + 3);
  for (const char* illisible : {"31/02/2023", "  /09/2023", "00/00/0000"}) {
    f.DT1erJour->setText(QString::fromLatin1(illisible));
    EXPECT_EQ(O().PremierJourNouvelleAnnee, k1erSeptembre2023 + 3) << illisible;
  }
  // A date set with its time of day keeps the day only.
  f.DT1erJour->SetDate(k1erSeptembre2023 + 10.75);
  EXPECT_EQ(O().PremierJourNouvelleAnnee, k1erSeptembre2023 + 10);
}

// Deleting the students deletes their options, deleting the services their
// sub-services: set, the second box is checked and disabled; cleared, it
// stays checked and is enabled again.
TEST_F(FicheNettoyage, TheStudentsAndServicesBoxesLockTheirSecondBoxWhileSetAndUnlockItOnly) {
  TFicheNettoyage& f = Afficher();
  const struct {
    TKxSkinCheckBox* Case;
    TKxSkinCheckBox* Seconde;
    bool TypeOptionsNettoyage::*Option;
    bool TypeOptionsNettoyage::*OptionSeconde;
  } regles[] = {
      {f.CBSuppressionEleve, f.CBSuppressionOptionEleve, &TypeOptionsNettoyage::SuppressionEleve,
       &TypeOptionsNettoyage::SuppressionOptionEleve},
      {f.CBSuppressionService, f.CBSuppressionSousService, &TypeOptionsNettoyage::SuppressionService,
       &TypeOptionsNettoyage::SuppressionSousService},
  };
  for (const auto& r : regles) {
    SCOPED_TRACE(r.Case->objectName().toStdString());
    ASSERT_FALSE(r.Case->Checked());
    ASSERT_TRUE(r.Seconde->isEnabled());
    r.Case->Click();
    EXPECT_TRUE(O().*r.Option);
    EXPECT_TRUE(O().*r.OptionSeconde);
    EXPECT_TRUE(r.Seconde->Checked());
    EXPECT_FALSE(r.Seconde->isEnabled());
    r.Case->Click();
    EXPECT_FALSE(O().*r.Option);
    EXPECT_FALSE(r.Case->Checked());
    EXPECT_TRUE(O().*r.OptionSeconde);
    EXPECT_TRUE(r.Seconde->Checked());
    EXPECT_TRUE(r.Seconde->isEnabled());
  }
}

TEST_F(FicheNettoyage, OnShowTheBoxesTakeTheOptionsAndSubServicesWaitWhileServicesAreDeleted) {
  O().SuppressionService = true;
  O().SuppressionSousService = true;
  O().CompleterHistorique = true;
  TFicheNettoyage& f = Afficher();
  EXPECT_FALSE(f.CBSuppressionEleve->Checked());
  EXPECT_FALSE(f.CBSuppressionOptionEleve->Checked());
  EXPECT_TRUE(f.CBSuppressionService->Checked());
  EXPECT_TRUE(f.CBSuppressionSousService->Checked());
  EXPECT_FALSE(f.CBSuppressionSousService->isEnabled());
  EXPECT_TRUE(f.CBCompleterHistorique->Checked());
  // Showing changes none of them.
  EXPECT_TRUE(O().SuppressionService);
  EXPECT_FALSE(O().SuppressionEleve);
}

TEST_F(FicheNettoyage, TheOtherBoxesEachSetTheirOwnOptionBothWays) {
  TFicheNettoyage& f = Afficher();
  const struct {
    TKxSkinCheckBox* Case;
    bool TypeOptionsNettoyage::*Option;
  } cases[] = {
      {f.CBSuppressionOptionEleve, &TypeOptionsNettoyage::SuppressionOptionEleve},
      {f.CBSuppressionSousService, &TypeOptionsNettoyage::SuppressionSousService},
      {f.CBCompleterHistorique, &TypeOptionsNettoyage::CompleterHistorique},
  };
  for (const auto& c : cases) {
    const TypeOptionsNettoyage avant = O();
    c.Case->Click();
    TypeOptionsNettoyage attendu = avant;
    attendu.*c.Option = true;
    EXPECT_EQ(O(), attendu) << c.Case->objectName().toStdString();
    c.Case->Click();
    EXPECT_EQ(O(), avant) << c.Case->objectName().toStdString();
  }
}

// The dialog run modally as AfficherModale runs it, a button clicked once
// its loop runs; the options it set outlive it.
TEST_F(FicheNettoyage, ShownModallyItAnswersTrueForOKOnlyAndItsOptionsOutliveIt) {
  for (const bool ok : {true, false}) {
    TOptionsNettoyage::Reinitialiser();
    QTimer::singleShot(0, [ok] {
      auto* f = dynamic_cast<TFicheNettoyage*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      f->CBSuppressionEleve->Click();
      (ok ? f->OKBtn : f->CancelBtn)->ButtonClick();
    });
    EXPECT_EQ(TFicheNettoyage::AfficherModale({u"College.vlq", u"2022-2023", k1erSeptembre2022}), ok);
    EXPECT_TRUE(O().SuppressionEleve);
    EXPECT_EQ(O().PremierJourNouvelleAnnee, k1erSeptembre2023);
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace desktop::widgets::fiche_nettoyage_test

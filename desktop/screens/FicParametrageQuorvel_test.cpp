#include "desktop/screens/FicParametrageQuorvel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <functional>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/screens/FicheSaisieDiverse.h"
#include "platform/Texte.h"

namespace desktop::screens::ficparametragequorvel_test {

using model::params::TProprietes;
using Valeur = TProprietes::TypeValeurProp;

// A small option record of the test's own: paths whose order and case the
// type-ahead is checked on, a flag and a whole number.
struct TypeOptionsEssai {
  bool Actif = false;
  core::Integer Alpha = 1, beta = 2, Gamma = 3;
};

class TOptionsEssai : public app::options::TOptionsWrapper {
 public:
  explicit TOptionsEssai(TypeOptionsEssai& AGlobal, const core::String& ANom = u"Essai") : FGlobal(AGlobal) {
    FNomOptions = ANom;
  }
  void BindOptions(app::options::TypeModeLiaison m) override {
    const TypeOptionsEssai d;
    Bind(u"Alpha", FGlobal.Alpha, m, u"premier", d.Alpha);
    Bind(u"beta", FGlobal.beta, m, u"second", d.beta);
    Bind(u"Gamma", FGlobal.Gamma, m, u"troisieme", d.Gamma);
    Bind(u"Zeta.Actif", FGlobal.Actif, m, u"un drapeau", d.Actif);
  }
  core::String NomClasse() const override { return u"TOptionsEssai"; }

 private:
  TypeOptionsEssai& FGlobal;
};

// Runs AAction on the input dialog once it shows modally.
void SurDialogue(std::function<void(TFicheDeSaisieDiverse&)> AAction) {
  QTimer::singleShot(0, [AAction = std::move(AAction)] {
    auto* d = dynamic_cast<TFicheDeSaisieDiverse*>(QApplication::activeModalWidget());
    ASSERT_TRUE(d);
    AAction(*d);
  });
}

class FicheParametrage : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::widgets::tests::ApplicationTest();
    FLargeurs = TFicheParametrageQuorvel::LargeursMemorisees();
  }
  void TearDown() override { TFicheParametrageQuorvel::LargeursMemorisees() = FLargeurs; }
  // A form on the record, shown as the caller asks.
  std::unique_ptr<TFicheParametrageQuorvel> Fiche(app::options::TOptionsWrapper& AOptions, bool ANonModale = false) {
    auto f = std::make_unique<TFicheParametrageQuorvel>();
    f->SetEstNonModale(ANonModale);
    f->AjouterOptionsWrapper(&AOptions);
    f->show();
    return f;
  }
  core::Integer Ligne(const TFicheParametrageQuorvel& AFiche, const core::String& APath) {
    for (core::Integer i = 0; i < AFiche.OptionsCourantes()->NbOptions(); ++i)
      if (AFiche.OptionsCourantes()->GetNomOptionNumero(i) == APath) return i + AFiche.ListeParam->FixedRows();
    ADD_FAILURE() << "no option";
    return -1;
  }

  std::array<core::Integer, 4> FLargeurs{};
  TypeOptionsEssai FGlobal;
};

TEST_F(FicheParametrage, SpareWidthGoesThreeTwoTwoTwoAndColumnsNeverShrink) {
  TOptionsEssai o(FGlobal);
  auto f = Fiche(o);
  auto& c = f->ListeParam->Colonnes();
  const char16_t* noms[] = {u"colProp", u"colDesc", u"colType", u"colVal"};
  auto largeurs = [&] {
    std::array<core::Integer, 4> r{};
    for (size_t i = 0; i < 4; ++i) r[i] = c.LargeurColonneParNom(noms[i]);
    return r;
  };
  const auto barre = f->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int largeur : {1001, 1300}) {
    const auto avant = largeurs();
    const core::Integer libre = f->ListeParam->width() + (largeur - f->width()) - c.LargeurTotale(f->ListeParam->height(), barre);
    f->resize(largeur, 400);
    QCoreApplication::processEvents();
    const auto apres = largeurs();
    EXPECT_EQ(c.LargeurTotale(f->ListeParam->height(), barre), f->ListeParam->width()) << largeur;
    // 3 : 2 : 2 : 2, in integers rounded toward zero, the last the remainder.
    const core::Integer a = libre * 3 / 9, b = (libre - a) * 2 / 6, d = (libre - a - b) * 2 / 4;
    EXPECT_EQ(apres[0] - avant[0], a);
    EXPECT_EQ(apres[1] - avant[1], b);
    EXPECT_EQ(apres[2] - avant[2], d);
    EXPECT_EQ(apres[3] - avant[3], libre - a - b - d);
  }
  const auto grandes = largeurs();
  f->resize(500, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(largeurs(), grandes);
  EXPECT_EQ(f->RoleColonne(0), 0);
  EXPECT_EQ(f->RoleColonne(3), 3);
}

TEST_F(FicheParametrage, OneRecordHidesTheChooserSeveralAreOfferedInOrder) {
  TOptionsEssai seul(FGlobal);
  auto f = Fiche(seul);
  EXPECT_FALSE(f->PanelChoix->isVisible());
  EXPECT_EQ(f->ListeParam->RowCount(), 1 + 4);
  TypeOptionsEssai autre;
  TOptionsEssai a(FGlobal, u"Premier"), b(autre, u"Second"), c(FGlobal, u"Troisieme");
  auto g = std::make_unique<TFicheParametrageQuorvel>();
  for (auto* o : {&a, &b, &c}) g->AjouterOptionsWrapper(o);
  g->show();
  EXPECT_TRUE(g->PanelChoix->isVisible());
  ASSERT_EQ(g->ComboOptions->count(), 3);
  EXPECT_EQ(g->ComboOptions->itemText(1), QStringLiteral("Second"));
  EXPECT_EQ(g->OptionsCourantes(), &a);
  g->ComboOptions->setCurrentIndex(1);
  g->ComboOptionsChange();
  EXPECT_EQ(g->OptionsCourantes(), &b);
}

TEST_F(FicheParametrage, TypeAheadFindsTheFirstPathNotBeforeTheTextIgnoringCase) {
  TOptionsEssai o(FGlobal);
  auto f = Fiche(o);
  // Alpha, beta, Gamma, Zeta.Actif.
  struct Cas {
    const char16_t* Tape;
    core::Integer Reponse;
  };
  for (const Cas& c : {Cas{u"b", 2}, Cas{u"B", 2}, Cas{u"a", 1}, Cas{u"GA", 3}, Cas{u"z", 4}, Cas{u"zz", 5}})
    EXPECT_EQ(f->ListeParamSurParseur(c.Tape), c.Reponse) << platform::U8(c.Tape);
  f->ListeParam->KeyPress(u'b');
  ASSERT_EQ(f->ListeParam->NombreLignesSelectionnees(), 1u);
  EXPECT_EQ(f->ListeParam->LigneSelectionnee(1), 2);
}

TEST_F(FicheParametrage, ChangedRowsAreBoldUntilResetAndAModelessFormValidatesAtOnce) {
  TOptionsEssai o(FGlobal);
  auto f = Fiche(o, true);
  const core::Integer drapeau = Ligne(*f, u"Zeta.Actif");
  for (core::Integer r = 1; r < f->ListeParam->RowCount(); ++r) EXPECT_FALSE(f->LigneEnGras(r)) << r;
  f->EditerCelluleOption(drapeau);  // a Boolean flips without a dialog
  EXPECT_TRUE(f->LigneEnGras(drapeau));
  EXPECT_TRUE(FGlobal.Actif);

  // Cancelled: the record is validated all the same (the global value an
  // outsider changed comes back to the record's).
  FGlobal.Alpha = 99;
  SurDialogue([](TFicheDeSaisieDiverse& d) {
    EXPECT_TRUE(d.EditNumerique->isVisible());
    EXPECT_EQ(d.ControlFocused(), d.EditNumerique);
    EXPECT_TRUE(d.windowTitle().startsWith(QStringLiteral("Modification de Alpha ("))) << d.windowTitle().toStdString();
    d.BtnAnnuler->click();
  });
  f->EditerCelluleOption(Ligne(*f, u"Alpha"));
  EXPECT_EQ(FGlobal.Alpha, 1);

  SurDialogue([](TFicheDeSaisieDiverse& d) {
    d.EditNumerique->setText(QStringLiteral("42"));
    d.BtnFermer->click();
  });
  f->EditerCelluleOption(Ligne(*f, u"beta"));
  EXPECT_EQ(FGlobal.beta, 42);
  EXPECT_TRUE(f->LigneEnGras(Ligne(*f, u"beta")));

  f->BtnValeursParDefautClick();
  for (core::Integer r = 1; r < f->ListeParam->RowCount(); ++r) EXPECT_FALSE(f->LigneEnGras(r)) << r;
  EXPECT_FALSE(FGlobal.Actif);
  EXPECT_EQ(FGlobal.beta, 2);
}

TEST_F(FicheParametrage, AModalFormLeavesTheGlobalRecordAloneAndForgetsItsRecordWhenFreed) {
  TOptionsEssai o(FGlobal);
  {
    auto f = Fiche(o);
    f->EditerCelluleOption(Ligne(*f, u"Zeta.Actif"));
    EXPECT_FALSE(FGlobal.Actif);
    EXPECT_TRUE(f->LigneEnGras(Ligne(*f, u"Zeta.Actif")));
    // The context menu resets the selected rows only.
    f->ListeParam->AjouterSelection(4);
    f->CmdValeurParDefautClick();
    EXPECT_FALSE(f->LigneEnGras(Ligne(*f, u"Zeta.Actif")));
  }
  // The record outlives its form: editing a whole number now asks no one
  // (under the sanitizer, a call into the freed form would be caught).
  EXPECT_TRUE(o.EditerOptionNumero(0, nullptr));
}

TEST_F(FicheParametrage, ColumnWidthsAreOfferedAgainByTheNextFormOfTheRun) {
  TOptionsEssai o(FGlobal);
  {
    auto f = Fiche(o);
    f->ListeParam->Colonnes().DefinirLargeurColonneParNom(u"colDesc", 333);
    f->BtnFermerClick();
  }
  // What the closed form showed, widened columns included.
  const auto memorisees = TFicheParametrageQuorvel::LargeursMemorisees();
  EXPECT_EQ(memorisees[1], 333);
  EXPECT_NE(memorisees, FLargeurs);
  TFicheParametrageQuorvel g;
  const char16_t* noms[] = {u"colProp", u"colDesc", u"colType", u"colVal"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(g.ListeParam->Colonnes().LargeurColonneParNom(noms[i]), memorisees[i]) << i;
}

TEST_F(FicheParametrage, TheModelessFormOwnsItsRecordsAndNamesItsButtons) {
  std::vector<std::unique_ptr<app::options::TOptionsWrapper>> records;
  records.push_back(std::make_unique<TOptionsEssai>(FGlobal));
  QPointer<TFicheParametrageQuorvel> f = AfficherParametrageNonModal(std::move(records), u"Options", false);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->EstNonModale());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Options"));
  EXPECT_FALSE(f->BtnAnnuler->isVisible());
  EXPECT_FALSE(f->BtnDemo->isVisible());
  EXPECT_EQ(f->BtnFermer->text(), QStringLiteral("Fermer"));
  f->BtnFermerClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(f.isNull());
}

// ---- the generic input dialog

class SaisieDiverse : public ::testing::Test {
 protected:
  void SetUp() override { desktop::widgets::tests::ApplicationTest(); }
};

TEST_F(SaisieDiverse, ASetWithNamesShowsOneBoxPerNameTwentyPixelsApart) {
  TProprietes::TypeByteSet s;
  s.Inclure(1);
  Valeur v(s);
  const std::vector<core::String> noms = {u"Lundi", u"Mardi", u"Mercredi", u"Jeudi"};
  SurDialogue([](TFicheDeSaisieDiverse& d) {
    ASSERT_EQ(d.ListeCB().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(d.ListeCB()[i]->geometry().top(), 10 + 20 * static_cast<int>(i));
      EXPECT_EQ(d.ListeCB()[i]->geometry().left(), 10);
      EXPECT_EQ(d.ListeCB()[i]->isChecked(), i == 1);
    }
    EXPECT_EQ(d.ControlFocused(), nullptr);
    d.ListeCB()[0]->setChecked(true);
    d.ListeCB()[1]->setChecked(false);
    d.ListeCB()[2]->setChecked(true);
    d.BtnFermer->click();
  });
  ASSERT_TRUE(SaisirValeurProp(v, u"Jours", nullptr, noms));
  ASSERT_EQ(v.TypeProp(), TProprietes::TypeTypeProp::tvSet);
  TProprietes::TypeByteSet attendu;
  attendu.Inclure(0).Inclure(2);
  EXPECT_TRUE(std::get<7>(v.Contenu) == attendu);
}

TEST_F(SaisieDiverse, EachKindShowsItsControlAndReadsBackOrRefuses) {
  TFicheDeSaisieDiverse d;
  d.show();
  using T = TypeTypeASaisir;
  core::Integer entier = 2;
  d.PreparerSaisie(&entier, 0, {u"Un", u"Deux", u"Trois"}, T::tasInteger);
  EXPECT_TRUE(d.ComboSaisie->isVisible());
  EXPECT_FALSE(d.EditNumerique->isVisible());
  EXPECT_EQ(d.ComboSaisie->currentText(), QStringLiteral("Trois"));
  EXPECT_EQ(d.ComboSaisie->geometry(), QRect(10, 10, (d.ScrollBoxSaisie->width() - 10) * 80 / 100, 25));
  d.ComboSaisie->setCurrentIndex(-1);
  EXPECT_FALSE(d.LireSaisie(&entier));
  EXPECT_EQ(entier, 2);

  d.PreparerSaisie(&entier, 0, {}, T::tasInteger);
  EXPECT_TRUE(d.EditNumerique->isVisible());
  EXPECT_FALSE(d.ComboSaisie->isVisible());
  EXPECT_EQ(d.EditNumerique->text(), QStringLiteral("2"));

  core::Int64 grand = 99999999999;
  d.PreparerSaisie(&grand, 0, {}, T::tasInt64);
  EXPECT_EQ(d.EditChaine->text(), QStringLiteral("99999999999"));
  d.EditChaine->setText(QStringLiteral("12x"));
  EXPECT_FALSE(d.LireSaisie(&grand));
  EXPECT_EQ(grand, 99999999999);

  // A set without names goes through its text.
  uint8_t octets[4] = {0x0E, 0, 0, 0};  // 1..3
  d.PreparerSaisie(octets, 4, {}, T::tasSetOf);
  EXPECT_EQ(d.EditChaine->text(), QStringLiteral("[1..3]"));
  d.EditChaine->setText(QStringLiteral("[0,5"));
  EXPECT_FALSE(d.LireSaisie(octets));
  d.EditChaine->setText(QStringLiteral("[0,9]"));
  ASSERT_TRUE(d.LireSaisie(octets));
  EXPECT_EQ(octets[0], 0x01);
  EXPECT_EQ(octets[1], 0x02);
  d.PreparerSaisie(octets, 0, {}, T::tasSetOf);
  EXPECT_FALSE(d.LireSaisie(octets));

  core::TDateTime date = 37200.75;
  d.PreparerSaisie(&date, 0, {}, T::tasTDateTime);
  EXPECT_EQ(d.EditDate->date(), QDate(2001, 11, 5));
  EXPECT_EQ(d.ControlFocused(), nullptr);
  ASSERT_TRUE(d.LireSaisie(&date));
  EXPECT_EQ(date, 37200.0);

  long double reel = 3.5L;
  d.PreparerSaisie(&reel, 0, {}, T::tasExtended);
  EXPECT_EQ(d.EditNumerique->text(), QStringLiteral("3,5"));
  d.EditNumerique->setText(QStringLiteral("2,25"));
  ASSERT_TRUE(d.LireSaisie(&reel));
  EXPECT_EQ(reel, 2.25L);
}

TEST_F(SaisieDiverse, TheNumericFieldTakesWhatItsMaskAllowsAsTyped) {
  TEditNumerique e(nullptr);
  struct Cas {
    bool Entier;
    const char* Texte;
    bool Accepte;
  };
  for (const Cas& c : {Cas{true, "123456", true}, Cas{true, "1234567", false}, Cas{true, "12,5", false},
                       Cas{false, "12,5", true}, Cas{false, "1,23456", false}, Cas{true, "-4", true},
                       Cas{true, "4a", false}}) {
    e.SetEntier(c.Entier);
    QString t = QString::fromUtf8(c.Texte);
    int pos = 0;
    EXPECT_EQ(e.validator()->validate(t, pos) == QValidator::Acceptable, c.Accepte) << c.Texte;
  }
}

TEST_F(SaisieDiverse, BooleansSubTreesAndBlobsAreNotEnteredAndACancelledInputChangesNothing) {
  for (Valeur v : {Valeur(true), Valeur(TProprietes::TypeBlob{1, 2})})
    EXPECT_FALSE(SaisirValeurProp(v, u"x", nullptr, {}));
  Valeur texte(u"avant");
  SurDialogue([](TFicheDeSaisieDiverse& d) {
    EXPECT_EQ(d.EditChaine->text(), QStringLiteral("avant"));
    d.EditChaine->setText(QStringLiteral("apres"));
    d.BtnAnnuler->click();
  });
  EXPECT_FALSE(SaisirValeurProp(texte, u"x", nullptr, {}));
  EXPECT_EQ(std::get<4>(texte.Contenu), u"avant");
  SurDialogue([](TFicheDeSaisieDiverse& d) {
    d.EditChaine->setText(QStringLiteral("apres"));
    d.BtnFermer->click();
  });
  EXPECT_TRUE(SaisirValeurProp(texte, u"x", nullptr, {}));
  EXPECT_EQ(std::get<4>(texte.Contenu), u"apres");
}

}  // namespace desktop::screens::ficparametragequorvel_test

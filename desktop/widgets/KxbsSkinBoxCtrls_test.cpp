#include "desktop/widgets/KxbsSkinBoxCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <stdexcept>

#include "desktop/widgets/KxPopupMenu.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets::kxbs_skin_box_ctrls_test {

using tests::ApplicationTest;

void PerdreFocus(QWidget& w) {
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(&w, &e);
}

TEST(KxbsSkinBoxCtrls, FieldsAreSeventeenHigh) {
  ApplicationTest();
  TKxbsSkinComboBox c;
  TKxbsSkinSpinEdit s;
  TKxbsSkinEdit e;
  TKxbsSkinPasswordEdit p;
  TKxbsSkinNumericEdit n;
  for (QWidget* w : std::initializer_list<QWidget*>{&c, &s, &e, &p, &n}) EXPECT_EQ(w->height(), 17);
}

TEST(KxbsSkinBoxCtrls, ANarrowComboDropsAListAtMostThreeTimesItsWidth) {
  ApplicationTest();
  TKxbsSkinComboBox c;
  c.resize(100, 17);
  c.addItem(QStringLiteral("court"));
  const QString longue = QStringLiteral("Une entrée vraiment très longue, bien plus large que la boîte elle-même");
  c.addItem(longue);
  const QFontMetrics fm(c.Liste()->font());
  ASSERT_GE(fm.horizontalAdvance(longue), 300);
  EXPECT_EQ(c.CalcListWidth(), fm.horizontalAdvance(longue) + 20);
  c.showPopup();
  EXPECT_EQ(c.ListWidth(), 300);
  QWidget* cadre = c.Liste()->window();
  EXPECT_EQ(cadre->width(), 300);
  // Rounded corners.
  EXPECT_FALSE(cadre->mask().contains(QPoint(299, 0)));
  EXPECT_TRUE(cadre->mask().contains(QPoint(150, 5)));
  c.hidePopup();
  // Wide enough: the combo box's own width (0).
  c.resize(2000, 17);
  c.DropDown();
  EXPECT_EQ(c.ListWidth(), 0);
  // Without automatic size the width stays.
  c.SetAutoListSize(false);
  c.resize(100, 17);
  c.DropDown();
  EXPECT_EQ(c.ListWidth(), 0);
}

TEST(KxbsSkinBoxCtrls, SilentSettersFireNothingAndChangeIndexFiresChangeThenClickOnce) {
  ApplicationTest();
  TKxbsSkinComboBox c;
  std::vector<std::string> messages;
  c.SetOnChange([&](QObject*) { messages.push_back("change"); });
  c.SetOnClick([&](QObject*) { messages.push_back("click"); });
  c.InitAddStrComboBox(QStringLiteral("Un"));
  c.InitAddStrComboBox(QStringLiteral("Deux"));
  c.InitIndex(1);
  EXPECT_EQ(c.currentIndex(), 1);
  EXPECT_TRUE(messages.empty());
  c.ChangeIndex(0);
  EXPECT_EQ(messages, (std::vector<std::string>{"change", "click"}));
  messages.clear();
  // Bad input: an index outside the items selects nothing, silently.
  c.InitIndex(7);
  EXPECT_EQ(c.currentIndex(), -1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(c.FindItem(QStringLiteral("Deux")), 1);
  EXPECT_EQ(c.FindItem(QStringLiteral("deux")), 1);
  EXPECT_EQ(c.FindItem(QStringLiteral("Deu")), -1);
  EXPECT_EQ(c.SelectItem(QStringLiteral("Deux")), 1);
  EXPECT_EQ(messages, (std::vector<std::string>{"click"}));
  EXPECT_EQ(c.SelectItem(QStringLiteral("Trois")), -1);
  c.InitClear();
  EXPECT_EQ(c.count(), 0);
  EXPECT_EQ(messages.size(), 1u);
}

TEST(KxbsSkinBoxCtrls, EventsComeBackWhenAnExceptionCrossesASilentSetter) {
  ApplicationTest();
  TKxbsSkinComboBox c;
  c.InitAddStrComboBox(QStringLiteral("Un"));
  c.InitAddStrComboBox(QStringLiteral("Deux"));
  int changes = 0;
  c.SetOnChange([&](QObject*) { ++changes; });
  bool lever = true;
  QObject::connect(&c, &QComboBox::currentIndexChanged, &c, [&] {
    if (lever) throw std::runtime_error("refus");
  });
  EXPECT_THROW(c.InitIndex(1), std::runtime_error);
  lever = false;
  c.ChangeIndex(0);
  EXPECT_EQ(changes, 1);
}

QStringList Libelles(const QMenu& m) {
  QStringList l;
  for (QAction* a : m.actions()) l << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return l;
}

TEST(KxbsSkinBoxCtrls, EditContextMenuIsFrenchAndFollowsTheSelection) {
  ApplicationTest();
  TKxbsSkinEdit e;
  const TKxSkinPopupMenu* m = e.CreerMenuSysteme();
  EXPECT_EQ(Libelles(*m), (QStringList{"Annuler", "-", "Couper", "Copier", "Coller", "Supprimer", "-",
                                       QString::fromUtf16(u"Sélectionner tout")}));
  auto actif = [&](int i) { return e.MenuSysteme()->actions()[i]->isEnabled(); };
  EXPECT_FALSE(actif(7)) << "an empty edit counts as all selected";
  EXPECT_FALSE(actif(2));
  EXPECT_FALSE(actif(0));
  e.setText(QStringLiteral("bonjour"));
  e.setSelection(0, 3);
  QApplication::clipboard()->setText(QStringLiteral("x"));
  e.CreerMenuSysteme();
  EXPECT_EQ(e.MenuSysteme()->parent(), &e);
  EXPECT_TRUE(actif(2) && actif(3) && actif(4) && actif(5) && actif(7));
  e.setReadOnly(true);
  e.CreerMenuSysteme();
  EXPECT_FALSE(actif(2));
  EXPECT_TRUE(actif(3));
  EXPECT_FALSE(actif(4));
  EXPECT_FALSE(actif(5));
  e.setReadOnly(false);
  e.selectAll();
  e.CreerMenuSysteme();
  EXPECT_FALSE(actif(7));
  // The items act on the field.
  e.setSelection(0, 3);
  dynamic_cast<TKxMenuItem*>(e.CreerMenuSysteme()->actions()[5])->trigger();
  EXPECT_EQ(e.text(), QStringLiteral("jour"));
}

TEST(KxbsSkinBoxCtrls, EditSendsTheCaretHomeWhenItLosesTheFocus) {
  ApplicationTest();
  TKxbsSkinEdit e;
  e.setText(QStringLiteral("un texte assez long"));
  e.setCursorPosition(10);
  PerdreFocus(e);
  EXPECT_EQ(e.cursorPosition(), 0);
}

TEST(KxbsSkinBoxCtrls, PasswordEditMasksWithRoundMarks) {
  ApplicationTest();
  TKxbsSkinPasswordEdit p;
  EXPECT_EQ(p.echoMode(), QLineEdit::Password);
  EXPECT_EQ(p.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &p), 0x25CF);
}

TEST(KxbsSkinBoxCtrls, NumericEditReportsAnOutOfRangeValueOnceThenCorrectsIt) {
  ApplicationTest();
  TKxbsSkinNumericEdit n;
  n.SetMinValue(1);
  n.SetMaxValue(65535);
  int corrections = 0, changes = 0;
  n.SetOnAutoCorrectionMinMax([&](QObject* s) { corrections += s == &n; });
  n.SetOnChange([&](QObject*) { ++changes; });
  n.InitText(QStringLiteral("0"));
  EXPECT_EQ(changes, 0);
  PerdreFocus(n);
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(n.text(), QStringLiteral("1"));
  PerdreFocus(n);
  EXPECT_EQ(corrections, 1);
  // Unreadable text: the last good value is judged (1, in range).
  n.InitText(QStringLiteral("abc"));
  PerdreFocus(n);
  EXPECT_EQ(corrections, 1);
}

TEST(KxbsSkinBoxCtrls, NumericEditTakesADotForTheFrenchDecimalSeparator) {
  ApplicationTest();
  TKxbsSkinNumericEdit n;
  n.SetValueType(TTypeValeur::vtFloat);
  n.InitText(QString());
  for (const char* t : {"3", ".", "5"}) {
    QKeyEvent k(QEvent::KeyPress, t[0] == '.' ? Qt::Key_Period : Qt::Key_3 + (t[0] - '3'), Qt::NoModifier,
                QString::fromLatin1(t));
    QApplication::sendEvent(&n, &k);
  }
  EXPECT_EQ(n.text(), QStringLiteral("3,5"));
  EXPECT_DOUBLE_EQ(n.Value(), 3.5);
}

TEST(KxbsSkinBoxCtrls, ScrollBoxTakesTheSkinsLightColour) {
  ApplicationTest();
  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  TKxbsSkinScrollBox b;
  b.SetKxSkinData(&skin);
  EXPECT_EQ(b.palette().color(QPalette::Window), VersQColor(core::kJeuxCouleursOlive.CouleurLight));
}

TEST(KxbsSkinBoxCtrls, ScrollBoxFrameIsTheSkinsEntry) {
  ApplicationTest();
  TSkinCharge charge;
  QImage i(10, 10, QImage::Format_RGB32);
  i.fill(QColor(200, 30, 30));
  desktop::rules::TEntreeSkin e;
  e.Nom = u"scrollbox";
  e.Normal = {0, 0, 10, 10};
  charge.Images.push_back(i);
  charge.Fichier.Images.push_back({u"scrollbox", "scrollbox.png", ""});
  charge.Fichier.Entrees.push_back(e);
  TKxbsSkinData skin;
  skin.Charger(charge);
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  TKxbsSkinScrollBox b;
  b.resize(80, 60);
  b.SetKxSkinData(&skin);
  const QImage v = b.grab().toImage();
  EXPECT_EQ(v.pixelColor(0, 0), QColor(200, 30, 30));
  EXPECT_EQ(v.pixelColor(40, 30), VersQColor(core::kJeuxCouleursOlive.CouleurLight));
}

}  // namespace desktop::widgets::kxbs_skin_box_ctrls_test

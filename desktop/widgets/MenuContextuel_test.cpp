#include "desktop/widgets/MenuContextuel.h"

#include <gtest/gtest.h>

#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::menu_contextuel_test {

using tests::ApplicationTest;

QStringList Libelles(const QMenu& m) {
  QStringList l;
  for (QAction* a : m.actions()) l << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return l;
}

TEST(MenuContextuel, EntriesComeOutByGroupThenRankWithASeparatorBetweenGroups) {
  ApplicationTest();
  TKxPopupMenu popup;
  TMenuContextuel c(&popup);
  EXPECT_EQ(popup.Proprietes().MenuItemHeight, 20);
  EXPECT_EQ(popup.Proprietes().SeparatorHeight, 10);
  struct Cas {
    uint32_t groupe, rang;
    const char* texte;
  };
  for (const Cas& k : {Cas{2, 5, "g2r5"}, Cas{1, 3, "g1r3"}, Cas{1, 1, "g1r1"}}) {
    QAction* i = c.AjouterMenuItem(k.groupe, k.rang);
    ASSERT_NE(i, nullptr);
    i->setText(QString::fromLatin1(k.texte));
  }
  int avant = 0, init = 0;
  c.SetOnBeforePopup([&](TMenuContextuel* s) { avant += s == &c; });
  c.SetSurInitPopup([&](QObject* s) { init += s == &popup; });
  popup.Popup(20, 20);
  EXPECT_EQ(Libelles(popup), (QStringList{"g1r1", "g1r3", "-", "g2r5"}));
  EXPECT_EQ(avant, 1);
  EXPECT_EQ(init, 1);
  popup.hide();
  // Rebuilt, not appended to, at the next opening.
  popup.Popup(20, 20);
  EXPECT_EQ(popup.actions().size(), 4);
  popup.hide();
}

TEST(MenuContextuel, SameRankSortsByCaptionIgnoringCaseInFrenchOrder) {
  ApplicationTest();
  TKxPopupMenu popup;
  TMenuContextuel c(&popup);
  for (const char16_t* t : {u"zèbre", u"Été", u"abc", u"eta"}) c.AjouterMenuItem(1, 7)->setText(QString::fromUtf16(t));
  c.ConstruireMenu(&popup);
  EXPECT_EQ(Libelles(popup), (QStringList{"abc", "eta", QString::fromUtf16(u"Été"), QString::fromUtf16(u"zèbre")}));
}

TEST(MenuContextuel, CopiesCarryVisibilityThroughParentsHandlersImagesAndChildren) {
  ApplicationTest();
  TKxPopupMenu popup;
  TMenuContextuel c(&popup);
  TKxMenuItem parent(nullptr, QStringLiteral("Parent"));
  auto* enfant = new TKxMenuItem(&parent, QStringLiteral("Enfant"));
  parent.Ajouter(enfant);
  parent.setEnabled(false);
  TKxMenuItem seul(nullptr, QStringLiteral("Seul"));
  int clics = 0;
  seul.SetOnClick([&](TKxMenuItem*) { ++clics; });
  seul.SetImageIndex(2);
  seul.setEnabled(false);
  TKxMenuItem arbre(nullptr, QStringLiteral("Arbre"));
  arbre.Ajouter(new TKxMenuItem(&arbre, QStringLiteral("Feuille")));
  c.AjouterMenuItem(enfant, 1, 1);
  c.AjouterMenuItem(&seul, 1, 2);
  c.AjouterMenuItem(&arbre, 1, 3);
  c.ItemListe()->Item(1)->FImageEna = 5;
  c.ItemListe()->Item(2)->FCaption = QStringLiteral("Autre nom");
  c.ConstruireMenu(&popup);
  ASSERT_EQ(popup.actions().size(), 3);
  EXPECT_FALSE(popup.actions()[0]->isVisible());  // its parent is disabled
  auto* copie = dynamic_cast<TKxMenuItem*>(popup.actions()[1]);
  ASSERT_NE(copie, nullptr);
  EXPECT_TRUE(copie->isVisible());
  EXPECT_FALSE(copie->isEnabled());
  EXPECT_EQ(copie->ImageIndex(), 5);  // disabled: its disabled image
  copie->SetOnClick(copie->OnClick());
  copie->OnClick()(copie);
  EXPECT_EQ(clics, 1);
  auto* copieArbre = dynamic_cast<TKxMenuItem*>(popup.actions()[2]);
  EXPECT_EQ(copieArbre->text(), QStringLiteral("Autre nom"));
  ASSERT_EQ(copieArbre->Count(), 1);
  EXPECT_EQ(copieArbre->Item(0)->text(), QStringLiteral("Feuille"));
}

TEST(MenuContextuel, GeneralEntriesOfChosenGroupsAreCopiedWithTheirImageList) {
  ApplicationTest();
  TKxPopupMenu popup;
  TMenuContextuel c(&popup);
  TListeMenuContextuelItem general;
  TListeImages images(16, 16);
  general.SetImageList(&images);
  TKxMenuItem a, b, d;
  general.Ajouter(&a, 1, 1, QStringLiteral("A"), 3, 4);
  general.Ajouter(&b, 2, 1, QString(), -1, -1);
  general.Ajouter(&d, 3, 1, QString(), -1, -1);
  c.AjouterMenuGeneral({3, 1}, general);
  ASSERT_EQ(c.ItemListe()->Count(), 2);
  EXPECT_EQ(c.ItemListe()->Item(0)->FMenuItem, &a);
  EXPECT_EQ(c.ItemListe()->Item(0)->FImageInd, 3);
  EXPECT_EQ(c.ItemListe()->Item(1)->FMenuItem, &d);
  EXPECT_EQ(c.ItemListe()->ImageList(), &images);
  c.Vider();
  EXPECT_EQ(c.ItemListe()->Count(), 0);
  // A rank of 0 is the entry count.
  c.AjouterMenuItem(&a, 1, 0);
  c.AjouterMenuItem(&b, 1, 0);
  EXPECT_EQ(c.ItemListe()->Item(1)->FRang, 1u);
}

TEST(MenuContextuel, PopupFromAControlWithoutSkinKeepsItsColoursAndWithOneTakesTheSkins) {
  ApplicationTest();
  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  TKxWidgetSkinnable avec;
  avec.SetKxSkinData(&skin);
  QWidget sans;
  for (QWidget* ouvreur : {static_cast<QWidget*>(&sans), static_cast<QWidget*>(&avec)}) {
    TKxPopupMenu popup;
    popup.Proprietes().Degrade = false;
    TMenuContextuel c(&popup);
    c.AjouterMenuItem(1, 1)->setText(QStringLiteral("Un"));
    popup.SetPopupComponent(ouvreur);
    c.ConstruireMenu(&popup);
    const TParametresMenu& p = popup.Proprietes();
    if (ouvreur == &sans) {
      EXPECT_FALSE(p.Degrade);
      EXPECT_EQ(p.Color, 0x008000);
      EXPECT_EQ(p.BarWidth, 20);
    } else {
      const core::TJeuxCouleurs& j = core::kJeuxCouleursOlive;
      EXPECT_TRUE(p.Degrade);
      EXPECT_EQ(p.Color, CouleurMenuDecalee(j.CouleurLight, -0.3, -0.07));
      EXPECT_EQ(p.EndGradientColor, CouleurMenuDecalee(j.CouleurMoyen1, 0.3, 0.07));
      EXPECT_EQ(p.BarColor, j.CouleurMoyen1);
      EXPECT_EQ(p.BarWidth, 10);
      EXPECT_EQ(p.SelectedColor, j.CouleurFoncee);
      EXPECT_EQ(p.SeparatorColor, j.CouleurFoncee);
    }
  }
}

}  // namespace desktop::widgets::menu_contextuel_test

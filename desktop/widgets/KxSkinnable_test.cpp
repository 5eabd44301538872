#include "desktop/widgets/KxSkinnable.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "desktop/widgets/KxArrondi.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::kxskinnable_test {

using tests::ApplicationTest;

struct Arbre {
  TKxWidgetSkinnable conteneur;
  QWidget* intermediaire = new QWidget(&conteneur);  // not skinnable
  TKxWidgetSkinnable* enfant = new TKxWidgetSkinnable(intermediaire);
  TKxbsControleSkinnable* controle = new TKxbsControleSkinnable(enfant);
  TKxbsSkinData a, b;
};

TEST(KxSkinnable, AControlInASkinnedContainerTakesItsDataOnInit) {
  ApplicationTest();
  Arbre t;
  EXPECT_FALSE(t.enfant->IsInitialized());
  TKxbsSkinData* trouve = &t.b;
  EXPECT_FALSE(TOutilSkinnable::ChercherSkinDataParents(t.enfant, trouve));
  EXPECT_EQ(trouve, nullptr);
  t.conteneur.Mixin().SetKxSkinData(&t.a);
  // The container passed it down through the plain widget.
  EXPECT_EQ(t.enfant->GetKxSkinData(), &t.a);
  EXPECT_EQ(t.controle->GetKxSkinData(), &t.a);
  t.enfant->ResetSkinData(false);
  EXPECT_FALSE(t.enfant->IsInitialized());
  EXPECT_TRUE(t.enfant->KxSkinInformations().Init());
  EXPECT_EQ(t.enfant->GetKxSkinData(), &t.a);
}

TEST(KxSkinnable, NewContainerDataLeavesAnInitialisedChildsAndNoneClearsEveryDescendant) {
  ApplicationTest();
  Arbre t;
  t.conteneur.SetKxSkinData(&t.a);
  int appels = 0;
  t.enfant->SetOnInitialiseSkinData([&](TKxbsSkinData* s) { appels += s == &t.b; });
  t.conteneur.SetKxSkinData(&t.b);
  EXPECT_EQ(t.enfant->GetKxSkinData(), &t.a);
  EXPECT_EQ(appels, 0);
  t.conteneur.SetKxSkinData(nullptr);
  EXPECT_FALSE(t.enfant->IsInitialized());
  EXPECT_FALSE(t.controle->IsInitialized());
  EXPECT_EQ(t.controle->SkinIndex(), -1);
  t.conteneur.SetKxSkinData(&t.b);
  EXPECT_EQ(t.enfant->GetKxSkinData(), &t.b);
  EXPECT_EQ(appels, 1);
}

TEST(KxSkinnable, TheFirstPaintOrAParentTakesTheSkin) {
  ApplicationTest();
  TKxbsSkinData a;
  TKxWidgetSkinnable conteneur;
  conteneur.resize(20, 20);
  conteneur.SetKxSkinData(&a);
  TKxWidgetSkinnable libre;
  libre.setParent(&conteneur);
  EXPECT_EQ(libre.GetKxSkinData(), &a);
  auto* peint = new TKxWidgetSkinnable(&conteneur);
  peint->ResetSkinData(false);
  peint->resize(5, 5);
  (void)peint->grab();
  EXPECT_EQ(peint->GetKxSkinData(), &a);
  libre.setParent(nullptr);
}

struct Transmetteur : QWidget, IKxTransmetteurActivation {
  using QWidget::QWidget;
  std::function<void(QWidget*)> GetSurActivationB() override { return {}; }
  void SetSurActivationB(std::function<void(QWidget*)>) override {}
  void MAJActivationDesDescandants(bool) override {}
};

TEST(KxTransmetteurActivation, PassesTheStateDownExceptToExcludedAndSelfTransmittingSubtrees) {
  ApplicationTest();
  QWidget racine;
  auto* simple = new QWidget(&racine);
  auto* petit = new QWidget(simple);
  auto* transmetteur = new Transmetteur(&racine);
  auto* sien = new QWidget(transmetteur);
  auto* exclu = new QWidget(&racine);
  TKxTransmetteurActivation t(&racine);
  QWidget* active = nullptr;
  t.SetSurActivationB([&](QWidget* w) { active = w; });
  TKxTransmetteurActivation::TransmettreActivation(&racine, false, {exclu});
  EXPECT_TRUE(simple->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_TRUE(petit->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_TRUE(transmetteur->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_FALSE(sien->testAttribute(Qt::WA_ForceDisabled));  // left to its container
  EXPECT_TRUE(exclu->isEnabled());
  t.MAJActivationDesDescandants(true);
  EXPECT_TRUE(petit->isEnabled() && simple->isEnabled());
  EXPECT_EQ(active, &racine);
}

struct PanneauArrondi : QWidget, IKxArrondi {
  explicit PanneauArrondi(QWidget* p = nullptr) : QWidget(p), a(this) {}
  TKxCustomArrondi& Arrondi() override { return a; }
  TKxCustomArrondi a;
};

TEST(KxArrondi, TheShapeBecomesTheMaskAndChildrenFollowTheRadiusOnce) {
  ApplicationTest();
  PanneauArrondi parent;
  parent.resize(40, 20);
  auto* enfant = new PanneauArrondi(&parent);
  auto* petit = new PanneauArrondi(enfant);
  parent.Arrondi().SetRayonCourbure(5);
  EXPECT_EQ(enfant->Arrondi().RayonCourbure(), 5);
  EXPECT_EQ(petit->Arrondi().RayonCourbure(), 5);
  EXPECT_FALSE(enfant->Arrondi().ParentRayonCourbure());
  parent.Arrondi().SetRayonCourbure(6);
  EXPECT_EQ(enfant->Arrondi().RayonCourbure(), 5);  // followed once
  parent.Arrondi().AppliquerArrondis(true, nullptr, parent.rect());
  const QRegion masque = parent.mask();
  EXPECT_TRUE(masque.contains(QPoint(0, 0)));    // top-left stays square
  EXPECT_FALSE(masque.contains(QPoint(39, 0)));  // rounded
  EXPECT_FALSE(masque.contains(QPoint(0, 19)));
  EXPECT_TRUE(masque.contains(QPoint(20, 10)));
  EXPECT_FALSE(parent.Arrondi().MAJRegion());
  // The border, two pixels wide, in the enabled colour.
  parent.Arrondi().SetBordure(true);
  parent.Arrondi().CouleurBordure().SetCouleurActive(0x0000FF);
  QImage i(40, 20, QImage::Format_RGB32);
  i.fill(Qt::white);
  {
    QPainter p(&i);
    parent.Arrondi().AppliquerArrondis(false, &p, parent.rect());
  }
  EXPECT_EQ(i.pixel(20, 0), qRgb(255, 0, 0));
  EXPECT_EQ(i.pixel(20, 1), qRgb(255, 0, 0));
  EXPECT_EQ(i.pixel(20, 2), qRgb(255, 255, 255));
}

// A corner left square is square to its last pixel, whichever corner it
// is; a rounded one loses its corner pixel; a side of twice the radius
// keeps the radius.
TEST(KxArrondi, SquareCornersReachTheLastColumnAndRow) {
  using K = desktop::rules::TCoinsArrondisKind;
  struct Cas {
    desktop::rules::TCoinsArrondis arrondis;
    QPoint coin;
  };
  const QRect r(0, 0, 40, 16);
  for (const Cas& c : {Cas{desktop::rules::Coin(K::akBasGauche), QPoint(39, 0)}, Cas{desktop::rules::Coin(K::akHautDroit), QPoint(0, 15)},
                       Cas{desktop::rules::Coin(K::akHautDroit), QPoint(39, 15)}, Cas{desktop::rules::Coin(K::akBasDroit), QPoint(0, 0)}}) {
    const QRegion forme = TKxCustomArrondi::CalculerRegion(r, c.arrondis, 8);
    EXPECT_TRUE(forme.contains(c.coin)) << c.coin.x() << "," << c.coin.y();
    EXPECT_EQ(forme.boundingRect(), r);
  }
  const QRegion tous = TKxCustomArrondi::CalculerRegion(r, 0x0F, 8);
  for (const QPoint p : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 15), QPoint(39, 15)}) EXPECT_FALSE(tous.contains(p));
  // Radius 8 on a 16-pixel height stays 8: the curve nears the side at the
  // middle row (a radius fallen to 15 would leave that pixel out).
  EXPECT_TRUE(tous.contains(QPoint(1, 8)));
  EXPECT_FALSE(tous.contains(QPoint(0, 3)));
}

}  // namespace desktop::widgets::kxskinnable_test

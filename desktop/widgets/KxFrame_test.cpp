#include "desktop/widgets/KxFrame.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWindow>

#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::kx_frame_test {

using tests::ApplicationTest;

class TCadreSansConstructeur : public TKxFrame {
 public:
  using TKxFrame::TKxFrame;
};

class TCadreAvecConstructeur : public TKxFrame {
 public:
  using TKxFrame::TKxFrame;
  bool ChargerDepuisRessource() override {
    new QLabel(QStringLiteral("Port"), Contenu());
    resize(200, 80);
    return true;
  }
};

TEST(KxFrame, AClassWithoutBuilderIs320By240AndEmpty) {
  ApplicationTest();
  std::unique_ptr<TCadreSansConstructeur> c(TKxCustomFrame::Creer<TCadreSansConstructeur>());
  EXPECT_EQ(c->size(), QSize(320, 240));
  EXPECT_TRUE(c->Contenu()->findChildren<QWidget*>().isEmpty());
  std::unique_ptr<TCadreAvecConstructeur> d(TKxCustomFrame::Creer<TCadreAvecConstructeur>());
  EXPECT_EQ(d->size(), QSize(200, 80));
  EXPECT_EQ(d->Contenu()->findChildren<QLabel*>().size(), 1);
  TKxFrame simple;
  EXPECT_EQ(simple.size(), QSize(320, 240));
}

TEST(KxFrame, AFrameWithoutParentIsTransientForTheMainWindowAndMovesToAForm) {
  ApplicationTest();
  QWidget principale;
  principale.show();
  DefinirFenetrePrincipale(&principale);
  QWidget fiche;  // made first, so that it goes after the frame it will hold
  TKxFrame cadre;
  cadre.show();
  ASSERT_NE(cadre.windowHandle(), nullptr);
  EXPECT_EQ(cadre.windowHandle()->transientParent(), principale.windowHandle());
  cadre.setParent(&fiche);
  EXPECT_EQ(cadre.parentWidget(), &fiche);
  EXPECT_FALSE(cadre.isWindow());
  DefinirFenetrePrincipale(nullptr);
}

}  // namespace desktop::widgets::kx_frame_test

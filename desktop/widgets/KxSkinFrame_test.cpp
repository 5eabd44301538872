#include "desktop/widgets/KxSkinFrame.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::kx_skin_frame_test {

using tests::ApplicationTest;

struct SkinFrame : ::testing::Test {
  QApplication& application = ApplicationTest();
};

TEST_F(SkinFrame, EventsAndNames) {
  std::vector<std::string> vus;
  QWidget proprietaire;
  {
    auto* a = new TKxSkinFrame(&proprietaire);
    auto* b = new TKxSkinFrame(&proprietaire);
    EXPECT_TRUE(a->objectName().isEmpty());
    EXPECT_EQ(a->objectName(), b->objectName());
    a->OnCreate = [&] { vus.push_back("create"); };
    a->OnLoaded = [&] { vus.push_back("loaded"); };
    a->OnShowingChanged = [&] { vus.push_back("showing"); };
    a->OnDestroy = [&] { vus.push_back("destroy"); };
    a->Creer();
    a->Loaded();
    proprietaire.show();
    a->hide();
    delete a;
  }
  EXPECT_EQ(vus, (std::vector<std::string>{"create", "loaded", "showing", "showing", "destroy"}));
}

}  // namespace desktop::widgets::kx_skin_frame_test

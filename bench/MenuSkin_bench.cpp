// Opening, painting and closing a 30-item skinned popup (every item measured
// and drawn: side bar, gradient, flat rounded mask, skin colours taken from
// the opening control) against a plain QMenu of the same items drawn by the
// Fusion style, offscreen. Both are told their items changed before each
// opening, so that each opening measures every item again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMenu>

#include "desktop/widgets/KxPopupMenu.h"
#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/KxGraphicType.h"

namespace {

constexpr int kNombre = 30;

QString Texte(int i) { return QStringLiteral("Élément de menu numéro %1").arg(i + 1); }

// The items marked changed, opened at (40, 40), painted, closed.
// Kept out of line, so that a profile counts each opening.
template <class O>
[[gnu::noinline]] void OuvrirPeindreFermer(QMenu& m, O AOuvrir) {
  QEvent changement(QEvent::FontChange);
  QApplication::sendEvent(&m, &changement);
  AOuvrir();
  m.repaint();
  m.hide();
}

void BM_PopupSkin(benchmark::State& state) {
  desktop::widgets::tests::ApplicationTest();
  desktop::widgets::TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  desktop::widgets::TKxWidgetSkinnable ouvreur;
  ouvreur.SetKxSkinData(&skin);
  desktop::widgets::TKxSkinPopupMenu m(&ouvreur);
  m.SetPopupComponent(&ouvreur);
  for (int i = 0; i < kNombre; ++i) {
    auto* e = new desktop::widgets::TKxMenuItem(&m, Texte(i));
    e->SetOnClick([](desktop::widgets::TKxMenuItem*) {});
    m.addAction(e);
  }
  for (auto _ : state) OuvrirPeindreFermer(m, [&] { m.Popup(40, 40); });
}
BENCHMARK(BM_PopupSkin)->Unit(benchmark::kMicrosecond);

void BM_QMenuFusion(benchmark::State& state) {
  desktop::widgets::tests::ApplicationTest();
  QMenu m;
  for (int i = 0; i < kNombre; ++i) m.addAction(Texte(i));
  for (auto _ : state) OuvrirPeindreFermer(m, [&] { m.popup(QPoint(40, 40)); });
}
BENCHMARK(BM_QMenuFusion)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Painting 1 000 skinned buttons (a skin picture with fixed ends, a glyph
// and a caption) into an off-screen image, against 1 000 QPushButtons of
// the same size and text drawn by the Fusion style, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <cstdlib>
#include <memory>
#include <vector>

#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinData.h"

namespace {

constexpr int kNombre = 1000;

QApplication& Application() {
  static int argc = 1;
  static char nom[] = "bench_BoutonsSkin";
  static char* argv[] = {nom, nullptr};
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto* a = new QApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return a;
  }();
  return *app;
}

// A 24 x 21 button picture per state with a 4-pixel rim (the fixed ends), fuchsia corners.
desktop::widgets::TSkinCharge SkinBouton() {
  desktop::widgets::TSkinCharge s;
  QImage i(96, 21, QImage::Format_RGB32);
  for (int k = 0; k < 4; ++k)
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 24; ++x) {
        const bool bord = x < 4 || y < 4 || x >= 20 || y >= 17;
        const bool coin = (x < 2 || x >= 22) && (y < 2 || y >= 19);
        i.setPixel(24 * k + x, y, coin ? qRgb(255, 0, 255) : bord ? qRgb(120, 130, 60) : qRgb(230 - 20 * k, 235, 190));
      }
  s.Images.push_back(i);
  s.Fichier.Images.push_back({u"button", "button.png", ""});
  desktop::rules::TEntreeSkin e;
  e.Nom = u"button";
  e.Normal = {0, 0, 24, 21};
  e.Actif = {24, 0, 24, 21};
  e.Enfonce = {48, 0, 24, 21};
  e.Desactive = {72, 0, 24, 21};
  e.AncreGauche = e.AncreHaut = e.AncreDroite = e.AncreBas = 4;
  e.Mode = desktop::rules::TModeRedimensionnement::Etirer;
  e.Polices = {{u"Arial", 8, false, false, 0}};
  s.Fichier.Entrees.push_back(e);
  return s;
}

QImage Glyphe() {
  QImage g(32, 16, QImage::Format_RGB32);
  g.fill(QColor(255, 0, 255));
  QPainter p(&g);
  p.fillRect(3, 3, 10, 10, QColor(40, 90, 160));
  p.fillRect(19, 3, 10, 10, QColor(120, 120, 120));
  return g;
}

const QString& Texte() {
  static const QString t = QStringLiteral("Enregistrer");
  return t;
}

void BM_BoutonsSkin(benchmark::State& state) {
  Application();
  desktop::widgets::TKxbsSkinData skin;
  skin.Charger(SkinBouton());
  QWidget parent;
  parent.resize(100, 40);
  std::vector<desktop::widgets::TKxbsSkinButton*> boutons;
  const QImage glyphe = Glyphe();
  for (int i = 0; i < kNombre; ++i) {
    auto* b = new desktop::widgets::TKxbsSkinButton(&parent);
    b->SetKxSkinData(&skin);
    b->SetCharteGraphique(false);
    b->SetCaption(Texte());
    b->SetGlyph(glyphe);
    b->SetNumGlyphs(2);
    b->SetSpacing(4);
    b->setGeometry(0, 0, 90, 26);
    boutons.push_back(b);
  }
  QImage image(90, 26, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state)
    for (auto* b : boutons) {
      b->render(&image);
      benchmark::DoNotOptimize(image.constBits());
    }
  state.SetItemsProcessed(state.iterations() * kNombre);
}
BENCHMARK(BM_BoutonsSkin)->Unit(benchmark::kMillisecond);

void BM_QPushButtonFusion(benchmark::State& state) {
  Application();
  QWidget parent;
  parent.resize(100, 40);
  std::vector<QPushButton*> boutons;
  for (int i = 0; i < kNombre; ++i) {
    auto* b = new QPushButton(Texte(), &parent);
    b->setFont(QFont(QStringLiteral("Arial"), 8));
    b->setGeometry(0, 0, 90, 26);
    boutons.push_back(b);
  }
  QImage image(90, 26, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state)
    for (auto* b : boutons) {
      b->render(&image);
      benchmark::DoNotOptimize(image.constBits());
    }
  state.SetItemsProcessed(state.iterations() * kNombre);
}
BENCHMARK(BM_QPushButtonFusion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

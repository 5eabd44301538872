#pragma once
// What the desktop tests share: one application object on the offscreen
// platform with the Fusion style and its palette pinned, and a comparison
// of pictures (QWidget::grab() images) by decoded pixels.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace desktop::widgets::tests {

inline QApplication& ApplicationTest() {
  static int argc = 1;
  static char nom[] = "bureau_tests";
  static char* argv[] = {nom, nullptr};
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto* a = new QApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    return a;
  }();
  return *app;
}

// Empty when the pictures match: same size, and each channel of each pixel
// within ATolerance. Otherwise what differs, naming the first pixel.
inline std::string ComparerImages(const QImage& AObtenue, const QImage& AAttendue, int ATolerance = 0) {
  if (AObtenue.size() != AAttendue.size())
    return "size " + std::to_string(AObtenue.width()) + "x" + std::to_string(AObtenue.height()) + " instead of " +
           std::to_string(AAttendue.width()) + "x" + std::to_string(AAttendue.height());
  const QImage a = AObtenue.convertToFormat(QImage::Format_ARGB32);
  const QImage b = AAttendue.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int ecart = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
      if (ecart > ATolerance) {
        char t[96];
        std::snprintf(t, sizeof t, "pixel (%d, %d) is #%08X instead of #%08X", x, y, p, q);
        return t;
      }
    }
  return {};
}

}  // namespace desktop::widgets::tests

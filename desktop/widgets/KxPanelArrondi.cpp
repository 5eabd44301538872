#include "desktop/widgets/KxPanelArrondi.h"

#include <QFont>

#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

TKxCustomPanelArrondi::TKxCustomPanelArrondi(QWidget* AParent) : QWidget(AParent), FArrondi(this) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(8);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  FArrondi.SetLargeurBordure(1);
}

core::Integer TKxCustomPanelArrondi::Color() const {
  if (FCouleur) return *FCouleur;
  if (const auto* p = dynamic_cast<const TKxCustomPanelArrondi*>(parentWidget())) return p->Color();
  const QWidget* source = parentWidget() ? parentWidget() : this;
  return DepuisQColor(source->palette().color(source->backgroundRole()));
}

void TKxCustomPanelArrondi::SetColor(core::Integer ACouleur) {
  FCouleur = ACouleur;
  update();
}

void TKxCustomPanelArrondi::SetParentColor(bool AValeur) {
  if (AValeur) FCouleur.reset();
  update();
}

void TKxCustomPanelArrondi::PeindrePanneau(QPainter& APainter) { APainter.fillRect(rect(), VersQColor(Color())); }

void TKxCustomPanelArrondi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PeindrePanneau(p);
  FArrondi.AppliquerArrondis(true, &p, rect());
}

void TKxCustomPanelArrondi::resizeEvent(QResizeEvent* e) {
  FArrondi.SetMAJRegion(true);
  QWidget::resizeEvent(e);
}

}  // namespace desktop::widgets

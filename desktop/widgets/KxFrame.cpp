#include "desktop/widgets/KxFrame.h"

#include <QPointer>
#include <QWindow>

namespace desktop::widgets {

namespace {

QPointer<QWidget>& Principale() {
  static QPointer<QWidget> p;
  return p;
}

}  // namespace

QWidget* FenetrePrincipale() { return Principale().data(); }
void DefinirFenetrePrincipale(QWidget* AFenetre) { Principale() = AFenetre; }

TKxCustomFrame::TKxCustomFrame(QWidget* AParent) : QScrollArea(AParent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setWidget(new QWidget);
  // The parent's background shows through, as the frame paints nothing.
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  widget()->setAutoFillBackground(false);
  resize(320, 240);
}

void TKxCustomFrame::showEvent(QShowEvent* e) {
  if (isWindow()) {
    QWidget* principale = FenetrePrincipale();
    if (principale && principale != this && windowHandle()) {
      principale->winId();
      windowHandle()->setTransientParent(principale->windowHandle());
    }
  }
  QScrollArea::showEvent(e);
}

}  // namespace desktop::widgets

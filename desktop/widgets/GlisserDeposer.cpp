#include "desktop/widgets/GlisserDeposer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QWidget>

namespace desktop::widgets {

QEvent::Type TEvenementFinGlisser::Type() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

Qt::DropAction DemarrerGlisser(QWidget& ASource, QMimeData* AData, Qt::DropActions AActions) {
  const QPointer<QWidget> source(&ASource);
  auto* glisser = new QDrag(&ASource);
  glisser->setMimeData(AData);
  const Qt::DropAction action = glisser->exec(AActions);
  glisser->deleteLater();
  // The drop may have closed the source's window.
  if (!source) return action;
  QObject* cible = action == Qt::IgnoreAction ? nullptr : glisser->target();
  TEvenementFinGlisser fin(cible, source->mapFromGlobal(QCursor::pos()));
  QCoreApplication::sendEvent(source, &fin);
  return action;
}

}  // namespace desktop::widgets

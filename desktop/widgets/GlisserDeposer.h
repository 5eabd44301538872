#pragma once
// The platform's drag and drop as the controls' owners see it. Qt tells a
// drag's source nothing when the drag ends: a drag started through
// DemarrerGlisser sends its source a TEvenementFinGlisser once it is over,
// naming the widget it was dropped on (none when it was cancelled) and the
// mouse position in the source's coordinates; a control raises its OnEndDrag
// from it.
#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <Qt>

class QMimeData;
class QWidget;

namespace desktop::widgets {

class TEvenementFinGlisser : public QEvent {
 public:
  static QEvent::Type Type();
  TEvenementFinGlisser(QObject* ACible, QPoint APoint) : QEvent(Type()), Cible(ACible), Point(APoint) {}
  QPointer<QObject> Cible;
  QPoint Point;
};

// Drags AData (taken over) from ASource, then sends ASource the end of the
// drag; answers the action the drop took.
Qt::DropAction DemarrerGlisser(QWidget& ASource, QMimeData* AData, Qt::DropActions AActions);

}  // namespace desktop::widgets

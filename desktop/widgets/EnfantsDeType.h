#pragma once
// The children of a widget of one of our classes. Qt's findChildren<T*>
// casts with qobject_cast, which takes a class without a meta-object of its
// own for its nearest base that has one: every other child of that base
// would match, and be used as a T. These walks test the real class.
#include <QObject>
#include <vector>

namespace desktop::widgets {

template <class T>
std::vector<T*> EnfantsDeType(const QObject* AParent, Qt::FindChildOptions AOptions = Qt::FindDirectChildrenOnly) {
  std::vector<T*> r;
  if (!AParent) return r;
  for (QObject* o : AParent->findChildren<QObject*>(AOptions))
    if (auto* t = dynamic_cast<T*>(o)) r.push_back(t);
  return r;
}

}  // namespace desktop::widgets

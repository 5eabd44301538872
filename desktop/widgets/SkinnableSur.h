#pragma once
// A widget class B made skinnable by the program's own mixin: it answers
// IKxSkinnable through the mixin, exposes it as KxSkinInformations, and
// takes its skin on its first paint or when given a parent.
#include <QEvent>
#include <utility>

#include "desktop/widgets/KxSkinnable.h"

namespace desktop::widgets {

template <class B>
class TSkinnableSur : public B, public TSkinnableDelegue<TKxCustomSkinnable> {
 public:
  template <class... A>
  explicit TSkinnableSur(A&&... AArguments) : B(std::forward<A>(AArguments)...), FSkinnable(this) {}
  TKxCustomSkinnable& Mixin() override { return FSkinnable; }
  TKxCustomSkinnable& KxSkinInformations() { return FSkinnable; }

 protected:
  bool event(QEvent* e) override {
    FSkinnable.TraiterEvenement(e);
    return B::event(e);
  }
  TKxCustomSkinnable FSkinnable;
};

}  // namespace desktop::widgets

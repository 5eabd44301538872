#pragma once
// The frame that follows the skin: the base of the settings screens. It
// takes the skin colour, offers lifecycle events, clears its object name so
// that several copies live under one owner, and takes the skin data of the
// nearest skinned ancestor once placed in a window.
#include <functional>

#include "desktop/widgets/KxFrame.h"
#include "desktop/widgets/KxSkinnable.h"
#include "core/Types.h"

namespace desktop::widgets {

class TKxbsSkinData;

class TKxSkinFrame : public TKxFrame, public TSkinnableDelegue<TKxCustomSkinnable> {
 public:
  using TFrameEvent = std::function<void()>;

  explicit TKxSkinFrame(QWidget* AOwner = nullptr, TKxbsSkinData* AKxbsSkinData = nullptr);
  ~TKxSkinFrame() override;

  TKxCustomSkinnable& Mixin() override { return FKxSkinnable; }
  TKxCustomSkinnable& KxSkinInformations() { return FKxSkinnable; }
  core::Integer Couleur() const { return FCouleur; }

  // OnCreate runs from Creer (constructors do not dispatch), OnDestroy
  // first in the destructor.
  TFrameEvent OnCreate, OnDestroy, OnLoaded, OnShowingChanged;
  std::function<void(TKxbsSkinData*)> OnPostInitSkinData;
  // Runs OnCreate; a builder calls it once the frame's controls exist.
  void Creer();
  void Loaded();

 protected:
  bool event(QEvent* e) override;

 private:
  TKxCustomSkinnable FKxSkinnable;
  core::Integer FCouleur = 0;
};

}  // namespace desktop::widgets

#include "desktop/widgets/KxSkinFrame.h"

#include <QEvent>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

TKxSkinFrame::TKxSkinFrame(QWidget* AOwner, TKxbsSkinData* AKxbsSkinData) : TKxFrame(AOwner), FKxSkinnable(this) {
  setObjectName(QString());
  FKxSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) {
    if (!s) return;
    FCouleur = s->SkinJeuxCouleurs().CouleurLight;
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(FCouleur));
    setPalette(p);
    setAutoFillBackground(true);
    if (OnPostInitSkinData) OnPostInitSkinData(s);
  });
  if (AKxbsSkinData) FKxSkinnable.SetKxSkinData(AKxbsSkinData);
}

TKxSkinFrame::~TKxSkinFrame() {
  if (OnDestroy) OnDestroy();
}

void TKxSkinFrame::Creer() {
  if (OnCreate) OnCreate();
}

void TKxSkinFrame::Loaded() {
  if (OnLoaded) OnLoaded();
}

bool TKxSkinFrame::event(QEvent* e) {
  // Placed in a parent: the nearest skinned ancestor's data, when it has none.
  if (e->type() == QEvent::ParentChange) FKxSkinnable.InitSiNecessaire();
  const bool r = TKxFrame::event(e);
  if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && OnShowingChanged) OnShowingChanged();
  return r;
}

}  // namespace desktop::widgets

#pragma once
// A text shown in a skinned panel edit; a click opens the screen's in-place
// edit over it (the port, the public address, the ENT login...).
#include <QLabel>
#include <QString>
#include <functional>
#include <optional>

#include "desktop/widgets/KxbsSkinCtrls.h"
#include "core/Types.h"

namespace desktop::screens {

class TPanelTexte : public desktop::widgets::TKxbsSkinPanelEdit {
 public:
  explicit TPanelTexte(QWidget* AParent);
  QString Texte() const { return FTexte->text(); }
  void SetTexte(const QString& ATexte) { FTexte->setText(ATexte); }
  // The panel's edit part, where the in-place edit opens.
  QRect ZoneEdition() const;
  // The in-place edit over the edit part, in AOwner, starting from the
  // shown text (at most ALongueurMax characters, Enter or Tab validate);
  // accepted, the text is shown and answered.
  std::optional<QString> Saisir(QWidget& AOwner, core::Integer ALongueurMax);
  std::function<void()> OnClick;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QLabel* FTexte;
};

}  // namespace desktop::screens

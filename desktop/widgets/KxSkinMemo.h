#pragma once
// A borderless multi-line edit with a rounded outline, an external skinned
// vertical scroll bar it drives itself (one line per wheel step) and a
// skinned context menu of its own.
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>

#include "desktop/widgets/KxArrondi.h"
#include "desktop/widgets/SkinnableSur.h"

namespace desktop::widgets {

class TKxbsSkinScrollBar;
class TKxSkinPopupMenu;

class TKxSkinMemo : public TSkinnableSur<QPlainTextEdit>, public IKxArrondi {
 public:
  explicit TKxSkinMemo(QWidget* AOwner = nullptr);
  ~TKxSkinMemo() override;

  TKxCustomArrondi& Arrondi() override { return FArrondi; }
  TKxbsSkinScrollBar* VScrollBar() const;
  void SetVScrollBar(TKxbsSkinScrollBar* ABarre);
  // Builds the context menu afresh (the previous one goes).
  TKxSkinPopupMenu* CreerMenuSysteme();
  TKxSkinPopupMenu* MenuSysteme() const;
  void MettreAJourBarre();

  // Called with the menu before it opens.
  std::function<void(QObject* ASender)> OnPopup;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void DefilerDe(int ALignes);

  TKxCustomArrondi FArrondi;
  QPointer<TKxbsSkinScrollBar> FVScrollBar;
  QPointer<TKxSkinPopupMenu> FSysPopupMenu;
};

}  // namespace desktop::widgets

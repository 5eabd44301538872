#pragma once
// The program's basic panel: no bevel, its own font ("Arial" 8), its
// parent's colour until given one, and a rounded outline with an optional
// border held by a TKxCustomArrondi (the outline is the widget's mask).
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>
#include <optional>

#include "desktop/widgets/KxArrondi.h"
#include "core/Types.h"

namespace desktop::widgets {

class TKxCustomPanelArrondi : public QWidget, public IKxArrondi {
 public:
  explicit TKxCustomPanelArrondi(QWidget* AParent = nullptr);

  TKxCustomArrondi& Arrondi() override { return FArrondi; }
  // The panel's colour: its own once set, else its parent's.
  core::Integer Color() const;
  void SetColor(core::Integer ACouleur);
  bool ParentColor() const { return !FCouleur.has_value(); }
  void SetParentColor(bool AValeur);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  // What the platform panel paints under the outline: its colour.
  virtual void PeindrePanneau(QPainter& APainter);

 private:
  std::optional<core::Integer> FCouleur;
  TKxCustomArrondi FArrondi;
};

class TKxPanelArrondi : public TKxCustomPanelArrondi {
 public:
  using TKxCustomPanelArrondi::TKxCustomPanelArrondi;
};

}  // namespace desktop::widgets

#pragma once
// The program's base of frames: a scrolling container placed on any form.
// Qt has no form resources: a frame class builds its controls in code by
// overriding ChargerDepuisRessource, which answers whether it did; a class
// without such a builder gives an empty 320 by 240 frame. Window recreation
// on reparenting and the streaming of owned components have no counterpart
// (Qt reparents a widget in place). A frame shown without parent gets the
// main window as its transient parent.
#include <QScrollArea>
#include <QShowEvent>
#include <QWidget>

namespace desktop::widgets {

// The application's main window, the owner of parentless frames and forms.
QWidget* FenetrePrincipale();
void DefinirFenetrePrincipale(QWidget* AFenetre);

class TKxCustomFrame : public QScrollArea {
 public:
  explicit TKxCustomFrame(QWidget* AParent = nullptr);
  // The frame's controls go on its content widget.
  QWidget* Contenu() const { return widget(); }
  // Builds the class's controls; false for a class without builder.
  virtual bool ChargerDepuisRessource() { return false; }

  // A frame of class F, its controls built, or 320 by 240 and empty.
  template <class F>
  static F* Creer(QWidget* AParent = nullptr) {
    F* f = new F(AParent);
    if (!f->ChargerDepuisRessource()) f->resize(320, 240);
    return f;
  }

 protected:
  void showEvent(QShowEvent* e) override;
};

class TKxFrame : public TKxCustomFrame {
 public:
  using TKxCustomFrame::TKxCustomFrame;
};

}  // namespace desktop::widgets

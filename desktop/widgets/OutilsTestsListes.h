#pragma once
// What the tests of the dressed lists share: a shown window (so that the
// inner list's window has its real size) holding one list, columns named
// A, B, C... of one width, and mouse events sent to a widget.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

#include "desktop/widgets/KxSkinListe.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/ZkTSortedStringList.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::widgets::tests {

inline void Souris(QWidget* W, QEvent::Type T, QPoint P, Qt::MouseButton B = Qt::LeftButton,
                   Qt::KeyboardModifiers M = Qt::NoModifier) {
  const Qt::MouseButton bouton = T == QEvent::MouseMove ? Qt::NoButton : B;
  const Qt::MouseButtons enfonces = T == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(B);
  QMouseEvent e(T, QPointF(P), QPointF(W->mapToGlobal(P)), bouton, enfonces, M);
  QCoreApplication::sendEvent(W, &e);
}

inline std::u16string NomLettre(int AIndice) { return std::u16string(1, static_cast<char16_t>(u'A' + AIndice)); }

inline void DefinirColonnes(TKxSkinListe& L, int ANombre, int ALargeur) {
  for (int i = 0; i < ANombre; ++i)
    L.DefinirColonne(NomLettre(i), ALargeur, desktop::rules::TZkTDrawCellProcObj{}, desktop::rules::TZkTDrawCellProcObj{},
                     desktop::rules::TZkTDrawCellProcObj{}, desktop::rules::TZkTEditCellProcObj{});
}

inline void DefinirColonnes(TZkTSortedStringList& L, int ANombre, int ALargeur) {
  for (int i = 0; i < ANombre; ++i)
    L.Liste().Colonnes().DefinirColonne(NomLettre(i), ALargeur, desktop::rules::TZkTDrawCellProcObj{}, desktop::rules::TZkTDrawCellProcObj{},
                                        desktop::rules::TZkTDrawCellProcObj{}, desktop::rules::TZkTEditCellProcObj{});
}

template <class T>
class TFenetreAvecListe : public ::testing::Test {
 protected:
  void SetUp() override {
    ApplicationTest();
    FFenetre = std::make_unique<QWidget>();
    FFenetre->setGeometry(100, 100, 640, 400);
    L = new T(FFenetre.get());
    FFenetre->show();
  }
  // A test that fakes a running in-cell edit leaves none behind.
  void TearDown() override { desktop::rules::FonctionSaisieEnCours = desktop::rules::SaisieEnCours; }
  void Colonnes(int ANombre, int ALargeur = 60) { DefinirColonnes(*L, ANombre, ALargeur); }

  std::unique_ptr<QWidget> FFenetre;
  T* L = nullptr;
};

}  // namespace desktop::widgets::tests

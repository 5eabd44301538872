#include "desktop/widgets/RelaisListe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "desktop/widgets/OutilsTestsListes.h"

namespace RelaisListe_test {

using desktop::widgets::TKxSkinListe;
using desktop::widgets::TZkTSortedStringList;
using desktop::widgets::tests::Souris;
using core::Integer;

// Both dressed lists, through the same relays.
template <class T>
class RelaisListe : public desktop::widgets::tests::TFenetreAvecListe<T> {
 protected:
  QPoint Centre(Integer ACol, Integer ARow) const {
    const platform::TRect r = this->L->CellRect(ACol, ARow);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  QWidget* Vue() const { return this->L->Liste().viewport(); }
};

using Listes = ::testing::Types<TKxSkinListe, TZkTSortedStringList>;
TYPED_TEST_SUITE(RelaisListe, Listes);

TYPED_TEST(RelaisListe, TheCursorsGivenToTheDressedListShowOverTheInnerList) {
  auto* L = this->L;
  this->Colonnes(3);
  L->InitialiserNombreLignes(5, 0, 0);
  L->SetShowZkTHint(true);
  L->DefinirHintColonne(1, u"le nom");
  L->DefinirHintColonne(2, u"l'âge");
  L->SetCursor(QCursor(Qt::CrossCursor));
  L->SetHintCursor(QCursor(Qt::PointingHandCursor));
  EXPECT_EQ(L->Liste().HintCursor.shape(), Qt::PointingHandCursor);
  QWidget* vue = this->Vue();
  EXPECT_EQ(vue->cursor().shape(), Qt::CrossCursor);
  // The title bubble under the right button: the hint cursor over the
  // hinted title, the control's cursor back over a data cell.
  Souris(vue, QEvent::MouseButtonPress, this->Centre(0, 0), Qt::RightButton);
  QMouseEvent titre(QEvent::MouseMove, QPointF(this->Centre(1, 0)), QPointF(vue->mapToGlobal(this->Centre(1, 0))),
                    Qt::NoButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(vue, &titre);
  EXPECT_EQ(vue->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(L->NormalCursor().shape(), Qt::CrossCursor);
  QMouseEvent donnee(QEvent::MouseMove, QPointF(this->Centre(1, 3)), QPointF(vue->mapToGlobal(this->Centre(1, 3))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(vue, &donnee);
  EXPECT_EQ(vue->cursor().shape(), Qt::CrossCursor);
  Souris(vue, QEvent::MouseButtonRelease, this->Centre(1, 3), Qt::RightButton);
  EXPECT_EQ(L->Cursor().shape(), Qt::CrossCursor);
}

TYPED_TEST(RelaisListe, Ctl3DDrawsTheFixedCellsRaisedEdge) {
  auto* L = this->L;
  this->Colonnes(3);
  L->InitialiserNombreLignes(5, 0, 0);
  EXPECT_TRUE(L->Ctl3D());
  const platform::TRect r = L->CellRect(1, 0);
  const QPoint bord(r.Left + 3, r.Top);  // on the title cell's upper edge
  const QPoint donnee(this->Centre(1, 3));
  const QImage avec = this->Vue()->grab().toImage();
  L->SetCtl3D(false);
  const QImage sans = this->Vue()->grab().toImage();
  EXPECT_NE(avec.pixel(bord), sans.pixel(bord));
  EXPECT_EQ(avec.pixel(donnee), sans.pixel(donnee));
}

TYPED_TEST(RelaisListe, TheInnerListsEventsReachTheOwnerWithTheDressedListAsSender) {
  using TListe = TypeParam;
  auto* L = this->L;
  this->Colonnes(3);
  L->InitialiserNombreLignes(5, 0, 0);
  desktop::rules::TListeAbstraite& l = L->Liste();
  // Unassigned answers.
  EXPECT_TRUE(l.SurRequeteCreation(l, {1, 1}));
  EXPECT_TRUE(l.SurRequeteDeplacement(l, {1, 1}));
  EXPECT_FALSE(l.SurCreation(l));
  EXPECT_EQ(l.SurParseur(l, u"x"), -1);
  EXPECT_TRUE(L->Liste().OnZkTHint(L->Liste(), 1, 0).isEmpty());
  EXPECT_TRUE(L->Liste().Colonnes().TerminerCreation());
  l.SurDeplacement(l, desktop::rules::TBoutonSouris::mbLeft, 0, 3, 4);  // nothing assigned: nothing raised

  std::vector<TListe*> emetteurs;
  L->SurDeplacement = [&](TListe& s, desktop::rules::TBoutonSouris b, desktop::rules::TShiftState, Integer X, Integer Y) {
    emetteurs.push_back(&s);
    EXPECT_EQ(b, desktop::rules::TBoutonSouris::mbLeft);
    EXPECT_EQ(QPoint(X, Y), QPoint(30, 40));
  };
  L->OnRowMoved = [&](TListe& s, Integer a, Integer b) {
    emetteurs.push_back(&s);
    EXPECT_EQ(a * 10 + b, 24);
  };
  L->OnSelectCell = [&](TListe& s, Integer, Integer, bool& ok) {
    emetteurs.push_back(&s);
    ok = false;
  };
  L->SurRequeteCreation = [&](TListe& s, desktop::rules::TListCoord) {
    emetteurs.push_back(&s);
    return false;
  };
  desktop::rules::TListeAbstraite* interne = nullptr;
  L->SurTerminerCreation = [&](desktop::widgets::TZkTStringList& s) {
    interne = &s;
    return false;
  };
  l.SurDeplacement(l, desktop::rules::TBoutonSouris::mbLeft, 0, 30, 40);
  L->Liste().OnRowMoved(L->Liste(), 2, 4);
  bool ok = true;
  L->Liste().OnSelectCell(L->Liste(), 1, 1, ok);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(l.SurRequeteCreation(l, {1, 1}));
  EXPECT_FALSE(L->Liste().Colonnes().TerminerCreation());
  EXPECT_EQ(interne, &L->Liste());
  EXPECT_EQ(emetteurs, std::vector<TListe*>(4, L));
}

TYPED_TEST(RelaisListe, TheInnerWindowsMouseKeysAndFocusReachTheOwner) {
  using TListe = TypeParam;
  auto* L = this->L;
  this->Colonnes(3);
  L->InitialiserNombreLignes(5, 0, 0);
  std::vector<std::string> vus;
  L->OnMouseDown = [&](TListe& s, Qt::MouseButton b, Qt::KeyboardModifiers, int X, int Y) {
    EXPECT_EQ(&s, L);
    EXPECT_EQ(b, Qt::LeftButton);
    EXPECT_EQ(QPoint(X, Y), this->Centre(1, 2));
    vus.push_back("down");
  };
  L->OnMouseUp = [&](TListe&, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { vus.push_back("up"); };
  L->OnKeyDown = [&](TListe& s, int k, Qt::KeyboardModifiers) {
    EXPECT_EQ(&s, L);
    EXPECT_EQ(k, Qt::Key_A);
    vus.push_back("keydown");
  };
  L->OnKeyPress = [&](TListe&, QChar c) { vus.push_back(std::string("press ") + static_cast<char>(c.unicode())); };
  L->OnKeyUp = [&](TListe&, int k, Qt::KeyboardModifiers) {
    EXPECT_EQ(k, Qt::Key_A);
    vus.push_back("keyup");
  };
  L->OnEnter = [&](TListe&) { vus.push_back("enter"); };
  L->OnExit = [&](TListe&) { vus.push_back("exit"); };
  Souris(this->Vue(), QEvent::MouseButtonPress, this->Centre(1, 2));
  Souris(this->Vue(), QEvent::MouseButtonRelease, this->Centre(1, 2));
  QFocusEvent entree(QEvent::FocusIn, Qt::OtherFocusReason);
  QApplication::sendEvent(&L->Liste(), &entree);
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(&L->Liste(), &appui);
  QKeyEvent relache(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(&L->Liste(), &relache);
  // Shift alone types nothing: a key down without a character.
  L->OnKeyDown = nullptr;
  QKeyEvent maj(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(&L->Liste(), &maj);
  QFocusEvent sortie(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(&L->Liste(), &sortie);
  EXPECT_EQ(vus, (std::vector<std::string>{"down", "up", "enter", "keydown", "press a", "keyup", "exit"}));
  // The press still reaches the inner list: the relay takes nothing away.
  EXPECT_EQ(L->NombreLignesSelectionnees(), 1u);
  EXPECT_EQ(L->LigneSelectionnee(1), 2);
}

TYPED_TEST(RelaisListe, AColumnDefinedWithAWidthInMillimetresKeepsBoth) {
  auto* L = this->L;
  const core::Cardinal n = L->DefinirColonne(u"Nom", 70, 25, desktop::rules::TZkTDrawCellProcObj{}, desktop::rules::TZkTDrawCellProcObj{},
                                             desktop::rules::TZkTDrawCellProcObj{}, desktop::rules::TZkTEditCellProcObj{});
  const core::Cardinal m = L->DefinirColonne(u"Age", 40, 12, desktop::rules::TZkTDrawCellProc{}, desktop::rules::TZkTDrawCellProc{},
                                             desktop::rules::TZkTDrawCellProc{}, desktop::rules::TZkTEditCellProc{});
  ASSERT_EQ(n, 1u);
  ASSERT_EQ(m, 2u);
  EXPECT_EQ(L->Liste().Colonnes().Colonne(1)->LargeurMM, 25);
  EXPECT_EQ(L->Liste().Colonnes().Colonne(2)->LargeurMM, 12);
  EXPECT_EQ(L->LargeurColonneNumero(1), 70);
  EXPECT_EQ(L->TotalColCount(), 2);
  EXPECT_EQ(L->NumeroColonneParNom(u"Age"), 2);
}

}  // namespace RelaisListe_test

#include "desktop/widgets/ZkTStringList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "desktop/widgets/CurseursNommes.h"
#include "desktop/widgets/Fantome.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Saisies.h"

namespace desktop::widgets::zkt_string_list_test {

using core::Integer;
using T = desktop::rules::TypeToucheDeValidation;

void Souris(QWidget* AViewport, QEvent::Type AType, QPoint APoint, Qt::MouseButtons ABoutons = Qt::LeftButton,
            Qt::KeyboardModifiers AMod = Qt::NoModifier) {
  const Qt::MouseButton b = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(AType, QPointF(APoint), QPointF(AViewport->mapToGlobal(APoint)), b, ABoutons, AMod);
  QApplication::sendEvent(AViewport, &e);
}

// Three columns whose cells hold texts; "Nom" and "Age" edit them in place.
class ListeChaines : public ::testing::Test {
 protected:
  void SetUp() override {
    L.resize(320, 200);
    L.SetRowCount(4);
    L.SetFixedRows(1);
    L.SetZkTOptions(desktop::rules::AvecModification | desktop::rules::AvecSuppression);
    auto& c = L.Colonnes();
    const auto editer = desktop::rules::TZkTEditCellProcObj(
        [this](desktop::rules::TListeAbstraite&, Integer col, Integer row, T& t, bool& continuer) {
          Editees.push_back({col, row});
          core::String texte = Textes[static_cast<size_t>(row)][static_cast<size_t>(col)];
          auto& liste = L;
          if (SaisirDansCellule(liste, TSimpleDataType::sftString, col, row, 0, true, false,
                                ValidationParRetourOuTabulation, t, texte))
            Textes[static_cast<size_t>(row)][static_cast<size_t>(col)] = texte;
          else
            continuer = false;  // a cancelled cell ends the cycle
        });
    c.DefinirColonne(u"Nom", 80, nullptr, nullptr, nullptr, editer);
    c.DefinirColonne(u"Classe", 60, nullptr, nullptr, nullptr, desktop::rules::TZkTEditCellProcObj());
    c.DefinirColonne(u"Age", 50, nullptr, nullptr, nullptr, editer);
    L.show();
  }
  void TearDown() override { LibererFantome(); }
  QPoint Centre(Integer col, Integer row) const {
    const platform::TRect r = L.CellRect(col, row);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // Types into each field the cycle opens, one event apart.
  void Frappes(std::vector<QString> ATextes, std::vector<int> ATouches) {
    FTextes = std::move(ATextes);
    FTouches = std::move(ATouches);
    FIndice = 0;
    Suivante();
  }
  void Suivante() {
    QTimer::singleShot(0, &L, [this] {
      auto* champ = dynamic_cast<QWidget*>(desktop::rules::ChampsSaisieSimpleCourant);
      if (FIndice >= FTouches.size()) return;
      if (champ && champ->isVisible()) {
        for (QChar ch : FTextes[FIndice]) {
          QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
          QApplication::sendEvent(champ, &k);
        }
        QKeyEvent k(QEvent::KeyPress, FTouches[FIndice], Qt::NoModifier);
        ++FIndice;
        QApplication::sendEvent(champ, &k);
      }
      Suivante();
    });
  }

  QApplication& FApp = tests::ApplicationTest();
  TZkTStringList L;
  std::vector<desktop::rules::TListCoord> Editees;
  std::vector<std::vector<core::String>> Textes{4, std::vector<core::String>(3)};
  std::vector<QString> FTextes;
  std::vector<int> FTouches;
  size_t FIndice = 0;
};

TEST_F(ListeChaines, ADoubleClickEditsAlongTheRowWithTab) {
  Textes[2][0] = u"Ana";
  Frappes({QStringLiteral("\u0142"), QStringLiteral("\u03a9")}, {Qt::Key_Tab, Qt::Key_Tab});
  Souris(L.viewport(), QEvent::MouseButtonPress, Centre(0, 2));
  Souris(L.viewport(), QEvent::MouseButtonRelease, Centre(0, 2), Qt::NoButton);
  Souris(L.viewport(), QEvent::MouseButtonDblClick, Centre(0, 2));
  // Tab skips the column without a routine, and ends after the last one.
  EXPECT_EQ(Editees, (std::vector<desktop::rules::TListCoord>{{0, 2}, {2, 2}}));
  EXPECT_EQ(Textes[2][0], u"\u0142");  // all selected: the typed text replaced it
  EXPECT_EQ(Textes[2][2], u"\u03a9");
  EXPECT_FALSE(L.Cycles().EnEdition());
  EXPECT_TRUE(L.Options() & desktop::rules::goRangeSelect);
}

TEST_F(ListeChaines, ADoubleClickOnAColumnNotEditableEditsOnlyWithNearest) {
  Souris(L.viewport(), QEvent::MouseButtonDblClick, Centre(1, 1));
  EXPECT_TRUE(Editees.empty());
  L.Cycles().EditerAuPlusProche = true;
  Frappes({QString()}, {Qt::Key_Escape});
  Souris(L.viewport(), QEvent::MouseButtonDblClick, Centre(1, 1));
  EXPECT_EQ(Editees, (std::vector<desktop::rules::TListCoord>{{2, 1}}));
}

TEST_F(ListeChaines, DraggingARowOutDeletesIt) {
  int suppressions = 0;
  L.SurSuppression = [&](desktop::rules::TListeAbstraite&) { ++suppressions; };
  // The release event comes once the release has done its work.
  std::vector<std::pair<int, desktop::rules::TZkTOptions>> relachements;
  L.OnMouseUp = [&](TZkTCustomAbstractList& l, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    relachements.push_back({suppressions, static_cast<TZkTStringList&>(l).ModeState()});
  };
  const QPoint p = Centre(0, 2);
  Souris(L.viewport(), QEvent::MouseButtonPress, p);
  ASSERT_NE(L.Glisser().TimerSuppression(), nullptr);
  Souris(L.viewport(), QEvent::MouseButtonRelease, p, Qt::NoButton);
  EXPECT_EQ(suppressions, 0);
  EXPECT_TRUE(L.LaLigneEstSelectionnee(2));

  Souris(L.viewport(), QEvent::MouseButtonPress, p);
  Souris(L.viewport(), QEvent::MouseMove, p + QPoint(0, 20), Qt::LeftButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Couleur(), QColor(0, 0, 128));
  Souris(L.viewport(), QEvent::MouseMove, QPoint(400, p.y()), Qt::LeftButton);
  EXPECT_EQ(Fantome()->Couleur(), QColor(255, 0, 0));
  Souris(L.viewport(), QEvent::MouseButtonRelease, QPoint(400, p.y()), Qt::NoButton);
  EXPECT_EQ(suppressions, 1);
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_EQ(relachements, (std::vector<std::pair<int, desktop::rules::TZkTOptions>>{{0, 0}, {1, 0}}));
}

TEST_F(ListeChaines, ARightPressOnATitleWithAHintShowsTheBubble) {
  L.ShowZkTHint = true;
  L.Colonnes().DefinirHintColonne(3, u" l'\u00e2ge ");
  auto droit = [&](QEvent::Type t, QPoint p, Qt::MouseButtons b) {
    QMouseEvent e(t, QPointF(p), QPointF(L.viewport()->mapToGlobal(p)), Qt::RightButton, b, Qt::NoModifier);
    QApplication::sendEvent(L.viewport(), &e);
  };
  droit(QEvent::MouseButtonPress, Centre(0, 0), Qt::RightButton);  // no hint there
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_FALSE(L.DraggingPourZkTHint());
  droit(QEvent::MouseButtonPress, Centre(2, 0), Qt::RightButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Caption(), QStringLiteral("l'\u00e2ge"));
  EXPECT_TRUE(L.DraggingPourZkTHint());
  // Over a title without a hint the bubble hides and loses its text.
  QMouseEvent m(QEvent::MouseMove, QPointF(Centre(0, 0)), QPointF(L.viewport()->mapToGlobal(Centre(0, 0))),
                Qt::NoButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(L.viewport(), &m);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_TRUE(Fantome()->Caption().isEmpty());
  droit(QEvent::MouseButtonRelease, Centre(0, 0), Qt::NoButton);
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_FALSE(L.DraggingPourZkTHint());
  // The owner's text comes first.
  L.OnZkTHint = [](TZkTStringList&, Integer c, Integer) { return c == 0 ? QStringLiteral("nom") : QString(); };
  droit(QEvent::MouseButtonPress, Centre(0, 0), Qt::RightButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Caption(), QStringLiteral("nom"));
  droit(QEvent::MouseButtonRelease, Centre(0, 0), Qt::NoButton);
}

// What the list reports while a cell's routine runs.
struct EtatPendantEdition {
  desktop::rules::TZkTOptions Mode = 0;
  bool EnEdition = false, CelluleEditee = false, HintsCoupes = false, Cycle = false;
};

class ListeEtats : public ::testing::Test {
 protected:
  void SetUp() override {
    L.resize(320, 200);
    L.SetRowCount(5);
    L.SetFixedRows(2);
    L.SetZkTOptions(desktop::rules::AvecCreation | desktop::rules::AvecModification);
    const auto noter = desktop::rules::TZkTEditCellProcObj([this](desktop::rules::TListeAbstraite&, Integer col, Integer row, T&, bool& k) {
      Etats.push_back({L.ModeState(), L.EnEdition(), L.IsCellEnEdition(col, row), L.HintDesactive(),
                       (L.Options() & desktop::rules::goEditing) && !(L.Options() & desktop::rules::goRangeSelect)});
      k = false;
    });
    L.Colonnes().DefinirColonne(u"Nom", 80, nullptr, nullptr, nullptr, noter);
    L.Colonnes().DefinirColonne(u"Age", 50, nullptr, nullptr, nullptr, noter);
    L.OnDblClick = [this](TZkTCustomAbstractList&) { ++DoubleClics; };
    L.show();
  }
  QPoint Centre(Integer col, Integer row) const {
    const platform::TRect r = L.CellRect(col, row);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void TearDown() override { LibererFantome(); }
  QApplication& FApp = tests::ApplicationTest();
  TZkTStringList L;
  std::vector<EtatPendantEdition> Etats;
  int DoubleClics = 0;
};

TEST_F(ListeEtats, TheListsModeEditedCellAndHintsFollowTheCycles) {
  L.ShowHint = true;
  Souris(L.viewport(), QEvent::MouseButtonDblClick, Centre(1, 3));
  ASSERT_EQ(Etats.size(), 1u);
  EXPECT_EQ(Etats[0].Mode, desktop::rules::AvecModification);
  EXPECT_TRUE(Etats[0].EnEdition);
  EXPECT_TRUE(Etats[0].CelluleEditee);
  EXPECT_TRUE(Etats[0].HintsCoupes);
  EXPECT_TRUE(Etats[0].Cycle);
  EXPECT_EQ(DoubleClics, 1);  // raised once, at the cycle's end
  Souris(L.viewport(), QEvent::MouseButtonPress, Centre(0, 1));  // the creation row
  ASSERT_EQ(Etats.size(), 2u);
  EXPECT_EQ(Etats[1].Mode, desktop::rules::AvecCreation);
  EXPECT_TRUE(Etats[1].EnEdition);
  EXPECT_FALSE(Etats[1].CelluleEditee);  // only a modification reports its cell
  EXPECT_TRUE(Etats[1].Cycle);
  // Everything is back at rest.
  EXPECT_EQ(L.ModeState(), 0);
  EXPECT_FALSE(L.EnEdition());
  EXPECT_EQ(L.CellEnEdition(), desktop::rules::kAucuneCellule);
  EXPECT_FALSE(L.HintDesactive());
  EXPECT_TRUE(L.ShowHint);
  EXPECT_TRUE(L.Options() & desktop::rules::goRangeSelect);
  EXPECT_FALSE(L.Options() & desktop::rules::goEditing);
  // Without columns the list only enters the mode; the owner does the rest.
  L.Colonnes().SupprimerColonnes();
  Souris(L.viewport(), QEvent::MouseButtonDblClick, Centre(1, 3));
  EXPECT_EQ(Etats.size(), 2u);
  EXPECT_EQ(L.ModeState(), desktop::rules::AvecModification);
  EXPECT_EQ(DoubleClics, 2);
  Souris(L.viewport(), QEvent::MouseButtonPress, Centre(1, 4));
  EXPECT_EQ(L.ModeState(), 0);
  // A refused modification still raises the double click, once.
  L.SurRequeteModification = [](desktop::rules::TListeAbstraite&, desktop::rules::TListCoord) { return false; };
  Souris(L.viewport(), QEvent::MouseButtonDblClick, Centre(1, 3));
  EXPECT_EQ(Etats.size(), 2u);
  EXPECT_EQ(DoubleClics, 3);
  EXPECT_EQ(L.ModeState(), 0);
}

TEST_F(ListeEtats, CreationPicturesNarrowTheCellsTheColumnsDraw) {
  std::vector<platform::TRect> recus;
  auto& c = L.Colonnes();
  c.SupprimerColonnes();
  const auto creation = desktop::rules::TZkTDrawCellProcObj(
      [&](desktop::rules::TListeAbstraite&, Integer, Integer, platform::TRect& r, desktop::rules::TListZkTDrawState) { recus.push_back(r); });
  for (const char16_t* nom : {u"A", u"B", u"C"}) c.DefinirColonne(nom, 60, nullptr, creation, nullptr, nullptr);
  L.ChargerBitmapsCreation();
  const int gauche = L.ImageCreationGauche().width(), droite = L.ImageCreationDroite().width();
  ASSERT_GT(gauche, 0);
  ASSERT_GT(droite, 0);
  struct Cas {
    desktop::rules::TCreateBitmap Image;
    int Gauche, Droite;  // narrowing of the first and of the last cell
  };
  for (const auto& k : {Cas{desktop::rules::TCreateBitmap::cbIndicators, gauche + 2, droite + 2}, Cas{desktop::rules::TCreateBitmap::cbNone, 0, 0}}) {
    L.CreateBitmap = k.Image;
    recus.clear();
    (void)L.viewport()->grab();
    ASSERT_EQ(recus.size(), 3u);
    const platform::TRect premiere = L.CellRect(0, 1), derniere = L.CellRect(2, 1);
    EXPECT_EQ(recus[0].Left, premiere.Left + k.Gauche);
    EXPECT_EQ(recus[0].Right, premiere.Right);
    EXPECT_EQ(recus[1], L.CellRect(1, 1));
    EXPECT_EQ(recus[2].Right, derniere.Right - k.Droite);
  }
  // The left indicator is drawn over the full cell at left + 1, centred.
  L.CreateBitmap = desktop::rules::TCreateBitmap::cbIndicators;
  const QImage avec = L.viewport()->grab().toImage();
  const platform::TRect r = L.CellRect(0, 1);
  const QImage& img = L.ImageCreationGauche();
  int opaques = 0, differents = 0;
  const int y0 = (r.Top + r.Bottom - img.height()) / 2;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y).alpha() == 255) {
        ++opaques;
        if (avec.pixelColor(r.Left + 1 + x, y0 + y).rgb() != img.pixelColor(x, y).rgb()) ++differents;
      }
  EXPECT_GT(opaques, 0);
  EXPECT_EQ(differents, 0);
}

TEST_F(ListeEtats, WidthsInMillimetresAreKeptBesideThePixels) {
  L.Colonnes().SupprimerColonnes();
  const core::Cardinal n = L.DefinirColonneMM(u"Nom", 70, 18, nullptr, nullptr, nullptr, desktop::rules::TZkTEditCellProcObj());
  const core::Cardinal m =
      L.DefinirColonneMM(u"Age", 40, 9, desktop::rules::TZkTDrawCellProc(nullptr), nullptr, nullptr, desktop::rules::TZkTEditCellProc(nullptr));
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(m, 2u);
  EXPECT_EQ(L.Colonnes().Colonne(1)->LargeurMM, 18);
  EXPECT_EQ(L.Colonnes().Colonne(2)->LargeurMM, 9);
  EXPECT_EQ(L.LargeurColonne(0), 70);
  EXPECT_EQ(L.LargeurColonne(1), 40);
  auto c = L.CreerColonneMM(u"", 10, 3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(c->LargeurMM, 3);
  EXPECT_EQ(c->Largeur, 10);
}

TEST_F(ListeEtats, TheWindowsUpdatesAreHeldWhileTheColumnsChange) {
  std::vector<bool> pendant;
  L.OnColWidthsChanged = [&](desktop::rules::TListeAbstraite&) { pendant.push_back(L.updatesEnabled()); };
  L.Colonnes().DefinirColonne(u"Classe", 30, nullptr, nullptr, nullptr, desktop::rules::TZkTEditCellProcObj());
  ASSERT_FALSE(pendant.empty());
  EXPECT_EQ(std::count(pendant.begin(), pendant.end(), true), 0);
  EXPECT_TRUE(L.updatesEnabled());
  EXPECT_TRUE(L.isVisible());
  // Nested (removing runs the update inside its own), and a window held by
  // its owner stays held.
  L.setUpdatesEnabled(false);
  pendant.clear();
  EXPECT_TRUE(L.Colonnes().SupprimerColonne(1));
  EXPECT_FALSE(L.MiseAJourSuspendue());
  EXPECT_FALSE(L.updatesEnabled());
  L.setUpdatesEnabled(true);
  EXPECT_TRUE(L.Colonnes().SupprimerColonne(1));
  EXPECT_TRUE(L.updatesEnabled());
}

TEST_F(ListeEtats, TheTitleBubbleShowsTheNamedHintCursorAndSwitchesHintsOff) {
  ASSERT_TRUE(CurseurEnregistre(kCurseurClicDroit));
  EXPECT_EQ(L.HintCursor.pixmap().cacheKey(), CurseurProgramme(kCurseurClicDroit).pixmap().cacheKey());
  L.ShowZkTHint = true;
  L.setToolTip(QStringLiteral("ordinaire"));
  L.Colonnes().DefinirHintColonne(1, u"le nom");
  L.Colonnes().DefinirHintColonne(2, u"l'âge");
  auto droit = [&](QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons bs) {
    QMouseEvent e(t, QPointF(p), QPointF(L.viewport()->mapToGlobal(p)), b, bs, Qt::NoModifier);
    QApplication::sendEvent(L.viewport(), &e);
  };
  const auto curseur = [&] { return L.viewport()->cursor().pixmap().cacheKey(); };
  const auto normal = curseur();
  droit(QEvent::MouseButtonPress, Centre(0, 0), Qt::RightButton, Qt::RightButton);
  ASSERT_TRUE(L.DraggingPourZkTHint());
  EXPECT_TRUE(L.HintDesactive());
  EXPECT_TRUE(L.toolTip().isEmpty());
  // The ordinary hint given meanwhile does not show.
  L.setToolTip(QStringLiteral("ordinaire"));
  QHelpEvent aide(QEvent::ToolTip, Centre(0, 3), L.viewport()->mapToGlobal(Centre(0, 3)));
  QApplication::sendEvent(L.viewport(), &aide);
  EXPECT_FALSE(QToolTip::isVisible());
  droit(QEvent::MouseMove, Centre(1, 0), Qt::NoButton, Qt::RightButton);
  EXPECT_EQ(Fantome()->Caption(), QStringLiteral("l'âge"));
  EXPECT_TRUE(L.CurseurHintMontre());
  EXPECT_EQ(curseur(), L.HintCursor.pixmap().cacheKey());
  droit(QEvent::MouseMove, Centre(1, 3), Qt::NoButton, Qt::RightButton);  // a data cell
  EXPECT_FALSE(L.CurseurHintMontre());
  EXPECT_EQ(curseur(), normal);
  EXPECT_TRUE(Fantome()->Caption().isEmpty());
  droit(QEvent::MouseButtonRelease, Centre(1, 3), Qt::RightButton, Qt::NoButton);
  EXPECT_FALSE(L.DraggingPourZkTHint());
  EXPECT_FALSE(L.HintDesactive());
  EXPECT_TRUE(L.ShowHint);
  QApplication::sendEvent(L.viewport(), &aide);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), QStringLiteral("ordinaire"));
  QToolTip::hideText();
}

TEST_F(ListeEtats, WithEffacerSurEditionTheEditedCellIsWhiteUntilItsEditEnds) {
  auto& c = L.Colonnes();
  c.SupprimerColonnes();
  const auto rouge = desktop::rules::TZkTDrawCellProcObj([this](desktop::rules::TListeAbstraite&, Integer, Integer, platform::TRect& r,
                                                    desktop::rules::TListZkTDrawState) {
    L.Canvas()->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), Qt::red);
  });
  std::vector<QColor> pendant;
  const auto noter = desktop::rules::TZkTEditCellProcObj([&](desktop::rules::TListeAbstraite&, Integer col, Integer row, T&, bool& k) {
    const platform::TRect r = L.CellRect(col, row);
    pendant.push_back(L.viewport()->grab().toImage().pixelColor((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    k = false;
  });
  c.DefinirColonne(u"Nom", 80, nullptr, nullptr, rouge, noter);
  const QPoint p = Centre(0, 3);
  for (bool effacer : {false, true}) {
    L.Cycles().EffacerSurEdition = effacer;
    Souris(L.viewport(), QEvent::MouseButtonDblClick, p);
  }
  ASSERT_EQ(pendant.size(), 2u);
  EXPECT_EQ(pendant[0], QColor(Qt::red));
  EXPECT_EQ(pendant[1], QColor(Qt::white));
  EXPECT_EQ(L.viewport()->grab().toImage().pixelColor(p), QColor(Qt::red));
}

}  // namespace desktop::widgets::zkt_string_list_test

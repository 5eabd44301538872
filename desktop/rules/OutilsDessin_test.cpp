#include "desktop/rules/OutilsDessin.h"

#include <gtest/gtest.h>

namespace desktop::rules::outils_dessin_test {

using platform::TPoint;
using platform::TRect;

// Every character 6 pixels wide.
int32_t Largeur6(core::StringView s) { return static_cast<int32_t>(s.size()) * 6; }

TEST(OutilsDessin, ButtonsFollowingTheHouseStyleAreTheTextPlus30ButAtLeast75) {
  EXPECT_EQ(LargeurBoutonPourTexte(20, true), 75);
  EXPECT_EQ(LargeurBoutonPourTexte(60, true), 90);
  EXPECT_EQ(LargeurBoutonPourTexte(60, false), 60);
  EXPECT_EQ(LargeurComboPourTextes(40), 65);
}

TEST(OutilsDessin, HatchingShiftsItsLeadingRunByOnePixelPerRow) {
  // Spacing 2, thickness 3: one pixel, then 3 blank and 2 painted in turn.
  EXPECT_EQ(SegmentsHachures(0, 14, 2, 3), (std::vector<TSegment>{{0, 1}, {4, 2}, {9, 2}}));
  EXPECT_EQ(SegmentsHachures(1, 14, 2, 3), (std::vector<TSegment>{{0, 2}, {5, 2}, {10, 2}}));
  EXPECT_EQ(SegmentsHachures(2, 14, 2, 3), (std::vector<TSegment>{{3, 2}, {8, 2}, {13, 1}}));
  EXPECT_EQ(SegmentsHachures(3, 14, 2, 3), SegmentsHachures(0, 14, 2, 3));
  // No spacing paints nothing after the (empty) lead; a negative one nothing.
  EXPECT_TRUE(SegmentsHachures(0, 14, 0, 3).empty());
  EXPECT_TRUE(SegmentsHachures(0, 14, -1, 3).empty());
}

TEST(OutilsDessin, GradientVerticesAlternateBetweenTheEdgesAndRoundHalvesToEven) {
  EXPECT_EQ(SommetsDegrade(10, 4, 3, true), (std::vector<TPoint>{{0, 0}, {5, 4}, {10, 0}}));
  // 5 / 4 * 1 = 1.25, * 2 = 2.5 -> 2, * 3 = 3.75 -> 4.
  EXPECT_EQ(SommetsDegrade(8, 5, 5, false), (std::vector<TPoint>{{0, 0}, {8, 1}, {0, 2}, {8, 4}, {0, 5}}));
  EXPECT_EQ(SommetsDegrade(10, 4, 1, true).size(), 1u);
  EXPECT_TRUE(SommetsDegrade(10, 4, 0, true).empty());
}

TEST(OutilsDessin, ACentredTextWiderThanItsRectangleStartsThreePixelsInside) {
  const TRect r{10, 0, 50, 20};
  const auto large = PlacerTexte(r, 60, true, false, false);
  EXPECT_EQ(large.Rect, (TRect{13, 0, 47, 20}));
  EXPECT_FALSE(large.Centre);
  // 37 + 4 > 41 is false: kept as it is.
  EXPECT_EQ(PlacerTexte(r, 37, true, false, false).Rect, r);
  EXPECT_TRUE(PlacerTexte(r, 37, true, false, false).Centre);
  EXPECT_TRUE(PlacerTexte(r, 60, true, true, true).Centre);
  EXPECT_FALSE(PlacerTexte(r, 60, true, false, true).Centre);
}

TEST(OutilsDessin, TruncateShortensWithItsSuffixOrLeavesTheTextAlone) {
  core::String s = u"abcdefghij";  // 60 pixels
  Truncate(s, Largeur6, 40, u"..");
  EXPECT_EQ(s, u"abcd..");  // 36 < 40
  s = u"abcdefghij";
  Truncate(s, Largeur6, 61, u"..");
  EXPECT_EQ(s, u"abcdefghij");
  // Every shortened form at least 12 wide: unchanged.
  s = u"abcdefghij";
  Truncate(s, Largeur6, 12, u"..");
  EXPECT_EQ(s, u"abcdefghij");
  Truncate(s, Largeur6, 0, u"..");
  EXPECT_EQ(s, u"");
  s = u"abc";
  Truncate(s, {}, 1, u"..");
  EXPECT_EQ(s, u"abc");
}

TEST(OutilsDessin, TruncatePathKeepsTheDriveAndTheLastFolderWithTheFile) {
  const core::String chemin = u"C:\\Documents\\Rapports\\bilan.txt";  // 31 characters
  const struct {
    int32_t Taille;
    core::String Attendu;
  } cas[] = {
      {31 * 6, chemin},                                      // fits
      {31 * 6 - 1, u"C:\\Docum...\\Rapports\\bilan.txt"},  // a little too wide: the first folder's end
      {28 * 6, u"C:\\Do...\\Rapports\\bilan.txt"},
      {25 * 6 + 1, u"C:\\...\\Rapports\\bilan.txt"},  // the first folder gone entirely first
      {22 * 6, u"C:\\...ports\\bilan.txt"},             // then the tail from its start
      {10 * 6, u"C:\\...txt"},
      {5 * 6, u"C:\\..."},
  };
  for (const auto& c : cas) EXPECT_EQ(TruncatePath(chemin, Largeur6, c.Taille), c.Attendu) << c.Taille;
}

// The steps of the shortening as written, one character at a time: the
// searches from an estimate must land on the same texts.
core::String TruncatePathPasAPas(const core::String& c, const TLargeurTexte& l, int32_t taille) {
  if (l(c) <= taille) return c;
  const int32_t n = static_cast<int32_t>(c.size());
  int32_t i = 1, vus = 0;
  for (int32_t j = 0; j < n; ++j)
    if (c[j] == u'\\' && ++vus == (c[0] == u'\\' ? 3 : 1)) {
      i = j + 2;
      break;
    }
  int32_t L = 0, P = 0;
  for (int32_t j = n; j >= 1; --j)
    if (c[j - 1] == u'\\') {
      if (!L)
        L = j;
      else {
        P = j;
        break;
      }
    }
  int32_t coupe = P - 1;
  if (i + 3 >= coupe) coupe = L - 1;
  if (i + 3 >= coupe) return c;
  core::String debut = c.substr(0, coupe - 3), fin = c.substr(coupe);
  auto r = [&] { return debut + u"..." + fin; };
  while (l(r()) >= taille && static_cast<int32_t>(debut.size()) > i - 1) debut.pop_back();
  while (l(r()) >= taille && !fin.empty()) fin.erase(0, 1);
  return r();
}

TEST(OutilsDessin, TruncatePathAgreesWithTheStepByStepShorteningOverUnevenWidths) {
  // Characters from 2 to 9 pixels wide, by their code.
  auto largeur = [](core::StringView s) {
    int32_t l = 0;
    for (char16_t ch : s) l += 2 + ch % 8;
    return l;
  };
  const core::String chemins[] = {u"C:\\Documents partages\\Rapports\\Annee 2026\\bilan final.txt",
                                  u"D:\\a\\Dossier assez long pour couper\\fichier.doc",
                                  u"\\\\serveur\\partage\\Classes\\Professeurs\\notes.xls",
                                  u"C:\\Un\\f.txt"};
  for (const auto& c : chemins)
    for (int32_t taille = 0; taille <= largeur(c) + 1; ++taille)
      ASSERT_EQ(TruncatePath(c, largeur, taille), TruncatePathPasAPas(c, largeur, taille))
          << std::string(c.begin(), c.end()) << " " << taille;
}

TEST(OutilsDessin, TruncateAgreesWithTheStepByStepShortening) {
  auto largeur = [](core::StringView s) {
    int32_t l = 0;
    for (char16_t ch : s) l += 2 + ch % 8;
    return l;
  };
  const core::String texte = u"Un intitule de colonne assez long";
  for (int32_t taille = 1; taille <= largeur(texte) + 1; ++taille) {
    core::String attendu = texte;
    for (core::String s = texte; !s.empty();) {
      s.pop_back();
      if (largeur(s + u"...") < taille) {
        attendu = s + u"...";
        break;
      }
    }
    if (largeur(texte) < taille) attendu = texte;
    core::String obtenu = texte;
    Truncate(obtenu, largeur, taille, u"...");
    ASSERT_EQ(obtenu, attendu) << taille;
  }
}

TEST(OutilsDessin, TruncatePathOfPathsWithoutRoomForTheDotsChangesNothing) {
  const struct {
    core::String Chemin;
    int32_t Taille;
    core::String Attendu;
  } cas[] = {
      {u"fichier-sans-dossier.txt", 6, u"fichier-sans-dossier.txt"},
      {u"C:\\ab\\fichier.txt", 6, u"C:\\ab\\fichier.txt"},  // no room before the last backslash
      {u"C:\\Dossier\\fichier.txt", 20 * 6 + 1, u"C:\\Do...\\fichier.txt"},  // one folder: cut in it
      // A network path keeps its server; the share is its first folder.
      {u"\\\\serveur\\partage\\Dossier\\Autre\\f.txt", 35 * 6 + 1,
       u"\\\\serveur\\partage\\Do...\\Autre\\f.txt"},
      {u"\\\\serveur\\partage\\Dossier\\Autre\\f.txt", 25 * 6 + 1, u"\\\\serveur\\...\\Autre\\f.txt"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TruncatePath(c.Chemin, Largeur6, c.Taille), c.Attendu) << std::string(c.Chemin.begin(), c.Chemin.end());
  EXPECT_EQ(TruncatePath(u"C:\\a\\b", {}, 1), u"C:\\a\\b");
}

TEST(OutilsDessin, ABalloonAtTheBottomRightOfTheScreenIsMovedInAndPointsFromItsBottomRight) {
  const TRect moniteur{0, 0, 1000, 800};
  // A control in the corner; the hint asked below the cursor, past the edges.
  const TRect controle{900, 760, 990, 790};
  const auto p = PositionnerBulle({950, 795, 1100, 845}, controle, moniteur);
  EXPECT_EQ(p.Rect.Right, 945);  // middle of 900 and 990
  EXPECT_LE(p.Rect.Bottom, moniteur.Bottom);
  EXPECT_EQ(p.Rect.Width(), 150);
  EXPECT_EQ(p.Rect.Height(), 50);
  EXPECT_EQ(p.Pointe, TypePositionPointe::ppBottomRight);
  // A control in the middle: the balloon below it points from its top left.
  const auto q = PositionnerBulle({520, 330, 620, 360}, {500, 300, 600, 320}, moniteur);
  EXPECT_EQ(q.Rect, (TRect{520, 320, 620, 350}));
  EXPECT_EQ(q.Pointe, TypePositionPointe::ppTopLeft);
}

TEST(OutilsDessin, ABalloonIsWidenedForItsRadiusAndPointer) {
  const auto t = CalculerRectBulle({0, 0, 100, 30});
  EXPECT_EQ(t.Rayon, 8);
  EXPECT_EQ(t.Rect, (TRect{0, 0, 126, 40}));
  EXPECT_EQ(CalculerRectBulle({0, 0, 100, 10}).Rayon, 5);
}

TEST(OutilsDessin, TheBalloonShapeLeavesItsMarginOnThePointerSides) {
  const auto f = CreerRegionBulle(100, 60, 8, TypePositionPointe::ppTopLeft);
  EXPECT_EQ(f.Corps.Rect, (TRect{10, 10, 101, 61}));
  EXPECT_TRUE(f.Contient(1, 1));     // the pointer's tip
  EXPECT_FALSE(f.Contient(98, 2));   // the margin above the body
  EXPECT_TRUE(f.Contient(50, 30));
  const auto g = CreerRegionBulle(100, 60, 8, TypePositionPointe::ppBottomRight);
  EXPECT_EQ(g.Corps.Rect, (TRect{0, 0, 91, 51}));
  EXPECT_TRUE(g.Contient(98, 58));
  EXPECT_FALSE(g.Contient(2, 58));
}

TEST(OutilsDessin, AGhostBubbleNearTheRightEdgeTurnsItsCalloutAndOpensLeftOfThePoint) {
  const TRect moniteur{0, 0, 1000, 800};
  const auto a = PositionnerFantome({980, 400}, true, 100, 20, 60, moniteur);
  EXPECT_TRUE(a.InverserBulle);
  EXPECT_EQ(a.Width, 86);
  EXPECT_EQ(a.Left, 980 - 86);
  EXPECT_EQ(a.Top, 405);
  const auto b = PositionnerFantome({300, 400}, true, 100, 20, 60, moniteur);
  EXPECT_FALSE(b.InverserBulle);
  EXPECT_EQ(b.Left, 300);
  // Without bubble the ghost is kept inside: pushed left of the edge.
  const auto c = PositionnerFantome({980, 795}, false, 100, 20, 60, moniteur);
  EXPECT_EQ(c.Left, 1000 - 100 - 3);
  EXPECT_EQ(c.Top, 800 - 20 - 3);
  const auto d = PositionnerFantomeClassique({300, 400}, false, 100, 20, 60, moniteur);
  EXPECT_EQ(d.Left, 303);
  EXPECT_EQ(d.Top, 403);
  EXPECT_EQ(d.Width, 70);
}

TEST(OutilsDessin, TheGhostShapeIsABubbleWithItsCalloutOrARoundedRectangle) {
  const auto gauche = CalculerRegionFantome(120, 30, true, false);
  EXPECT_EQ(gauche.Corps.Rect, (TRect{5, 0, 121, 26}));
  EXPECT_TRUE(gauche.Contient(1, 28));
  EXPECT_FALSE(gauche.Contient(118, 28));
  const auto droite = CalculerRegionFantome(120, 30, true, true);
  EXPECT_TRUE(droite.Contient(118, 28));
  EXPECT_FALSE(droite.Contient(1, 28));
  const auto liste = CalculerRegionFantome(120, 12, false, false);
  EXPECT_EQ(liste.Corps.Rect, (TRect{0, 0, 121, 13}));
  EXPECT_EQ(liste.Corps.Ellipse, 12);
  EXPECT_FALSE(liste.Contient(0, 0));
  EXPECT_TRUE(liste.Contient(60, 6));
}

TEST(OutilsDessin, TitleButtonsGoFromTheRightAndTheCaptionStopsBeforeThem) {
  const auto d = DisposerTitre(300, 2, false);  // close, help
  EXPECT_EQ(d.GaucheBoutons, (std::vector<int32_t>{274, 248}));
  EXPECT_EQ(d.LargeurMaxLibelle, 240);
  EXPECT_EQ(d.GaucheLibelle, 8);
  const auto i = DisposerTitre(300, 2, true);
  EXPECT_EQ(i.GaucheLibelle, 34);
  EXPECT_EQ(i.LargeurMaxLibelle, 248 - 26 - 8);
  EXPECT_EQ(DisposerTitre(20, 3, true).LargeurMaxLibelle, 0);
  EXPECT_EQ(HauteurTitreAutomatique(14), 22);
  EXPECT_EQ(HauteurTitreAutomatique(45), 53);
  using A = TAlignementVertical;
  EXPECT_EQ(PlacerTitreVerticalement(A::Centre, 41, 14).HautLibelle, 13);
  EXPECT_EQ(PlacerTitreVerticalement(A::Centre, 41, 14).HautBoutons, 11);
  EXPECT_EQ(PlacerTitreVerticalement(A::Bas, 30, 14).HautLibelle, 12);
  EXPECT_EQ(PlacerTitreVerticalement(A::Bas, 10, 14).HautBoutons, 0);
  EXPECT_EQ(PlacerTitreVerticalement(A::Haut, 3, 14).HautLibelle, 3);
  EXPECT_EQ(PlacerTitreVerticalement(A::Haut, 30, 14).HautBoutons, 2);
}

}  // namespace desktop::rules::outils_dessin_test

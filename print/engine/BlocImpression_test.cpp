#include "print/engine/BlocImpression.h"

#include <gtest/gtest.h>

#include "core/BoiteMessage.h"
#include "platform/ContexteProcessus.h"

namespace print {
namespace {

class Blocs : public ::testing::Test {
 protected:
  void TearDown() override { core::ReinitialiserRoutinesMessages(); }
  platform::ContexteProcessusRestaure FContexte;
};

TEST_F(Blocs, GridOfRepetitions) {
  TRepartiteurBloc r;
  EXPECT_EQ(r.RepartirBlocs(5, 0), (TGrille{2, 3}));
  EXPECT_EQ(r.RepartirBlocs(5, 1), (TGrille{3, 2}));
  EXPECT_EQ(r.RepartirBlocs(65, 0), (TGrille{1, 1}));
  EXPECT_EQ(r.RepartirBlocs(1, 0), (TGrille{1, 1}));
  EXPECT_EQ(r.RepartirBlocs(4, 0), (TGrille{2, 2}));
  EXPECT_EQ(r.RepartirBlocs(30, 1), (TGrille{6, 6}));
  for (Integer n : TRepartiteurBloc::NbExactsPourRepartirBlocs()) {
    const TGrille g = r.RepartirBlocs(n, 0);
    EXPECT_EQ(g.nx * g.ny, n);
  }
}

TEST_F(Blocs, DocumentsKeepPagesSortedOnce) {
  TDocument d;
  EXPECT_TRUE(d.AjouterPage(1, 0));
  EXPECT_TRUE(d.AjouterPage(5, 0));
  EXPECT_TRUE(d.AjouterPage(3, 1));
  EXPECT_FALSE(d.AjouterPage(3, 0));
  EXPECT_EQ(d.Pages(), (std::vector<Integer>{1, 3, 5}));
  TDocument autre;
  autre.FNom = u"Bulletin 3e/A";
  (void)autre.AjouterPage(2, 0);
  (void)autre.AjouterPage(3, 0);
  EXPECT_TRUE(d.Add(&autre));
  EXPECT_FALSE(d.Add(nullptr));
  EXPECT_EQ(d.Pages(), (std::vector<Integer>{1, 2, 3, 5}));
  EXPECT_EQ(d.FPages[2].second, 1);  // its own orientation kept
  EXPECT_EQ(d.FNom, u"Bulletin 3e/A");
  EXPECT_EQ(d.NomEnAscii().find(u'/'), String::npos);
}

TEST_F(Blocs, DocumentsListFilesPagesByName) {
  TListeDocuments l;
  EXPECT_TRUE(l.AjouterPage(u"  ", 1, 0));
  EXPECT_EQ(l.DocumentParIndice(0)->FNom, u"DocumentSansNom");
  EXPECT_EQ(l.FNumeroPremierePage, 1);
  EXPECT_TRUE(l.AjouterPage(u"A", 2, 0));
  EXPECT_TRUE(l.AjouterPage(u"A", 3, 0));
  EXPECT_FALSE(l.AjouterPage(u"B", 2, 0));
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l.NombrePagesTotal(), 3);
  EXPECT_EQ(l.NombrePagesDocumentCourant(), 2);
  EXPECT_EQ(l.DocumentUnique().NombrePages(), 3);
  EXPECT_EQ(l.FNumeroDernierePage, 3);
  EXPECT_EQ(l.DocumentParIndice(2), nullptr);
  l.SetPremierePage(0);
  EXPECT_EQ(l.FNumeroPremierePage, 1);
  l.SetDernierePage(99);
  EXPECT_EQ(l.FNumeroDernierePage, 3);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.FNumeroPremierePage, 0);
}

TEST_F(Blocs, BlockCursorAndCells) {
  TBlocImpression b;
  b.Reset(nullptr, {100, 200, 300, 500});
  EXPECT_EQ(b.FHauteurCellule, 300);
  b.FReserve = 50;
  b.SetNbLignesLibres(5);
  EXPECT_EQ(b.FHauteurCellule, 50);
  EXPECT_EQ(b.NbLignesLibres(), 5);
  b.AvancerLigneRef(2, true);
  EXPECT_EQ(b.FPosLigneRef, 100);
  EXPECT_EQ(b.FNumLigneRef, 2);
  EXPECT_EQ(b.GetLignes(3, 2), (TRect{100, 350, 300, 450}));
  b.AvancerLigneRef(0.5);
  EXPECT_EQ(b.FPosLigneRef, 125);
  EXPECT_EQ(b.PremierPixelYLibre(), 325);
  b.SetHauteurCellule(-1);
  EXPECT_EQ(b.FHauteurCellule, 300 - 50 - 125);
  b.AvancerALaReserve();
  EXPECT_EQ(b.FPosLigneRef, 250);
  EXPECT_EQ(b.FHauteurCellule, 50);
}

TEST_F(Blocs, FramingOutsideTheBlockRaisesTheLongMessage) {
  platform::TImageCanvas c(400, 400);
  TBlocImpression b;
  b.Reset(&c, {10, 10, 100, 100});
  EXPECT_NO_THROW(b.EncadrerRect({10, 10, 100, 100}, TypeTraitsCellule{TypeTraitCellule::impTraitCadre}));
  EXPECT_NO_THROW(b.EncadrerRect({0, 0, 500, 500}, TypeTraitsCellule{}));
  try {
    b.EncadrerRect({5, 10, 100, 100}, TypeTraitsCellule{TypeTraitCellule::impTraitHaut});
    FAIL();
  } catch (const EExceptionImpressionAnnoncee& e) {
    EXPECT_EQ(e.Message().substr(0, 18), u"La zone d'impressi");
  }
}

TEST_F(Blocs, PageNumberReservations) {
  TReservationRectsNumeroPage r;
  EXPECT_TRUE(r.AjouterPage(2));
  EXPECT_FALSE(r.AjouterPage(2));
  r.DernierRect({1, 2, 3, 4});
  EXPECT_EQ(r.RectDePage(2), (TRect{1, 2, 3, 4}));
  EXPECT_EQ(r.RectDePage(7), TRect{});
  platform::TImageCanvas c(10, 10);
  const Integer avec = r.LargeurTexteEnPixels(c);
  r.FLibellePage = false;
  EXPECT_LT(r.LargeurTexteEnPixels(c), avec);
  EXPECT_EQ(c.Font, platform::TFont{});
}

TEST_F(Blocs, ExceptionHandlingShowsWhatItShould) {
  struct Vu {
    String Message, Titre;
  };
  std::vector<Vu> vus;
  core::RoutineAfficherBoiteMessage() = [&](bool, const String& m, const String& t, core::TZkTMsgDlgType, core::Byte,
                                            void*, Integer, Integer, Integer, bool) {
    vus.push_back({m, t});
    return core::mrOk;
  };
  EXPECT_TRUE(TExceptionImpression::Traiter(EExceptionImpressionInterruption(u"stop")));
  EXPECT_TRUE(TExceptionImpression::Traiter(EExceptionImpressionErreur(u"x")));
  EXPECT_TRUE(vus.empty());
  EXPECT_TRUE(TExceptionImpression::Traiter(EExceptionImpressionAucuneDonnee()));
  EXPECT_TRUE(TExceptionImpression::Traiter(EExceptionImpressionImpossibleEspace(u"Trop de colonnes")));
  EXPECT_TRUE(TExceptionImpression::Traiter(EExceptionImpressionAnnoncee(u"Dit")));
  EXPECT_FALSE(TExceptionImpression::Traiter(std::runtime_error("autre")));
  ASSERT_EQ(vus.size(), 3u);
  EXPECT_EQ(vus[0].Message, u"Aucune donn\u00E9e \u00E0 imprimer !");
  EXPECT_EQ(vus[1].Message, u"Espace trop restreint sur la page.\r\nTrop de colonnes");
  EXPECT_EQ(vus[1].Titre, u"Impression impossible !");
  EXPECT_EQ(vus[2].Message, u"Dit");
  try {
    throw EExceptionImpressionInterruption();
  } catch (...) {
    EXPECT_TRUE(TExceptionImpression::Traiter());
  }
}

TEST_F(Blocs, FontKeeperPutsTheFontBack) {
  platform::TFont f;
  {
    TFontSauvegarde garde(f);
    f.Name = u"Courier";
    f.Height = -40;
  }
  EXPECT_EQ(f, platform::TFont{});
}

}  // namespace
}  // namespace print

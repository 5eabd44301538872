#include "print/engine/OptionsImpression.h"

#include <gtest/gtest.h>

#include "model/params/Proprietes.h"
#include "platform/ContexteProcessus.h"
#include "print/engine/ConvertisseurUnitesImp.h"

namespace print {
namespace {

class Options : public ::testing::Test {
 protected:
  platform::ContexteProcessusRestaure FContexte;
};

TEST_F(Options, CustomImageSizeBounds) {
  struct Cas {
    bool Largeur;
    Integer Donnee, Attendue;
  };
  for (const Cas& k : {Cas{true, 5000, 3000}, Cas{true, 10, 10}, Cas{true, 3000, 3000}, Cas{false, 100, 300},
                       Cas{false, 9000, 9000}}) {
    TRenduImage r;
    if (k.Largeur) {
      r.TailleDocumentPersonnaliseX(k.Donnee);
      EXPECT_EQ(r.FTailleDocumentPersonnalise.cx, k.Attendue) << k.Donnee;
    } else {
      r.TailleDocumentPersonnaliseY(k.Donnee);
      EXPECT_EQ(r.FTailleDocumentPersonnalise.cy, k.Attendue) << k.Donnee;
    }
  }
}

TEST_F(Options, StandardFormatsInTenthsOfAMillimetreAndScreenPixels) {
  TRenduImage r;
  EXPECT_EQ(r.TailleDocumentMM(), (platform::TSize{2100, 2970}));
  EXPECT_EQ(r.TailleDocumentPixel(), (platform::TSize{794, 1123}));
  r.FFormatDocument = TypeFormatDocument::impA5;
  EXPECT_EQ(r.TailleDocumentMM(), (platform::TSize{1480, 2100}));
  r.FFormatDocument = TypeFormatDocument::impPersonnalise;
  EXPECT_EQ(r.TailleDocumentPixel(), (platform::TSize{1024, 768}));
  EXPECT_EQ(r.TailleDocumentMM(), (platform::TSize{2709, 2032}));
}

TEST_F(Options, ATreeWithOnlyTheOrientationChangesOnlyIt) {
  TOptionsRapport o;
  o.FOrientation = 1;
  TProprietes p;
  p.Affecter(u"Orientation", Integer(0));
  o.LireProps(p);
  EXPECT_EQ(o.FOrientation, 0);
  const TOptionsRapport defaut;
  EXPECT_EQ(o.FAvecDate, defaut.FAvecDate);
  EXPECT_EQ(o.FAvecPied, defaut.FAvecPied);
  EXPECT_EQ(o.FMargesPage, defaut.FMargesPage);
  EXPECT_EQ(o.FPolicePied, defaut.FPolicePied);
  EXPECT_EQ(o.FPied, defaut.FPied);
}

TEST_F(Options, HeaderPresence) {
  struct Cas {
    bool Date, Page, Base, Etab;
    const char16_t *NomBase, *Gauche;
    bool Attendu;
  };
  for (const Cas& k : {Cas{false, false, true, false, u"  ", u"", false}, Cas{false, false, true, false, u"B", u"", true},
                       Cas{true, false, false, false, u"", u"", true}, Cas{false, true, false, false, u"", u"", true},
                       Cas{false, false, false, true, u"", u" ", false},
                       Cas{false, false, false, true, u"", u"College", true}}) {
    TOptionsRapport o;
    o.FAvecDate = k.Date;
    o.FAvecPage = k.Page;
    o.FAvecBase = k.Base;
    o.FAvecEtablissement = k.Etab;
    o.FNomBase = k.NomBase;
    o.FEnteteGauche = k.Gauche;
    EXPECT_EQ(o.EnTetePagePresente(), k.Attendu);
  }
}

TEST_F(Options, WrittenThenReadOptionsAreEqual) {
  TOptionsRapport o;
  o.FOrientation = 0;
  o.FAvecPied = false;
  o.FPied = {u"ligne 1", u"ligne 2"};
  o.FAvecBase = true;
  o.FAvecEtablissement = false;
  o.FAvecPage = false;
  o.FAvecDate = false;
  o.FMargesPage = TMarges(1.5, 2.25, 0.5, 3);
  o.FPolicePied = TPoliceImpression(11, 4, u"Courier");
  TProprietes p;
  o.EcrireProps(p);
  EXPECT_TRUE(p.ProprieteExiste(u"Page.Entete.NumPage"));
  TOptionsRapport lu;
  lu.LireProps(p);
  EXPECT_EQ(lu.FOrientation, o.FOrientation);
  EXPECT_EQ(lu.FAvecPied, o.FAvecPied);
  EXPECT_EQ(lu.FPied, o.FPied);
  EXPECT_EQ(lu.FAvecBase, o.FAvecBase);
  EXPECT_EQ(lu.FAvecEtablissement, o.FAvecEtablissement);
  EXPECT_EQ(lu.FAvecPage, o.FAvecPage);
  EXPECT_EQ(lu.FAvecDate, o.FAvecDate);
  EXPECT_EQ(lu.FMargesPage, o.FMargesPage);
  EXPECT_EQ(lu.FPolicePied, o.FPolicePied);

  TOptionsImprimable i;
  i.FGestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
  i.FEstRenvoisParBloc = true;
  i.FPolice = TPoliceImpression(9, 2, u"Times");
  i.FRenduTitre.FPolice = TPoliceImpression(14, 6);
  i.FPoliceCommentaire = TPoliceImpression(7, 1);
  TProprietes q;
  i.EcrireProps(q);
  TOptionsImprimable j;
  j.LireProps(q);
  EXPECT_EQ(j.FGestionRenvois, i.FGestionRenvois);
  EXPECT_EQ(j.FEstRenvoisParBloc, i.FEstRenvoisParBloc);
  EXPECT_EQ(j.FPolice, i.FPolice);
  EXPECT_EQ(j.FRenduTitre.FPolice, i.FRenduTitre.FPolice);
  EXPECT_EQ(j.FPoliceCommentaire, i.FPoliceCommentaire);

  TOptionsCiblePDF pdf;
  pdf.FOuvertureDossier = true;
  pdf.FUnDocumentParRessource = true;
  pdf.SetTailles(800, 600);
  TProprietes r;
  pdf.EcrireProps(r);
  TOptionsCiblePDF pdf2;
  pdf2.LireProps(r);
  EXPECT_TRUE(pdf2.FOuvertureDossier);
  EXPECT_TRUE(pdf2.FUnDocumentParRessource);
  EXPECT_EQ(pdf2.FRenduImage.FTailleDocumentPersonnalise, (platform::TSize{800, 600}));
  EXPECT_EQ(pdf2.FRenduImage.FFormatDocument, TypeFormatDocument::impA4);
}

TEST_F(Options, ImageKeysAreReadFromTheHtmlChildWhenThere) {
  TProprietes p;
  p.Affecter(u"TailleDocumentPersonnaliseX", Integer(500));
  p.Affecter(u"ImageHTML.TailleDocumentPersonnaliseX", Integer(700));
  TOptionsCibleImage o;
  o.LireProps(p);
  EXPECT_EQ(o.FRenduImage.FTailleDocumentPersonnalise.cx, 700);
}

TEST_F(Options, MarginsInPixelsThroughTheCurrentConverter) {
  ContexteImpression().ImpressionSimulee = true;
  ContexteImpression().ConvertisseurCourant = std::make_unique<TConvertisseurUnitesImp>();
  TMarges m(1, 2, 0.5, 0);
  EXPECT_EQ(m.PixelsDIndice(0), 236);
  EXPECT_EQ(m.PixelsDIndice(1), 472);
  m.AffecterPixelsDIndice(3, 40);
  EXPECT_EQ(m.FUnite, TypeUniteImp::impPixel);
  EXPECT_EQ(m.PixelsDIndice(3), 40);
  EXPECT_EQ(TMarges(2.54, 0, 0, 0, TypeUniteImp::impCentimetre).MillimetresDIndice(0), 25.4);
  EXPECT_NEAR(TMarges(1, 0, 0, 0, TypeUniteImp::impInch).MillimetresDIndice(0), 25.4, 1e-9);
  TPoliceImpression police;
  EXPECT_EQ(police.TailleSouhaiteeEnPixels(), 67);
  TOptionsImprimable i;
  EXPECT_EQ(i.MiniMargeTexteEnPixels(), (3 * 9) / 4);  // 0.04 cm is 9 pixels
}

}  // namespace
}  // namespace print

// The older layouts of the school-life lists, of this product and of the
// timetabling product, read from byte-exact fixtures.
#include <gtest/gtest.h>

#include <cstring>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiEtablissements_test.h"
#include "formats/shared/NetTableQdr_VieScolaire.h"
#include "platform/Texte.h"

namespace formats::shared::vie_scolaire_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using G = model::params::TypeGenreRepasEleve;
using OZ = ms::TypeOrigineCreationZone;
using TVieScolaire = essai::TAvecSections<essai::TEtablissementsEssai>;

void LireSansGestionnaire(TVieScolaire& e, const char16_t* ATable, const essai::TSectionAncienne& ASection,
                          Cardinal ACompteur) {
  e.Table(ATable)->FGestionnaireArticlesInitiaux = {};
  EXPECT_EQ(e.Lire(ATable, ASection.Octets(ACompteur)), u"") << platform::U8(ATable);
}

class OldSchoolLifeLayouts : public ::testing::Test {
 protected:
  void TearDown() override { TContexteRegimesAnciens::Courant().Reinitialiser(); }
};

TEST_F(OldSchoolLifeLayouts, OldCanteenChecksSkipTheirFillers) {
  TVieScolaire e(P::Tzq_VELMARE, TypeVersion(10, 5));
  // Ident at 0, 4-7 filler, Date at 8, Heure at 16, Verrouille at 24, 26-27
  // filler, the six pairs of counts at 28 to 68, 76-79 filler.
  TEnregistrementAncien r(80);
  r.Cardinal32(0, 4);
  const auto reel = [&r](size_t AOffset, double AValeur) {
    uint8_t b[8];
    std::memcpy(b, &AValeur, 8);
    for (size_t i = 0; i < 8; ++i) r.Octet(AOffset + i, b[i]);
  };
  reel(8, 46100.0);
  reel(16, 0.5);
  r.Octet(24, 1).Octet(25, 0);
  for (Cardinal c = 0; c < 6; ++c) r.Cardinal32(28 + 8 * c, 10 * c + 1).Cardinal32(32 + 8 * c, 10 * c + 2);
  auto s = e.Section(u"CONTROLEDEMIPENSION");
  s.Ajouter(r);
  LireSansGestionnaire(e, u"CONTROLEDEMIPENSION", s, 4);
  const auto* c = e.Ligne(e.Base.Controles, 4);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Date, 46100.0);
  EXPECT_EQ(c->Heure, 0.5);
  EXPECT_TRUE(c->Verrouille[0]);
  EXPECT_FALSE(c->Verrouille[1]);
  const Cardinal attendus[6][2] = {{1, 2}, {11, 12}, {21, 22}, {31, 32}, {41, 42}, {51, 52}};
  EXPECT_EQ(c->NombreInscrits[0], attendus[0][0]);
  EXPECT_EQ(c->NombreInscrits[1], attendus[0][1]);
  EXPECT_EQ(c->NombreAbsentsPrevus[1], attendus[1][1]);
  EXPECT_EQ(c->NombreRepasAPreparer[0], attendus[2][0]);
  EXPECT_EQ(c->NombreRepasAPreparerSup[1], attendus[3][1]);
  EXPECT_EQ(c->NombreRepasServis[0], attendus[4][0]);
  EXPECT_EQ(c->NombreRepasServisSup[0], attendus[5][0]);
  EXPECT_EQ(c->NombreRepasServisSup[1], attendus[5][1]);
}

TEST_F(OldSchoolLifeLayouts, OldZonesOfTheThreeLayoutsTakeTheOriginOfTheirWholeLabel) {
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*ligne)(Cardinal, const String&);
  };
  const Cas cas[] = {
      // Libelle at 4 (24).
      {TypeVersion(10, 5),
       [](Cardinal i, const String& l) { return TEnregistrementAncien(28).Cardinal32(0, i).Ansi(4, 24, l); }},
      // Libelle at 4 (42).
      {TypeVersion(11, 5),
       [](Cardinal i, const String& l) { return TEnregistrementAncien(46).Cardinal32(0, i).ChaineCourte(4, 20, l); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TVieScolaire e(P::Tzq_VELMARE, c.version);
    auto s = e.Section(u"ZONE");
    s.Ajouter(c.ligne(1, u"pu secteur")).Ajouter(c.ligne(2, u" PU Secteur")).Ajouter(c.ligne(3, u"\u00C9TRANGER"));
    LireSansGestionnaire(e, u"ZONE", s, 3);
    EXPECT_EQ(e.Ligne(e.Base.Zones, 1)->OrigineCreation, OZ::OCZ_Pre_PUSecteur);
    EXPECT_EQ(e.Ligne(e.Base.Zones, 1)->Libelle.VersChaine(), u"pu secteur");
    EXPECT_EQ(e.Ligne(e.Base.Zones, 2)->OrigineCreation, OZ::OCZ_Utilisateur);
    EXPECT_EQ(e.Ligne(e.Base.Zones, 3)->OrigineCreation, OZ::OCZ_Pre_Etranger);
  }
}

TEST_F(OldSchoolLifeLayouts, OldSingleTeacherZonesDropTheirOrder) {
  TVieScolaire e(P::Tzq_VELMARE, TypeVersion(10, 5));
  // The single-teacher edition's layout: Ordre at 4 (dropped), Libelle at 8 (24).
  EXPECT_TRUE(ReglesFormatZone(true).front().Lecteur() == ClasseNetXi<TNetZoneBrisquetVLQAvant11_0_0>());
  PNetXi cree = ClasseNetXi<TNetZoneBrisquetVLQAvant11_0_0>()->Creer(
      static_cast<objectdb::INetBaseDonnees*>(&e.Net), &e.Base, e.Base.Zones, u"ZONE", TypeVersion(10, 5));
  auto* net = dynamic_cast<TNetZoneBrisquetVLQAvant11_0_0*>(cree.get());
  ASSERT_NE(net, nullptr);
  const auto octets = TEnregistrementAncien(32).Cardinal32(0, 9).Cardinal32(4, 77).Ansi(8, 24, u"PU Hors Acad\u00E9mie").Octets();
  TypeNetZoneBrisquetVLQAvant11_0_0 stocke;
  std::memcpy(&stocke, octets.data(), sizeof stocke);
  ms::TypeZone z;
  EXPECT_FALSE(net->DeserialiserArticle(stocke, z, TypeNetCommande::C));
  EXPECT_EQ(z.Ident, 9u);
  EXPECT_EQ(z.Ordre, 0);
  EXPECT_EQ(z.Libelle.VersChaine(), u"PU Hors Acad\u00E9mie");
  EXPECT_EQ(z.OrigineCreation, OZ::OCZ_Pre_PUHorsAcademie);
  // Under a deletion nothing is read.
  ms::TypeZone intacte;
  intacte.Ident = 3;
  EXPECT_FALSE(net->DeserialiserArticle(stocke, intacte, TypeNetCommande::S));
  EXPECT_EQ(intacte.Ident, 3u);
  EXPECT_EQ(intacte.Libelle.VersChaine(), u"");
}

TEST_F(OldSchoolLifeLayouts, OldReasonsProvenancesAndStatusesCutTheirTexts) {
  const String long40 = String(u"Changement de domicile hors de l'acad\u00E9mie").substr(0, 40);
  ASSERT_EQ(long40.size(), 40u);
  struct Cas {
    P produit;
    TypeVersion version;
    const char16_t* table;
    size_t code;  // the code's kept length
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 5), u"MOTIFDESORTIE", 2},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98), u"MOTIFDESORTIE", 2},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98), u"PROVENANCE", 1},
      {P::Tzq_VELMARE, TypeVersion(10, 5), u"PROVENANCE", 1},
      {P::Tzq_VELMARE, TypeVersion(10, 5), u"STATUTELEVE", 2},
      {P::Tzq_ZKT, TypeVersion(14), u"STATUTELEVE", 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(String(c.table) + u" " + c.version.VersChaine()));
    TVieScolaire e(c.produit, c.version);
    auto s = e.Section(c.table);
    // LibelleLong at 4 (41), LibelleCourt at 45 (11), code at 56 (4).
    s.Ajouter(TEnregistrementAncien(60).Cardinal32(0, 6).Ansi(4, 41, long40).Ansi(45, 11, u"Domicile").Ansi(56, 4, u"ABC"));
    LireSansGestionnaire(e, c.table, s, 6);
    const auto verifier = [&](const auto* ALigne) {
      ASSERT_NE(ALigne, nullptr);
      EXPECT_EQ(ALigne->LibelleLong.VersChaine(), long40);
      EXPECT_EQ(ALigne->LibelleCourt.VersChaine(), u"Domicile");
      EXPECT_EQ(ALigne->CodeSconet.VersChaine(), String(u"ABC").substr(0, c.code));
    };
    if (String(c.table) == u"MOTIFDESORTIE") verifier(e.Ligne(e.Base.Motifs, 6));
    else if (String(c.table) == u"PROVENANCE") verifier(e.Ligne(e.Base.Provenances, 6));
    else verifier(e.Ligne(e.Base.StatutsEleve, 6));
  }
}

TEST_F(OldSchoolLifeLayouts, RegimesBeforeTenAreBoardingByTheirTranslatedLabelOnly) {
  TContexteRegimesAnciens::Courant().Traduction = [](const String& ACle) {
    return ACle == u"VlqRegimeEleveInterne" ? String(u"Interne") : String();
  };
  struct Cas {
    const char16_t* libelle;
    uint8_t internatStocke;
    bool internat;
  };
  // The stored boarding byte is ignored: only the exact translation boards.
  const Cas cas[] = {{u"Interne", 0, true}, {u"INTERNE", 1, false}, {u"Demi-pensionnaire", 1, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.libelle));
    TVieScolaire e(P::Tzq_VELMARE, TypeVersion(9, 9));
    auto s = e.Section(u"REGIMEELEVE");
    // LibelleLong at 4 (36), GenreRegime at 40, Internat at 41, 42-43 filler.
    s.Ajouter(TEnregistrementAncien(44).Cardinal32(0, 1).Ansi(4, 36, c.libelle).Octet(40, 3).Octet(41, c.internatStocke));
    LireSansGestionnaire(e, u"REGIMEELEVE", s, 1);
    const auto* r = e.Ligne(e.Base.Regimes, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Internat, c.internat);
    EXPECT_TRUE(r->GenreRegime.Contient(G::RepasMidi) && r->GenreRegime.Contient(G::RepasSoir));
    EXPECT_EQ(r->LibelleLong, c.libelle);
    EXPECT_EQ(r->LibelleCourt, u"");
    EXPECT_EQ(r->CodeSconet, u"");
  }
  // Without a translation no label is boarding, not even an empty one.
  TContexteRegimesAnciens::Courant().Traduction = [](const String&) { return String(); };
  TVieScolaire vide(P::Tzq_VELMARE, TypeVersion(9, 9));
  auto sv = vide.Section(u"REGIMEELEVE");
  sv.Ajouter(TEnregistrementAncien(44).Cardinal32(0, 1).Ansi(4, 36, u"").Octet(40, 0).Octet(41, 1));
  LireSansGestionnaire(vide, u"REGIMEELEVE", sv, 1);
  ASSERT_NE(vide.Ligne(vide.Base.Regimes, 1), nullptr);
  EXPECT_FALSE(vide.Ligne(vide.Base.Regimes, 1)->Internat);
}

TEST_F(OldSchoolLifeLayouts, RegimesOfElevenAndTwelveCopyTheirFlagsAndCode) {
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*ligne)(Cardinal, const String&, uint8_t, bool, const String&);
  };
  const Cas cas[] = {
      // LibelleLong at 4 (51), GenreRegime at 55, Internat at 56, CodeSconet at 57 (3).
      {TypeVersion(10, 5),
       [](Cardinal i, const String& l, uint8_t g, bool b, const String& c) {
         return TEnregistrementAncien(60).Cardinal32(0, i).Ansi(4, 51, l).Octet(55, g).Octet(56, b).Ansi(57, 3, c);
       }},
      // LibelleLong at 4 (102), GenreRegime at 106, Internat at 107, CodeSconet at 108 (6).
      {TypeVersion(11, 5),
       [](Cardinal i, const String& l, uint8_t g, bool b, const String& c) {
         return TEnregistrementAncien(114).Cardinal32(0, i).ChaineCourte(4, 50, l).Octet(106, g).Octet(107, b).ChaineCourte(108, 2, c);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TVieScolaire e(P::Tzq_VELMARE, c.version);
    auto s = e.Section(u"REGIMEELEVE");
    s.Ajouter(c.ligne(1, u"Interne du lyc\u00E9e", 3, true, u"2"))
        .Ajouter(c.ligne(2, u"Interne", 1, false, u"10"));
    LireSansGestionnaire(e, u"REGIMEELEVE", s, 2);
    const auto* r1 = e.Ligne(e.Base.Regimes, 1);
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(r1->LibelleLong, u"Interne du lyc\u00E9e");
    EXPECT_TRUE(r1->Internat);
    EXPECT_TRUE(r1->GenreRegime.Contient(G::RepasSoir));
    EXPECT_EQ(r1->CodeSconet, u"2");
    EXPECT_EQ(r1->LibelleCourt, u"");
    const auto* r2 = e.Ligne(e.Base.Regimes, 2);
    EXPECT_FALSE(r2->Internat);  // the stored flag, not the label
    EXPECT_FALSE(r2->GenreRegime.Contient(G::RepasSoir));
    EXPECT_EQ(r2->CodeSconet, u"10");
  }
}

TEST_F(OldSchoolLifeLayouts, TimetablingRegimesTakeTheirMealsFromTheirLabel) {
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*ligne)(Cardinal, const String&);
  };
  const Cas cas[] = {
      // LibelleLong at 4 (41), LibelleCourt at 45 (11), CodeGEP at 56 (4).
      {TypeVersion(14, 0, 50),
       [](Cardinal i, const String& l) {
         return TEnregistrementAncien(60).Cardinal32(0, i).Ansi(4, 41, l).Ansi(45, 11, u"INT").Ansi(56, 4, u"2");
       }},
      // LibelleLong at 4 (82), LibelleCourt at 86 (22), CodeGEP at 108 (6).
      {TypeVersion(15),
       [](Cardinal i, const String& l) {
         return TEnregistrementAncien(114).Cardinal32(0, i).ChaineCourte(4, 40, l).ChaineCourte(86, 10, u"INT").ChaineCourte(108, 2, u"2");
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TVieScolaire e(P::Tzq_ZKT, c.version);
    auto s = e.Section(u"REGIMEELEVE");
    s.Ajouter(c.ligne(1, u"interne")).Ajouter(c.ligne(2, u"Demi-Pensionnaire")).Ajouter(c.ligne(3, u"Externe"));
    LireSansGestionnaire(e, u"REGIMEELEVE", s, 3);
    const auto* interne = e.Ligne(e.Base.Regimes, 1);
    ASSERT_NE(interne, nullptr);
    EXPECT_TRUE(interne->Internat);
    EXPECT_TRUE(interne->GenreRegime.Contient(G::RepasMidi) && interne->GenreRegime.Contient(G::RepasSoir));
    EXPECT_EQ(interne->LibelleCourt, u"INT");
    EXPECT_EQ(interne->CodeSconet, u"2");
    const auto* demi = e.Ligne(e.Base.Regimes, 2);
    EXPECT_FALSE(demi->Internat);
    EXPECT_TRUE(demi->GenreRegime.Contient(G::RepasMidi));
    EXPECT_FALSE(demi->GenreRegime.Contient(G::RepasSoir));
    const auto* externe = e.Ligne(e.Base.Regimes, 3);
    EXPECT_FALSE(externe->Internat);
    EXPECT_FALSE(externe->GenreRegime.Contient(G::RepasMidi));
  }
}

TEST_F(OldSchoolLifeLayouts, TimetablingExitRegimesConvertCodeAndDescription) {
  TVieScolaire e(P::Tzq_ZKT, TypeVersion(14, 0, 98));
  auto s = e.Section(u"REGIMESORTIE");
  // Code at 4 (4), Description at 8 (256).
  const String description(255, u'd');
  s.Ajouter(TEnregistrementAncien(264).Cardinal32(0, 2).Ansi(4, 4, u"LIB").Ansi(8, 256, description));
  LireSansGestionnaire(e, u"REGIMESORTIE", s, 2);
  const auto* r = e.Ligne(e.Base.RegimesSortie, 2);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Code.VersChaine(), u"LIB");
  EXPECT_EQ(r->Description.VersChaine(), description);
}

}  // namespace
}  // namespace formats::shared::vie_scolaire_anciens_test

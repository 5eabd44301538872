#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"

#include <gtest/gtest.h>

#include <string>

#include "model/shared/EssaiTables_test.h"
#include "objectdb/BaseXi.h"
#include "platform/Texte.h"

namespace model::shared::table_qdr_relation_palier_pilier_de_competence_test {
namespace {

using essai::Creer;
using O = TypeOrigineCreationPilier;

// The three tables in the base's order, wired so that the references are declared.
class TBasePaliers : public objectdb::TBaseXi {
 public:
  TBasePaliers() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Paliers = Ajouter(std::make_unique<TXiPalier>());
    Piliers = Ajouter(std::make_unique<TXiPilierDeCompetence>());
    Relations = Ajouter(std::make_unique<TXiRelationPalierPilierDeCompetence>(Paliers, Piliers));
  }
  TXiPalier* Paliers;
  TXiPilierDeCompetence* Piliers;
  TXiRelationPalierPilierDeCompetence* Relations;
};

class Paliers : public ::testing::Test {
 protected:
  Cardinal Palier(const String& code, Integer ordre, bool depuisXML = true) {
    TypePalier p;
    p.Code = code;
    p.Libelle = u"Palier " + code;
    p.Ordre = ordre;
    p.DepuisXML = depuisXML;
    return Creer(*base.Paliers, p);
  }
  Cardinal Pilier(const String& code, Integer ordre, O origine = O::OCPIL_Utilisateur) {
    TypePilierDeCompetence p;
    p.Code = code;
    p.Ordre = ordre;
    p.OrigineCreation = origine;
    return Creer(*base.Piliers, p);
  }
  Cardinal Relation(Cardinal palier, Cardinal pilier, bool lectureSeule = false, bool depuisXML = false) {
    TypeRelationPalierPilierDeCompetence r;
    r.NumeroPalier = palier;
    r.NumeroPilierDeCompetence = pilier;
    r.LectureSeule = lectureSeule;
    r.DepuisXML = depuisXML;
    return Creer(*base.Relations, r);
  }
  TBasePaliers base;
  TXiPalier& paliers = *base.Paliers;
  TXiRelationPalierPilierDeCompetence& relations = *base.Relations;
};

TEST_F(Paliers, IndexesAreNumberedAndLabelCodeAndOrderAreUnique) {
  EXPECT_EQ(paliers.IndexComparaison(2), paliers.IndexParLibelle());
  EXPECT_EQ(paliers.IndexComparaison(3), paliers.IndexParCode());
  EXPECT_EQ(paliers.IndexComparaison(4), paliers.IndexParOrdre());
  EXPECT_EQ(relations.IndexComparaison(2), relations.IndexParPalierEtPilierDeCompetence());
  EXPECT_EQ(relations.IndexComparaison(3), relations.IndexParPilierDeCompetenceEtPalier());

  const Cardinal p3 = Palier(u"P3", 30);
  ASSERT_NE(p3, 0u);
  EXPECT_EQ(Palier(u"P3", 31), 0u) << "code taken";
  EXPECT_EQ(Palier(u"P9", 30), 0u) << "order taken";
  TypePalier memeLibelle;
  memeLibelle.Libelle = u"Palier P3";
  memeLibelle.Code = u"P8";
  memeLibelle.Ordre = 80;
  EXPECT_EQ(Creer(paliers, memeLibelle), 0u) << "label taken";
  EXPECT_EQ(paliers.NumeroArticleDeLibelle(u"Palier P3"), p3);
  EXPECT_EQ(paliers.NumeroArticleDeCode(u"P3"), p3);
  EXPECT_EQ(paliers.NumeroArticleDOrdre(30), p3);
  EXPECT_EQ(paliers.NumeroArticleDOrdre(31), 0u);
  EXPECT_EQ(paliers.GetOrdre(p3), 30);
  EXPECT_EQ(paliers.GetCode(p3), u"P3");
  for (Cardinal absent : {0u, 99u}) {
    EXPECT_EQ(paliers.GetOrdre(absent), 0);
    EXPECT_EQ(paliers.GetCode(absent), u"");
  }
}

TEST_F(Paliers, ABaseWithoutCollegePalierFindsNothingForItUntilOneIsCreated) {
  const Cardinal p1 = Palier(u"P1", 10);
  const Cardinal p2 = Palier(u"P2", 20);
  const Cardinal p4 = Palier(u"P4", 40);
  const Cardinal lve = Pilier(u"LVE-A2", 2, O::OCPIL_LVE_A2);
  const Cardinal b2i = Pilier(u"INFCOM", 4, O::OCPIL_INFCOM);
  for (Cardinal p : {p1, p2, p4})
    for (Cardinal pilier : {lve, b2i}) ASSERT_NE(Relation(p, pilier), 0u);

  EXPECT_EQ(paliers.GetNumeroPalierCollege(), 0u);
  for (Cardinal n : {0u, p1, p2, p4, 99u}) EXPECT_FALSE(paliers.EstDeNiveauCollege(n)) << n;
  EXPECT_EQ(relations.NumeroArticleDePilierLVENiveauA2(), 0u);
  EXPECT_EQ(relations.NumeroArticleDePilierB2INiveauCollege(), 0u);
  EXPECT_TRUE(relations.NumerosArticlesParDefautDeNiveauCollege().empty());
  EXPECT_EQ(relations.TypeB2ISel(p4, b2i), TTypeB2I::tb2iLycee);

  const Cardinal p3 = Palier(u"P3", 30);
  const Cardinal lve3 = Relation(p3, lve);
  EXPECT_EQ(paliers.GetNumeroPalierCollege(), p3);
  EXPECT_TRUE(paliers.EstDeNiveauCollege(p3));
  EXPECT_FALSE(paliers.EstDeNiveauCollege(0));
  EXPECT_EQ(relations.NumeroArticleDePilierLVENiveauA2(), lve3);
  EXPECT_EQ(relations.NumeroArticleDePilierB2INiveauCollege(), 0u) << "no (P3, INFCOM) row";
  EXPECT_EQ(relations.NumerosArticlesParDefautDeNiveauCollege(), (TCardinalDynArray{lve3}));
}

TEST_F(Paliers, FixedCodesNameTheirPaliersAndMissingPillarsFindNoRow) {
  const Cardinal p1 = Palier(u"P1", 10);
  const Cardinal p2 = Palier(u"P2", 20);
  const Cardinal p3 = Palier(u"P3", 30);
  const Cardinal p4 = Palier(u"P4", 40);
  const Cardinal p5 = Palier(u"P5", 50);
  const Cardinal pp = Palier(u"PP", 60);
  EXPECT_EQ(paliers.GetNumeroPalierFinCE1(), p1);
  EXPECT_EQ(paliers.GetNumeroPalierLycee(), p4);
  EXPECT_EQ(paliers.GetNumeroPalier5(), p5);
  EXPECT_EQ(paliers.GetNumeroPalierPersDefault(), pp);
  EXPECT_TRUE(paliers.EstDeNiveauFinCE1(p1));
  EXPECT_TRUE(paliers.EstDeNiveauEcole(p2));
  EXPECT_FALSE(paliers.EstDeNiveauEcole(p3));
  EXPECT_TRUE(paliers.EstDeNiveauLycee(p4));
  EXPECT_FALSE(paliers.EstDeNiveauLycee(p5));
  for (Cardinal p : {p2, p3, p4}) EXPECT_TRUE(paliers.LePalierCorrespondAuBOPourLeB2I(p));
  for (Cardinal p : {p1, p5, pp, 0u}) EXPECT_FALSE(paliers.LePalierCorrespondAuBOPourLeB2I(p));

  // No language nor B2I pillar: the rows built on them are not found.
  const Cardinal math = Pilier(u"MATH", 3, O::OCPIL_MATH);
  for (Cardinal p : {p3, p4, p5}) ASSERT_NE(Relation(p, math), 0u);
  EXPECT_EQ(relations.NumeroArticleDePilierLVENiveauA2(), 0u);
  EXPECT_EQ(relations.NumeroArticleDePilierLVENiveauB1(), 0u);
  EXPECT_EQ(relations.NumeroArticleDePilierB2INiveauCollege(), 0u);
  EXPECT_EQ(relations.NumeroArticleDePilierB2INiveauLycee(), 0u);
  EXPECT_TRUE(relations.NumerosArticlesParDefautDeNiveauLycee().empty());
  EXPECT_EQ(relations.TypeB2ISel(p3, 0), TTypeB2I::tb2iAucun) << "0 is no pillar, even without a B2I one";
}

TEST_F(Paliers, PillarsToAcquireAreFixedAtTheFirstThreePaliersAndCountedElsewhere) {
  const Cardinal p1 = Palier(u"P1", 10);
  const Cardinal p2 = Palier(u"P2", 20);
  const Cardinal p3 = Palier(u"P3", 30);
  const Cardinal p4 = Palier(u"P4", 40);
  const Cardinal autre = Palier(u"X", 70);
  EXPECT_EQ(relations.NombrePiliersAAcquerirDansPalier(p4), 0u) << "no row";
  Integer ordre = 0;
  const auto lier = [&](Cardinal palier, int nombre) {
    for (int i = 0; i < nombre; ++i) {
      ++ordre;
      ASSERT_NE(Relation(palier, Pilier(u"X" + platform::U16(std::to_string(ordre)), ordre)), 0u);
    }
  };
  lier(p1, 5);
  lier(p3, 2);
  lier(p4, 2);
  lier(autre, 1);
  const struct {
    Cardinal palier;
    Cardinal attendu;
  } cas[] = {{p1, 3}, {p2, 7}, {p3, 7}, {p4, 2}, {autre, 1}, {0, 0}, {99, 0}};
  for (const auto& c : cas) EXPECT_EQ(relations.NombrePiliersAAcquerirDansPalier(c.palier), c.attendu) << c.palier;
}

TEST_F(Paliers, TheB2ILevelNeedsTheB2IPillarAtTheCollegeOrLyceePalier) {
  const Cardinal p1 = Palier(u"P1", 10);
  const Cardinal p2 = Palier(u"P2", 20);
  const Cardinal p3 = Palier(u"P3", 30);
  const Cardinal p4 = Palier(u"P4", 40);
  const Cardinal math = Pilier(u"MATH", 3, O::OCPIL_MATH);
  const Cardinal b2i = Pilier(u"INFCOM", 4, O::OCPIL_INFCOM);
  const struct {
    Cardinal palier, pilier;
    TTypeB2I attendu;
  } cas[] = {{p3, math, TTypeB2I::tb2iAucun},   {p4, math, TTypeB2I::tb2iAucun}, {p2, math, TTypeB2I::tb2iAucun},
             {p2, b2i, TTypeB2I::tb2iAucun},    {p1, b2i, TTypeB2I::tb2iAucun},  {p3, b2i, TTypeB2I::tb2iCollege},
             {p4, b2i, TTypeB2I::tb2iLycee},    {0, b2i, TTypeB2I::tb2iAucun},   {p3, 0, TTypeB2I::tb2iAucun},
             {p4, 99, TTypeB2I::tb2iAucun}};
  for (const auto& c : cas)
    EXPECT_EQ(relations.TypeB2ISel(c.palier, c.pilier), c.attendu) << c.palier << " " << c.pilier;
}

TEST_F(Paliers, DefaultRowsOfTheCollegeAndTheLyceeAreTheExistingPairsAscending) {
  const Cardinal p5 = Palier(u"P5", 50);
  const Cardinal p4 = Palier(u"P4", 40);
  const Cardinal p3 = Palier(u"P3", 30);
  const Cardinal math = Pilier(u"MATH", 3, O::OCPIL_MATH);
  const Cardinal b2i = Pilier(u"INFCOM", 4, O::OCPIL_INFCOM);
  const Cardinal lve = Pilier(u"LVE-A2", 2, O::OCPIL_LVE_A2);
  const Cardinal perso = Pilier(u"THEATRE", 9);
  // Every pair, created so that article numbers do not follow the pillars' order.
  const Cardinal lve5 = Relation(p5, lve);
  const Cardinal b2i4 = Relation(p4, b2i);
  Relation(p4, math);
  Relation(p5, b2i);
  Relation(p5, math);
  const Cardinal lve4 = Relation(p4, lve);
  Relation(p4, perso);
  Relation(p5, perso);
  const Cardinal b2i3 = Relation(p3, b2i);
  const Cardinal math3 = Relation(p3, math);
  Relation(p3, perso);
  EXPECT_EQ(relations.NumerosArticlesParDefautDeNiveauLycee(), (TCardinalDynArray{lve5, b2i4, lve4}));
  EXPECT_EQ(relations.NumerosArticlesParDefautDeNiveauCollege(), (TCardinalDynArray{b2i3, math3}));
  EXPECT_EQ(relations.NumeroArticleDePilierLVENiveauB1(), lve4);
  EXPECT_EQ(relations.NumeroArticleDePilierB2INiveauLycee(), b2i4);
  EXPECT_EQ(relations.NumeroArticleDePilierB2INiveauCollege(), b2i3);
}

TEST_F(Paliers, ProposedCodeFollowsTheIdentCounter) {
  EXPECT_EQ(paliers.GetCodeUnique(), u"Palier1");
  Palier(u"P1", 10);
  EXPECT_EQ(paliers.GetCodeUnique(), u"Palier2");
  paliers.SetCompteurIdent(41);
  EXPECT_EQ(paliers.GetCodeUnique(), u"Palier42");
}

TEST_F(Paliers, CommonCorePaliersAreTheFrameworkOnesButTheDefaultPalier) {
  const Cardinal p3 = Palier(u"P3", 30);
  const Cardinal pp = Palier(u"PP", 60);
  const Cardinal ecole = Palier(u"ECOLE", 70, false);
  EXPECT_TRUE(paliers.LePalierEstUnPalierDuSocleCommun(p3));
  EXPECT_FALSE(paliers.LePalierEstUnPalierDuSocleCommun(pp));
  EXPECT_FALSE(paliers.LePalierEstUnPalierDuSocleCommun(ecole));
  EXPECT_THROW(paliers.LePalierEstUnPalierDuSocleCommun(99), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(paliers.LePalierEstUnPalierDuSocleCommun(0), objectdb::EExceptionArticleInexistant);
}

TEST_F(Paliers, ListsFollowTheOrdersOfPaliersAndPillars) {
  // Article numbers against Ordre: P4 first, then P3, then an unused palier, then P1.
  const Cardinal p4 = Palier(u"P4", 40);
  const Cardinal p3 = Palier(u"P3", 30);
  const Cardinal p2 = Palier(u"P2", 20);
  const Cardinal p1 = Palier(u"P1", 10);
  const Cardinal b = Pilier(u"B", 2);
  const Cardinal a = Pilier(u"A", 1);
  const Cardinal c = Pilier(u"C", 3);
  const Cardinal b4 = Relation(p4, b, true, true);
  const Cardinal a3 = Relation(p3, a, true, false);
  const Cardinal b1 = Relation(p1, b, false, true);
  const Cardinal b3 = Relation(p3, b, true, true);
  const Cardinal c3 = Relation(p3, c);
  EXPECT_EQ(Relation(p3, a), 0u) << "one row per pair";

  EXPECT_EQ(paliers.NumerosArticlesTriesParOrdre(), (TCardinalDynArray{p1, p2, p3, p4}));
  EXPECT_EQ(relations.NumerosPaliersUtilises(), (TCardinalDynArray{p1, p3, p4}));
  EXPECT_EQ(relations.NumerosPaliersDePilierDeCompetenceNumero(b), (TCardinalDynArray{p4, p3, p1}));
  EXPECT_EQ(relations.NumerosPaliersDePilierDeCompetenceNumeroParOrdrePalier(b), (TCardinalDynArray{p1, p3, p4}));
  EXPECT_EQ(relations.NumerosArticlesDePilierDeCompetenceNumero(b), (TCardinalDynArray{b4, b3, b1}));
  EXPECT_EQ(relations.NumerosArticlesDePalierNumero(p3), (TCardinalDynArray{b3, a3, c3}));
  EXPECT_EQ(relations.NumerosPiliersDeCompetenceDePalierNumero(p3), (TCardinalDynArray{b, a, c}));
  EXPECT_EQ(relations.NumerosPiliersParOrdreDePalier(p3), (TCardinalDynArray{a, b, c}));
  EXPECT_EQ(relations.NumerosPiliersParOrdreDePalier(p1), (TCardinalDynArray{b}));
  EXPECT_EQ(relations.NumerosArticlesSocleComm(), (TCardinalDynArray{b4, b3}));
  EXPECT_EQ(relations.NombreArticlesEnLectureSeuleDePalier(p3), 2u);
  EXPECT_EQ(relations.NumeroArticleDePalierEtPilierDeCompetence(p3, c), c3);
  EXPECT_EQ(relations.NumeroArticleDePalierEtPilierDeCompetence(p4, c), 0u);
}

TEST_F(Paliers, PairSettingsAreReadByRowOrByPair) {
  const Cardinal p3 = Palier(u"P3", 30);
  const Cardinal a = Pilier(u"A", 1);
  const Cardinal b = Pilier(u"B", 2);
  TypeRelationPalierPilierDeCompetence r;
  r.NumeroPalier = p3;
  r.NumeroPilierDeCompetence = a;
  r.AvecSousItems = true;
  const Cardinal sousItems = Creer(relations, r);
  r.NumeroPilierDeCompetence = b;
  r.AvecSousItems = false;
  r.AvecValidationDomaine = true;
  const Cardinal domaine = Creer(relations, r);
  EXPECT_TRUE(relations.EstAvecSousItems(sousItems));
  EXPECT_TRUE(relations.EstAvecSousItems(p3, a));
  EXPECT_FALSE(relations.EstAvecSousItems(domaine));
  EXPECT_FALSE(relations.AutoriseValidationDuDomaine(p3, a));
  EXPECT_TRUE(relations.AutoriseValidationDuDomaine(domaine));
  EXPECT_TRUE(relations.AutoriseValidationDuDomaine(p3, b));
  for (Cardinal absent : {0u, 99u}) {
    EXPECT_FALSE(relations.EstAvecSousItems(absent));
    EXPECT_FALSE(relations.AutoriseValidationDuDomaine(absent));
  }
  EXPECT_FALSE(relations.EstAvecSousItems(0, a));
  EXPECT_FALSE(relations.AutoriseValidationDuDomaine(p3, 99));
}

TEST_F(Paliers, ARowNeedsItsPalierAndPillarAndKeepsThemFromDeletion) {
  const Cardinal p3 = Palier(u"P3", 30);
  const Cardinal a = Pilier(u"A", 1);
  TypeRelationPalierPilierDeCompetence r;
  r.NumeroPalier = p3;
  r.Ident = relations.GetIdentValide();
  EXPECT_EQ(essai::Message([&] { relations.CreerCS(r); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationPalierPilierDeCompetence : NumeroPilierDeCompetence -> "
            u"TXiPilierDeCompetence");
  EXPECT_EQ(relations.NombreArticles(), 0u);
  r.NumeroPilierDeCompetence = a;
  ASSERT_NE(relations.CreerCS(r), 0u);
  EXPECT_EQ(essai::Message([&] { base.Paliers->DetruireCS(p3); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_EQ(essai::Message([&] { base.Piliers->DetruireCS(a); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_TRUE(paliers.Existe(p3));
}

}  // namespace
}  // namespace model::shared::table_qdr_relation_palier_pilier_de_competence_test

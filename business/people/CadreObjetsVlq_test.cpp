#include "business/people/CadreObjetsVlq.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqPeriodeNotation.h"

namespace business::people::cadre_objets_vlq_test {
namespace {

using essai::Ligne;
using model::assessment::TypeRelationClasseEleve;

class Frame : public essai::TFixtureBase {
 protected:
  // Class 1 holds students 1 to 5 over the year; class 2 holds student 6.
  void SetUp() override {
    TFixtureBase::SetUp();
    auto* classes = Base->XiClasse();
    for (const char16_t* nom : {u"6A", u"6B"})
      classe.push_back(Ligne(classes, [&](model::assessment::TypeClasse& c) { c.Nom = nom; }));
    auto* eleves = Base->XiEleve();
    for (int i = 0; i < 6; ++i) {
      const String nom = u"E" + String(1, char16_t(u'A' + i));
      eleve.push_back(Ligne(eleves, [&](model::assessment::TypeEleve& e) { e.Nom = nom; }));
    }
    for (int i = 0; i < 6; ++i)
      Ligne(Base->XiRelationClasseEleve(), [&](TypeRelationClasseEleve& r) {
        r.NumeroClasse = classe[i < 5 ? 0 : 1];
        r.NumeroEleve = eleve[i];
        r.DateDebut = essai::kPremiere;
        r.DateFin = essai::kDerniere;
      });
  }
  bool Parcourir(const TRappelParcours& ARappel) {
    auto* t = Base->XiRelationClasseEleve();
    TypeRelationClasseEleve cle{};
    cle.NumeroClasse = classe[0];
    return ParcourirParCle(t, t->IndexParClasseDateFinEtEleve(), cle, 1, ARappel);
  }
  std::vector<Cardinal> classe, eleve;
};

TEST_F(Frame, AWalkWhoseCallbackDeletesItsRowStillVisitsEveryOtherRowOfTheKey) {
  auto* t = Base->XiRelationClasseEleve();
  std::vector<Cardinal> vus;
  EXPECT_FALSE(Parcourir([&] {
    vus.push_back(t->ArticleCourant.NumeroEleve);
    if (vus.size() % 2 == 1) {
      EXPECT_TRUE(t->DetruireArticleCourant());
    }
    return false;
  }));
  EXPECT_EQ(vus, std::vector<Cardinal>(eleve.begin(), eleve.begin() + 5));
  EXPECT_EQ(t->NombreArticles(), 3u) << "three of the five deleted, the other class kept";
}

TEST_F(Frame, ACallbackAnsweringTrueOnTheFirstRowStopsTheWalkWhichAnswersTrue) {
  int appels = 0;
  EXPECT_TRUE(Parcourir([&] { return ++appels == 1; }));
  EXPECT_EQ(appels, 1);
}

TEST_F(Frame, TablesComeBackOnTheirRowAndWindowAfterAReadAndAfterAWalkThatRaised) {
  auto* t = Base->XiRelationClasseEleve();
  auto* periodes = Base->XiPeriodeNotation();
  t->AccederParNumero(6);
  t->ArticleCourant.DateFin = 1;  // edited, not written
  periodes->AccederParNumero(2);
  const TypeRelationClasseEleve fenetre = t->ArticleCourant;
  EXPECT_THROW(Parcourir([]() -> bool { throw std::runtime_error("callback"); }), std::runtime_error);
  EXPECT_EQ(t->NumArticleCourant, 6u);
  EXPECT_EQ(t->ArticleCourant.DateFin, fenetre.DateFin);
  EXPECT_EQ(t->ArticleCourant.NumeroEleve, fenetre.NumeroEleve);
  PeriodeCalculDePeriodeNotation(5);
  EXPECT_EQ(periodes->NumArticleCourant, 2u);
  EXPECT_EQ(periodes->ArticleCourant.InfosPeriodeNotation.NotationTrimestrielle,
            model::shared::TypeNotationTrimestrielle::Trimestre2);
}

TEST_F(Frame, TheSearchCursorWalkCopiesTheRowsOfTheKeyWithoutMovingTheTable) {
  auto* t = Base->XiRelationClasseEleve();
  t->AccederParNumero(1);
  TypeRelationClasseEleve cle{}, ligne{};
  cle.NumeroClasse = classe[1];
  std::vector<Cardinal> vus;
  EXPECT_FALSE(ParcourirAvecCurseur(t->IndexParClasseDateFinEtEleve(), cle, 1, ligne, [&](Cardinal) {
    vus.push_back(ligne.NumeroEleve);
    return false;
  }));
  EXPECT_EQ(vus, std::vector<Cardinal>{eleve[5]});
  EXPECT_EQ(t->NumArticleCourant, 1u);
}

TEST(PeriodTest, BothEndsAreIncluded) {
  struct Cas {
    TDateTime Debut, Fin;
    bool Dedans;
  } cas[] = {{5, 10, true}, {1, 10, true}, {1, 9, false}, {20, 25, true}, {21, 25, false}, {12, 14, true}};
  for (const Cas& c : cas) EXPECT_EQ(EstDansLaPeriode(c.Debut, c.Fin, 10, 20), c.Dedans) << c.Debut << "-" << c.Fin;
}

TEST_F(Frame, LookupsReadTheCurrentRankOrTheGivenOneAndTheStackPopsBack) {
  const std::unique_ptr<TBaseXiVlq> autre = TBaseXiVlq::Creer(2);
  essai::PreparerBase(*autre);
  model::queries::TContexteBaseCourante::Recenser(*autre);
  Ligne(autre->XiPeriodeNotation(), [](model::assessment::TypePeriodeNotation& p) { p.Libelle = u"Bac blanc"; });
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(u"Bac blanc"), 0u) << "rank 0 is current";
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(2, u"Bac blanc"), 7u);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(0, u"Bac blanc"), 0u);

  DepilerRangBaseCourante();
  EXPECT_EQ(model::queries::TContexteBaseCourante::RangBaseCourante(), 0u) << "empty stack: nothing";
  EmpilerRangBaseCourante();
  AffecterRangBaseCourante(2);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(u"Bac blanc"), 7u);
  EXPECT_EQ(business::assessment::BaseVlq().PeriodesNotation, autre->XiPeriodeNotation());
  DepilerRangBaseCourante();
  EXPECT_EQ(model::queries::TContexteBaseCourante::RangBaseCourante(), 0u);
  EXPECT_EQ(business::assessment::BaseVlq().PeriodesNotation, Base->XiPeriodeNotation());
  model::queries::TContexteBaseCourante::Retirer(*autre);
}

TEST_F(Frame, ACallWithoutALoadedBaseRaisesALogicErrorNamingTheOperation) {
  AffecterRangBaseCourante(5);
  try {
    TPeriodeNotation::StrLibelle(1);
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "TPeriodeNotation.StrLibelle : aucune base charg\u00E9e au rang 5");
  }
  EXPECT_THROW(TPeriodeNotation::GetArticleNumero(3, u"x"), std::logic_error);
}

}  // namespace
}  // namespace business::people::cadre_objets_vlq_test

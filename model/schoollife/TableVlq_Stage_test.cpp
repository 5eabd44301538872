// Internships, their tutor and teacher links and follow-ups: defaults,
// orders of the lookups, the companies hosting interns, required references.
#include "model/schoollife/TableVlq_Stage.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiStages_test.h"

namespace model::schoollife::table_vlq_stage_test {
namespace {

class Stages : public essai::TFixtureAbsencesDe<essai::TBaseStages> {
 protected:
  void SetUp() override {
    TFixtureAbsencesDe::SetUp();
    if (HasFatalFailure()) return;
    garage = base.Entreprise(u"Garage");
    cafe = base.Entreprise(u"Caf\u00E9");
    ASSERT_NE(garage * cafe, 0u);
  }
  Cardinal Stage(Cardinal AEleve, Cardinal AEntreprise, TDateTime ADebut = 0) {
    return base.Stage(AEleve, AEntreprise, [&](TypeStage& s) { s.DateDebut = ADebut; });
  }
  TXiStage& t = *base.Stages;
  Cardinal garage = 0, cafe = 0;
};

TEST_F(Stages, ANewInternshipIsToComeWithoutOfferUnsigned) {
  TypeStage s;
  s.Etat = TypeEtatStage::ST_Termine;
  s.SignatureConvention = true;
  s.NumeroOffreDeStage = 3;
  t.InitialiserArticle(s);
  EXPECT_EQ(s.Etat, TypeEtatStage::ST_AVenir);
  EXPECT_FALSE(s.SignatureConvention);
  EXPECT_EQ(s.NumeroOffreDeStage, 0u);
  EXPECT_EQ(s.DateDebut + s.DateFin + s.DateInterruption, 0.0);
}

TEST_F(Stages, AStudentsInternshipsComeByFirstDay) {
  const Cardinal tard = Stage(eleve[0], garage, 300), tot = Stage(eleve[0], cafe, 100), milieu = Stage(eleve[0], garage, 200);
  Stage(eleve[1], garage, 50);
  EXPECT_EQ(t.NumerosArticlesDEleveNumero(eleve[0]), (TCardinalDynArray{tot, milieu, tard}));
  EXPECT_EQ(t.NumerosArticlesDEntrepriseNumero(cafe), TCardinalDynArray{tot});
  EXPECT_EQ(t.NumerosArticlesDeSessionDeStageEleveEtEntreprise(base.SessionParDefaut, eleve[0], garage),
            (TCardinalDynArray{tard, milieu}));
  EXPECT_EQ(t.NumerosArticlesDeSessionDeStageEleveEtEntreprise(base.SessionParDefaut, eleve[1], cafe), TCardinalDynArray{});
  EXPECT_EQ(t.GetNumeroEntreprise(999), 0u);
  EXPECT_EQ(t.GetNumeroEleve(tot), eleve[0]);
}

TEST_F(Stages, ACompanyWithThreeInternsIsListedOnce) {
  for (const Cardinal e : eleve) Stage(e, garage);
  Stage(eleve[0], cafe);
  EXPECT_EQ(t.NumerosDesEntreprisesAyantStagiaire(), (TCardinalDynArray{garage, cafe}));
}

TEST_F(Stages, AnInternshipNeedsItsStudentCompanySessionAndSubject) {
  using Champ = Cardinal TypeStage::*;
  const std::pair<Champ, const char16_t*> cas[] = {
      {&TypeStage::NumeroEleve, u"NumeroEleve -> TXiEleve"},
      {&TypeStage::NumeroEntreprise, u"NumeroEntreprise -> TXiEntreprise"},
      {&TypeStage::NumeroSessionDeStage, u"NumeroSessionDeStage -> TXiSessionDeStage"},
      {&TypeStage::NumeroSujetDeStage, u"NumeroSujetDeStage -> TXiSujetDeStage"}};
  for (const auto& [champ, cible] : cas) {
    const String message = essai::Message([&, c = champ] { base.Stage(eleve[0], garage, [&](TypeStage& s) { s.*c = 0; }); });
    EXPECT_EQ(message, u"Erreur de r\u00E9f\u00E9rencement : TXiStage : " + String(cible));
  }
  EXPECT_EQ(t.NombreArticles(), 0u) << "nothing was created";
}

TEST_F(Stages, TutorLinksFollowUpsAndTheirOrders) {
  const Cardinal s1 = Stage(eleve[0], garage), s2 = Stage(eleve[1], garage);
  const Cardinal m1 = base.MaitreDeStage(garage, u"Martin"), m2 = base.MaitreDeStage(garage, u"Bernard");
  auto& l = *base.StagesMaitres;
  const auto lien = [&](Cardinal AStage, Cardinal AMaitre) {
    return essai::CreerAvecDefauts(l, [&](TypeRelationStageMaitreDeStage& r) {
      r.NumeroStage = AStage;
      r.NumeroMaitreDeStage = AMaitre;
    });
  };
  const Cardinal r = lien(s1, m2);
  lien(s1, m1);
  EXPECT_EQ(lien(s1, m2), 0u) << "a tutor once per internship";
  EXPECT_EQ(l.NumerosMaitresDeStageDeStageNumero(s1), (TCardinalDynArray{m1, m2}));
  EXPECT_EQ(l.NumerosMaitresDeStageDeStageNumero(s2), TCardinalDynArray{}) << "other internships' tutors stay theirs";
  EXPECT_EQ(l.NumerosStagesDeMaitreDeStageNumero(m2), TCardinalDynArray{s1});
  EXPECT_EQ(l.NumeroArticleDeStageEtMaitreDeStage(s1, m2), r);

  const auto suivi = [&](TDateTime ADate, Cardinal AObjet) {
    return essai::CreerAvecDefauts(*base.Suivis, [&](TypeSuiviStage& s) {
      s.NumeroStage = s1;
      s.Date = ADate;
      s.NumeroObjetDossier = AObjet;
    });
  };
  const Cardinal objet =
      essai::CreerAvecDefauts(*base.ObjetsDossier, [](model::shared::TypeObjetDossier& o) { o.Libelle = u"Visite"; });
  const Cardinal tard = suivi(20, objet), a = suivi(10, objet), b = suivi(10, objet);
  EXPECT_EQ(base.Suivis->NumerosArticlesDeStageNumero(s1), (TCardinalDynArray{a, b, tard}));
  EXPECT_EQ(base.Suivis->NumerosArticlesDObjetDossierNumero(objet), (TCardinalDynArray{tard, a, b}));
  EXPECT_THROW(suivi(5, 0), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(essai::Message([&] { suivi(5, 0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiSuiviStage : NumeroObjetDossier -> TXiObjetDossier");
}

}  // namespace
}  // namespace model::schoollife::table_vlq_stage_test

// Punishment sessions and their postponements: defaults, the order of a
// punishment's sessions, postponed sessions, and what a session keeps from
// being deleted.
#include "model/schoollife/TableVlq_ProgrammationPunition.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiPunitions_test.h"

namespace model::schoollife::table_vlq_programmation_punition_test {
namespace {

using E = TypeEtatPunition;

class ProgrammationsPunition : public essai::TFixturePunitions {
 protected:
  void SetUp() override {
    TFixturePunitions::SetUp();
    if (HasFatalFailure()) return;
    punition = base.Punition(retenue, [&](TypePunition& p) { p.NumeroEleve = eleve[0]; });
    ASSERT_NE(punition, 0u);
  }
  Cardinal Seance(core::TDateTime ADate, Cardinal APlace, Cardinal AReport = 0) {
    return base.Programmation(punition, [&](TypeProgrammationPunition& p) {
      p.DateExecution = ADate;
      p.PlaceExecution = APlace;
      p.NumeroReportPunition = AReport;
    });
  }
  Cardinal Report() {
    return base.Report([&](TypeReportPunition& r) { r.DateReport = 50; });
  }
  Cardinal punition = 0;
};

TEST_F(ProgrammationsPunition, ANewSessionOrPostponementIsUndeterminedAndNamesNothing) {
  TypeProgrammationPunition p;
  p.Etat = E::EP_Effectuee;
  p.NumeroReportPunition = 3;
  p.NumeroLieuDossier = 2;
  base.ProgrammationsPunition->InitialiserArticle(p);
  EXPECT_EQ(p.Etat, E::EP_NonDetermine);
  EXPECT_EQ(p.NumeroReportPunition, 0u);
  EXPECT_EQ(p.NumeroLieuDossier, 0u);
  EXPECT_EQ(p.NumeroProfesseurSurveillant + p.NumeroPersonnelSurveillant + p.PlaceExecution, 0u);
  TypeReportPunition r;
  r.Etat = E::EP_NonEffectuee;
  r.NumeroProfesseurSurveillant = 1;
  base.ReportsPunition->InitialiserArticle(r);
  EXPECT_EQ(r.Etat, E::EP_NonDetermine);
  EXPECT_EQ(r.NumeroProfesseurSurveillant, 0u);
}

TEST_F(ProgrammationsPunition, ASessionNeedsAPunishment) {
  EXPECT_THROW(base.Programmation(0, [](TypeProgrammationPunition&) {}), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(base.Programmation(punition + 5, [](TypeProgrammationPunition&) {}),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Seance(10, 1, 77), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(base.ProgrammationsPunition->NombreArticles(), 0u);
  const Cardinal s = Seance(10, 1);
  TypeProgrammationPunition p = base.ProgrammationsPunition->Get(s);
  p.NumeroPunition = 0;
  EXPECT_THROW(base.ProgrammationsPunition->ModifierCS(s, p), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(base.ProgrammationsPunition->Get(s).NumeroPunition, punition);
}

TEST_F(ProgrammationsPunition, APunishmentsSessionsComeByDayThenSlotThenNumber) {
  const Cardinal tard = Seance(20, 1);
  const Cardinal a = Seance(10, 3);
  const Cardinal b = Seance(10, 3);  // same day and slot: kept too
  const Cardinal sansPlace = Seance(10, 0);
  const Cardinal premiere = Seance(10, 1);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(base.ProgrammationsPunition->NumerosArticlesDePunitionNumero(punition),
            (TCardinalDynArray{sansPlace, premiere, a, b, tard}));
  EXPECT_TRUE(base.ProgrammationsPunition->NumerosArticlesDePunitionNumero(punition + 1).empty());
}

TEST_F(ProgrammationsPunition, OnlyAnExistingSessionWithAPostponementWasPostponed) {
  const Cardinal report = Report();
  const Cardinal reportee = Seance(10, 1, report);
  const Cardinal simple = Seance(11, 1);
  const Cardinal supprimee = Seance(12, 1);
  base.ProgrammationsPunition->DetruireCS(supprimee);
  EXPECT_TRUE(base.ProgrammationsPunition->AEtaitReportee(reportee));
  EXPECT_FALSE(base.ProgrammationsPunition->AEtaitReportee(simple));
  EXPECT_FALSE(base.ProgrammationsPunition->AEtaitReportee(supprimee));
  EXPECT_FALSE(base.ProgrammationsPunition->AEtaitReportee(0));
  EXPECT_EQ(base.ProgrammationsPunition->NumerosArticlesDeReportPunitionNumero(report),
            (TCardinalDynArray{reportee}));
  EXPECT_EQ(base.ProgrammationsPunition->NumerosArticlesDeReportPunitionNumero(0), (TCardinalDynArray{simple}));
}

TEST_F(ProgrammationsPunition, APunishmentAndAPostponementStayWhileASessionNamesThem) {
  const Cardinal report = Report();
  const Cardinal s = Seance(10, 1, report);
  EXPECT_THROW(base.Punitions->DetruireCS(punition), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base.ReportsPunition->DetruireCS(report), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(base.Punitions->Existe(punition));
  EXPECT_TRUE(base.ReportsPunition->Existe(report));
  base.ProgrammationsPunition->DetruireCS(s);
  base.ReportsPunition->DetruireCS(report);
  base.Punitions->DetruireCS(punition);
  EXPECT_FALSE(base.Punitions->Existe(punition));
}

TEST_F(ProgrammationsPunition, PlacesAndSupervisorsAreCheckedAndWalkedInNumberOrder) {
  const auto avec = [&](auto* ATable, auto ARemplir) {
    return essai::CreerAvecDefauts(*ATable, [&](auto& r) {
      if constexpr (requires { r.NumeroPunition; }) r.NumeroPunition = punition;
      ARemplir(r);
    });
  };
  const auto surveillance = [&](auto& r) {
    r.NumeroLieuDossier = lieu;
    r.NumeroProfesseurSurveillant = prof[0];
    r.NumeroPersonnelSurveillant = personnel;
  };
  const auto ailleurs = [&](auto& r) { r.NumeroProfesseurSurveillant = prof[1]; };
  const auto absent = [&](auto& r) { r.NumeroLieuDossier = lieu + 9; };
  TXiProgrammationPunition& seances = *base.ProgrammationsPunition;
  TXiReportPunition& reports = *base.ReportsPunition;
  const Cardinal s1 = avec(&seances, surveillance), s2 = avec(&seances, ailleurs), s3 = avec(&seances, surveillance);
  const Cardinal r1 = avec(&reports, ailleurs), r2 = avec(&reports, surveillance);
  EXPECT_THROW(avec(&seances, absent), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(avec(&reports, absent), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(seances.NumerosArticlesDeLieuDossierNumero(lieu), (TCardinalDynArray{s1, s3}));
  EXPECT_EQ(seances.NumerosArticlesDeProfesseurSurveillantNumero(prof[1]), (TCardinalDynArray{s2}));
  EXPECT_EQ(seances.NumerosArticlesDePersonnelSurveillantNumero(personnel), (TCardinalDynArray{s1, s3}));
  EXPECT_EQ(reports.NumerosArticlesDeLieuDossierNumero(lieu), (TCardinalDynArray{r2}));
  EXPECT_EQ(reports.NumerosArticlesDeProfesseurSurveillantNumero(prof[1]), (TCardinalDynArray{r1}));
  EXPECT_EQ(reports.NumerosArticlesDePersonnelSurveillantNumero(0), (TCardinalDynArray{r1}));
}

TEST_F(ProgrammationsPunition, PostponementsAreIndexedByDayThenSlot) {
  const auto report = [&](core::TDateTime ADate, Cardinal APlace) {
    return base.Report([&](TypeReportPunition& r) {
      r.DateReport = ADate;
      r.PlaceReport = APlace;
    });
  };
  const Cardinal b = report(20, 1), a = report(10, 2), c = report(10, 1);
  EXPECT_EQ(base.ReportsPunition->IndexParDateEtPlace()->NumerosArticles(), (TCardinalDynArray{c, a, b}));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_programmation_punition_test

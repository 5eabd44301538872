// The postponements' service: a new postponement carries only its date, the
// setters refuse a missing row, the deletion detaches every session that
// designates it (through the sessions' service) and is undone whole when a
// detachment fails.
#include "services/product/ImplServiceVlq_ReportPunition.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "services/product/ImplServiceVlq_ProgrammationPunitionEssai_test.h"
#include "services/product/OptionsTableauEssai_test.h"

namespace services::product::essai::impl_service_vlq_report_punition_test {
namespace {

using ::testing::ElementsAre;

class ServiceReportPunition : public TEssaiSeances {};

TEST_F(ServiceReportPunition, CreationSetsOnlyTheDate) {
  const sl::TypeReportPunition r = LuReport(Report(46033.25));
  sl::TypeReportPunition vierge;
  C.Base->XiReportPunition()->InitialiserArticle(vierge);
  EXPECT_EQ(r.DateReport, 46033.25);
  EXPECT_EQ(r.PlaceReport, vierge.PlaceReport);
  EXPECT_EQ(r.NumeroLieuDossier, vierge.NumeroLieuDossier);
  EXPECT_EQ(r.NumeroPersonnelSurveillant, vierge.NumeroPersonnelSurveillant);
  EXPECT_EQ(r.NumeroProfesseurSurveillant, vierge.NumeroProfesseurSurveillant);
  EXPECT_EQ(r.Etat, vierge.Etat);
  EXPECT_NE(r.Ident, 0u);
}

TEST_F(ServiceReportPunition, TheSettersWriteTheirFieldsAndRefuseAMissingPostponement) {
  const Cardinal n = Report();
  ASSERT_TRUE(core::essai::SansErreur(Reports->ModifierDateReport(n, 46040)));
  ASSERT_TRUE(core::essai::SansErreur(Reports->ModifierPlace(n, 9)));
  ASSERT_TRUE(core::essai::SansErreur(Reports->ModifierLieu(n, Lieu)));
  ASSERT_TRUE(core::essai::SansErreur(Reports->ModifierSurveillants(n, Personnel, Professeur)));
  ASSERT_TRUE(core::essai::SansErreur(
      Reports->ModifierEtat(n, static_cast<mc::TypeEtatPunition>(sl::TypeEtatPunition::EP_NonEffectuee))));
  const sl::TypeReportPunition r = LuReport(n);
  EXPECT_EQ(r.DateReport, 46040.0);
  EXPECT_EQ(r.PlaceReport, 9u);
  EXPECT_EQ(r.NumeroLieuDossier, Lieu);
  EXPECT_EQ(r.NumeroPersonnelSurveillant, Personnel);
  EXPECT_EQ(r.NumeroProfesseurSurveillant, Professeur);
  EXPECT_EQ(r.Etat, sl::TypeEtatPunition::EP_NonEffectuee);

  const Cardinal absent = n + 3;
  const std::function<TRef<core::IResultat>()> appels[] = {[&] { return Reports->ModifierDateReport(absent, 1); },
                                                           [&] { return Reports->ModifierPlace(absent, 1); },
                                                           [&] { return Reports->ModifierLieu(absent, Lieu); },
                                                           [&] { return Reports->ModifierSurveillants(absent, 0, 0); },
                                                           [&] { return Reports->ModifierEtat(absent, {}); },
                                                           [&] { return Reports->Supprimer(absent); }};
  for (const auto& appel : appels)
    EXPECT_THROW(core::IgnorerResultat(appel(), u"it raises"), objectdb::EExceptionArticleInexistant);
  // A missing place is the table's refusal; the row stays.
  EXPECT_THROW(core::IgnorerResultat(Reports->ModifierLieu(n, Lieu + 4), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(LuReport(n).NumeroLieuDossier, Lieu);
  EXPECT_EQ(C.Base->XiReportPunition()->NombreArticles(), 1u);
}

TEST_F(ServiceReportPunition, DeletionDetachesEverySessionThatDesignatesIt) {
  const Cardinal s1 = Seance(), s2 = Seance(), s3 = Seance();
  const Cardinal report = Report(), autre = Report();
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(s1, report)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(s2, report)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(s3, autre)));
  ASSERT_TRUE(core::essai::SansErreur(Reports->Supprimer(report)));
  EXPECT_FALSE(ReportExiste(report));
  EXPECT_EQ(LuSeance(s1).NumeroReportPunition, 0u);
  EXPECT_EQ(LuSeance(s2).NumeroReportPunition, 0u);
  EXPECT_EQ(LuSeance(s3).NumeroReportPunition, autre);
  EXPECT_TRUE(SeanceExiste(s1) && SeanceExiste(s2));
  // Nobody designates it: no sessions' service is needed.
  C.Liste.SetProxy(mc::IServiceProgrammationPunition::IID, {});
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(s3, 0)));
  ASSERT_TRUE(core::essai::SansErreur(Reports->Supprimer(autre)));
  EXPECT_FALSE(ReportExiste(autre));
}

TEST_F(ServiceReportPunition, AFailingDetachmentUndoesTheOthersAndRaisesTheSameException) {
  const Cardinal s1 = Seance(), s2 = Seance();
  const Cardinal report = Report();
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(s1, report)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(s2, report)));
  // The sessions' service detaches the first session, then refuses the second.
  TRef<mc::IServiceProgrammationPunition> reelles = Seances;
  Faux.Recenser<mc::IServiceProgrammationPunition>().Reaction = [&](const std::string& AOp, void* const* A) {
    const Cardinal n = *static_cast<const Cardinal*>(A[1]);
    if (AOp != "ModifierReportPunition") return;
    if (n == s2) throw std::runtime_error("séance refusée");
    core::LeverSiErreur(reelles->ModifierReportPunition(n, 0));
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Reports->Supprimer(report), u"it raises"); }), "séance refusée");
  EXPECT_THAT(Faux.Journal, ElementsAre("ProgrammationPunition.ModifierReportPunition(" + std::to_string(s1) + ",0)",
                                        "ProgrammationPunition.ModifierReportPunition(" + std::to_string(s2) + ",0)"));
  EXPECT_TRUE(ReportExiste(report));
  EXPECT_EQ(LuSeance(s1).NumeroReportPunition, report);
  EXPECT_EQ(LuSeance(s2).NumeroReportPunition, report);
}

class ReportPunitionTableau : public TEssaiSeances, public ::testing::WithParamInterface<TCasOptionTableau> {};

TEST_P(ReportPunitionTableau, TheMissingElementIsRecordedAndTheOthersGoOnOrStopAsTheOptionSays) {
  const Cardinal a = Report(), b = Report();
  const Cardinal absent = b + 30;
  VerifierOptionTableau(GetParam(), absent,
                        [&](OOT AOption) { return Reports->SupprimerTableau({a, absent, b}, AOption); });
  EXPECT_FALSE(ReportExiste(a));
  EXPECT_EQ(ReportExiste(b), GetParam().DernierGarde);
}

INSTANTIATE_TEST_SUITE_P(Options, ReportPunitionTableau, CasOptionsTableau(), NomCasOptionTableau);

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_report_punition_test

// A punishment's sessions as texts: the joining, the six aspects, what
// substitution by the postponement changes, and the postponement queries.
#include "model/queries/RequetesVisu_Punition.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiVisu_test.h"
#include "platform/Horloge.h"

namespace model::queries::requetes_visu_punition_test {
namespace {

namespace sh = model::shared;
namespace sl = model::schoollife;
using essai::Ligne;

TEST(PunishmentTexts, AreJoinedWithCommasAndTheLastWithEt) {
  const struct {
    std::vector<String> Textes;
    const char16_t* Attendu;
  } cas[] = {
      {{}, u""},
      {{u"A"}, u"A"},
      {{u"A", u"B"}, u"A et B"},
      {{u"A", u"B", u"C"}, u"A, B et C"},
      {{u"A", u"A", u"A", u"A"}, u"A, A, A et A"},
      // An empty result so far takes the next text without a separator.
      {{u"", u"B", u"C"}, u"B et C"},
      {{u"", u"B"}, u"B"},
      {{u"A", u"", u"C"}, u"A,  et C"},
      // An empty last text still takes its separator.
      {{u"A", u"B", u""}, u"A, B et "},
      {{u"", u""}, u""},
  };
  for (const auto& c : cas) EXPECT_EQ(TRequetesVisuPunition::JoindreTextes(c.Textes), c.Attendu);
}

TDateTime D(int AJour, int AMois = 3) { return platform::EncoderDate(2011, AMois, AJour); }

// A detention with sessions, the teachers' and a staff function, a teacher
// and a staff member with their civilities, two places, and the hour labels
// of the default grid.
class PunishmentDisplay : public essai::TBaseVisu {
 protected:
  void SetUp() override {
    Base->ParametresGrille()->Initialiser();
    Base->ParametresGrille()->InitialiserSequencesParJour(5);
    Base->ParametresLibelleHeure()->Initialiser();
    const Cardinal fonctionProf = Ligne(Base->XiFonctionPersonnel(), [](sh::TypeFonctionPersonnel& f) {
      f.OrigineCreation = sh::TypeOrigineCreationFonctionPersonnel::OCFP_Professeur;
      f.Nom = u"Professeur";
    });
    const Cardinal cpe = Ligne(Base->XiFonctionPersonnel(), [](sh::TypeFonctionPersonnel& f) { f.Nom = u"CPE"; });
    const Cardinal monsieur = Ligne(Base->XiCivilite(), [](sh::TypeCivilite& c) { c.Nom = u"M."; });
    const Cardinal madame = Ligne(Base->XiCivilite(), [](sh::TypeCivilite& c) { c.Nom = u"Mme"; });
    prof = Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& p) {
      p.Nom = u"DURAND";
      p.Prenom = u"Paul";
      p.NumeroCivilite = monsieur;
    });
    personnel = Ligne(Base->XiPersonnel(), [&](sh::TypePersonnel& p) {
      p.Nom = u"MARTIN";
      p.Prenom = u"Anne";
      p.NumeroCivilite = madame;
      p.NumeroFonction = cpe;
    });
    etude = Lieu(u"  Salle d'étude ");
    cdi = Lieu(u"CDI");
    const Cardinal retenue = Ligne(Base->XiNaturePunition(), [](sl::TypeNaturePunition& n) {
      n.Libelle = u"Retenue";
      n.GenrePunition = sl::TypeGenrePunition::GP_Retenues;
    });
    punition = Ligne(Base->XiPunition(), [&](sl::TypePunition& p) { p.NumeroNaturePunition = retenue; });
    ASSERT_NE(fonctionProf * cpe * prof * personnel * etude * cdi * punition, 0u);
  }
  Cardinal Lieu(const String& ANom) {
    return Ligne(Base->XiLieuDossier(), [&](sh::TypeLieuDossier& l) {
      l.GenreLieu = sh::TypeGenreLieuDossier::LD_VieScolaire;
      l.Nom = ANom;
    });
  }
  template <class F>
  Cardinal Seance(TDateTime ADate, F ARemplir) {
    return Ligne(Base->XiProgrammationPunition(), [&](sl::TypeProgrammationPunition& p) {
      p.NumeroPunition = punition;
      p.DateExecution = ADate;
      ARemplir(p);
    });
  }
  Cardinal Seance(TDateTime ADate) {
    return Seance(ADate, [](sl::TypeProgrammationPunition&) {});
  }
  template <class F>
  Cardinal Report(F ARemplir) {
    return Ligne(Base->XiReportPunition(), ARemplir);
  }
  String Heure(Cardinal APlace) const { return Base->RequetesVisuPlaces()->LibelleHeureDeLaPlace(APlace); }

  TRequetesVisuPunition& V = *Base->RequetesVisuPunition();
  TRequetesPunition& R = *Base->RequetesPunition();
  Cardinal prof = 0, personnel = 0, etude = 0, cdi = 0, punition = 0;
};

TEST_F(PunishmentDisplay, ThreeSessionsOnOneDateGiveTheDateThreeTimesInTheFixedShortFormat) {
  for (int i = 0; i < 3; ++i) Seance(D(12));
  EXPECT_EQ(V.DatesProgrammeesPunitionNumero(punition, false), u"12/03/2011, 12/03/2011 et 12/03/2011");
  EXPECT_EQ(V.DatesProgrammeesPunitionNumero(punition, true), u"12/03/2011, 12/03/2011 et 12/03/2011");
}

TEST_F(PunishmentDisplay, SessionsComeInDateOrderWhateverTheirCreation) {
  Seance(D(26));
  Seance(D(12));
  Seance(D(19));
  EXPECT_EQ(V.DatesProgrammeesPunitionNumero(punition, false), u"12/03/2011, 19/03/2011 et 26/03/2011");
}

TEST_F(PunishmentDisplay, APostponedSessionShowsItsOwnValuesWithoutSubstitutionAndItsPostponementsWith) {
  const Cardinal report = Report([&](sl::TypeReportPunition& r) {
    r.DateReport = D(2, 4);
    r.PlaceReport = 3;
    r.NumeroLieuDossier = cdi;
    r.NumeroPersonnelSurveillant = personnel;
  });
  Seance(D(12), [&](sl::TypeProgrammationPunition& p) {
    p.PlaceExecution = 1;
    p.NumeroLieuDossier = etude;
    p.NumeroProfesseurSurveillant = prof;
    p.NumeroReportPunition = report;
  });
  struct TCas {
    String (TRequetesVisuPunition::*Aspect)(Cardinal, bool) const;
    String Propre, Reporte;
  };
  const TCas cas[] = {
      {&TRequetesVisuPunition::DatesProgrammeesPunitionNumero, u"12/03/2011", u"02/04/2011"},
      {&TRequetesVisuPunition::HeuresProgrammeesPunitionNumero, Heure(0), Heure(2)},
      {&TRequetesVisuPunition::SallesProgrammeesPunitionNumero, u"Salle d'étude", u"CDI"},
      {&TRequetesVisuPunition::FonctionsSurveillantsProgrammesPunitionNumero, u"Professeur", u"CPE"},
      {&TRequetesVisuPunition::CivilitesSurveillantsProgrammesPunitionNumero, u"M.", u"Mme"},
      {&TRequetesVisuPunition::NomsSurveillantsProgrammesPunitionNumero, u"DURAND", u"MARTIN"},
  };
  ASSERT_NE(Heure(0), Heure(2));
  for (const TCas& c : cas) {
    EXPECT_EQ((V.*c.Aspect)(punition, false), c.Propre);
    EXPECT_EQ((V.*c.Aspect)(punition, true), c.Reporte);
  }
}

TEST_F(PunishmentDisplay, ASessionWithoutSupervisorAddsNothingToTheSupervisorAspects) {
  Seance(D(12), [&](sl::TypeProgrammationPunition& p) { p.NumeroPersonnelSurveillant = personnel; });
  Seance(D(19));
  Seance(D(26), [&](sl::TypeProgrammationPunition& p) { p.NumeroProfesseurSurveillant = prof; });
  EXPECT_EQ(V.DatesProgrammeesPunitionNumero(punition, false), u"12/03/2011, 19/03/2011 et 26/03/2011");
  EXPECT_EQ(V.NomsSurveillantsProgrammesPunitionNumero(punition, false), u"MARTIN et DURAND");
  EXPECT_EQ(V.CivilitesSurveillantsProgrammesPunitionNumero(punition, true), u"Mme et M.");
  EXPECT_EQ(V.FonctionsSurveillantsProgrammesPunitionNumero(punition, false), u"CPE et Professeur");
  EXPECT_EQ(V.SallesProgrammeesPunitionNumero(punition, false), u"");
}

TEST_F(PunishmentDisplay, ATeacherSupervisorComesBeforeAStaffOne) {
  Seance(D(12), [&](sl::TypeProgrammationPunition& p) {
    p.NumeroPersonnelSurveillant = personnel;
    p.NumeroProfesseurSurveillant = prof;
  });
  EXPECT_EQ(V.NomsSurveillantsProgrammesPunitionNumero(punition, false), u"DURAND");
  EXPECT_EQ(V.CivilitesSurveillantsProgrammesPunitionNumero(punition, false), u"M.");
  EXPECT_EQ(V.FonctionsSurveillantsProgrammesPunitionNumero(punition, false), u"Professeur");
}

TEST_F(PunishmentDisplay, APlaceNamedWithBlanksOnlyAddsAnEmptyText) {
  const Cardinal blancs = Lieu(u"   ");
  const auto seanceA = [&](Cardinal ALieu) {
    return [ALieu](sl::TypeProgrammationPunition& p) { p.NumeroLieuDossier = ALieu; };
  };
  Seance(D(12), seanceA(etude));
  Seance(D(19), seanceA(cdi));
  const Cardinal derniere = Seance(D(26), seanceA(blancs));
  EXPECT_EQ(V.SallesProgrammeesPunitionNumero(punition, false), u"Salle d'étude, CDI et ");
  // First, the next text starts the result.
  Base->XiProgrammationPunition()->DetruireArticle(derniere);
  Seance(D(5), seanceA(blancs));
  EXPECT_EQ(V.SallesProgrammeesPunitionNumero(punition, false), u"Salle d'étude et CDI");
}

TEST_F(PunishmentDisplay, APlaceWhoseRowIsGoneAddsAnEmptyText) {
  const Cardinal perdu = Lieu(u"Gymnase");
  Seance(D(12), [&](sl::TypeProgrammationPunition& p) { p.NumeroLieuDossier = etude; });
  Seance(D(19), [&](sl::TypeProgrammationPunition& p) { p.NumeroLieuDossier = perdu; });
  ASSERT_TRUE(Base->XiLieuDossier()->DetruireArticle(perdu));
  EXPECT_EQ(V.SallesProgrammeesPunitionNumero(punition, false), u"Salle d'étude et ");
}

TEST_F(PunishmentDisplay, ASlotShowsTheHourLabelOfThePlaceBeforeItAndSlotZeroNothing) {
  ASSERT_NE(Heure(0), u"");
  Seance(D(12), [](sl::TypeProgrammationPunition& p) { p.PlaceExecution = 1; });
  Seance(D(19));
  Seance(D(26), [](sl::TypeProgrammationPunition& p) { p.PlaceExecution = 4; });
  EXPECT_EQ(V.HeuresProgrammeesPunitionNumero(punition, false), Heure(0) + u" et " + Heure(3));
  // A postponement without a slot hides the session's own.
  const Cardinal report = Report([](sl::TypeReportPunition& r) { r.DateReport = D(2, 4); });
  Seance(D(1), [&](sl::TypeProgrammationPunition& p) {
    p.PlaceExecution = 2;
    p.NumeroReportPunition = report;
  });
  EXPECT_EQ(V.HeuresProgrammeesPunitionNumero(punition, true), Heure(0) + u" et " + Heure(3));
  EXPECT_EQ(V.HeuresProgrammeesPunitionNumero(punition, false), Heure(1) + u", " + Heure(0) + u" et " + Heure(3));
}

TEST_F(PunishmentDisplay, AMissingPunishmentOrPostponementGivesEmptyTextsAndTheDateZero) {
  for (auto aspect : {&TRequetesVisuPunition::DatesProgrammeesPunitionNumero,
                      &TRequetesVisuPunition::SallesProgrammeesPunitionNumero,
                      &TRequetesVisuPunition::NomsSurveillantsProgrammesPunitionNumero}) {
    EXPECT_EQ((V.*aspect)(punition, true), u"");  // no session yet
    EXPECT_EQ((V.*aspect)(punition + 1, true), u"");
    EXPECT_EQ((V.*aspect)(0, false), u"");
  }
  const Cardinal report = Report([](sl::TypeReportPunition& r) { r.DateReport = D(2, 4); });
  Seance(D(12), [&](sl::TypeProgrammationPunition& p) {
    p.NumeroReportPunition = report;
    p.NumeroProfesseurSurveillant = prof;
  });
  ASSERT_TRUE(Base->XiReportPunition()->DetruireArticle(report));
  EXPECT_EQ(V.DatesProgrammeesPunitionNumero(punition, true), u"30/12/1899");
  EXPECT_EQ(V.NomsSurveillantsProgrammesPunitionNumero(punition, true), u"");
  EXPECT_EQ(V.NomsSurveillantsProgrammesPunitionNumero(punition, false), u"DURAND");
}

TEST_F(PunishmentDisplay, ThePostponementQueriesAnswerZeroWithoutAPostponement) {
  const Cardinal report = Report([&](sl::TypeReportPunition& r) {
    r.DateReport = D(2, 4);
    r.PlaceReport = 3;
    r.NumeroLieuDossier = cdi;
    r.NumeroProfesseurSurveillant = prof;
    r.NumeroPersonnelSurveillant = personnel;
  });
  const Cardinal reportee = Seance(D(12), [&](sl::TypeProgrammationPunition& p) {
    p.NumeroReportPunition = report;
    p.PlaceExecution = 1;
    p.NumeroLieuDossier = etude;
  });
  const Cardinal simple = Seance(D(19), [&](sl::TypeProgrammationPunition& p) {
    p.PlaceExecution = 2;
    p.NumeroLieuDossier = etude;
    p.NumeroProfesseurSurveillant = prof;
  });
  EXPECT_EQ(R.DateReportDeProgrammationPunitionNumero(reportee), D(2, 4));
  EXPECT_EQ(R.PlaceReportDeProgrammationPunitionNumero(reportee), 3u);
  EXPECT_EQ(R.NumeroLieuReportDeProgrammationPunitionNumero(reportee), cdi);
  EXPECT_EQ(R.NumeroProfesseurReportDeProgrammationPunitionNumero(reportee), prof);
  EXPECT_EQ(R.NumeroPersonnelReportDeProgrammationPunitionNumero(reportee), personnel);
  for (const Cardinal n : {simple, simple + 1, Cardinal{0}}) {
    EXPECT_EQ(R.DateReportDeProgrammationPunitionNumero(n), 0);
    EXPECT_EQ(R.PlaceReportDeProgrammationPunitionNumero(n), 0u);
    EXPECT_EQ(R.NumeroLieuReportDeProgrammationPunitionNumero(n), 0u);
    EXPECT_EQ(R.NumeroProfesseurReportDeProgrammationPunitionNumero(n), 0u);
    EXPECT_EQ(R.NumeroPersonnelReportDeProgrammationPunitionNumero(n), 0u);
  }
  ASSERT_TRUE(Base->XiReportPunition()->DetruireArticle(report));
  EXPECT_EQ(R.PlaceReportDeProgrammationPunitionNumero(reportee), 0u);
}

}  // namespace
}  // namespace model::queries::requetes_visu_punition_test

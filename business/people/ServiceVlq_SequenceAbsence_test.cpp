// The absence sequences: the morning and afternoon bounds and lengths, the
// kind found for an hour, the worked half-days, the hour texts, and the two
// wrappers over a double of the service.
#include "business/people/ServiceVlq_SequenceAbsence.h"

#include <gtest/gtest.h>

#include "business/assessment/EssaiReponseService_test.h"
#include "business/people/EssaiBasePeople_test.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "platform/Texte.h"

namespace business::people::service_vlq_sequence_absence_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using business::assessment::essai::Repondre;
using business::assessment::essai::TListeUnService;
using business::assessment::essai::TypeReponse;
using G = sl::TypeGenreSequence;
using O = objectdb::TypeOptionOperationTableau;

constexpr TDateTime H(int AHeures, int AMinutes = 0) { return (AHeures * 60 + AMinutes) / 1440.0; }

class SequencesAbsence : public essai::TFixtureBase {
 protected:
  Cardinal Sequence(G AGenre, TDateTime ADebut, TDateTime AFin, const String& AChaineDebut = u"",
                    const String& AChaineFin = u"") {
    return essai::Ligne(Base->XiSequenceAbsence(), [&](sl::TypeSequenceAbsence& s) {
      s.CodeSequence = String(1, static_cast<char16_t>(u'A' + Code++));
      s.GenreSequence = AGenre;
      s.HeureDebutSequence = ADebut;
      s.HeureFinSequence = AFin;
      s.ChaineHeureDebut = AChaineDebut;
      s.ChaineHeureFin = AChaineFin;
    });
  }
  int Code = 0;
};

TEST_F(SequencesAbsence, WithoutSequencesEveryBoundAndLengthIsZero) {
  for (const TDateTime v : {DureeSequencesMatin(), DureeSequencesSoir(), HeureDebutMatin(), HeureFinMatin(),
                            HeureDebutSoir(), HeureFinSoir()})
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(GenreSequenceDeLHeure(true, H(9)), G::SeqMatin);
}

TEST_F(SequencesAbsence, LengthsCountOverlapsOnceAndBoundsComeFromTheKindsFirstAndLastRows) {
  // Morning: 8-10 and 9-11 overlap (3 hours), 10:30-10:45 lies inside, 11:30-12 apart.
  Sequence(G::SeqMatin, H(9), H(11));
  Sequence(G::SeqMatin, H(8), H(10));
  Sequence(G::SeqMatin, H(10, 30), H(10, 45));
  Sequence(G::SeqMatin, H(11, 30), H(12));
  Sequence(G::SeqRepas, H(12), H(13, 30));
  Sequence(G::SeqSoir, H(13, 30), H(17));
  Sequence(G::SeqSoir, H(15), H(18));
  Sequence(G::SeqNuit, H(20), H(23));
  EXPECT_NEAR(DureeSequencesMatin(), H(3) + H(0, 30), 1e-9);
  EXPECT_NEAR(DureeSequencesSoir(), H(4, 30), 1e-9);
  EXPECT_EQ(HeureDebutMatin(), H(8));
  EXPECT_EQ(HeureFinMatin(), H(12)) << "the last morning row in start order";
  EXPECT_EQ(HeureDebutSoir(), H(13, 30));
  EXPECT_EQ(HeureFinSoir(), H(18));
}

TEST_F(SequencesAbsence, WithoutAMorningTheMorningStartIsZeroButTheAfternoonStands) {
  Sequence(G::SeqRepas, H(12), H(13));
  Sequence(G::SeqSoir, H(14), H(16));
  EXPECT_EQ(HeureDebutMatin(), 0.0);
  EXPECT_EQ(HeureFinMatin(), 0.0);
  EXPECT_EQ(DureeSequencesMatin(), 0.0);
  EXPECT_EQ(HeureDebutSoir(), H(14));
}

TEST_F(SequencesAbsence, TheKindOfAnHourIsTheFirstLabelNotBelowItsTextAndPastAllTheLastRows) {
  Sequence(G::SeqMatin, H(8), H(12), u"08:00", u"12:00");
  Sequence(G::SeqRepas, H(12), H(13), u"12:00", u"13:00");
  Sequence(G::SeqSoir, H(13), H(18), u"13:00", u"18:00");
  struct Cas {
    bool Debut;
    TDateTime Heure;
    G Attendu;
  };
  for (const Cas& c : {Cas{true, H(7, 5), G::SeqMatin}, Cas{true, H(8), G::SeqMatin}, Cas{true, H(8, 1), G::SeqRepas},
                       Cas{true, H(12, 59), G::SeqSoir}, Cas{true, H(13), G::SeqSoir},
                       Cas{false, H(12, 30), G::SeqRepas}, Cas{false, H(18), G::SeqSoir},
                       // Past every label: the label index's last row.
                       Cas{true, H(19), G::SeqSoir}, Cas{false, H(23, 59), G::SeqSoir}})
    EXPECT_EQ(GenreSequenceDeLHeure(c.Debut, c.Heure), c.Attendu) << c.Debut << " " << c.Heure * 1440;
  // The last row of the label index, not of the table.
  Sequence(G::SeqNuit, H(6), H(7), u"06:00", u"07:00");
  EXPECT_EQ(GenreSequenceDeLHeure(true, H(20)), G::SeqSoir);
}

TEST_F(SequencesAbsence, HourLabelsBecomeTimeTexts) {
  const std::pair<String, String> cas[] = {{u"8h30", u"08:30:00"}, {u"08h30", u"08:30:00"}, {u"17:45", u"17:45:00"},
                                           {u"10H05", u"10:05:00"}, {u"9", u"9:00"}, {u"", u":00"}};
  for (const auto& [libelle, attendu] : cas) EXPECT_EQ(HeureLibelleEnChaineHeure(libelle), attendu) << platform::Utf16VersUtf8(libelle);
}

class DemiJourneesTravaillees : public SequencesAbsence {
 protected:
  void SetUp() override {
    SequencesAbsence::SetUp();
    auto& g = *Base->ParametresGrille();
    g.SetPremierJourSemaine(2);
    g.SetJoursOuvres({true, true, true, true, true, false, false});
    g.InitialiserJoursLibres({});
  }
  const TDateTime Mercredi = essai::D(2026, 9, 9);
};

TEST_F(DemiJourneesTravaillees, AHalfDayIsWorkedInTheYearOnAnOpenNonHolidayWeekdayWhenNotFree) {
  EXPECT_TRUE(DemiJourneeTravailleeALaDate(false, Mercredi));
  EXPECT_TRUE(DemiJourneeTravailleeALaDate(true, Mercredi + 0.7)) << "the time of day plays no part";
  EXPECT_FALSE(DemiJourneeTravailleeALaDate(false, Mercredi + 4)) << "Sunday";
  EXPECT_FALSE(DemiJourneeTravailleeALaDate(false, essai::kPremiere - 6)) << "before the year";
  EXPECT_FALSE(DemiJourneeTravailleeALaDate(true, essai::kDerniere + 1)) << "after the year";
  EXPECT_TRUE(DemiJourneeTravailleeALaDate(true, essai::kDerniere - 2)) << "the year's last Friday";

  auto& g = *Base->ParametresGrille();
  g.SetJoursLibres(model::params::TypeDemiJournee::ApresMidi, static_cast<Cardinal>(g.DateEnJourZKT(Mercredi)), true);
  EXPECT_TRUE(DemiJourneeTravailleeALaDate(false, Mercredi));
  EXPECT_FALSE(DemiJourneeTravailleeALaDate(true, Mercredi));
  EXPECT_FALSE(DemiJourneeTravailleeALaDate(true, Mercredi + 7)) << "every Wednesday afternoon";

  essai::Ligne(Base->XiJourFerie(), [&](model::assessment::TypeJourFerie& j) {
    j.DateDebut = Mercredi + 1;
    j.DateFin = Mercredi + 1 + 0.999;
  });
  EXPECT_FALSE(DemiJourneeTravailleeALaDate(false, Mercredi + 1)) << "a holiday";
  EXPECT_TRUE(DemiJourneeTravailleeALaDate(false, Mercredi + 2));
}

// A double that makes the sequences it is asked for, as the server would.
class TServiceSequences : public core::TObjetInterfacable, public virtual mc::IServiceSequenceAbsence {
 public:
  explicit TServiceSequences(sl::TXiSequenceAbsence* ATable) : core::TObjetInterfacable(true), Table(ATable) {}
  sl::TXiSequenceAbsence* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<O> Options;
  mc::TypeGenreSequence Genre{};

  core::TRef<core::IResultat> CreerSurModele(const mc::TypeSequenceAbsence&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Creer(const String& ACode, const String&, const String&, mc::TypeGenreSequence AGenre,
                                    Cardinal& ACree) override {
    Genre = AGenre;
    if (Reponse == TypeReponse::Nil)
      ACree = essai::Ligne(Table, [&](sl::TypeSequenceAbsence& s) { s.CodeSequence = ACode; });
    return Repondre(Reponse);
  }
  core::TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  core::TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray&, O) override { return {}; }
  core::TRef<core::IResultat> SupprimerToutes(O AOption) override {
    Options.push_back(AOption);
    return Repondre(Reponse);
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceSequenceAbsence>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class EnveloppesSequences : public SequencesAbsence {
 protected:
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    SequencesAbsence::TearDown();
  }
};

TEST_F(EnveloppesSequences, TheCreationLeavesTheTableOnTheNewRowAndTheDeletionGoesOnPastErrors) {
  EXPECT_FALSE(CreerSequenceAbsenceEtAcceder(u"M1", u"08h00", u"09h00", G::SeqMatin)) << "no service";
  EXPECT_FALSE(SupprimerToutesSequencesAbsence());
  auto service = core::CreerRef<TServiceSequences>(Base->XiSequenceAbsence());
  TListeUnService<mc::IServiceSequenceAbsence> liste(static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &liste.Liste);

  ASSERT_TRUE(CreerSequenceAbsenceEtAcceder(u"S1", u"14h00", u"15h00", G::SeqSoir));
  const Cardinal cree = Base->XiSequenceAbsence()->NumArticleCourant;
  EXPECT_EQ(Base->XiSequenceAbsence()->Get(cree).CodeSequence, u"S1");
  EXPECT_EQ(static_cast<int>(service->Genre), static_cast<int>(G::SeqSoir));
  service->Reponse = TypeReponse::Erreur;
  EXPECT_FALSE(CreerSequenceAbsenceEtAcceder(u"S2", u"15h00", u"16h00", G::SeqSoir));
  EXPECT_EQ(Base->XiSequenceAbsence()->NumArticleCourant, cree);

  EXPECT_FALSE(SupprimerToutesSequencesAbsence());
  service->Reponse = TypeReponse::Nil;
  EXPECT_TRUE(SupprimerToutesSequencesAbsence());
  EXPECT_EQ(service->Options, std::vector<O>(2, O::OOT_ContinuerSiErreur));
}

}  // namespace
}  // namespace business::people::service_vlq_sequence_absence_test

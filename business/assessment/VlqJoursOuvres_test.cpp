#include "business/assessment/VlqJoursOuvres.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "business/assessment/EssaiGrilleVlq_test.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "business/assessment/ServiceVlq_JourFerie.h"
#include "core/BoiteMessage.h"
#include "core/ObjetInterfacable.h"
#include "model/contracts/Contrats.h"
#include "objectdb/ObjetsReseau.h"

namespace business::assessment::vlq_jours_ouvres_test {
namespace {

using core::Integer;
using core::String;
using essai::H;
using model::params::TypeDemiJournee;

constexpr TDateTime kSeconde = 1.0 / 86400;

// Days of the first week: Monday 0 .. Sunday 6.
class JoursOuvres : public essai::FixtureGrilleFrancaise {
 protected:
  static TDateTime Jour(int ADecalage) { return kPremiere + ADecalage; }
};

TEST_F(JoursOuvres, AHolidayCoversWholeDaysUnlikeTheTablesExactTest) {
  EXPECT_FALSE(EstUnJourFerie(Jour(2)));  // no row
  // Stored from midnight to midnight of the Wednesday.
  Ferie(Jour(2), Jour(2));
  EXPECT_TRUE(EstUnJourFerie(Jour(2) + H(15, 0)));
  EXPECT_FALSE(Feries.CEstUnFerie(Jour(2) + H(15, 0)));
  // Monday to Wednesday of the second week, starting at 08:00.
  Ferie(Jour(7) + H(8, 0), Jour(9));
  const struct {
    TDateTime Instant;
    bool Ferie;
  } cas[] = {{Jour(1) + H(23, 59), false}, {Jour(3), false},           {Jour(6) + 1 - kSeconde, false},
             {Jour(7) + H(7, 0), true},    {Jour(8), true},             {Jour(9) + H(23, 59), true},
             {Jour(10), false},            {Jour(2) + 1 - kSeconde, true}};
  for (const auto& c : cas) EXPECT_EQ(EstUnJourFerie(c.Instant), c.Ferie) << c.Instant - kPremiere;
}

TEST_F(JoursOuvres, HolidaysByIdent) {
  const Cardinal n = Ferie(Jour(2), Jour(2));
  const Cardinal ident = Feries.NumeroEnIdent(n);
  ASSERT_NE(ident, 0u);
  EXPECT_EQ(IdentDuJourFerieNumero(n), ident);
  EXPECT_EQ(IdentDuJourFerieNumero(n + 10), 0u);
  EXPECT_EQ(NumeroJourFerieDIdent(ident), n);
  EXPECT_EQ(NumeroJourFerieDIdent(ident + 10), 0u);
  EXPECT_TRUE(AccederAuJourFerieDIdent(ident));
  EXPECT_EQ(Feries.NumArticleCourant, n);
  EXPECT_FALSE(AccederAuJourFerieDIdent(ident + 10));
  EXPECT_EQ(Feries.NumArticleCourant, 0u);
  ModifierBaseVlq().JoursFeries = nullptr;
  EXPECT_FALSE(EstUnJourFerie(Jour(2)));
  EXPECT_FALSE(AccederAuJourFerieDIdent(ident));
  EXPECT_EQ(NumeroJourFerieDIdent(ident), 0u);
}

TEST_F(JoursOuvres, WorkedDaysLieInTheYearOnAnOpenWeekday) {
  Ferie(Jour(2), Jour(2));
  const struct {
    TDateTime Date;
    bool SansFerie, AvecFerie;
  } cas[] = {{Jour(0) + H(10, 0), true, true}, {Jour(5), true, true},   // Saturday is open
             {Jour(6), false, false},                                    // Sunday is not
             {Jour(2) + H(10, 0), true, false},                          // the holiday
             {Jour(-1), false, false},                                   // before the year
             {kDerniere + H(16, 0), true, true},                         // its last day
             {kDerniere + 3, false, false}};                             // after it
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Date - kPremiere);
    EXPECT_EQ(EstJourOuvre(false, c.Date), c.SansFerie);
    EXPECT_EQ(EstJourOuvre(true, c.Date), c.AvecFerie);
  }
}

TEST_F(JoursOuvres, OpenHalfDays) {
  Ferie(Jour(3), Jour(3));
  Grille.SetJoursLibres(TypeDemiJournee::ApresMidi, 2, true);  // Wednesday afternoon free
  const auto M = TypeDemiJournee::Matin, A = TypeDemiJournee::ApresMidi;
  const struct {
    TypeDemiJournee Demi;
    bool AvecFerie;
    TDateTime Date;
    bool Ouverte;
  } cas[] = {{M, true, Jour(6), false},         {A, true, Jour(6), false},  {M, false, Jour(6) + H(9, 0), false},
             {M, true, Jour(0), true},          {A, true, Jour(0), true},   {M, true, Jour(2), true},
             {A, false, Jour(2), false},        {M, true, Jour(3), false},  {M, false, Jour(3) + H(9, 0), true},
             {A, true, Jour(3) + H(15, 0), false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Demi) << " " << c.AvecFerie << " " << c.Date - kPremiere);
    EXPECT_EQ(EstDemiJourneeOuvree(c.Demi, c.AvecFerie, c.Date), c.Ouverte);
  }
}

TEST_F(JoursOuvres, AnnualPlacesOnOpenNonHolidayDays) {
  Ferie(Jour(3), Jour(3));
  Grille.SetJoursLibres(TypeDemiJournee::ApresMidi, 2, true);
  const struct {
    Cardinal Place;
    bool Ouverte;
  } cas[] = {{3, true}, {5 * 20 + 19, true}, {6 * 20 + 3, false}, {3 * 20 + 3, false},
             // A free half-day is still an open day.
             {2 * 20 + 15, true}, {140 + 3 * 20, true}};
  for (const auto& c : cas) EXPECT_EQ(PlaceAnnuelleEstOuvree(c.Place), c.Ouverte) << c.Place;
}

class MessagesRecus {
 public:
  MessagesRecus() {
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String&, core::TZkTMsgDlgType,
                                                 core::Byte, void*, Integer, Integer, Integer, bool) {
      Textes.push_back(AMessage);
      return core::mrOk;
    };
  }
  ~MessagesRecus() { core::RoutineAfficherBoiteMessage() = nullptr; }
  std::vector<String> Textes;
};

TEST_F(JoursOuvres, AdjustingADateToTheNearestWorkedDay) {
  Ferie(Jour(2), Jour(2));
  Ferie(Jour(7), Jour(9));  // Monday to Wednesday of week 2
  MessagesRecus messages;
  const struct {
    TDateTime Date;
    TDateTime Ajustee;
  } cas[] = {{Jour(1) + H(10, 0), Jour(1)},
             {Jour(2) + H(10, 0), Jour(3)},  // Tuesday and Thursday are as near: the later
             {Jour(6), Jour(5)},             // Saturday, before the holidays, is the nearest
             {Jour(8), Jour(10)},
             {Jour(-20), Jour(0)},
             {kDerniere + 40, kDerniere},
             {0, 0}};
  for (const auto& c : cas) EXPECT_EQ(AjusterDateTravaillee(false, c.Date), c.Ajustee) << c.Date - kPremiere;
  EXPECT_TRUE(messages.Textes.empty());
  for (TDateTime d : {Jour(1), Jour(2), Jour(6), kDerniere + 1}) AjusterDateTravaillee(true, d);
  ASSERT_EQ(messages.Textes.size(), 3u);
  EXPECT_NE(messages.Textes[0], messages.Textes[1]);
  EXPECT_NE(messages.Textes[1], messages.Textes[2]);
  EXPECT_NE(messages.Textes[0], messages.Textes[2]);
  // A year with no open weekday has no worked day.
  Grille.InitialiserJoursOuvres({});
  EXPECT_EQ(AjusterDateTravaillee(false, Jour(1)), 0);
}

TEST(JoursOuvresSansBase, NoDayIsWorkedWithoutAGridOrAYear) {
  platform::ReinitialiserContexteProcessus();
  EXPECT_FALSE(EstJourOuvre(false, 40427));
  EXPECT_FALSE(EstDemiJourneeOuvree(TypeDemiJournee::Matin, false, 40427));
  EXPECT_FALSE(PlaceAnnuelleEstOuvree(0));
  EXPECT_EQ(AjusterDateTravaillee(false, 40427), 0);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
using essai::TypeReponse;

class TServiceJourFerieEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceJourFerie {
 public:
  TServiceJourFerieEssai() : core::TObjetInterfacable(true) {}
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<Cardinal> Supprimes;
  core::TRef<core::IResultat> Supprimer(Cardinal ANumeroJourFerie) override {
    Supprimes.push_back(ANumeroJourFerie);
    return essai::Repondre(Reponse);
  }
  core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeJourFerie&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Creer(TDateTime, TDateTime, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Modifier(Cardinal, const model::contracts::TypeJourFerie&) override { return {}; }
  core::TRef<core::IResultat> ModifierDateDebut(Cardinal, TDateTime) override { return {}; }
  core::TRef<core::IResultat> ModifierDateFin(Cardinal, TDateTime) override { return {}; }
  core::TRef<core::IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  core::TRef<core::IResultat> VerifierPourAnnee() override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceJourFerie>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

TEST_F(JoursOuvres, DeletingAHolidayThroughTheServiceNeverRaises) {
  using model::contracts::IServiceJourFerie;
  auto service = core::CreerRef<TServiceJourFerieEssai>();
  essai::TListeUnService<IServiceJourFerie> liste(static_cast<core::IInterface*>(service.Get()));
  ModifierBaseVlq().Proxies = &liste.Liste;
  for (const auto& c : essai::kReponses) {
    service->Reponse = c.Reponse;
    EXPECT_EQ(SupprimerJourFerie(7), c.Attendu) << static_cast<int>(c.Reponse);
  }
  EXPECT_EQ(service->Supprimes, (std::vector<Cardinal>{7, 7, 7, 7}));
  ModifierBaseVlq().Proxies = nullptr;
  EXPECT_FALSE(SupprimerJourFerie(7));
  EXPECT_EQ(service->Supprimes.size(), 4u);
}

}  // namespace
}  // namespace business::assessment::vlq_jours_ouvres_test

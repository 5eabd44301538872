#include "services/shared/ImplServiceQdr_ParametresGrille.h"

#include <gtest/gtest.h>

#include "model/assessment/TableVlq_Cours.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/ContexteProcessus.h"
#include "services/shared/CoteParametres_test.h"
#include "services/shared/GrilleEssai_test.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/ImplServiceQdr_ParametresContact.h"
#include "services/shared/ImplServiceQdr_ParametresPrevisionnel.h"

namespace services::shared::essai::impl_service_qdr_parametres_grille_test {
namespace {

namespace mp = model::params;
namespace mc = model::contracts;
using core::Cardinal;
using model::queries::essai::Ligne;

// A product base with 20 places a day (the afternoon from place 10), Monday
// first, the grid and contact services and fakes of what they call.
class ServiceGrille : public ::testing::Test {
 protected:
  ServiceGrille() {
    platform::ReinitialiserContexteProcessus();
    Net.SetBaseXi(Base.get());
    GrilleVingtPlaces(G(), {true, true, false, true, true, false, false});
    G().SetDemiPensionDebutFin(8, 10);  // the afternoon starts where half-board ends
    G().MettreAJourLesChampsCalcules();
    Grille = shared::CreerService<TServiceParametresGrille>(&Liste, Base.get(), &Net).Get();
    Contact = shared::CreerService<TServiceParametresContact>(&Liste, Base.get(), &Net).Get();
    Faux.Recenser<mc::IServiceCours>();
    Faux.Recenser<mc::IServiceCoordonnees>();
    Faux.Recenser<mc::IServiceMaitreDeStage>();
    Eleves = &Faux.Recenser<mc::IServiceEleve>();
  }
  ~ServiceGrille() override {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
    platform::ReinitialiserContexteProcessus();
  }
  mp::TParametresGrille& G() { return *Base->ParametresGrille(); }
  Cardinal Cours(Cardinal APlace, Cardinal ADuree) {
    return Ligne(Base->XiCours(), [&](model::assessment::TypeCours& c) {
      c.Place = APlace;
      c.Duree = ADuree;
    });
  }
  std::vector<std::string> Appels(const std::string& APrefixe) const {
    std::vector<std::string> r;
    for (const std::string& a : Faux.Journal)
      if (a.rfind(APrefixe, 0) == 0) r.push_back(a);
    return r;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxServices Faux{Liste};
  TServiceParametresGrille* Grille = nullptr;
  TServiceParametresContact* Contact = nullptr;
  TFauxService* Eleves = nullptr;
};

constexpr auto kMatin = mp::TypeDemiJournee::Matin;
constexpr auto kApresMidi = mp::TypeDemiJournee::ApresMidi;
size_t I(mp::TypeDemiJournee d) { return static_cast<size_t>(d); }

TEST_F(ServiceGrille, OpeningWednesdayMovesTheLaterFreeHalfDaysOn) {
  ASSERT_EQ(G().JoursParSemaine(), 4u);
  mp::TypeDemiJoursLibres libres{};
  libres[I(kMatin)][2] = true;     // Thursday
  libres[I(kApresMidi)][3] = true;  // Friday
  G().InitialiserJoursLibres(libres);

  Grille->ModifierJourOuvre(3, true);  // already working: nothing moves
  EXPECT_EQ(G().JoursLibres(), libres);

  Grille->ModifierJourOuvre(2, true);
  EXPECT_EQ(G().JourHebdoEnJourZkT(2), 2);
  EXPECT_FALSE(G().JoursLibres()[I(kMatin)][2]);
  EXPECT_FALSE(G().JoursLibres()[I(kApresMidi)][2]);
  EXPECT_TRUE(G().JoursLibres()[I(kMatin)][3]);
  EXPECT_TRUE(G().JoursLibres()[I(kApresMidi)][4]);
  EXPECT_FALSE(G().JoursLibres()[I(kApresMidi)][3]);

  // Closing it again moves them back.
  Grille->ModifierJourOuvre(2, false);
  EXPECT_EQ(G().JoursLibres(), libres);
}

TEST_F(ServiceGrille, FreeingAWorkingHalfDayDeletesTheCoursesThatMeetIt) {
  ASSERT_EQ(G().PlaceDemiJournee(), 10u);
  const Cardinal avant = Cours(20 + 8, 3);    // Tuesday, across noon
  const Cardinal matin = Cours(20 + 2, 2);    // Tuesday morning
  const Cardinal apres = Cours(20 + 12, 4);   // Tuesday afternoon
  const Cardinal lundi = Cours(8, 2);         // Monday morning, ending at noon
  Grille->ModifierJoursLibres(static_cast<mc::TypeDemiJournee>(kMatin), 1, true);
  EXPECT_TRUE(G().JoursLibres()[I(kMatin)][1]);
  EXPECT_EQ(Appels("Cours."), (std::vector<std::string>{"Cours.Supprimer(" + std::to_string(avant) + ")",
                                                        "Cours.Supprimer(" + std::to_string(matin) + ")"}));
  (void)apres;
  (void)lundi;
  // A day past the timetable's days frees nothing else.
  Faux.Journal.clear();
  Grille->ModifierJoursLibres(static_cast<mc::TypeDemiJournee>(kApresMidi), 5, true);
  EXPECT_TRUE(Appels("Cours.").empty());
}

TEST_F(ServiceGrille, ChangingTheFirstDayOfTheWeekRotatesTheWorkingDays) {
  G().SetJoursOuvres({true, false, false, false, false, false, false});
  Grille->ModifierPremierJourSemaine(1, false);
  EXPECT_EQ(G().PremierJourSemaine(), 1u);
  EXPECT_EQ(G().JoursOuvres(), (mp::TypeJoursOuvres{false, true, false, false, false, false, false}));
}

TEST_F(ServiceGrille, ThePrefixAloneChangesWithoutTheDataUpdate) {
  Contact->ModifierIndicatifTelephonique(u"+262", false);
  EXPECT_EQ(Base->ParametresContact()->IndicatifTelephonique(), u"+262");
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(ServiceGrille, AFailingNumberUpdateLeavesThePrefixAsItWas) {
  Base->ParametresContact()->SetIndicatifTelephonique(u"+33");
  Eleves->Reaction = [](const std::string&, void* const*) { throw core::EResultat(u"tableau en erreur"); };
  EXPECT_THROW(Contact->ModifierIndicatifTelephonique(u"+262", true), core::EResultat);
  EXPECT_EQ(Base->ParametresContact()->IndicatifTelephonique(), u"+33");
  EXPECT_EQ(Appels("Coordonnees."), (std::vector<std::string>{"Coordonnees.MettreAJourIndicatifsTelephonique(_,_,_)"}));
  EXPECT_TRUE(Appels("MaitreDeStage.").empty());

  Eleves->Reaction = nullptr;
  Faux.Journal.clear();
  Contact->ModifierIndicatifTelephonique(u"+262", true);
  EXPECT_EQ(Base->ParametresContact()->IndicatifTelephonique(), u"+262");
  EXPECT_EQ(Faux.Journal.size(), 3u);
}

TEST_F(ServiceGrille, TheForecastPreferencesChangeOneFieldAtATime) {
  auto* prev = shared::CreerService<TServiceParametresPrevisionnel>(&Liste, Base.get(), &Net).Get();
  mp::TParametresPrevisionnel& p = *Base->ParametresPrevisionnel();
  mp::TypePreferencesPrev preferences = p.PreferencesPrev();
  preferences.DateDerniereRecup = 40000;
  p.SetPreferencesPrev(preferences);
  prev->ModifierCalculParClassePrevDesPreferences(true);
  const uint8_t octet = 0b101;  // the contract's one-byte set
  prev->ModifierColsMasqueesDesPreferences(*reinterpret_cast<const mc::TypeOptionsColService*>(&octet));
  EXPECT_TRUE(p.PreferencesPrev().CalculParClassePrev);
  EXPECT_EQ(p.PreferencesPrev().DateDerniereRecup, 40000);
  EXPECT_EQ(p.PreferencesPrev().ColsMasquees,
            (mp::TypeOptionsColService{mp::TypeOptionColService::ColServicePond, mp::TypeOptionColService::ColServiceHeuresGEP}));
  prev->ModifierTotalDGH(2.5);
  prev->ModifierNombreElevesParGroupeParDefaut(17);
  EXPECT_EQ(p.TotalDGH(), core::TypeDuree::DepuisReel(2.5));
  EXPECT_EQ(p.NombreElevesParGroupeParDefaut(), 17u);
}

// A peer's calls reach the grid service through the generated stub and
// dispatcher: the working day's two values, and the whole filling record.
TEST(ServiceGrilleADistance, TheWorkingDayAndTheWholeFillingArriveAsSent) {
  platform::ReinitialiserContexteProcessus();
  TParametresADistance d;
  for (const std::string& l : d.Bouclage.Journal) ADD_FAILURE() << l;
  mp::TParametresGrille& g = *d.Serveur.Base->ParametresGrille();
  GrilleVingtPlaces(g, {true, true, false, true, true, false, false});
  g.MettreAJourLesChampsCalcules();
  mp::TypeDemiJoursLibres libres{};
  libres[I(kMatin)][2] = true;  // Thursday
  g.InitialiserJoursLibres(libres);
  auto grille = d.Distant<mc::IServiceParametresGrille>();
  ASSERT_TRUE(grille);
  ASSERT_EQ(dynamic_cast<TServiceParametresGrille*>(grille.Get()), nullptr);

  grille->ModifierJourOuvre(2, true);
  EXPECT_EQ(g.JoursOuvres(), (mp::TypeJoursOuvres{true, true, true, true, true, false, false}));
  EXPECT_FALSE(g.JoursLibres()[I(kMatin)][2]);
  EXPECT_TRUE(g.JoursLibres()[I(kMatin)][3]);

  // Every cell of every week, the last ones included, crosses.
  mp::TypeRemplissage r{};
  for (size_t s = 0; s < r.size(); ++s)
    for (size_t j = 0; j < 7; ++j) r[s][j] = static_cast<Cardinal>(s * 7 + j + 1);
  r[51][6] = 0xFFFFFFFFu;
  grille->ModifierDemiPensionServiceRemplissage(3, r);
  EXPECT_EQ(g.DemiPension().FServices[3].FRemplissage, r);
  EXPECT_EQ(g.DemiPension().FServices[2].FRemplissage, mp::TypeRemplissage{});
  // A service past the four is left alone, the others unchanged.
  grille->ModifierDemiPensionServiceRemplissage(4, mp::TypeRemplissage{});
  EXPECT_EQ(g.DemiPension().FServices[3].FRemplissage, r);
  platform::ReinitialiserContexteProcessus();
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_parametres_grille_test

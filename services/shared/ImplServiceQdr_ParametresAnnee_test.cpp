#include "services/shared/ImplServiceQdr_ParametresAnnee.h"

#include <gtest/gtest.h>

#include <map>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/GrilleEssai_test.h"

namespace services::shared::essai::impl_service_qdr_parametres_annee_test {
namespace {

using core::TDateTime;
using core::TypeDomaine;
using model::queries::essai::Ligne;
using L = TLignesVieScolaireAnnee;
namespace as = model::assessment;

// A product base whose school year starts on Monday 6 September 2010, with 20
// places a day, its year service and fakes of every service it calls.
class ServiceAnnee : public ::testing::Test {
 protected:
  ServiceAnnee() {
    platform::ReinitialiserContexteProcessus();
    Net.SetBaseXi(Base.get());
    GrilleVingtPlaces(*Base->ParametresGrille(), {true, true, true, true, true, false, false});
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(kLundi, kLundi + 363, true);
    Service = shared::CreerService<TServiceParametresAnnee>(&Liste, Base.get(), &Net).Get();
    Faux.Recenser<mc::IServiceCahierDeTexte>();
    Faux.Recenser<mc::IServiceRelationClasseEleve>();
    Faux.Recenser<mc::IServiceRelationGroupeEleve>();
    Faux.Recenser<mc::IServiceJourFerie>();
    Faux.Recenser<mc::IServiceDispense>();
    Faux.Recenser<mc::IServicePeriodeNotation>();
    Faux.Recenser<mc::IServiceRelationPeriodeNotationClasse>();
    Faux.Recenser<mc::IServiceRetard>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp == "ModifierPlace") PlacesRetards[*static_cast<Cardinal*>(A[1])] = *static_cast<Cardinal*>(A[2]);
    };
    Faux.Recenser<mc::IServicePunition>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp == "ModifierPlaceExclusion")
        PlacesExclusions[*static_cast<Cardinal*>(A[1])] = *static_cast<Cardinal*>(A[2]);
    };
    Faux.Recenser<mc::IServiceCours>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp == "ModifierDomaineEtAppel")
        DomainesCours[*static_cast<Cardinal*>(A[1])] = {*static_cast<const TypeDomaine*>(A[2]),
                                                         *static_cast<const TypeDomaine*>(A[3])};
    };
    AbsencesFaux = &Faux.Recenser<mc::IServiceAbsenceEleve>();
    L lignes;
    lignes.Absences = [this](L::TBase&) { return Absences; };
    lignes.Retards = [this](L::TBase&) { return Retards; };
    lignes.Punitions = [this](L::TBase&) { return Punitions; };
    lignes.Dispenses = [this](L::TBase&) { return Dispenses; };
    lignes.ModifierAbsence = [this](mc::IServiceAbsenceEleve&, L::TBase&, const L::TAbsence& A) {
      ++EssaisAbsences[A.Numero];
      if (A.Numero == AbsenceEnErreur) return core::TRef<core::IResultat>(ResultatErreur());
      AbsencesModifiees[A.Numero] = A;
      return core::TRef<core::IResultat>();
    };
    lignes.ModifierDispense = [this](mc::IServiceDispense&, L::TBase&, const L::TDispense& D) {
      DispensesModifiees.push_back(D);
      return core::TRef<core::IResultat>();
    };
    InstallerLignesVieScolaireAnnee(std::move(lignes));
  }
  ~ServiceAnnee() override {
    InstallerLignesVieScolaireAnnee({});
    Liste.Vider();
    Net.SetBaseXi(nullptr);
    platform::ReinitialiserContexteProcessus();
  }
  static core::TRef<core::IResultat> ResultatErreur() {
    auto r = core::CreerRef<core::TErreur>();
    return core::TRef<core::IResultat>(r.Get());
  }
  model::params::TParametresAnnee& Annee() { return *Base->ParametresAnnee(); }
  Cardinal Cours(std::initializer_list<int> ASemaines) {
    TypeDomaine d;
    for (int s : ASemaines) d.Inclure(s);
    return Ligne(Base->XiCours(), [&](as::TypeCours& c) {
      c.DomaineCours = d;
      c.DomaineAppel = d;
    });
  }
  static std::vector<int> Semaines(const TypeDomaine& D) {
    std::vector<int> r;
    for (int s = 1; s <= 52; ++s)
      if (D.Contient(s)) r.push_back(s);
    return r;
  }
  std::vector<std::string> Appels(const std::string& APrefixe) const { return Faux.Appels(APrefixe); }

  static inline const TDateTime kLundi = platform::EncoderDate(2010, 9, 6);
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxServices Faux{Liste};
  TServiceParametresAnnee* Service = nullptr;
  TFauxService* AbsencesFaux = nullptr;
  std::vector<L::TAbsence> Absences;
  std::vector<L::TRetard> Retards;
  std::vector<L::TPunition> Punitions;
  std::vector<L::TDispense> Dispenses;
  Cardinal AbsenceEnErreur = 0;
  std::map<Cardinal, int> EssaisAbsences;
  std::map<Cardinal, L::TAbsence> AbsencesModifiees;
  std::map<Cardinal, Cardinal> PlacesRetards, PlacesExclusions;
  std::map<Cardinal, std::pair<TypeDomaine, TypeDomaine>> DomainesCours;
  std::vector<L::TDispense> DispensesModifiees;
};

TEST_F(ServiceAnnee, AFirstDateInsideAWeekRecomputesTheLastFromThatWeeksStart) {
  ASSERT_EQ(Base->ParametresGrille()->PlacesParJour(), 20u);
  const TDateTime mercredi = kLundi + 7 + 2;
  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterPremiereDate(mercredi, true, false, false, false)));
  EXPECT_EQ(Annee().PremiereDate(), mercredi);
  EXPECT_EQ(Annee().DateDebutPremiereSemaine(), kLundi + 7);
  EXPECT_EQ(Annee().DerniereDate(), kLundi + 7 + 363);
  // Without the flag the last date stays while a year still fits.
  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterPremiereDate(mercredi - 1, false, false, false, false)));
  EXPECT_EQ(Annee().DerniereDate(), kLundi + 7 + 363);
}

TEST_F(ServiceAnnee, WithSundayFirstTheLastWeekEndsOnSaturdayAndANearLastDateKeepsTheFirst) {
  Base->ParametresGrille()->SetPremierJourSemaine(1);
  Annee().SetPremiereEtDerniereDate(kLundi, kLundi + 300, true);
  const TDateTime mercredi = kLundi + 7 * 40 + 2;
  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterDerniereDate(mercredi)));
  EXPECT_EQ(Annee().DerniereDate(), mercredi);
  EXPECT_EQ(Annee().PremiereDate(), kLundi);
  EXPECT_EQ(Annee().DateFinDerniereSemaine(), mercredi + 3);  // the Saturday
  EXPECT_EQ(static_cast<int>(std::fmod(std::trunc(Annee().DateFinDerniereSemaine()), 7.0)), 0);  // 1899-12-30 was a Saturday

  // A last date more than 52 weeks on pulls the first date after it.
  const TDateTime loin = kLundi + 7 * 60 + 2;
  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterDerniereDate(loin)));
  EXPECT_EQ(Annee().PremiereDate(), loin + 3 - 363);
}

TEST_F(ServiceAnnee, NotationDatesKeepTheirOrder) {
  Annee().SetDateNotationDebut(kLundi);
  Annee().SetDateNotationFin(kLundi + 100);
  Service->ModifierDateNotationDebut(kLundi + 150);
  EXPECT_EQ(Annee().DateNotationDebut(), kLundi + 100);
  EXPECT_EQ(Annee().DateNotationFin(), kLundi + 150);
  Service->ModifierDateNotationFin(kLundi + 10);
  EXPECT_EQ(Annee().DateNotationDebut(), kLundi + 10);
  EXPECT_EQ(Annee().DateNotationFin(), kLundi + 100);
  Service->ModifierDateNotationDebut(kLundi + 20);
  EXPECT_EQ(Annee().DateNotationDebut(), kLundi + 20);
  EXPECT_EQ(Annee().DateNotationFin(), kLundi + 100);
}

TEST_F(ServiceAnnee, AFirstDateOneWeekEarlierShiftsPlacesAndWeeks) {
  Absences = {{1, 100, 200}, {2, 500, kPlaceSansFin}};
  Retards = {{3, 40}, {4, 7200}};
  Punitions = {{5, kLundi + 10, true, 60}, {6, kLundi + 10, false, 0}};
  const Cardinal c = Cours({1, 10, 51, 52});
  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterPremiereDate(kLundi - 7, false, false, false, false)));
  EXPECT_EQ(Annee().DateDebutPremiereSemaine(), kLundi - 7);
  EXPECT_EQ(Service->PremierePlace(), 0u);
  EXPECT_EQ(AbsencesModifiees.at(1).PlaceDebut, 240u);
  EXPECT_EQ(AbsencesModifiees.at(1).PlaceFin, 340u);
  EXPECT_EQ(AbsencesModifiees.at(2).PlaceDebut, 640u);
  EXPECT_EQ(AbsencesModifiees.at(2).PlaceFin, kPlaceSansFin);
  EXPECT_EQ(PlacesRetards.at(3), 180u);
  // 7340 is past the year's last place (the last date moved to 356 days on).
  EXPECT_EQ(Service->DernierePlace(), 364u * 20 - 1);
  EXPECT_EQ(Appels("Retard.Supprimer"), (std::vector<std::string>{"Retard.Supprimer(4)"}));
  EXPECT_EQ(PlacesExclusions.at(5), 200u);
  EXPECT_EQ(PlacesExclusions.count(6), 0u);
  EXPECT_EQ(Semaines(DomainesCours.at(c).first), (std::vector<int>{2, 11}));
  EXPECT_EQ(Semaines(DomainesCours.at(c).second), (std::vector<int>{2, 11}));
  EXPECT_EQ(Appels("JourFerie."), (std::vector<std::string>{"JourFerie.VerifierPourAnnee()"}));
}

TEST_F(ServiceAnnee, AFirstDateOneWeekLaterDeletesEarlyLatenessAndClampsAbsences) {
  Absences = {{1, 50, 300}, {2, 10, kPlaceSansFin}, {7, 20, 100}};
  Retards = {{3, 50}};
  Punitions = {{5, kLundi + 3, true, 500}};  // asked before the new first date
  const Cardinal c = Cours({1, 2, 30});
  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterPremiereDate(kLundi + 7, false, false, false, false)));
  EXPECT_EQ(AbsencesModifiees.at(1).PlaceDebut, 0u);
  EXPECT_EQ(AbsencesModifiees.at(1).PlaceFin, 160u);
  EXPECT_EQ(AbsencesModifiees.at(2).PlaceDebut, 0u);
  EXPECT_EQ(AbsencesModifiees.at(2).PlaceFin, kPlaceSansFin);
  EXPECT_EQ(Appels("AbsenceEleve.Supprimer"), (std::vector<std::string>{"AbsenceEleve.Supprimer(7,_)"}));
  EXPECT_EQ(Appels("Retard."), (std::vector<std::string>{"Retard.Supprimer(3)"}));
  EXPECT_EQ(Appels("Punition."), (std::vector<std::string>{"Punition.Supprimer(5)"}));
  EXPECT_EQ(Semaines(DomainesCours.at(c).first), (std::vector<int>{1, 29}));
}

TEST_F(ServiceAnnee, AnEarlierLastDateCutsTheRowsPastItAndKeepsOpenEnds) {
  Absences = {{1, 100, 7000}, {2, 6000, kPlaceSansFin}, {3, 6900, 7100}};
  Retards = {{4, 6900}, {5, 100}};
  Punitions = {{6, kLundi + 342, false, 0}, {7, kLundi + 10, true, 6950}};
  const Cardinal c = Cours({1, 50, 52}), tard = Cours({51, 52});
  ASSERT_TRUE(core::essai::SansErreur(
      Service->AffecterDerniereDate(kLundi + 7 * 49 - 2)));  // a Saturday: the week of 43 ends on Sunday
  const Cardinal derniere = Service->DernierePlace();
  EXPECT_EQ(derniere, (7 * 49 - 1) * 20u - 1);
  EXPECT_EQ(AbsencesModifiees.at(1).PlaceFin, derniere);
  EXPECT_EQ(AbsencesModifiees.count(2), 0u);
  EXPECT_EQ(Appels("AbsenceEleve.Supprimer"), (std::vector<std::string>{"AbsenceEleve.Supprimer(3,_)"}));
  EXPECT_EQ(Appels("Retard."), (std::vector<std::string>{"Retard.Supprimer(4)"}));
  EXPECT_EQ(Appels("Punition."), (std::vector<std::string>{"Punition.Supprimer(6)", "Punition.Supprimer(7)"}));
  EXPECT_EQ(Semaines(DomainesCours.at(c).first), (std::vector<int>{1}));
  EXPECT_EQ(Appels("Cours.Supprimer"), (std::vector<std::string>{"Cours.Supprimer(" + std::to_string(tard) + ")"}));
}

TEST_F(ServiceAnnee, TheLabelChangesOnlyWithTheCalendarYearOrWhenForced) {
  Annee().SetAnneeScolaire(u"libellé");
  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterPremiereDate(kLundi + 7, false, false, false, false)));
  EXPECT_EQ(Annee().AnneeScolaire(), u"libellé");
  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterPremiereDate(kLundi + 14, false, true, false, false)));
  EXPECT_EQ(Annee().AnneeScolaire(), u"2010-2011");
  Annee().SetAnneeScolaire(u"libellé");
  ASSERT_TRUE(core::essai::SansErreur(
      Service->AffecterPremiereDate(platform::EncoderDate(2011, 9, 5), true, false, false, false)));
  EXPECT_EQ(Annee().AnneeScolaire(), u"2011-2012");
}

TEST_F(ServiceAnnee, AnAbsenceThatAlwaysAnswersAnErrorEndsTheRetryAndTheOthersMove) {
  Absences = {{1, 100, 200}, {2, 300, 400}, {3, 500, 600}};
  AbsenceEnErreur = 2;
  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterPremiereDate(kLundi - 7, false, false, false, false)));
  EXPECT_EQ(AbsencesModifiees.count(2), 0u);
  EXPECT_EQ(AbsencesModifiees.at(1).PlaceDebut, 240u);
  EXPECT_EQ(AbsencesModifiees.at(3).PlaceDebut, 640u);
  EXPECT_EQ(EssaisAbsences[2], 2);  // the first pass, then one retry pass that changed nothing
  EXPECT_EQ(EssaisAbsences[1], 1);
}

TEST_F(ServiceAnnee, ExemptionsFollowTheNewBounds) {
  Dispenses = {{1, kLundi - 30, kLundi - 10}, {2, kLundi - 3, kLundi + 20}, {3, kLundi + 300, kLundi + 400},
               {4, kLundi + 10, kLundi + 20}};
  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterPremiereDate(kLundi + 7, true, false, false, false)));
  EXPECT_EQ(Appels("Dispense.Supprimer"), (std::vector<std::string>{"Dispense.Supprimer(1)"}));
  ASSERT_EQ(DispensesModifiees.size(), 2u);
  EXPECT_EQ(DispensesModifiees[0].Numero, 2u);
  EXPECT_EQ(DispensesModifiees[0].DateDebut, kLundi + 7);
  EXPECT_EQ(DispensesModifiees[1].Numero, 3u);
  EXPECT_EQ(DispensesModifiees[1].DateFin, kLundi + 7 + 363);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_parametres_annee_test

// Latenesses: texts, counts with and without the excused ones, the lists
// and walks over dates and places.
#include "business/people/VlqRetard.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "core/Traduction.h"
#include "model/queries/Requetes_Places.h"
#include "business/assessment/VlqHeures.h"
#include "objectdb/Xi.h"

namespace business::people::vlq_retard_test {
namespace {

using essai::D;
using essai::Ligne;

class Retards : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Ppj = Base->ParametresGrille()->PlacesParJour();
    ASSERT_GT(Ppj, 1u);
    Eleve1 = Eleve(u"DURAND");
    Eleve2 = Eleve(u"MARTIN");
    Excuse = Ligne(Base->XiMotifRetard(), [](model::schoollife::TypeMotifRetard& m) {
      m.Libelle = u"Transport";
      m.Dispense = true;
    });
    NonExcuse = Ligne(Base->XiMotifRetard(), [](model::schoollife::TypeMotifRetard& m) { m.Libelle = u"Réveil"; });
  }
  Cardinal PremierePlace(TDateTime ADate) const {
    return static_cast<Cardinal>(Base->RequetesPlaces()->DateEnPlaceAnnuelle(ADate));
  }
  Cardinal Retard(Cardinal AEleve, Cardinal APlace, Cardinal AMotif = 0, Cardinal ADuree = 0) {
    return Ligne(Base->XiRetard(), [&](TypeRetard& r) {
      r.NumeroEleve = AEleve;
      r.Place = APlace;
      r.NumeroMotif = AMotif;
      r.Duree = ADuree;
    });
  }
  void SurEleve(Cardinal AEleve) { Base->XiEleve()->AccederParNumero(AEleve); }

  Cardinal Ppj = 0, Eleve1 = 0, Eleve2 = 0, Excuse = 0, NonExcuse = 0;
};

TEST_F(Retards, TheDurationReadsMinutesABlankAndTheUnitOrADash) {
  const Cardinal douze = Retard(Eleve1, PremierePlace(D(2026, 9, 7)), 0, 12);
  const Cardinal sans = Retard(Eleve1, PremierePlace(D(2026, 9, 8)));
  EXPECT_EQ(TRetard::StrDuree(douze), u"12 " + core::Traduire(u"VlqRetardMn"));
  EXPECT_FALSE(core::Traduire(u"VlqRetardMn").empty());
  EXPECT_EQ(TRetard::StrDuree(sans), u"-");
  EXPECT_THROW(TRetard::StrDuree(sans + 10), objectdb::EExceptionArticleInexistant);
}

TEST_F(Retards, TheDateReadsDayAndMonthAfterTheShortWeekday) {
  // 7 September 2026 is a Monday.
  const Cardinal n = Retard(Eleve1, PremierePlace(D(2026, 9, 7)) + 1);
  EXPECT_EQ(TRetard::StrDate(n, false), u"07/09");
  EXPECT_EQ(TRetard::StrDate(n, true), u"lun. 07/09");
  EXPECT_EQ(TRetard::StrHeure(n), business::assessment::StrLibelleHeureDebutPlace(1));
  EXPECT_THROW(TRetard::StrDate(n + 5, false), objectdb::EExceptionArticleInexistant);
}

TEST_F(Retards, ExcusedLatenessesCountInThePeriodButNotAmongTheUnexcused) {
  const TDateTime lundi = D(2026, 9, 7);
  Retard(Eleve1, PremierePlace(lundi), Excuse);
  Retard(Eleve1, PremierePlace(lundi + 1), NonExcuse);
  Retard(Eleve1, PremierePlace(lundi + 2));
  Retard(Eleve2, PremierePlace(lundi + 2), NonExcuse);
  EXPECT_EQ(TRetard::NombreDeRetardDEleveSurLaPeriode(Eleve1, lundi, lundi + 4), 3u);
  SurEleve(Eleve1);
  EXPECT_EQ(NombreRetardsNonDispensesEleveCourant(lundi, lundi + 4), 2u);
  EXPECT_EQ(NombreRetardsNonDispensesEleveCourant(lundi + 1, lundi + 1), 1u);
  SurEleve(Eleve2);
  EXPECT_EQ(NombreRetardsNonDispensesEleveCourant(lundi, lundi + 4), 1u);
}

TEST_F(Retards, TheFirstPlaceOfTheStartAndTheLastPlaceOfTheEndAreBothListed) {
  const TDateTime debut = D(2026, 9, 7), fin = D(2026, 9, 9);
  const Cardinal avant = Retard(Eleve1, PremierePlace(debut) - 1);
  const Cardinal premier = Retard(Eleve1, PremierePlace(debut));
  const Cardinal dernier = Retard(Eleve1, PremierePlace(fin) + Ppj - 1);
  const Cardinal apres = Retard(Eleve1, PremierePlace(fin + 1));
  Retard(Eleve2, PremierePlace(debut) + 2);
  EXPECT_EQ(TRetard::ListeRetardsDEleve(Eleve1, debut, fin), (TCardinalDynArray{premier, dernier}));
  EXPECT_EQ(TRetard::ListeRetardsDEleveEntreLesPlaces(Eleve1, PremierePlace(debut) - 1, PremierePlace(fin + 1)),
            (TCardinalDynArray{avant, premier, dernier, apres}));
  EXPECT_TRUE(TRetard::ListeRetardsDEleve(Eleve1, fin, debut).empty());
  // A start with a time of day leaves that day out.
  EXPECT_EQ(TRetard::ListeRetardsDEleve(Eleve1, debut + 0.5, fin), (TCardinalDynArray{dernier}));
}

TEST_F(Retards, LookupsAndWalksOfTheCurrentStudent) {
  const TDateTime lundi = D(2026, 9, 7);
  const Cardinal a = Retard(Eleve1, PremierePlace(lundi + 1) + 2);
  const Cardinal b = Retard(Eleve1, PremierePlace(lundi) + 1);
  const Cardinal c = Retard(Eleve1, PremierePlace(lundi + 1));
  Retard(Eleve2, PremierePlace(lundi + 1));
  TypeRetard cle;
  cle.NumeroEleve = Eleve1;
  cle.Place = PremierePlace(lundi) + 1;
  EXPECT_EQ(TRetard::GetArticleNumero(cle), b);
  cle.NumeroEleve = Eleve2;
  EXPECT_EQ(TRetard::GetArticleNumero(0, cle), 0u);

  auto* t = Base->XiRetard();
  SurEleve(Eleve1);
  t->AccederParNumero(a);
  const auto visites = [&](auto AParcours) {
    std::vector<Cardinal> v;
    AParcours([&] {
      v.push_back(t->NumArticleCourant);
      return false;
    });
    return v;
  };
  EXPECT_EQ(visites([](const TRappelParcours& r) { return ParcourirRetardsEleveCourant(r); }),
            (std::vector<Cardinal>{b, c, a}));
  EXPECT_EQ(visites([&](const TRappelParcours& r) { return ParcourirRetardsEleveCourantDuJour(r, lundi + 1.3); }),
            (std::vector<Cardinal>{c, a}));
  EXPECT_EQ(visites([&](const TRappelParcours& r) { return ParcourirRetardsEleveCourantDuJour(r, D(2027, 8, 1)); }),
            (std::vector<Cardinal>{}));
  EXPECT_EQ(visites([&](const TRappelParcours& r) {
              return ParcourirRetardsEleveCourantEntre(r, PremierePlace(lundi) + 1, PremierePlace(lundi + 1));
            }),
            (std::vector<Cardinal>{b, c}));
  EXPECT_EQ(visites([](const TRappelParcours& r) { return ParcourirRetards(r); }).size(), 4u);
  EXPECT_EQ(t->NumArticleCourant, a);
  // A stopping walk answers true.
  EXPECT_TRUE(ParcourirRetardsEleveCourant([] { return true; }));

  t->AccederParNumero(c);
  EXPECT_TRUE(RetardCourantEntreLesDates(lundi + 1, lundi + 1));
  EXPECT_FALSE(RetardCourantEntreLesDates(lundi, lundi));
}

}  // namespace
}  // namespace business::people::vlq_retard_test

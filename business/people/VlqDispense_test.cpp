// Exemptions: the lessons they cover by day and by week, the places they
// make lose, the exempted places of a window and the display texts.
#include "business/people/VlqDispense.h"

#include <gtest/gtest.h>

#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqHeures.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqEleve.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/queries/Requetes_Places.h"

namespace business::people::vlq_dispense_test {
namespace {

using core::Integer;
using core::TypeDomaine;
using essai::Ligne;
using model::assessment::TypeCours;

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine d;
  for (Integer w : ASemaines) d.Inclure(w);
  return d;
}

class Dispenses : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    const auto& grille = *Base->ParametresGrille();
    Ppj = grille.PlacesParJour();
    ASSERT_GT(Ppj, 3u);
    Lundi1 = Base->ParametresAnnee()->DateDebutPremiereSemaine();
    Sport = Matiere(u"EPS");
    Maths = Matiere(u"Mathématiques");
    Classe6A = Classe(u"6A");
    Eleve1 = Eleve(u"DURAND", u"Léa");
    Appartenance(Classe6A, Eleve1, essai::kPremiere, essai::kDerniere);
  }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = ALibelle; });
  }
  // A class lesson on the first weekday of the grid, from place APlace.
  Cardinal Cours(Cardinal AMatiere, Cardinal APlace, Cardinal ADuree, const TypeDomaine& ASemaines) {
    return Ligne(Base->XiCours(), [&](TypeCours& c) {
      c.NumeroMatiere = AMatiere;
      c.NumeroClasse = Classe6A;
      c.Place = APlace;
      c.Duree = ADuree;
      c.DomaineCours = ASemaines;
    });
  }
  Cardinal Dispense(Cardinal AMatiere, TDateTime ADebut, TDateTime AFin, const String& ACommentaire = u"") {
    return Ligne(Base->XiDispense(), [&](TypeDispense& d) {
      d.NumeroEleve = Eleve1;
      d.NumeroMatiere = AMatiere;
      d.DateDebut = ADebut;
      d.DateFin = AFin;
      d.Commentaire = ACommentaire;
    });
  }
  void Annuler(Cardinal ACours, Integer ASemaine) {
    Ligne(Base->XiAnnulationCours(), [&](model::assessment::TypeAnnulationCours& a) {
      a.NumeroCours = ACours;
      a.Domaine = Semaines({ASemaine});
    });
  }
  TDateTime LundiSemaine(Integer ASemaine) const { return Lundi1 + 7 * (ASemaine - 1); }
  // The morning places among APlace .. APlace + ADuree - 1.
  Cardinal Matinales(Cardinal APlace, Cardinal ADuree) const {
    Cardinal n = 0;
    for (Cardinal p = APlace; p < APlace + ADuree; ++p) n += p % Ppj < Base->ParametresGrille()->PlaceDemiJournee();
    return n;
  }
  std::pair<Cardinal, Cardinal> Exemptees(TDateTime ADebut, TDateTime AFin) {
    Cardinal x = 99, xm = 99;
    PlacesExempteesEleve(Eleve1, ADebut, AFin, x, xm);
    return {x, xm};
  }

  Cardinal Ppj = 0, Sport = 0, Maths = 0, Classe6A = 0, Eleve1 = 0;
  TDateTime Lundi1 = 0;
};

TEST_F(Dispenses, ATwoPlaceLessonHeldThreeWeeksOfTheExemptionLosesSixPlaces) {
  const Cardinal cours = Cours(Sport, 1, 2, Semaines({3, 4, 5, 8}));
  Cours(Maths, 3, 1, Semaines({3, 4, 5}));
  const Cardinal d = Dispense(Sport, LundiSemaine(3), LundiSemaine(5) + 4);
  EXPECT_EQ(TDispense::GetNbHeuresPerduesDeDispense(d), 6u);
  EXPECT_EQ(TChaineDispense::StrHeuresPerdues(d), business::assessment::StrDureeEnPlaces(6));
  EXPECT_EQ(Exemptees(essai::kPremiere, essai::kDerniere), std::make_pair(6u, 3 * Matinales(1, 2)));
  // A window of week 4 alone.
  EXPECT_EQ(Exemptees(LundiSemaine(4), LundiSemaine(4) + 6).first, 2u);
  EXPECT_EQ(TDispense::GetNbHeuresPerduesDeDispense(d + 10), 0u);
  Base->XiDispense()->AccederParNumero(d);
  Cardinal x = 0, xm = 0;
  PlacesExempteesDispenseCourante(essai::kPremiere, essai::kDerniere, x, xm);
  EXPECT_EQ(x, 6u);
  EXPECT_TRUE(TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLaSemaine(Eleve1, cours, 4));
  EXPECT_FALSE(TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLaSemaine(Eleve1, cours, 8));
  EXPECT_FALSE(TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLaSemaine(Eleve1, cours, 0));
  EXPECT_FALSE(TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLaSemaine(Eleve1, cours + 10, 4));
}

TEST_F(Dispenses, OnceInstalledTheLessonsDurationsLeaveTheExemptedWeeksOut) {
  Cours(Sport, 1, 2, Semaines({3, 4, 5}));
  Cours(Maths, 3, 1, Semaines({3, 4, 5}));
  const auto* places = Base->RequetesPlaces();
  const Cardinal de = static_cast<Cardinal>(places->DateEnPlaceAnnuelle(LundiSemaine(3)));
  const Cardinal a = static_cast<Cardinal>(places->DateEnPlaceAnnuelle(LundiSemaine(6))) - 1;
  EXPECT_EQ(business::assessment::TCours::GetDureeDesCoursDeLElevePourLaPeriode(Eleve1, de, a), 9u);
  Dispense(Sport, LundiSemaine(4), LundiSemaine(4) + 6);
  InstallerDispensesDesCours();
  EXPECT_EQ(business::assessment::TCours::GetDureeDesCoursDeLElevePourLaPeriode(Eleve1, de, a), 7u);
}

TEST_F(Dispenses, ALessonCancelledInAWeekIsNotExemptedThatWeek) {
  const Cardinal cours = Cours(Sport, 1, 2, Semaines({3, 4, 5}));
  Annuler(cours, 4);
  const Cardinal d = Dispense(Sport, LundiSemaine(3), LundiSemaine(5) + 4);
  EXPECT_EQ(Exemptees(essai::kPremiere, essai::kDerniere).first, 4u);
  EXPECT_EQ(TDispense::GetNbHeuresPerduesDeDispense(d), 4u);
}

TEST_F(Dispenses, AnExemptionOfOneDayCoversThatWholeDay) {
  // The grid's first weekday and the next one, places 1-2 and the last one.
  Cours(Sport, 1, 2, Semaines({3}));
  Cours(Sport, Ppj - 1, 1, Semaines({3}));
  Cours(Sport, Ppj + 1, 1, Semaines({3}));
  const Cardinal d = Dispense(Sport, LundiSemaine(3), LundiSemaine(3));
  EXPECT_EQ(Exemptees(essai::kPremiere, essai::kDerniere), std::make_pair(3u, Matinales(1, 2)));
  // A window ending on that day at midnight still takes the whole day.
  EXPECT_EQ(Exemptees(LundiSemaine(3), LundiSemaine(3)).first, 3u);
  EXPECT_EQ(TDispense::GetNbHeuresPerduesDeDispense(d), 3u);
  const Cardinal cours = Cours(Sport, 4, 1, Semaines({3, 4}));
  EXPECT_TRUE(TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLeJour(Eleve1, cours, LundiSemaine(3)));
  EXPECT_FALSE(
      TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLeJour(Eleve1, cours, LundiSemaine(3) + 1));
  EXPECT_FALSE(TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLeJour(Eleve1, cours + 5, LundiSemaine(3)));
  EXPECT_FALSE(TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLeJour(Eleve1, cours, Lundi1 - 3));
}

TEST_F(Dispenses, ListsByDatesAndByTheSubjectsTaught) {
  Cours(Sport, 1, 2, Semaines({3, 4, 5}));
  const Cardinal sport = Dispense(Sport, LundiSemaine(3), LundiSemaine(4));
  const Cardinal maths = Dispense(Maths, LundiSemaine(3), LundiSemaine(5));
  const Cardinal tard = Dispense(Sport, LundiSemaine(10), LundiSemaine(12));
  EXPECT_EQ(TDispense::NombreDispensesDEleve(Eleve1), 3u);
  EXPECT_EQ(TDispense::ListeDispensesDEleve(Eleve1).size(), 3u);
  EXPECT_EQ(TDispense::ListeDispenseDEleve(Eleve1, LundiSemaine(4), LundiSemaine(4)),
            (TCardinalDynArray{sport, maths}));
  EXPECT_EQ(TDispense::ListeDispenseDEleve(Eleve1, LundiSemaine(12), LundiSemaine(13)), (TCardinalDynArray{tard}));
  // No maths lesson is taught: only the sports exemption of those days counts.
  EXPECT_EQ(TDispense::NombreDispenseCoursDEleveSurLaPeriode(Eleve1, LundiSemaine(3), LundiSemaine(5) + 4), 1u);
  TypeDispense cle;
  cle.NumeroEleve = Eleve1;
  cle.NumeroMatiere = Maths;
  cle.DateDebut = LundiSemaine(3);
  cle.DateFin = LundiSemaine(5);
  EXPECT_EQ(TDispense::GetArticleNumero(cle), maths);
  cle.DateFin += 1;
  EXPECT_EQ(TDispense::GetArticleNumero(0, cle), 0u);

  Base->XiEleve()->AccederParNumero(Eleve1);
  std::vector<Cardinal> vus;
  ParcourirDispensesEleveCourant([&] {
    vus.push_back(Base->XiDispense()->NumArticleCourant);
    return false;
  });
  EXPECT_EQ(vus.size(), 3u);
  const Cardinal cours = Cours(Sport, 6, 1, Semaines({3}));
  Base->XiCours()->AccederParNumero(cours);
  EXPECT_TRUE(EleveCourantDispenseDuCoursCourantLaSemaine(3));
  EXPECT_FALSE(EleveCourantDispenseDuCoursCourantLaSemaine(6));
}

TEST_F(Dispenses, DisplayTexts) {
  const Cardinal d = Dispense(Sport, essai::D(2026, 9, 14), essai::D(2026, 10, 2), u"Certificat");
  const Cardinal sansDebut = Dispense(Maths, 0, essai::D(2026, 10, 2));
  EXPECT_EQ(TChaineDispense::StrDates(d), u"Du 14/09/2026 au 02/10/2026");
  EXPECT_EQ(TChaineDispense::StrDateDebut(d, u"dd/mm/yy"), u"14/09/26");
  EXPECT_EQ(TChaineDispense::StrDateDebut(d, u"d mm yyyy"), u"14 09 2026");
  EXPECT_EQ(TChaineDispense::StrDateDebut(sansDebut, u"dd/mm/yyyy"), u"");
  EXPECT_EQ(TChaineDispense::StrMatiere(d), u"EPS");
  EXPECT_EQ(TChaineDispense::StrClasse(d), u"6A");
  EXPECT_EQ(TChaineDispense::StrCommentaire(d), u"Certificat");
  EXPECT_EQ(TDispense::StrCommentaire(d), u"Certificat");
  EXPECT_EQ(TChaineDispense::StrEleve(d, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom),
            StrNomEtPrenomEleveSelonMode(Eleve1, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom));
  EXPECT_FALSE(TChaineDispense::StrEleve(d, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom).empty());
  for (const String& s : {TChaineDispense::StrDates(d + 10), TChaineDispense::StrMatiere(d + 10),
                          TChaineDispense::StrClasse(d + 10), TChaineDispense::StrCommentaire(d + 10),
                          TChaineDispense::StrHeuresPerdues(d + 10), TChaineDispense::StrDateDebut(d + 10, u"dd")})
    EXPECT_EQ(s, u"");
}

}  // namespace
}  // namespace business::people::vlq_dispense_test

#include "business/assessment/VlqCours.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "business/assessment/EssaiServicesCours_test.h"
#include "objectdb/Xi.h"

namespace business::assessment {
namespace {

using essai::FixtureServicesCours;
using essai::Jour;
using essai::kFin;
using model::assessment::TypeAnnulationCours;
using model::assessment::TypeEleve;
using model::assessment::essai::CreerAvecDefauts;
using model::assessment::TypePeriodeCours;
using model::assessment::TypeRelationCoursSubstitut;
using model::assessment::TypeStatutCours;
using model::shared::essai::Creer;
using V = TCardinalDynArray;

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine d;
  for (Integer w : ASemaines) d.Inclure(w);
  return d;
}

class Courses : public FixtureServicesCours {
 protected:
  void Annuler(Cardinal ACours, std::initializer_list<Integer> ASemaines) {
    TypeAnnulationCours a;
    a.NumeroCours = ACours;
    a.Domaine = Semaines(ASemaines);
    ASSERT_NE(Creer(*base.Annulations, a), 0u);
  }
  TypeDomaine Domaine(Cardinal ACours, Cardinal ADe, Cardinal AA, bool AAvecCoursAnnule = false) {
    TypeDomaine d = Semaines({1});
    const bool r = TCours::LeCoursNumeroEstDansLaPeriode(ACours, ADe, AA, d, AAvecCoursAnnule);
    EXPECT_EQ(r, !d.EstVide());
    return d;
  }
  // The whole year in annual places.
  Cardinal FinAnnee() const { return DernierePlaceDuJour(static_cast<int>(kFin - kLundiSemaine1)); }
};

TEST_F(Courses, ListsOfAClassAndAGroupAndSmallReads) {
  const Cardinal c1 = Cours(classeA, 0, 12, 1, {prof});
  const Cardinal c2 = Cours(classeA, groupe[0], 3, 1, {prof});
  const Cardinal c3 = Cours(classeA, 0, 1, 1, {prof}, physique);
  const Cardinal c4 = Cours(0, groupe[0], 5, 1, {prof});
  EXPECT_EQ(TCours::GetListeArticleDeClasse(classeA), (V{c3, c1, c2}));
  EXPECT_EQ(TCours::GetListeArticleDeGroupe(groupe[0]), (V{c4, c2}));
  EXPECT_EQ(TCours::GetListeArticleDeMatiere(physique), (V{c3}));
  EXPECT_TRUE(TCours::GetListeArticleDeClasse(0).empty());

  struct Cas {
    Cardinal Cours;
    bool EnClasse, EnGroupe, Normal;
  } cas[] = {{c1, true, false, true}, {c2, false, false, true}, {c4, false, true, true}, {9999, false, false, false}};
  for (const Cas& c : cas) {
    EXPECT_EQ(TCours::EstEnClasse(c.Cours), c.EnClasse) << c.Cours;
    EXPECT_EQ(TCours::EstEnGroupe(c.Cours), c.EnGroupe) << c.Cours;
    EXPECT_EQ(TCours::EstUnCoursNormal(c.Cours), c.Normal) << c.Cours;
  }
  EXPECT_TRUE(TCours::GetDomaineCours(9999).EstVide());
  EXPECT_FALSE(TCours::EstUnArticleParDefaut(c1));

  const Cardinal ident = IdentDuCoursNumero(c2);
  EXPECT_EQ(NumeroCoursDIdent(ident), c2);
  EXPECT_EQ(NumeroCoursDIdent(0), 0u);
  EXPECT_TRUE(AccederAuCoursDIdent(ident));
  EXPECT_EQ(base.Cours->NumArticleCourant, c2);
  EXPECT_FALSE(AccederAuCoursDIdent(ident + 1000));
  EXPECT_EQ(StrMatiereDuCoursNumero(c3), u"Physique");
  EXPECT_EQ(StrMatiereDuCoursNumero(0), u"");

  TypeCours modele = base.Cours->Get(c1);
  EXPECT_EQ(TCours::GetArticleNumero(modele), c1);
  modele.DomaineCours.Exclure(3);
  EXPECT_EQ(TCours::GetArticleNumero(modele), 0u);
}

TEST_F(Courses, OnlyANormalCourseIsCancelledInAWeek) {
  const Cardinal normal = Cours(classeA, 0, 2, 1, {prof});
  const Cardinal annule = Cours(classeA, 0, 3, 1, {prof}, 0, TypeStatutCours::CoursAnnule);
  const Cardinal remplace = Cours(classeA, 0, 4, 1, {prof});
  const Cardinal substitut = Cours(classeA, 0, 4, 1, {t1}, 0, TypeStatutCours::CoursRemplacement);
  Annuler(normal, {4});
  Annuler(annule, {4});
  TypeRelationCoursSubstitut r;
  r.NumeroCoursNormal = remplace;
  r.NumeroCoursSubstitut = substitut;
  r.Domaine = Semaines({6});
  ASSERT_NE(Creer(*base.Substituts, r), 0u);
  struct Cas {
    Cardinal Cours;
    Integer Semaine;
    bool Annule;
  } cas[] = {{normal, 4, true},   {normal, 3, false},   {normal, 5, false}, {annule, 4, false},
             {remplace, 6, true}, {remplace, 4, false}, {substitut, 6, false}, {9999, 4, false}};
  for (const Cas& c : cas)
    EXPECT_EQ(TCours::EstAnnullePourLaSemaine(c.Cours, c.Semaine), c.Annule) << c.Cours << " " << c.Semaine;
}

TEST_F(Courses, WeeksOfACourseSkipHolidaysFreeHalfDaysAndCancellations) {
  // Monday place 2 on weeks 2 to 5; Monday of week 3 is a holiday, week 5 cancelled.
  const Cardinal lundi = Cours(classeA, 0, 2, 2, {prof}, 0, TypeStatutCours::CoursNormal, TypePeriodeCours::SemaineAB,
                               Semaines({2, 3, 4, 5}));
  feries.Jours.insert(kLundiSemaine1 + 14);
  Annuler(lundi, {5});
  EXPECT_EQ(Domaine(lundi, 0, FinAnnee()), Semaines({2, 4}));
  EXPECT_EQ(Domaine(lundi, 0, FinAnnee(), true), Semaines({2, 4, 5}));
  // A span that ends in week 4 keeps weeks up to it.
  EXPECT_EQ(Domaine(lundi, 0, DernierePlaceDuJour(21)), Semaines({2, 4}));
  EXPECT_EQ(Domaine(lundi, 0, DernierePlaceDuJour(20)), Semaines({2}));
  // Wednesday afternoon is free: never held, whatever its weeks.
  const Cardinal mercredi = Cours(classeA, 0, 26, 1, {prof});
  EXPECT_TRUE(Domaine(mercredi, 0, FinAnnee()).EstVide());
  EXPECT_TRUE(Domaine(9999, 0, FinAnnee()).EstVide());
}

TEST_F(Courses, ASpanInsideOneWeekKeepsTheCoursesOverlappingIt) {
  // Tuesday of week 2 (day 8), places 3 to 6, i.e. grid places 13 to 16.
  const Cardinal de = PremierePlaceDuJour(8) + 3, a = PremierePlaceDuJour(8) + 6;
  struct Cas {
    Cardinal Place, Duree;
    bool Tenu;
  } cas[] = {{11, 2, false}, {12, 2, true}, {16, 1, true}, {17, 1, false}, {5, 3, false}, {21, 1, false}};
  for (const Cas& c : cas) {
    const Cardinal n = Cours(classeA, 0, c.Place, c.Duree, {prof});
    EXPECT_EQ(Domaine(n, de, a), c.Tenu ? Semaines({2}) : TypeDomaine()) << c.Place;
  }
}

TEST_F(Courses, ASpanStartingOnAClosedDayTakesNothingOfThatWeek) {
  // From Saturday of week 1 to Monday of week 2.
  const Cardinal vendredi = Cours(classeA, 0, 42, 1, {prof});
  const Cardinal lundi = Cours(classeA, 0, 3, 1, {prof});
  EXPECT_TRUE(Domaine(vendredi, PremierePlaceDuJour(5), DernierePlaceDuJour(7)).EstVide());
  EXPECT_EQ(Domaine(lundi, PremierePlaceDuJour(5), DernierePlaceDuJour(7)), Semaines({2}));
}

TEST_F(Courses, CoursesOfAStudentOverAWeekComeByClassThenGroup) {
  const Cardinal deux = Cours(classeA, groupe[0], 3, 1, {prof});
  const Cardinal classe = Cours(classeA, 0, 12, 1, {prof});
  const Cardinal g1 = Cours(0, groupe[0], 14, 1, {prof});
  const Cardinal g2 = Cours(0, groupe[1], 16, 1, {prof});
  Cours(classeA, 0, 1, 1, {prof}, 0, TypeStatutCours::CoursNormal, TypePeriodeCours::SemaineAB, Semaines({3}));
  EXPECT_EQ(TCours::GetListeArticleDEleveSurLaSemaine(eleve[0], 2, false), (V{classe, deux, g1, deux}));
  EXPECT_EQ(TCours::GetListeArticleDEleveSurLaSemaine(eleve[2], 2, false), (V{classe, deux, g2}));
  EXPECT_TRUE(TCours::GetListeArticleDEleveSurLaSemaine(eleve[0], 0, false).empty());

  // A student back in 6A after leaving it has its courses once.
  const Cardinal retour = CreerAvecDefauts(*base.Eleves, [](TypeEleve& e) { e.Nom = u"Retour"; });
  for (const auto& periode : {std::pair(0, 9), std::pair(12, 300)})
    CreerAvecDefauts(*base.RelationsClasseEleve, [&](model::assessment::TypeRelationClasseEleve& r) {
      r.NumeroClasse = classeA;
      r.NumeroEleve = retour;
      r.DateDebut = Jour(periode.first);
      r.DateFin = Jour(periode.second);
    });
  EXPECT_EQ(TCours::GetListeArticleDEleveSurLaSemaine(retour, 2, false), (V{classe, deux}));

  TMappingCoursDomaine m;
  TCours::GetListeArticleDomaineDELeveSurLaPeriode(eleve[0], PremierePlaceDuJour(7), DernierePlaceDuJour(13), false, m);
  EXPECT_EQ(m.NombreCles(), 3);
  for (Cardinal n : {deux, classe, g1}) EXPECT_EQ(m.GetValeur(n), Semaines({2})) << n;
  EXPECT_FALSE(m.CleEstPresente(g2));
}

TEST_F(Courses, MappingsMergeACourseMetTwiceIntoTheUnionOfItsWeeks) {
  TMappingCoursDomaine destination, source;
  destination.Unir(5, Semaines({2, 3}));
  source.Unir(5, Semaines({3, 4, 53}));
  source.Unir(7, Semaines({9}));
  FusionnerMappingsCours(destination, source);
  EXPECT_EQ(destination.NombreCles(), 2);
  EXPECT_EQ(destination.GetValeur(5), Semaines({2, 3, 4}));
  EXPECT_EQ(destination.GetValeur(7), Semaines({9}));

  // A class and its groups: the groups its students are in over the span.
  const Cardinal deux = Cours(classeA, groupe[0], 3, 1, {prof}, 0, TypeStatutCours::CoursNormal,
                              TypePeriodeCours::SemaineAB, Semaines({2, 3}));
  const Cardinal g2 = Cours(0, groupe[1], 16, 1, {prof});
  const Cardinal g3 = Cours(0, groupe[2], 17, 1, {prof});
  TMappingCoursDomaine m;
  m.Unir(424242, Semaines({1}));
  TCours::GetListeArticleDomaineDeClasseEtSesGroupesSurLaPeriode(classeA, PremierePlaceDuJour(7),
                                                                DernierePlaceDuJour(20), false, m);
  EXPECT_EQ(m.NombreCles(), 3);
  EXPECT_EQ(m.GetValeur(deux), Semaines({2, 3}));
  EXPECT_EQ(m.GetValeur(g2), Semaines({2, 3}));
  EXPECT_TRUE(m.CleEstPresente(g3));  // student 5 is in 6A then
  // Not any more after day 120.
  TCours::GetListeArticleDomaineDeClasseEtSesGroupesSurLaPeriode(classeA, PremierePlaceDuJour(140),
                                                                DernierePlaceDuJour(150), false, m);
  EXPECT_FALSE(m.CleEstPresente(g3));
  EXPECT_TRUE(m.CleEstPresente(g2));

  TCours::GetListeArticleDomaineDeProfesseurSurLaPeriode(prof, PremierePlaceDuJour(7), DernierePlaceDuJour(13), false, m);
  EXPECT_EQ(m.NombreCles(), 3);
  TCours::GetListeArticleDomaineDeProfesseurSurLaPeriode(t3, PremierePlaceDuJour(7), DernierePlaceDuJour(13), false, m);
  EXPECT_EQ(m.NombreCles(), 0);
}

TEST_F(Courses, PlacesOfAStudentsCoursesCountTheWeeksHeIsThere) {
  // Week 2 and 3: a class course of 2 places, a group course of 1 place on
  // Monday; one class course cancelled on week 3.
  const TypeDomaine deux = Semaines({2, 3});
  const Cardinal classe = Cours(classeA, 0, 1, 2, {prof}, 0, TypeStatutCours::CoursNormal, TypePeriodeCours::SemaineAB, deux);
  Cours(0, groupe[0], 4, 1, {prof}, 0, TypeStatutCours::CoursNormal, TypePeriodeCours::SemaineAB, deux);
  const Cardinal annule = Cours(classeA, 0, 6, 3, {prof}, 0, TypeStatutCours::CoursNormal, TypePeriodeCours::SemaineAB, deux);
  Annuler(annule, {3});
  const Cardinal de = PremierePlaceDuJour(7), a = DernierePlaceDuJour(20);
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(eleve[0], de, a), 2u * 2 + 2 * 1 + 3);
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(eleve[2], de, a), 2u * 2 + 3);
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(9999, de, a), 0u);
  // Student 1 leaves G1 on day 50 and is back on day 100: of a Thursday
  // group course on weeks 9 (day 59) and 15 (day 101) only the second counts.
  Cours(0, groupe[0], 31, 1, {prof}, 0, TypeStatutCours::CoursNormal, TypePeriodeCours::SemaineAB, Semaines({9, 15}));
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(eleve[1], PremierePlaceDuJour(49), DernierePlaceDuJour(104)),
            1u);
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(eleve[0], PremierePlaceDuJour(49), DernierePlaceDuJour(104)),
            2u);

  // An exemption from the class course on week 2.
  static Cardinal dispense = 0;
  dispense = classe;
  InstallerTestDispenseCours([](Cardinal, Cardinal ACours, Integer ASemaine) { return ACours == dispense && ASemaine == 2; });
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(eleve[0], de, a), 2u + 2 * 1 + 3);
  platform::ReinitialiserContexteProcessus();
  Installer();
  EXPECT_EQ(TCours::GetDureeDesCoursDeLElevePourLaPeriode(eleve[0], de, a), 2u * 2 + 2 * 1 + 3);
}

TEST_F(Courses, TeachersOfACourse) {
  const Cardinal a = Cours(classeA, 0, 1, 1, {t1, t2});
  const Cardinal b = Cours(classeA, 0, 2, 1, {t2, t1});
  const Cardinal c = Cours(classeA, 0, 3, 1, {t1});
  EXPECT_TRUE(CoursOntLesMemesProfesseurs(a, b));
  EXPECT_FALSE(CoursOntLesMemesProfesseurs(c, a));
  EXPECT_FALSE(CoursOntLesMemesProfesseurs(a, c));
  EXPECT_FALSE(CoursOntLesMemesProfesseurs(0, a));
  EXPECT_FALSE(LeProfesseurEstDansLeCoursNumero(0, a));
  EXPECT_TRUE(LeProfesseurEstDansLeCoursNumero(t2, a));
  EXPECT_FALSE(LeProfesseurEstDansLeCoursNumero(t3, a));
  EXPECT_FALSE(LeProfesseurEstDansLeCoursNumero(t1, 9999));
  ASSERT_NE(ProfesseursDuCoursNumero(b), nullptr);
  EXPECT_EQ(ProfesseursDuCoursNumero(b)->Items(), (V{t1, t2}));
  EXPECT_EQ(ProfesseursDuCoursNumero(9999), nullptr);
  ASSERT_TRUE(base.Cours->AccederParNumero(b));
  EXPECT_EQ(PremierProfesseurDuCoursCourant(), t1);
  EXPECT_TRUE(LeProfesseurEstDansLeCoursCourant(t2));
  EXPECT_FALSE(LeProfesseurEstDansLeCoursCourant(0));
  EXPECT_FALSE(TCours::EstIdentiqueALaSallePres(a, c));
}

TEST_F(Courses, StudentsOfACourse) {
  const Cardinal groupe1 = Cours(0, groupe[0], 1, 1, {prof});
  const Cardinal classe = Cours(classeA, groupe[0], 2, 1, {prof});
  V eleves = TCours::GetEleves(groupe1, Jour(60));
  std::sort(eleves.begin(), eleves.end());
  EXPECT_EQ(eleves, (V{eleve[0], eleve[6]}));
  eleves = TCours::GetEleves(classe, Jour(130));
  std::sort(eleves.begin(), eleves.end());
  EXPECT_EQ(eleves, (V{eleve[0], eleve[1], eleve[2], eleve[3], eleve[4]}));
  EXPECT_THROW(TCours::GetEleves(9999, Jour(1)), objectdb::EExceptionArticleInexistant);
}

TEST_F(Courses, WalksVisitInIndexOrderAndPutTheCursorBack) {
  const Cardinal c1 = Cours(classeA, 0, 12, 1, {prof});
  const Cardinal c2 = Cours(classeA, 0, 1, 1, {prof});
  const Cardinal g1 = Cours(0, groupe[0], 14, 1, {prof});
  const Cardinal hors = Cours(classeA, 0, 2, 1, {prof}, 0, TypeStatutCours::CoursNormal, TypePeriodeCours::SemaineAB,
                              Semaines({9}));
  ASSERT_TRUE(base.Cours->AccederParNumero(g1));
  ASSERT_TRUE(base.Classes->AccederParNumero(classeA));
  V vus;
  const auto noter = [&] {
    vus.push_back(base.Cours->NumArticleCourant);
    return false;
  };
  EXPECT_FALSE(ParcourirCoursDeLaClasseCourante(noter));
  EXPECT_EQ(vus, (V{c2, hors, c1}));
  EXPECT_EQ(base.Cours->NumArticleCourant, g1);

  vus.clear();
  EXPECT_FALSE(ParcourirCoursDeLaClasseCouranteSurLaPeriode(noter, kLundiSemaine1 + 7, kLundiSemaine1 + 11, false));
  EXPECT_EQ(vus, (V{c2, c1}));
  vus.clear();
  EXPECT_FALSE(ParcourirCoursDeLaClasseCouranteSurLesDates(noter, kLundiSemaine1 + 7, kLundiSemaine1 + 11, false));
  EXPECT_EQ(vus, (V{c2, c1}));

  // A callback's true ends the walk of the class only: the groups follow.
  ASSERT_TRUE(base.Eleves->AccederParNumero(eleve[0]));
  vus.clear();
  EXPECT_TRUE(ParcourirCoursDeLEleveCourantSurLaPeriode(
      [&] {
        vus.push_back(base.Cours->NumArticleCourant);
        return true;
      },
      kLundiSemaine1 + 7, kLundiSemaine1 + 11, false));
  EXPECT_EQ(vus, (V{c2, g1}));
  EXPECT_EQ(base.Cours->NumArticleCourant, g1);

  vus.clear();
  EXPECT_FALSE(ParcourirCoursDeLaClasseEtDeSesGroupes(noter, kLundiSemaine1 + 7, kLundiSemaine1 + 11, false));
  EXPECT_EQ(vus, (V{c2, c1, g1}));
  EXPECT_EQ(base.Classes->NumArticleCourant, classeA);
}

}  // namespace
}  // namespace business::assessment

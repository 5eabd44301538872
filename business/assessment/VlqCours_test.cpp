#include "business/assessment/VlqCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/EssaiServicesCours_test.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "core/Langue.h"
#include "core/Traduction.h"
#include "objectdb/Xi.h"

namespace business::assessment::vlq_cours_test {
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

// Course states: a regular course R on Monday, places 4 to 5, weeks 1 to
// 52, of 6A taught by T1, and substitutes built per case. The state keys
// are translated to themselves, so that each label shows which key it is.
class CourseStates : public Courses {
 protected:
  using G = TypeGenreRessource;
  static constexpr const char16_t* kCles[] = {
      u"VlqCoursAnnule",       u"VlqCoursPermanence",   u"VlqCoursMaintenu",
      u"VlqCoursDeplace",      u"VlqCoursModifie",      u"VlqCoursExceptionnel",
      u"VlqCoursRemplacement", u"VlqCoursAbsence",      u"VlqCoursAbsenceProfesseur"};

  void SetUp() override {
    Courses::SetUp();
    std::string chaines = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n";
    for (const char16_t* cle : kCles) {
      const std::string c(cle, cle + std::char_traits<char16_t>::length(cle));
      chaines += "<chaine cle=\"" + c + "\">" + c + "</chaine>\r\n";
    }
    chaines += "</chaines>\r\n";
    const core::THandleModule m = core::TModulesProcessus::AjouterModule(u"etats.lng", {{"CHAINES", chaines}});
    core::TModulesProcessus::SetRessourceModule(core::kModuleProgramme, m);
    core::TDictionnaire::Reinitialiser();
    R = Cours(classeA, 0, 4, 2, {t1}, maths);
    TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante.DateDebutNotation = essai::kDebut;
    TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante.DateFinNotation = kFin;
  }
  void TearDown() override {
    core::TModulesProcessus::SetRessourceModule(core::kModuleProgramme, core::kModuleProgramme);
    core::TDictionnaire::Reinitialiser();
    Courses::TearDown();
  }

  struct TSubstitut {
    Cardinal Classe, Groupe, Place, Duree;
    std::initializer_list<Cardinal> Professeurs;
    const char16_t* Salle = u"";
    Cardinal Matiere = 0;
  };
  // A replacement course held in the weeks, replacing R (ARemplace) there.
  Cardinal Substitut(const TSubstitut& S, std::initializer_list<Integer> ASemaines = {5}, Cardinal ARemplace = 0,
                     TypeStatutCours AStatut = TypeStatutCours::CoursRemplacement) {
    const Cardinal n = Cours(S.Classe, S.Groupe, S.Place, S.Duree, S.Professeurs, S.Matiere, AStatut,
                             TypePeriodeCours::SemaineAB, Semaines(ASemaines));
    TypeCours c = base.Cours->Get(n);
    c.LibelleSalle = S.Salle;
    EXPECT_TRUE(base.Cours->ModifierArticle(n, c));
    if (ARemplace != 0) Lier(ARemplace, n, ASemaines);
    return n;
  }
  void Lier(Cardinal ANormal, Cardinal ASubstitut, std::initializer_list<Integer> ASemaines) {
    TypeRelationCoursSubstitut r;
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = Semaines(ASemaines);
    ASSERT_NE(Creer(*base.Substituts, r), 0u);
  }
  void AnnulerPar(Cardinal ACours, Integer ACause, std::initializer_list<Integer> ASemaines) {
    TypeAnnulationCours a;
    a.NumeroCours = ACours;
    a.CauseAnnulation = ACause;
    a.Domaine = Semaines(ASemaines);
    ASSERT_NE(Creer(*base.Annulations, a), 0u);
  }
  // A teacher absence with a reason of that status (none: no reason).
  Cardinal Absence(std::optional<model::shared::TypeStatutMotif> AStatut) {
    model::schoollife::TypeAbsenceRessource a;
    a.NumeroProfesseur = t1;
    if (AStatut) {
      model::schoollife::TypeMotifAbsenceRessource m;
      m.StatutMotif = *AStatut;
      // Reason labels are unique.
      m.Libelle = String(u"Motif ") + static_cast<char16_t>(u'A' + base.MotifsAbsence->NombreArticles());
      a.NumeroMotif = Creer(*base.MotifsAbsence, m);
    }
    return Creer(*base.AbsencesRessource, a);
  }
  Cardinal Etiquette(model::shared::TypeOrigineCreationEtiquetteCours AOrigine, const String& ATexte) {
    model::shared::TypeEtiquetteCours e;
    base.EtiquettesCours->InitialiserArticle(e);
    e.OrigineCreation = AOrigine;
    e.Raison = ATexte;
    for (G g : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle})
      e.Libelles[g] = ATexte + u" " + String(1, static_cast<char16_t>(u'0' + static_cast<int>(g)));
    return Creer(*base.EtiquettesCours, e);
  }

  Cardinal R = 0;
};

TEST_F(CourseStates, TheStateKeysAreTranslated) {
  for (const char16_t* cle : kCles) EXPECT_EQ(core::Traduire(cle), cle);
}

TEST_F(CourseStates, ReplacementCodesAndLabelsByHowTheSubstituteDiffers) {
  namespace CC = ComparaisonCours;
  struct Cas {
    const char* Nom;
    TSubstitut S;
    Integer Code;
    const char16_t* Professeur;
    const char16_t* Classe;
    Integer Drapeaux = -1;  // -1: not checked
  } cas[] = {
      {"identical", {classeA, 0, 4, 2, {t1}}, 0, u"VlqCoursMaintenu", u"VlqCoursMaintenu", 0x1F67F},
      {"inside R's time", {classeA, 0, 5, 1, {t1}}, 1, u"VlqCoursMaintenu", u"VlqCoursMaintenu", 0x1F67A},
      {"moved", {classeA, 0, 14, 2, {t1}}, 2, u"VlqCoursDeplace", u"VlqCoursDeplace"},
      {"moved and shortened", {classeA, 0, 14, 1, {t1}}, 3, u"VlqCoursModifie", u"VlqCoursModifie"},
      {"another teacher and room", {classeA, 0, 4, 2, {t2}, u"B12"}, 4, u"VlqCoursRemplacement",
       u"VlqCoursRemplacement", 0x1146F | CC::UnProfesseurChange},
      {"another teacher elsewhere", {classeA, 0, 14, 2, {t2}, u"B12"}, 5, u"VlqCoursRemplacement",
       u"VlqCoursRemplacement"},
      {"a teacher added", {classeA, 0, 4, 2, {t1, t2}}, 7, u"VlqCoursRemplacement", u"VlqCoursMaintenu", 0x1D66F},
      {"a group drawing from R's class", {0, groupe[0], 4, 2, {t2}, u"B12"}, 4, u"VlqCoursRemplacement",
       u"VlqCoursRemplacement"},
      {"another class", {classeB, 0, 14, 1, {t2}, u"B12"}, 8, u"VlqCoursModifie", u"VlqCoursModifie"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Cardinal s = Substitut(c.S, {5}, R);
    Integer f = -1;
    EXPECT_EQ(GenreRemplacementCoursSurSemaine(s, 5, f), c.Code);
    EXPECT_EQ(f, ComparerCoursSubstitutEtCoursRemplace(s, R, Semaines({5})));
    if (c.Drapeaux != -1) {
      EXPECT_EQ(f, c.Drapeaux) << std::hex << f;
    }
    EXPECT_EQ(StrEtatCoursSurSemaine(s, 5, G::Professeur), c.Professeur);
    EXPECT_EQ(StrEtatCoursSurSemaine(s, 5, G::Classe), c.Classe);
  }
}

TEST_F(CourseStates, ASubstituteReplacingNothingThatWeekIsExceptional) {
  const Cardinal lie = Substitut({classeA, 0, 4, 2, {t1}}, {5, 6}, 0);
  Lier(R, lie, {5});
  const Cardinal seul = Substitut({classeA, 0, 24, 1, {t2}}, {6});
  Integer f = -1;
  EXPECT_EQ(GenreRemplacementCoursSurSemaine(lie, 5, f), 0);
  EXPECT_EQ(GenreRemplacementCoursSurSemaine(lie, 6, f), 6) << "linked to R on week 5 only";
  EXPECT_EQ(f, 0);
  EXPECT_EQ(StrEtatCoursSurSemaine(lie, 6, G::Classe), u"VlqCoursExceptionnel");
  EXPECT_EQ(GenreRemplacementCoursSurSemaine(seul, 6, f), 6);
  EXPECT_EQ(GenreRemplacementCoursSurSemaine(9999, 6, f), 8);
  EXPECT_EQ(GenreRemplacementCoursSurSemaine(0, 6, f), 8);
  EXPECT_EQ(f, 0);
  EXPECT_EQ(StrEtatCoursSurSemaine(9999, 6, G::Classe), u"");

  EXPECT_EQ(ComparerCoursSubstitutEtCoursRemplace(lie, R, Semaines({6})), 0) << "not replacing R that week";
  EXPECT_EQ(ComparerCoursSubstitutEtCoursRemplace(lie, R, Semaines({4, 5})), 0x1F67F);
  EXPECT_EQ(ComparerCoursSubstitutEtCoursRemplace(seul, R, Semaines({6})), 0) << "no substitute row";
  EXPECT_EQ(ComparerCoursSubstitutEtCoursRemplace(0, R, Semaines({5})), 0);
  EXPECT_EQ(ComparerCoursSubstitutEtCoursRemplace(lie, 0, Semaines({5})), 0);
  EXPECT_EQ(ComparerCoursSubstitutEtCoursRemplace(lie, 9999, Semaines({5})), 0);
}

TEST_F(CourseStates, ACancelledRegularCourseIsLabelledByItsCause) {
  using model::shared::TypeStatutMotif;
  using O = model::shared::TypeOrigineCreationEtiquetteCours;
  AnnulerPar(R, model::assessment::kCauseAnnulationConseil, {7});
  AnnulerPar(R, static_cast<Integer>(Absence(TypeStatutMotif::SMAucun)), {8});
  AnnulerPar(R, model::assessment::kCauseAnnulationManuelle, {9, 12});
  AnnulerPar(R, static_cast<Integer>(Absence(std::nullopt)), {10});
  AnnulerPar(R, static_cast<Integer>(Absence(TypeStatutMotif::Administratif)), {11});
  AnnulerPar(R, static_cast<Integer>(Absence(TypeStatutMotif::Personnel)), {13});
  const Cardinal admin = Etiquette(O::OCEC_Pre_AbsProfMotifAdmn, u"Réunion");
  base.EtiquettesCours->Affecter_NumeroStd(admin);
  // A course label of the week wins over the cancellation.
  model::assessment::TypeRelationCoursEtiquette lien;
  lien.NumeroCours = R;
  lien.NumeroEtiquetteCours = Etiquette(O::OCEC_Utilisateur, u"Sortie");
  lien.Semaine = 12;
  ASSERT_NE(Creer(*base.CoursEtiquettes, lien), 0u);

  struct Cas {
    Integer Semaine;
    G Genre;
    String Texte;
  } cas[] = {
      {6, G::Classe, u""},  // held
      {7, G::Classe, u"Conseil de classe"},
      {7, G::Professeur, u"Conseil de classe"},
      {8, G::Professeur, u"VlqCoursAbsence"},
      {8, G::Salle, u"VlqCoursAbsence"},
      {8, G::Classe, u"VlqCoursAbsenceProfesseur"},
      {8, G::Groupe, u"VlqCoursAbsenceProfesseur"},
      {8, G::PartieDivision, u"VlqCoursAbsenceProfesseur"},
      {9, G::Classe, u"VlqCoursAnnule"},
      {10, G::Professeur, u"VlqCoursAbsence"},  // no reason
      {11, G::Professeur, u"Réunion 0"},        // the built-in label of the reason's status
      {11, G::Classe, u"Réunion 2"},
      {13, G::Classe, u"VlqCoursAbsenceProfesseur"},  // its built-in label is missing
      {12, G::Professeur, u"Sortie 0"},
      {12, G::Salle, u"Sortie 4"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(StrEtatCoursSurSemaine(R, c.Semaine, c.Genre), c.Texte)
        << c.Semaine << " " << static_cast<int>(c.Genre);

  // Cancelled by a substitute alone.
  Substitut({classeA, 0, 14, 2, {t1}}, {14}, R);
  EXPECT_EQ(StrEtatCoursSurSemaine(R, 14, G::Classe), u"VlqCoursAnnule");
  const Cardinal annule = Cours(classeA, 0, 30, 1, {t1}, 0, TypeStatutCours::CoursAnnule);
  const Cardinal permanence = Cours(classeA, 0, 31, 1, {t1}, 0, TypeStatutCours::CoursPermanence);
  EXPECT_EQ(StrEtatCoursSurSemaine(annule, 6, G::Classe), u"VlqCoursAnnule");
  EXPECT_EQ(StrEtatCoursSurSemaine(permanence, 6, G::Classe), u"VlqCoursPermanence");
}

TEST_F(CourseStates, CancelledStatusAndTheSubstitutesOfAWeek) {
  const Cardinal s1 = Substitut({classeA, 0, 14, 2, {t1}}, {5}, R);
  const Cardinal s2 = Substitut({classeA, 0, 24, 1, {t2}}, {5, 6}, R);
  const Cardinal s3 = Substitut({classeA, 0, 34, 1, {t2}}, {6}, R);
  const Cardinal permanence = Cours(classeA, 0, 31, 1, {t1}, 0, TypeStatutCours::CoursPermanence);
  AnnulerPar(R, 0, {8});
  struct Cas {
    Cardinal Cours;
    Integer Semaine;
    TypeStatutCours Statut;
    V Substituts;
  } cas[] = {
      {R, 5, TypeStatutCours::CoursAnnule, {s1, s2}}, {R, 6, TypeStatutCours::CoursAnnule, {s2, s3}},
      {R, 8, TypeStatutCours::CoursAnnule, {}},       {R, 4, TypeStatutCours::CoursNormal, {}},
      {permanence, 5, TypeStatutCours::CoursPermanence, {}}, {s1, 5, TypeStatutCours::CoursRemplacement, {}},
      {9999, 5, TypeStatutCours::CoursNormal, {}},    {0, 5, TypeStatutCours::CoursNormal, {}},
      {R, 0, TypeStatutCours::CoursNormal, {}},
  };
  TTableauIndices t(16);
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Cours << " week " << c.Semaine);
    EXPECT_EQ(CoursNumeroEstAnnuleSurLaSemaine(c.Cours, c.Semaine), c.Statut);
    t.AjouterUnIndice(4242);
    NumerosCoursSubstitutsDuCoursSurSemaine(c.Cours, c.Semaine, t);
    EXPECT_EQ(t.Items(), c.Substituts);
  }
}

TEST_F(CourseStates, AReplacementOrStudyPeriodOverTheCurrentCourse) {
  // X replaces for G1 on Monday places 5 to 6, week 5, taught by T2; a study
  // period of 6A covers places 3 to 4 in week 6.
  const Cardinal x = Substitut({0, groupe[0], 5, 2, {t2}}, {5});
  Substitut({classeA, 0, 3, 2, {t3}}, {6}, 0, TypeStatutCours::CoursPermanence);
  Substitut({0, groupe[1], 7, 2, {t3}}, {5});  // after R's places
  base.Cours->AccederParNumero(R);
  base.Eleves->AccederParNumero(eleve[0]);  // in G1 and 6A
  SetNumeroProfesseurCourant(t2);
  EXPECT_TRUE(ExisteRemplacementOuPermanenceSurSemaine(5, false, false));
  EXPECT_TRUE(ExisteRemplacementOuPermanenceSurSemaine(5, true, false));
  EXPECT_TRUE(ExisteRemplacementOuPermanenceSurSemaine(5, false, true));
  EXPECT_TRUE(ExisteRemplacementOuPermanenceSurSemaine(6, false, true)) << "the study period of his class";
  EXPECT_FALSE(ExisteRemplacementOuPermanenceSurSemaine(6, true, false)) << "T2 does not take the study period";
  EXPECT_FALSE(ExisteRemplacementOuPermanenceSurSemaine(7, false, false));
  SetNumeroProfesseurCourant(t3);
  EXPECT_FALSE(ExisteRemplacementOuPermanenceSurSemaine(5, true, false));
  base.Eleves->AccederParNumero(eleve[2]);  // in G2 and 6A
  EXPECT_FALSE(ExisteRemplacementOuPermanenceSurSemaine(5, false, true));
  // Out of the calculation period, the membership does not count.
  base.Eleves->AccederParNumero(eleve[0]);
  TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante.DateDebutNotation = kFin + 10;
  TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante.DateFinNotation = kFin + 20;
  EXPECT_FALSE(ExisteRemplacementOuPermanenceSurSemaine(5, false, true));
  EXPECT_EQ(base.Cours->NumArticleCourant, R);
  (void)x;
  base.Cours->AccederParNumero(0);
  EXPECT_FALSE(ExisteRemplacementOuPermanenceSurSemaine(5, false, false));
}

TEST_F(CourseStates, WalksMakeEachCourseCurrentAndPutTheCursorBackEvenWhenTheCallbackRaises) {
  const Cardinal s1 = Substitut({classeA, 0, 24, 1, {t1}}, {5}, R);
  const Cardinal s0 = Substitut({classeA, 0, 14, 1, {t1}}, {5, 6}, R);
  const Cardinal p = Cours(classeA, 0, 1, 1, {t1}, 0, TypeStatutCours::CoursPermanence);
  base.Cours->AccederParNumero(R);
  V vus;
  const auto noter = [&] {
    vus.push_back(base.Cours->NumArticleCourant);
    EXPECT_EQ(base.Cours->ArticleCourant.Ident, base.Cours->Get(vus.back()).Ident);
    return false;
  };
  EXPECT_FALSE(ParcourirCoursDeStatut(noter, TypeStatutCours::CoursRemplacement));
  EXPECT_EQ(vus, (V{s0, s1})) << "by place";
  vus.clear();
  EXPECT_FALSE(ParcourirCoursDeStatut(noter, TypeStatutCours::CoursNormal));
  EXPECT_EQ(vus, (V{R}));
  vus.clear();
  EXPECT_FALSE(ParcourirSubstitutsDuCoursSurDomaine(noter, R, Semaines({6, 7})));
  EXPECT_EQ(vus, (V{s0}));
  EXPECT_TRUE(ParcourirCoursDeStatut([] { return true; }, TypeStatutCours::CoursPermanence));
  EXPECT_EQ(base.Cours->NumArticleCourant, R);
  const auto lever = []() -> bool { throw std::runtime_error("callback"); };
  EXPECT_THROW(ParcourirCoursDeStatut(lever, TypeStatutCours::CoursPermanence), std::runtime_error);
  EXPECT_EQ(base.Cours->NumArticleCourant, R);
  EXPECT_THROW(ParcourirSubstitutsDuCoursSurDomaine(lever, R, Semaines({5})), std::runtime_error);
  EXPECT_EQ(base.Cours->NumArticleCourant, R);
  EXPECT_EQ(base.Cours->ArticleCourant.Ident, base.Cours->Get(R).Ident);
  EXPECT_FALSE(ParcourirSubstitutsDuCoursSurDomaine(noter, 0, Semaines({5})));
  (void)p;
}

// Lessons: R, and T on Thursday places 2 to 3 of 6A with T1 in maths.
class Lessons : public CourseStates {
 protected:
  void SetUp() override {
    CourseStates::SetUp();
    T = Cours(classeA, 0, 32, 2, {t1}, maths);
  }
  static TDateTime Date(Integer ASemaine, int AJour) { return kLundiSemaine1 + 7 * (ASemaine - 1) + AJour; }
  static Cardinal PlaceAnnuelle(Integer ASemaine, Cardinal APlace) {
    return static_cast<Cardinal>(ASemaine - 1) * kPlacesParSemaine + APlace;
  }
  Cardinal T = 0;
};

TEST_F(Lessons, TheCourseOfAStudentAtAPlaceTakesTheReplacementOfHisGroup) {
  // Week 6: R is replaced for G1 by X on places 4 to 6.
  const Cardinal x = Substitut({0, groupe[0], 4, 3, {t2}}, {6}, R);
  struct Cas {
    int Eleve;
    Integer Semaine;
    Cardinal Place;
    Cardinal Cours;
    Integer Decalage;
  } cas[] = {
      {0, 5, 5, R, 1},  {0, 6, 5, x, 1}, {0, 6, 6, x, 2}, {0, 5, 6, 0, 0}, {1, 6, 4, x, 0},
      // In 6A but not in G1: nothing covers the cancelled R for him.
      {2, 6, 5, R, 1},
      // In neither.
      {8, 6, 5, 0, 0},  {0, 6, 9, 0, 0}, {0, 6, 25, 0, 0},
  };
  base.Eleves->AccederParNumero(eleve[3]);
  base.Cours->AccederParNumero(T);
  const Cardinal classe = base.Classes->NumArticleCourant, groupeCourant = base.Groupes->NumArticleCourant;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "student " << c.Eleve << " week " << c.Semaine << " place " << c.Place);
    Integer decalage = -1;
    EXPECT_EQ(CoursDeLEleveALaPlaceAnnuelle(eleve[c.Eleve], PlaceAnnuelle(c.Semaine, c.Place), decalage), c.Cours);
    EXPECT_EQ(decalage, c.Decalage);
    EXPECT_EQ(base.Eleves->NumArticleCourant, eleve[3]);
    EXPECT_EQ(base.Cours->NumArticleCourant, T);
  }
  Integer decalage = -1;
  EXPECT_EQ(CoursDeLEleveALaPlaceAnnuelle(0, PlaceAnnuelle(6, 5), decalage), 0u);
  EXPECT_EQ(CoursDeLEleveALaPlaceAnnuelle(9999, PlaceAnnuelle(6, 5), decalage), 0u);
  base.Eleves->AccederParNumero(eleve[0]);
  EXPECT_EQ(CoursDeLEleveCourantALaPlaceAnnuelle(PlaceAnnuelle(6, 6), decalage), x);
  EXPECT_EQ(decalage, 2);
  EXPECT_TRUE(LEleveCourantAUnCoursALaPlace(33, 7));
  EXPECT_FALSE(LEleveCourantAUnCoursALaPlace(34, 7));
  EXPECT_FALSE(LEleveCourantAUnCoursALaPlace(33, 0));
  EXPECT_EQ(base.Eleves->NumArticleCourant, eleve[0]);
  EXPECT_EQ(base.Groupes->NumArticleCourant, groupeCourant);
  EXPECT_EQ(base.Classes->NumArticleCourant, classe);
}

TEST_F(Lessons, AReplacementStartingEarlierStillCoversWhenItReachesTheCourse) {
  base.Cours->AccederParNumero(R);  // places 4 to 5
  base.Eleves->AccederParNumero(eleve[0]);  // in G1 and 6A
  Substitut({0, groupe[0], 1, 2, {t2}}, {5});
  EXPECT_FALSE(ExisteRemplacementOuPermanenceSurSemaine(5, false, true)) << "ends at place 2";
  // Placed before the short one, and long enough to reach R's first place.
  const Cardinal x = Substitut({0, groupe[0], 0, 5, {t2}}, {5}, R);
  EXPECT_TRUE(ExisteRemplacementOuPermanenceSurSemaine(5, false, true));
  Integer decalage = -1;
  EXPECT_EQ(CoursDeLEleveALaPlaceAnnuelle(eleve[0], PlaceAnnuelle(5, 4), decalage), x);
  EXPECT_EQ(decalage, 4);
  EXPECT_EQ(CoursDeLEleveALaPlaceAnnuelle(eleve[2], PlaceAnnuelle(5, 4), decalage), R) << "in 6A but not in G1";
  EXPECT_EQ(decalage, 0);
}

TEST_F(Lessons, ThePreviousLessonOfTheTeacherInTheSubject) {
  const Cardinal mardi = Cours(classeA, 0, 14, 1, {t1}, maths, TypeStatutCours::CoursNormal,
                               TypePeriodeCours::SemaineAB, Semaines({2}));
  Cours(classeA, 0, 20, 1, {t2}, maths);     // another teacher
  Cours(classeA, 0, 21, 1, {t1}, physique);  // another subject
  const Cardinal seul = Cours(classeA, 0, 1, 1, {t3}, physique, TypeStatutCours::CoursNormal,
                              TypePeriodeCours::SemaineAB, Semaines({3, 4}));
  base.Eleves->AccederParNumero(eleve[0]);
  struct Cas {
    Cardinal Courant, Professeur, Matiere;
    Integer Semaine;
    Cardinal Precedent;
    Integer SemaineTrouvee;
  } cas[] = {
      {T, t1, maths, 3, R, 3},         // Monday of the same week
      {T, t1, maths, 2, mardi, 2},     // the latest place of the week
      {R, t1, maths, 3, T, 2},         // nothing before it in its week
      {R, t1, maths, 2, T, 1},
      {seul, t3, physique, 3, 0, 1},  // no earlier lesson
      {R, t1, maths, 1, 0, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Courant << " week " << c.Semaine);
    base.Cours->AccederParNumero(c.Courant);
    base.Matieres->AccederParNumero(c.Matiere);
    SetNumeroProfesseurCourant(c.Professeur);
    Integer semaine = c.Semaine;
    EXPECT_EQ(CoursPrecedentDuProfesseurDansLaMatiere(semaine), c.Precedent);
    EXPECT_EQ(semaine, c.SemaineTrouvee);
    EXPECT_EQ(base.Cours->NumArticleCourant, c.Courant);
    EXPECT_EQ(base.Matieres->NumArticleCourant, c.Matiere);
    EXPECT_EQ(base.Eleves->NumArticleCourant, eleve[0]);
  }
}

TEST_F(Lessons, TheNextOrPreviousLessonOfTheCourse) {
  Cours(classeB, 0, 12, 1, {t1}, maths);    // another class
  Cours(classeA, 0, 13, 1, {t2}, maths);    // another teacher
  Cours(classeA, 0, 15, 1, {t1}, physique);  // another subject
  struct Cas {
    const char* Nom;
    Cardinal Cours;
    Integer Semaine;
    bool Suivant;
    Integer Sauter;
    bool SansConditionDePlace;
    bool MemeDate;
    Cardinal Trouve;
    Integer SemaineTrouvee;
    int Jour;
  } cas[] = {
      {"next in the week", R, 5, true, 0, false, false, T, 5, 3},
      {"nothing after T in its week", T, 5, true, 0, false, false, R, 6, 0},
      {"one lesson skipped", R, 5, true, 1, false, false, R, 6, 0},
      {"two lessons skipped", R, 5, true, 2, false, false, T, 6, 3},
      {"the reference date, in place order", T, 5, true, 0, false, true, R, 6, 0},
      {"the reference date, without the place order", T, 5, true, 0, true, true, T, 5, 3},
      {"previous in the week", T, 5, false, 0, false, false, R, 5, 0},
      {"nothing before R in its week", R, 5, false, 0, false, false, T, 4, 3},
      {"previous back into week 1", R, 2, false, 0, false, false, T, 1, 3},
  };
  base.Cours->AccederParNumero(R);
  base.Matieres->AccederParNumero(physique);
  SetNumeroProfesseurCourant(t2);  // he does not teach R: its teacher is taken
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Integer semaine = -1;
    Cardinal trouve = 77;
    const TDateTime date = ChercherCoursSuivantOuPrecedent(Semaines({c.Semaine}), Semaines({c.Semaine}), c.Cours,
                                                           false, c.Sauter, c.MemeDate, c.Suivant, c.SansConditionDePlace,
                                                           semaine, trouve);
    EXPECT_EQ(trouve, c.Trouve);
    EXPECT_EQ(semaine, c.SemaineTrouvee);
    EXPECT_EQ(date, Date(c.SemaineTrouvee, c.Jour));
    EXPECT_EQ(base.Cours->NumArticleCourant, R);
    EXPECT_EQ(base.Matieres->NumArticleCourant, physique);
    EXPECT_EQ(GetNumeroProfesseurCourant(), t2);
  }
  Integer semaine = -1;
  Cardinal trouve = 77;
  EXPECT_EQ(ChercherCoursSuivant(Semaines({5}), R, false, false, semaine, trouve), Date(5, 3));
  EXPECT_EQ(trouve, T);
  EXPECT_EQ(ChercherCoursPrecedent(Semaines({5}), T, false, false, semaine, trouve), Date(5, 0));
  EXPECT_EQ(trouve, R);
  // The search ends at week 52 (1) and leaves the week alone.
  semaine = -1;
  EXPECT_EQ(ChercherCoursSuivant(Semaines({52}), T, false, false, semaine, trouve), 0);
  EXPECT_EQ(trouve, 0u);
  EXPECT_EQ(semaine, -1);
  EXPECT_EQ(ChercherCoursPrecedent(Semaines({1}), R, false, false, semaine, trouve), 0);
  EXPECT_EQ(trouve, 0u);
  EXPECT_EQ(semaine, -1);
  EXPECT_EQ(ChercherCoursSuivant(Semaines({5}), 9999, false, false, semaine, trouve), 0);
  EXPECT_EQ(trouve, 0u);
}

TEST_F(Lessons, TheNextLessonSkipsCancelledLessonsAndTheReferenceDate) {
  const Cardinal lundi = Cours(classeA, 0, 7, 1, {t1}, maths);
  AnnulerPar(T, model::assessment::kCauseAnnulationManuelle, {5});
  SetNumeroProfesseurCourant(t1);
  Integer semaine = -1;
  Cardinal trouve = 0;
  // Monday's other lesson is on the reference date.
  EXPECT_EQ(ChercherCoursSuivant(Semaines({5}), R, false, false, semaine, trouve), Date(6, 0));
  EXPECT_EQ(trouve, R);
  EXPECT_EQ(ChercherCoursSuivant(Semaines({5}), R, false, true, semaine, trouve), Date(5, 0));
  EXPECT_EQ(trouve, lundi);
  // T cancelled in week 5 counts only when asked for, and not once a replacement covers it.
  EXPECT_EQ(ChercherCoursSuivant(Semaines({5}), R, true, false, semaine, trouve), Date(5, 3));
  EXPECT_EQ(trouve, T);
  Substitut({classeA, 0, 32, 1, {t1}, u"", physique}, {5});
  EXPECT_EQ(ChercherCoursSuivant(Semaines({5}), R, true, false, semaine, trouve), Date(6, 0));
  EXPECT_EQ(trouve, R);
  EXPECT_EQ(semaine, 6);
}

}  // namespace
}  // namespace business::assessment::vlq_cours_test

#include "business/assessment/ParcoursVlq.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "business/assessment/EssaiBaseVlq_test.h"

namespace business::assessment::parcours_vlq_test {
namespace {

using essai::Jour;
using essai::kDebut;
using essai::kFin;
using V = std::vector<Cardinal>;
using model::assessment::TypeClasse;
using model::assessment::TypeCours;
using model::assessment::TypeDevoir;
using model::assessment::TypePeriodeNotation;
using model::assessment::TypeRelationCoursRessource;
using model::assessment::TypeRelationDevoirService;
using model::assessment::TypeService;
using model::shared::essai::Creer;
using model::assessment::essai::CreerAvecDefauts;

class Parcours : public essai::FixtureParcours {
 protected:
  // A callback that notes the current row of the table and goes on.
  template <class X>
  auto Noter(X* ATable, V& AVus) {
    return [ATable, &AVus] {
      AVus.push_back(ATable->NumArticleCourant);
      return false;
    };
  }
  V ElevesDuGroupe(int AGroupe, bool ADirect, TDateTime ADe, TDateTime AA) {
    V vus;
    base.Groupes->AccederParNumero(groupe[AGroupe]);
    ParcourirElevesDuGroupeEntreLesDates(Noter(base.Eleves, vus), ADirect, ADe, AA);
    return vus;
  }
  V E(std::initializer_list<int> AIndices) {
    V r;
    for (int i : AIndices) r.push_back(eleve[i]);
    return r;
  }
  V ServicesDeLEleve(int AEleve, bool ASansHDA, TDateTime ADe = kDebut, TDateTime AA = kFin) {
    V vus;
    base.Eleves->AccederParNumero(eleve[AEleve]);
    ParcourirServicesDeLEleveCourant(Noter(base.Services, vus), ASansHDA, ADe, AA);
    return vus;
  }
  V ElevesDuService(Cardinal AService) {
    V vus;
    base.Services->AccederParNumero(AService);
    ParcourirElevesDuServiceCourant(Noter(base.Eleves, vus), kDebut, kFin);
    return vus;
  }
  V SousMatieres(Cardinal AService) {
    V r;
    NumerosServicesDeSousMatiereDuServiceNumero(AService, r);
    return r;
  }
};

TEST_F(Parcours, AStudentWhoLeftAGroupAndCameBackIsVisitedTwiceDirectlyAndOnceCollected) {
  // Index order: the membership ending on day 50 first, then by student.
  EXPECT_EQ(ElevesDuGroupe(0, true, kDebut, kFin), E({1, 0, 1, 6}));
  EXPECT_EQ(ElevesDuGroupe(0, false, kDebut, kFin), E({0, 1, 6}));
  // Outside the gap he is seen once even directly; inside it, not at all.
  EXPECT_EQ(ElevesDuGroupe(0, true, Jour(60), Jour(90)), E({0, 6}));
}

// The plain form: a function and the caller's data.
bool CompterJusquA3(void* ADonnees) { return ++*static_cast<int*>(ADonnees) == 3; }

TEST_F(Parcours, APlainFunctionWithItsDataStopsTheWalkAtItsFirstTrue) {
  int appels = 0;
  EXPECT_TRUE(ParcourirEleves(TRappelParcours(&CompterJusquA3, &appels)));
  EXPECT_EQ(appels, 3);
  appels = -100;
  EXPECT_FALSE(ParcourirEleves(TRappelParcours(&CompterJusquA3, &appels)));
  EXPECT_EQ(appels, -88);  // all twelve students
}

TEST_F(Parcours, TheWindowIncludesBothOfItsBounds) {
  struct Cas {
    int Groupe;
    int De, A;
    V Attendus;
  };
  const Cas cas[] = {
      {1, 60, 200, E({2, 3, 7})},  // 7's membership ends on the window's first day
      {1, 61, 200, E({2, 3})},     // and the day before it
      {0, 60, 100, E({0, 1, 6})},  // 1's second membership starts on the window's last day
      {0, 60, 99, E({0, 6})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.De);
    EXPECT_EQ(ElevesDuGroupe(c.Groupe, false, Jour(c.De), Jour(c.A)), c.Attendus);
  }
}

TEST_F(Parcours, ClassServicesWithoutGroupServicesStopAtTheFirstClassAndGroupService) {
  V vus;
  EXPECT_FALSE(ParcourirServicesDeLaClasseNumero(Noter(base.Services, vus), classeA, false));
  EXPECT_EQ(vus, (V{sMathsA, sHdaA, sCalculA}));
  vus.clear();
  EXPECT_FALSE(ParcourirServicesDeLaClasseNumero(Noter(base.Services, vus), classeA, true));
  EXPECT_EQ(vus, (V{sMathsA, sHdaA, sCalculA, sMathsG1A, sCalculG1A}));
  // A callback that moves the class table finds it back at the next row.
  base.Classes->AccederParNumero(classeA);
  int appels = 0;
  ParcourirServicesDeLaClasseNumero(
      [&] {
        EXPECT_EQ(base.Classes->NumArticleCourant, classeA);
        base.Classes->AccederParNumero(classeB);
        return ++appels == 3;
      },
      classeA, true);
  EXPECT_EQ(appels, 3);
  vus.clear();
  base.Groupes->AccederParNumero(groupe[0]);
  ParcourirServicesDuGroupeCourant(Noter(base.Services, vus));
  EXPECT_EQ(vus, (V{sMathsG1, sCalculG1, sMathsG1A, sCalculG1A, sMathsG1B, sCalculG1B}));
}

TEST_F(Parcours, TheCallbackMayDeleteTheRowItIsOn) {
  V vus;
  EXPECT_FALSE(ParcourirServicesDeLaClasseNumero(
      [&] {
        vus.push_back(base.Services->NumArticleCourant);
        if (base.Services->NumArticleCourant == sMathsG1B) {
          EXPECT_TRUE(base.Services->DetruireArticleCourant());
        }
        return false;
      },
      classeB, true));
  EXPECT_EQ(vus, (V{sMathsB, sMathsG1B, sCalculG1B}));
  EXPECT_EQ(base.Services->Lire(sMathsG1B), nullptr);
}

// Every walk, from a fixed position of every table: a true callback stops at
// the first row, and a raising one gets out; either way every table's
// current row, index and window are as they were.
TEST_F(Parcours, AWalkStoppedOrRaisedLeavesEveryCursorAndWindowAsItFoundThem) {
  const struct {
    const char* Nom;
    std::function<bool(const TRappelParcours&)> Marcher;
  } marches[] = {
      {"eleves", [](auto& r) { return ParcourirEleves(r); }},
      {"groupe", [](auto& r) { return ParcourirElevesDuGroupeEntreLesDates(r, true, kDebut, kFin); }},
      {"classe", [](auto& r) { return ParcourirElevesDeLaClasseEntreLesDates(r, false, kDebut, kFin); }},
      {"groupes", [&](auto& r) { return ParcourirGroupesDeLEleveEntreLesDates(r, eleve[1], true, kDebut, kFin); }},
      {"classes", [&](auto& r) { return ParcourirClassesDeLEleveEntreLesDates(r, eleve[5], false, kDebut, kFin); }},
      {"classesGroupe", [&](auto& r) { return ParcourirClassesDesElevesDuGroupeNumero(r, groupe[2], kDebut, kFin); }},
      {"niveau", [](auto& r) { return ParcourirClassesDuNiveauCourant(r); }},
      {"servicesClasse", [&](auto& r) { return ParcourirServicesDeLaClasseNumero(r, classeA, true); }},
      {"servicesGroupe", [](auto& r) { return ParcourirServicesDuGroupeCourant(r); }},
      {"servicesEleve", [](auto& r) { return ParcourirServicesDeLEleveCourant(r, true, kDebut, kFin); }},
      {"servicesEleveNumero", [&](auto& r) { return ParcourirServicesDeLEleveNumero(r, eleve[5], kDebut, kFin); }},
      {"sousServices", [](auto& r) { return ParcourirSousServicesDuServiceCourant(r); }},
      {"sousMatieres", [](auto& r) { return ParcourirServicesDeSousMatiereDuServiceCourant(r); }},
      {"matiere", [](auto& r) { return ParcourirServicesDeLaMatiereCourante(r); }},
      {"elevesService", [](auto& r) { return ParcourirElevesDuServiceCourant(r, kDebut, kFin); }},
  };
  base.Eleves->AccederParNumero(eleve[0]);
  base.Eleves->ArticleCourant.Nom = u"en cours de saisie";
  base.Classes->AccederParRang(base.Classes->IndexParNom(), 2);
  base.Groupes->AccederParNumero(groupe[0]);
  base.Niveaux->AccederParNumero(niveau[0]);
  base.Matieres->AccederParNumero(maths);
  base.Services->AccederParNumero(sMathsG1);
  base.Services->ArticleCourant.VolumeHoraire = 77;
  auto etat = [&] {
    return std::tuple(base.Eleves->NumArticleCourant, base.Eleves->ArticleCourant.Nom, base.Classes->NumArticleCourant,
                      base.Classes->IndexCourant, base.Classes->RangCourant, base.Groupes->NumArticleCourant,
                      base.Services->NumArticleCourant, base.Services->ArticleCourant.VolumeHoraire,
                      base.Matieres->NumArticleCourant, base.Niveaux->NumArticleCourant);
  };
  const auto avant = etat();
  for (const auto& m : marches) {
    SCOPED_TRACE(m.Nom);
    int appels = 0;
    EXPECT_TRUE(m.Marcher([&] { return ++appels > 0; }));
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(etat(), avant);
    EXPECT_THROW(m.Marcher([]() -> bool { throw std::runtime_error("rappel"); }), std::runtime_error);
    EXPECT_EQ(etat(), avant);
  }
}

// The caller's row changed by a callback: the window shows the change
// rather than a stale copy that a later write would put back.
TEST_F(Parcours, ARowChangedByTheCallbackIsReadAgainWhenTheWindowHeldIt) {
  base.Services->AccederParNumero(sMathsA);
  ParcourirServicesDeLaClasseNumero(
      [&] {
        TypeService s = base.Services->Get(sMathsA);
        s.VolumeHoraire = 9;
        return !base.Services->ModifierArticle(sMathsA, s);
      },
      classeA, false);
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsA);
  EXPECT_EQ(base.Services->ArticleCourant.VolumeHoraire, 9u);
}

TEST_F(Parcours, ServicesOfAStudentAndTheArtsHistoryFilter) {
  const V tous{sMathsA, sHdaA, sCalculA, sMathsG1A, sCalculG1A};
  EXPECT_EQ(ServicesDeLEleve(0, true), tous);  // hiding setting off
  ModifierBaseVlq().MasquerMatiereHistoireDesArts = true;
  EXPECT_EQ(ServicesDeLEleve(0, false), tous);
  EXPECT_EQ(ServicesDeLEleve(0, true), (V{sMathsA, sCalculA, sMathsG1A, sCalculG1A}));
  // A class change: both classes' services over the year, the second's only after it.
  EXPECT_EQ(ServicesDeLEleve(5, false), (V{sMathsA, sHdaA, sCalculA, sMathsB}));
  EXPECT_EQ(ServicesDeLEleve(5, false, Jour(130), kFin), (V{sMathsB}));
  // 6 is in G1 from 6B: the 6B part of G1, never the whole-group service.
  EXPECT_EQ(ServicesDeLEleve(6, false), (V{sMathsB, sMathsG1B, sCalculG1B}));
  // A group membership counts only over the part of the window he is in the class.
  Groupe(0, 5, 0, 300);
  EXPECT_EQ(ServicesDeLEleve(5, false, Jour(130), kFin), (V{sMathsB, sMathsG1B, sCalculG1B}));
  EXPECT_EQ(ServicesDeLEleve(5, false, kDebut, Jour(100)), (V{sMathsA, sHdaA, sCalculA, sMathsG1A, sCalculG1A}));
}

TEST_F(Parcours, StudentsOfAServiceAreThoseOfItsGroupInItsClassInAscendingNumber) {
  EXPECT_EQ(ElevesDuService(sMathsG1A), E({0, 1}));
  EXPECT_EQ(ElevesDuService(sMathsG1B), E({6}));
  EXPECT_EQ(ElevesDuService(sMathsG1), E({0, 1, 6}));
  EXPECT_EQ(ElevesDuService(sMathsB), E({5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(Parcours, ClassesOfALevelInNameOrderTheLowestNamedIncludedTheEmptyRowLeftOut) {
  const Cardinal premiere = CreerAvecDefauts(*base.Classes, [&](TypeClasse& c) {
    c.Nom = u"5Z";
    c.NumeroNiveau = niveau[0];
  });
  const Cardinal vide = CreerAvecDefauts(*base.Classes, [&](TypeClasse& c) { c.NumeroNiveau = niveau[0]; });
  base.Classes->SetNumeroArticleVide(vide);
  V vus;
  base.Niveaux->AccederParNumero(niveau[0]);
  EXPECT_FALSE(ParcourirClassesDuNiveauCourant(Noter(base.Classes, vus)));
  EXPECT_EQ(vus, (V{premiere, classeA}));
}

TEST_F(Parcours, ClassesOfAGroupsStudentsAndOfAStudent) {
  V vus;
  EXPECT_FALSE(ParcourirClassesDesElevesDuGroupeNumero(Noter(base.Classes, vus), groupe[2], kDebut, kFin));
  EXPECT_EQ(vus, (V{classeA, classeB}));
  vus.clear();
  ParcourirClassesDeLEleveEntreLesDates(Noter(base.Classes, vus), eleve[5], true, Jour(120), Jour(121));
  EXPECT_EQ(vus, (V{classeA, classeB}));
  vus.clear();
  ParcourirGroupesDeLEleveEntreLesDates(Noter(base.Groupes, vus), eleve[1], true, kDebut, kFin);
  EXPECT_EQ(vus, (V{groupe[0], groupe[0]}));
}

TEST_F(Parcours, AWalkOnANumberThatNamesNoRowVisitsNothing) {
  int appels = 0;
  auto compter = [&] { return ++appels > 0; };
  EXPECT_FALSE(ParcourirGroupesDeLEleveEntreLesDates(compter, 999, true, kDebut, kFin));
  EXPECT_FALSE(ParcourirClassesDeLEleveEntreLesDates(compter, 999, false, kDebut, kFin));
  EXPECT_FALSE(ParcourirClassesDesElevesDuGroupeNumero(compter, 999, kDebut, kFin));
  EXPECT_FALSE(ParcourirServicesDeLaClasseNumero(compter, 999, true));
  EXPECT_FALSE(ParcourirServicesDeLaClasseNumero(compter, 0, true));
  EXPECT_FALSE(ParcourirServicesDeLEleveNumero(compter, 999, kDebut, kFin));
  EXPECT_FALSE(ParcourirClassesDuProfesseurPrincipal(compter, 0));
  EXPECT_EQ(appels, 0);
  // Without the tables, every walk is empty too.
  InstallerBaseVlq(TBaseVlq{});
  EXPECT_FALSE(ParcourirEleves(compter));
  EXPECT_FALSE(ParcourirServicesDeLEleveCourant(compter, true, kDebut, kFin));
  EXPECT_EQ(appels, 0);
}

TEST_F(Parcours, PartsSubSubjectServicesAndTheParentService) {
  EXPECT_EQ(SousMatieres(sMathsA), (V{sCalculA}));
  EXPECT_EQ(SousMatieres(sMathsG1), (V{sCalculG1}));
  EXPECT_EQ(SousMatieres(sMathsG1A), (V{sCalculG1A}));
  EXPECT_EQ(SousMatieres(sCalculA), V{});
  V vus;
  base.Services->AccederParNumero(sMathsG1);
  ParcourirSousServicesDuServiceCourant(Noter(base.Services, vus));
  EXPECT_EQ(vus, (V{sMathsG1A, sMathsG1B}));
  base.Services->AccederParNumero(sCalculG1B);
  EXPECT_TRUE(AccederAuServicePereDuServiceCourant());
  EXPECT_EQ(base.Services->NumArticleCourant, sCalculG1);
  base.Services->AccederParNumero(sMathsA);  // a root is its own parent
  EXPECT_TRUE(AccederAuServicePereDuServiceCourant());
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsA);
  vus.clear();
  base.Matieres->AccederParNumero(maths);
  ParcourirServicesDeLaMatiereCourante(Noter(base.Services, vus));
  EXPECT_EQ(vus, (V{sMathsA, sCalculA, sMathsB, sMathsG1, sMathsG1A, sMathsG1B, sCalculG1, sCalculG1A, sCalculG1B}));
}

// A lesson with two teachers, an assignment of two services, a service
// attached to another.
TEST_F(Parcours, TeachersOfALessonServicesOfAnAssignmentAndAttachedServices) {
  model::shared::TypeProfesseur p;
  p.Nom = u"Autre";
  const Cardinal prof2 = Creer(*base.Professeurs, p);
  TypeCours c;
  c.NumeroMatiere = maths;
  c.NumeroClasse = classeA;
  const Cardinal cours = Creer(*base.Cours, c);
  for (Cardinal x : {prof2, prof}) {
    TypeRelationCoursRessource r;
    r.NumeroCours = cours;
    r.NumeroProfesseur = x;
    ASSERT_NE(Creer(*base.CoursProfesseurs, r), 0u);
  }
  V vus;
  base.Cours->AccederParNumero(cours);
  EXPECT_FALSE(ParcourirProfesseursDuCoursCourant(Noter(base.Professeurs, vus)));
  EXPECT_EQ(vus, (V{prof, prof2}));

  TypeDevoir d;
  d.NumeroService = sMathsB;
  const Cardinal devoir = Creer(*base.Devoirs, d);
  TypePeriodeNotation periode;
  periode.Libelle = u"T";
  const Cardinal numeroPeriode = Creer(*base.Periodes, periode);
  for (Cardinal s : {sMathsB, sMathsA}) {
    TypeRelationDevoirService r;
    r.NumeroDevoir = devoir;
    r.NumeroService = s;
    r.NumeroPeriodeNotationPrincipale = numeroPeriode;
    ASSERT_NE(Creer(*base.RelationsDevoirService, r), 0u);
  }
  vus.clear();
  base.Devoirs->AccederParNumero(devoir);
  EXPECT_FALSE(ParcourirServicesDuDevoirCourant(Noter(base.Services, vus)));
  EXPECT_EQ(vus, (V{sMathsA, sMathsB}));

  TypeService s = base.Services->Get(sMathsB);
  s.IdentServiceRattachement = base.Services->NumeroEnIdent(sMathsA);
  ASSERT_TRUE(base.Services->ModifierArticle(sMathsB, s));
  vus.clear();
  base.Services->AccederParNumero(sMathsA);
  EXPECT_FALSE(ParcourirServicesRattachesAuServiceCourant(Noter(base.Services, vus)));
  EXPECT_EQ(vus, V{sMathsB});
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsA);
}

TEST_F(Parcours, ClassesOfAMainTeacherFirstThenAsSecondMainTeacher) {
  TypeClasse c = base.Classes->Get(classeB);
  c.NumeroProfPrincipal = prof;
  ASSERT_TRUE(base.Classes->ModifierArticle(classeB, c));
  c = base.Classes->Get(classeA);
  c.NumeroProfPrincipal2 = prof;
  ASSERT_TRUE(base.Classes->ModifierArticle(classeA, c));
  V vus;
  ParcourirClassesDuProfesseurPrincipal(Noter(base.Classes, vus), prof);
  EXPECT_EQ(vus, (V{classeB, classeA}));
}

}  // namespace
}  // namespace business::assessment::parcours_vlq_test

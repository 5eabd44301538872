#include "model/queries/Requetes_Classe.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiRequetes_test.h"
#include "model/queries/Requetes_Cours.h"

namespace model::queries::requetes_classe_test {
namespace {

namespace ma = model::assessment;
using ma::TypeStatutCours;
using core::String;
using essai::TBaseRequetes;
using V = TCardinalDynArray;

class Classes : public ::testing::Test {
 protected:
  Classes()
      : Requetes(Base.Classes, Base.Niveaux, Base.Services, Base.Cours, Base.CoursProfesseurs, Base.Periodes,
                 Base.NiveauxPeriode),
        Cours(&Base.Annee, Base.Classes, Base.Cours, Base.CoursProfesseurs, Base.Annulations, Base.Substituts) {}

  TBaseRequetes Base;
  TRequetesClasse Requetes;
  TRequetesCours Cours;
};

TEST_F(Classes, MainTeacherListsAClassOnceAndNamedClassesOnly) {
  const Cardinal t = Base.Professeur(u"T"), u = Base.Professeur(u"U");
  const Cardinal a = Base.Classe(u"6A", 0, t, t), b = Base.Classe(u"6B", 0, u, t), c = Base.Classe(u"6C", 0, t);
  EXPECT_EQ(Requetes.ListeClassesDuProfesseurPrincipal(t), (V{a, c, b}));
  EXPECT_EQ(Requetes.ListeClassesDuProfesseurPrincipal(0), V{});
  EXPECT_EQ(Requetes.ListeClassesNonHistoriques(), (V{a, b, c}));
}

TEST_F(Classes, ExtractedClassesByName) {
  const Cardinal z = Base.Classe(u"ZZ"), y = Base.Classe(u"YY"), x = Base.Classe(u"XX");
  for (Cardinal n : {z, y}) {
    ma::TypeClasse c = Base.Classes->Get(n);
    c.Visible = c.EstExtrait = true;
    Base.Classes->ModifierCS(n, c);
  }
  ma::TypeClasse c = Base.Classes->Get(x);
  c.Visible = true;
  c.EstExtrait = false;
  Base.Classes->ModifierCS(x, c);
  EXPECT_EQ(Requetes.ListeClassesExtraites(), (V{y, z}));
}

TEST_F(Classes, LevelsOfClasses) {
  const Cardinal troisieme = Base.Niveau(u"3EME"), terminale = Base.Niveau(u"Terminale");
  const Cardinal a = Base.Classe(u"3A", troisieme), b = Base.Classe(u"3B", troisieme), t = Base.Classe(u"TA", terminale);
  EXPECT_EQ(Requetes.ListeClassesConcerneesParLeBrevet(), (V{a, b}));
  EXPECT_TRUE(Requetes.LaClasseEstDeNiveauCollege(a));
  EXPECT_FALSE(Requetes.LaClasseEstDeNiveauCollege(t));
  EXPECT_FALSE(Requetes.LaClasseEstDeNiveauCollege(999));
  EXPECT_FALSE(Requetes.AuMoinUneClasseDeNiveauTerminale()) << "the label is compared exactly";
  Base.Classe(u"TB", Base.Niveau(u"TERMINALE"));
  EXPECT_TRUE(Requetes.AuMoinUneClasseDeNiveauTerminale());
  // The level-period row of the class's level.
  ma::TypePeriodeNotation p;
  p.Libelle = u"T1";
  const Cardinal periode = essai::Creer(*Base.Periodes, p);
  ma::TypeRelationNiveauPeriodeNotation r;
  r.NumeroNiveau = troisieme;
  r.NumeroPeriodeNotation = periode;
  const Cardinal lien = essai::Creer(*Base.NiveauxPeriode, r);
  EXPECT_EQ(Requetes.RelationNiveauPeriodeNotationDePeriodeNotationEtClasseNumero(periode, b), lien);
  EXPECT_EQ(Requetes.RelationNiveauPeriodeNotationDePeriodeNotationEtClasseNumero(periode, t), 0u);
  EXPECT_EQ(Requetes.RelationNiveauPeriodeNotationDePeriodeNotationEtClasseNumero(999, b), 0u);
}

TEST_F(Classes, TeachingTeamServicesThenLessons) {
  const Cardinal t1 = Base.Professeur(u"T1"), t2 = Base.Professeur(u"T2"), t3 = Base.Professeur(u"T3");
  const Cardinal a = Base.Classe(u"6A"), g = Base.Groupe(u"G");
  const Cardinal maths = Base.Matiere(u"MATHS"), anglais = Base.Matiere(u"ANG");
  Base.Service(maths, t2, a);
  Base.Service(anglais, t1, a, g);  // a part of a group service
  Base.Enseigne(Base.UnCours(maths, a), t3);
  Base.Enseigne(Base.UnCours(anglais, a), t2);
  EXPECT_EQ(Requetes.EquipePedagogiqueDeLaClasse(a), (V{t2, t1, t3}));
  EXPECT_TRUE(Requetes.EstDansLEquipePedagogiqueDeLaClasse(a, t3));
  EXPECT_FALSE(Requetes.EstDansLEquipePedagogiqueDeLaClasse(Base.Classe(u"6B"), t3));
}

TEST_F(Classes, OnlyANormalLessonIsReportedCancelled) {
  const Cardinal maths = Base.Matiere(u"MATHS"), a = Base.Classe(u"6A"), g = Base.Groupe(u"G");
  const Cardinal normal = Base.UnCours(maths, a, g), annule = Base.UnCours(maths, a, 0, TypeStatutCours::CoursAnnule);
  for (Cardinal c : {normal, annule}) {
    ma::TypeAnnulationCours x;
    x.NumeroCours = c;
    x.Domaine.Inclure(5);
    essai::Creer(*Base.Annulations, x);
  }
  EXPECT_TRUE(Cours.CoursEstAnnuleSurSemaine(normal, 5));
  EXPECT_FALSE(Cours.CoursEstAnnuleSurSemaine(normal, 6));
  EXPECT_FALSE(Cours.CoursEstAnnuleSurSemaine(annule, 5)) << "a lesson not normal is never reported cancelled";
  EXPECT_FALSE(Cours.CoursEstAnnuleSurSemaine(999, 5));
  EXPECT_EQ(Cours.NumeroClasseDeCours(normal), a);
  EXPECT_EQ(Cours.NumeroGroupeDeCours(normal), g);
  EXPECT_EQ(Cours.NumeroGroupeDeCours(999), 0u);
}

}  // namespace
}  // namespace model::queries::requetes_classe_test

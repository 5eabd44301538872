#include "model/assessment/TableVlq_Cours.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiCours_test.h"

namespace model::assessment::table_vlq_cours_test {
namespace {

using essai::Creer;
using essai::Message;
using essai::Semaines;
using TCardinaux = TCardinalDynArray;

class Cours : public ::testing::Test {
 protected:
  essai::TBaseCours base;
  Cardinal maths = base.Matiere(u"MATHS");
};

TEST_F(Cours, ASubjectsLessonsComeLatestPlaceFirst) {
  const Cardinal a = base.UnCours(maths, 0, 0, 12);
  const Cardinal b = base.UnCours(maths, 0, 0, 40);
  const Cardinal c = base.UnCours(maths, 0, 0, 3);
  base.UnCours(base.Matiere(u"FRANC"), 0, 0, 50);
  EXPECT_EQ(base.Cours->NumerosArticlesDeMatiereNumero(maths), (TCardinaux{b, a, c}));
}

TEST_F(Cours, AClassesLessonsFollowGroupPlaceSubjectDurationAndStatus) {
  const Cardinal classe = base.Classe(u"6A");
  const Cardinal groupe = base.Groupe(u"G1");
  const Cardinal francais = base.Matiere(u"FRANC");
  auto cours = [&](Cardinal AGroupe, Cardinal APlace, Cardinal AMatiere, Cardinal ADuree, TypeStatutCours AStatut) {
    TypeCours c;
    c.NumeroClasse = classe;
    c.NumeroGroupe = AGroupe;
    c.Place = APlace;
    c.NumeroMatiere = AMatiere;
    c.Duree = ADuree;
    c.StatutCours = AStatut;
    return Creer(*base.Cours, c);
  };
  using S = TypeStatutCours;
  const Cardinal n1 = cours(groupe, 1, maths, 2, S::CoursNormal);
  const Cardinal n2 = cours(0, 5, francais, 2, S::CoursNormal);
  const Cardinal n3 = cours(0, 5, maths, 2, S::CoursPermanence);
  const Cardinal n4 = cours(0, 5, maths, 2, S::CoursAnnule);
  const Cardinal n5 = cours(0, 5, maths, 1, S::CoursRemplacement);
  const Cardinal n6 = cours(0, 2, francais, 2, S::CoursNormal);
  ASSERT_GT(francais, maths);
  // Group 0 first, by place, subject, duration, status; then the group's.
  EXPECT_EQ(base.Cours->NumerosArticlesDeClasseNumero(classe), (TCardinaux{n6, n5, n4, n3, n2, n1}));
  EXPECT_EQ(base.Cours->NumerosArticlesDeGroupeNumero(groupe), (TCardinaux{n1}));
}

TEST_F(Cours, ALessonNeedsASubjectButNeitherClassNorGroup) {
  const Cardinal classe = base.Classe(u"6A");
  const Cardinal libre = base.UnCours(maths);
  ASSERT_NE(libre, 0u);
  const Cardinal avecClasse = base.UnCours(maths, classe);
  EXPECT_EQ(base.Cours->NumerosArticlesDeClasseNumero(0), (TCardinaux{libre}));
  EXPECT_EQ(base.Cours->NumerosArticlesDeGroupeNumero(0), (TCardinaux{libre, avecClasse}));
  const Cardinal avant = base.Cours->NombreArticles();
  EXPECT_EQ(Message([&] { base.UnCours(0, classe); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiCours : NumeroMatiere -> TXiMatiere");
  EXPECT_EQ(Message([&] { base.UnCours(maths, 999); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiCours : (null_ok) NumeroClasse -> TXiClasse");
  EXPECT_EQ(base.Cours->NombreArticles(), avant);
}

TEST_F(Cours, AccessorsOfAFreeNumberGiveTheEmptyValues) {
  TypeCours c;
  c.NumeroMatiere = maths;
  c.StatutCours = TypeStatutCours::CoursPermanence;
  c.DomaineCours = Semaines({2, 9});
  c.NumeroGroupe = base.Groupe(u"G1");
  const Cardinal n = Creer(*base.Cours, c);
  EXPECT_EQ(base.Cours->StatutCoursDeCoursNumero(n), TypeStatutCours::CoursPermanence);
  EXPECT_EQ(base.Cours->DomaineDeCoursNumero(n), Semaines({2, 9}));
  EXPECT_EQ(base.Cours->NumeroGroupeDeCoursNumero(n), c.NumeroGroupe);
  for (Cardinal libre : {0u, n + 1}) {
    EXPECT_EQ(base.Cours->StatutCoursDeCoursNumero(libre), TypeStatutCours::CoursNormal);
    EXPECT_EQ(base.Cours->DomaineDeCoursNumero(libre), TypeDomaine::Vide());
    EXPECT_EQ(base.Cours->NumeroClasseDeCoursNumero(libre), 0u);
    EXPECT_EQ(base.Cours->NumeroGroupeDeCoursNumero(libre), 0u);
  }
}

TEST_F(Cours, IndexesAreNumberedInTheirDeclaredOrder) {
  EXPECT_EQ(base.Cours->IndexParClasseGroupeEtPlace()->Numero(), 2u);
  EXPECT_EQ(base.Cours->IndexParClasseGroupePlaceMatiereDureeEtStatutCours()->Numero(), 7u);
  EXPECT_EQ(base.Cours->IndexParMatiereEtIPlace()->Numero(), 10u);
  EXPECT_EQ(base.Cours->IndexParStatutCoursEtPlace()->Numero(), 11u);
  EXPECT_EQ(base.CoursProfesseurs->IndexParRessourceEtCours()->Numero(), 3u);
  EXPECT_EQ(base.CoursEtiquettes->IndexParEtiquetteCoursEtSemaine()->Numero(), 4u);
  EXPECT_EQ(base.Substituts->IndexParCoursSubstitutEtCoursNormal()->Numero(), 3u);
}

TEST_F(Cours, TeachersOfLessonsAndLessonsOfTeachers) {
  const Cardinal c1 = base.UnCours(maths), c2 = base.UnCours(maths);
  const Cardinal p1 = base.Professeur(u"A"), p2 = base.Professeur(u"B");
  auto lien = [&](Cardinal ACours, Cardinal AProf) {
    TypeRelationCoursRessource r;
    r.NumeroCours = ACours;
    r.NumeroProfesseur = AProf;
    return Creer(*base.CoursProfesseurs, r);
  };
  const Cardinal l22 = lien(c2, p2), l21 = lien(c2, p1), l12 = lien(c1, p2);
  EXPECT_EQ(lien(c2, p2), 0u);  // one row per lesson and teacher
  EXPECT_EQ(base.CoursProfesseurs->NombreArticles(), 3u);
  EXPECT_EQ(base.CoursProfesseurs->NumeroArticleDeCoursEtRessource(c2, p1), l21);
  EXPECT_EQ(base.CoursProfesseurs->NumeroArticleDeCoursEtRessource(c1, p1), 0u);
  EXPECT_EQ(base.CoursProfesseurs->NumerosArticlesDeCoursNumero(c2), (TCardinaux{l21, l22}));
  EXPECT_EQ(base.CoursProfesseurs->NumerosArticlesDeProfesseurNumero(p2), (TCardinaux{l12, l22}));
  EXPECT_EQ(base.CoursProfesseurs->NumerosProfesseursDeCoursNumero(c2), (TCardinaux{p1, p2}));
  EXPECT_EQ(base.CoursProfesseurs->NumerosCoursDeProfesseurNumero(p2), (TCardinaux{c1, c2}));
  EXPECT_TRUE(base.CoursProfesseurs->NumerosCoursDeProfesseurNumero(p2 + 1).empty());
  EXPECT_EQ(Message([&] { lien(c1, 0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationCoursRessource : NumeroProfesseur -> TXiProfesseur");
  EXPECT_EQ(Message([&] { base.Cours->DetruireCS(c1); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_TRUE(base.Cours->Existe(c1));
}

TEST_F(Cours, OneLabelPerLessonAndWeek) {
  const Cardinal c = base.UnCours(maths);
  const Cardinal e1 = base.Etiquette(u"Sortie"), e2 = base.Etiquette(u"Examen");
  auto lien = [&](Cardinal AEtiquette, Cardinal ASemaine) {
    TypeRelationCoursEtiquette r;
    r.NumeroCours = c;
    r.NumeroEtiquetteCours = AEtiquette;
    r.Semaine = ASemaine;
    return Creer(*base.CoursEtiquettes, r);
  };
  const Cardinal s5 = lien(e1, 5), s2 = lien(e2, 2), s9 = lien(e1, 9);
  EXPECT_EQ(lien(e2, 5), 0u);
  EXPECT_EQ(base.CoursEtiquettes->NumeroEtiquette(c, 5), e1);
  EXPECT_EQ(base.CoursEtiquettes->NumeroEtiquette(c, 2), e2);
  EXPECT_EQ(base.CoursEtiquettes->NumeroEtiquette(c, 3), 0u);
  EXPECT_EQ(base.CoursEtiquettes->NumeroEtiquette(0), 0u);
  EXPECT_EQ(base.CoursEtiquettes->NumeroEtiquette(s9 + 1), 0u);
  EXPECT_EQ(base.CoursEtiquettes->NumerosArticlesDeCoursNumero(c), (TCardinaux{s2, s5, s9}));
  EXPECT_EQ(base.CoursEtiquettes->NumerosArticlesDEtiquetteCoursNumero(e1), (TCardinaux{s5, s9}));
}

class Substituts : public Cours {
 protected:
  Cardinal Relation(Cardinal ANormal, Cardinal ASubstitut, core::TypeDomaine ADomaine) {
    TypeRelationCoursSubstitut r;
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = ADomaine;
    return Creer(*base.Substituts, r);
  }
  TXiRelationCoursSubstitut& s = *base.Substituts;
  Cardinal n1 = base.UnCours(maths), n2 = base.UnCours(maths), sub = base.UnCours(maths), sub2 = base.UnCours(maths);
};

TEST_F(Substituts, TheReplacedLessonFollowsTheWeeksElseTheFirst) {
  const Cardinal r2 = Relation(n2, sub, Semaines({7}));
  const Cardinal r1 = Relation(n1, sub, Semaines({3}));
  EXPECT_EQ(Relation(n1, sub, Semaines({8})), 0u);  // one row per pair
  EXPECT_EQ(s.NumeroArticleDeCoursNormalEtCoursSubstitut(n1, sub), r1);
  EXPECT_EQ(s.NumerosArticlesDeCoursSubstitutNumero(sub), (TCardinaux{r1, r2}));
  EXPECT_EQ(s.NumerosCoursNormalsDeCoursSubstitutNumero(sub), (TCardinaux{n1, n2}));
  EXPECT_EQ(s.DomaineDeRelationNumero(r2), Semaines({7}));
  EXPECT_EQ(s.DomaineDeRelationNumero(0), TypeDomaine::Vide());
  struct Cas {
    TypeDomaine Domaine;
    Cardinal Remplace;
  };
  for (const Cas& c : {Cas{Semaines({7}), n2}, Cas{Semaines({3, 7}), n1}, Cas{Semaines({20}), n1},
                       Cas{TypeDomaine::Vide(), n1}, Cas{Semaines({53}), n1}})
    EXPECT_EQ(s.NumeroCoursRemplace(sub, c.Domaine), c.Remplace);
  EXPECT_EQ(s.NumeroCoursRemplace(sub), n1);
  EXPECT_EQ(s.NumeroCoursRemplace(sub2), 0u);
  EXPECT_EQ(s.NumeroCoursRemplace(sub2, Semaines({3})), 0u);
}

TEST_F(Substituts, ANormalLessonIsReplacedOnlyOnSharedSchoolWeeks) {
  const Cardinal r2 = Relation(n1, sub2, Semaines({4, 5}));
  const Cardinal r1 = Relation(n1, sub, Semaines({3, 4}));
  // Outside 1..52 a set holds no week that can meet another.
  TypeDomaine horsAnnee = TypeDomaine::DepuisImage(~TypeDomaine::kMasque);
  TypeRelationCoursSubstitut r = *s.Lire(r1);
  r.Domaine = TypeDomaine::DepuisImage(r.Domaine.Image() | horsAnnee.Image());
  s.ModifierCS(r1, r);
  EXPECT_FALSE(s.CoursEstAnnuleSurDomaine(n1, TypeDomaine::Vide()));
  EXPECT_FALSE(s.CoursEstAnnuleSurDomaine(n1, horsAnnee));
  EXPECT_FALSE(s.CoursEstAnnuleSurDomaine(n1, Semaines({6})));
  EXPECT_FALSE(s.CoursEstAnnuleSurDomaine(n2, Semaines({3})));
  EXPECT_TRUE(s.CoursEstAnnuleSurDomaine(n1, Semaines({3})));
  EXPECT_EQ(s.NumerosArticlesDeCoursNormalNumeroSurDomaine(n1, Semaines({4})), (TCardinaux{r1, r2}));
  EXPECT_EQ(s.NumerosArticlesDeCoursNormalNumeroSurDomaine(n1, Semaines({5})), (TCardinaux{r2}));
  EXPECT_EQ(s.NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(n1, Semaines({4, 9})), (TCardinaux{sub, sub2}));
  EXPECT_EQ(s.NumerosCoursSubstitutsDeCoursNormalNumero(n1), (TCardinaux{sub, sub2}));
  EXPECT_EQ(Message([&] { base.Cours->DetruireCS(sub); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

}  // namespace
}  // namespace model::assessment::table_vlq_cours_test

// The meta-subject links: of students, levels, teachers and exam tests.
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiLiens_test.h"

namespace model::assessment::table_vlq_relation_niveau_meta_matiere_test {
namespace {

using essai::CreerAvecDefauts;
using essai::Message;
using TCardinalDynArray = objectdb::TCardinalDynArray;

class LiensMetaMatieres : public essai::TFixtureLiens {
 protected:
  Cardinal Niveau(Cardinal AMeta, Cardinal ANiveau, Cardinal AOrdre, bool AAffiche) {
    return CreerAvecDefauts(*base.NiveauxMetaMatieres, [&](TypeRelationNiveauMetaMatiere& r) {
      r.NumeroMetaMatiere = AMeta;
      r.NumeroNiveau = ANiveau;
      r.Ordre = AOrdre;
      r.EstAffiche = AAffiche;
    });
  }
  Cardinal Epreuve(Cardinal AExamen, Cardinal AMeta, Cardinal AOrdre) {
    return CreerAvecDefauts(*base.ExamensMetaMatieres, [&](TypeRelationExamenScolaireMetaMatiere& r) {
      r.NumeroExamenScolaire = AExamen;
      r.NumeroMetaMatiere = AMeta;
      r.Ordre = AOrdre;
    });
  }
};

TEST_F(LiensMetaMatieres, AStudentMetaSubjectLinkMayGoThroughNoSubject) {
  auto lier = [&](Cardinal AMeta, Cardinal AMatiere, Cardinal AEleve) {
    return CreerAvecDefauts(*base.MetaMatieresEleves, [&](TypeRelationMetaMatiereEleve& r) {
      r.NumeroMetaMatiere = AMeta;
      r.NumeroMatiere = AMatiere;
      r.NumeroEleve = AEleve;
    });
  };
  const Cardinal sans = lier(metaMatiere[0], 0, eleve[1]);
  ASSERT_NE(sans, 0u);
  const Cardinal avec = lier(metaMatiere[0], matiere[0], eleve[0]);
  const Cardinal autre = lier(metaMatiere[1], matiere[0], eleve[1]);
  EXPECT_EQ(lier(metaMatiere[0], 0, eleve[1]), 0u);
  auto& t = *base.MetaMatieresEleves;
  EXPECT_EQ(t.NumeroArticleDeMetaMatiereParMatiereEtParEleve(metaMatiere[0], 0, eleve[1]), sans);
  EXPECT_EQ(t.NumerosArticlesDeMetaMatiereNumero(metaMatiere[0]), (TCardinalDynArray{sans, avec}));
  EXPECT_EQ(t.NumerosArticlesDEleveNumero(eleve[1]), (TCardinalDynArray{sans, autre}));
  EXPECT_EQ(t.NumerosArticlesDeMatiereNumero(matiere[0]), (TCardinalDynArray{avec, autre}));
  EXPECT_EQ(Message([&] { lier(0, matiere[0], eleve[2]); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationMetaMatiereEleve : NumeroMetaMatiere -> TXiMetaMatiere");
}

TEST_F(LiensMetaMatieres, ALevelListsShownMetaSubjectsFirstEachByRank) {
  TypeRelationNiveauMetaMatiere r;
  r.NumeroNiveau = 9;
  r.Ordre = 4;
  base.NiveauxMetaMatieres->InitialiserArticle(r);
  EXPECT_TRUE(r.EstAffiche);
  EXPECT_EQ(r.Ordre, 0u);
  EXPECT_EQ(r.NumeroNiveau, 0u);

  const Cardinal cacheTot = Niveau(metaMatiere[0], niveau[0], 1, false);
  const Cardinal afficheTard = Niveau(metaMatiere[1], niveau[0], 5, true);
  const Cardinal afficheTot = Niveau(metaMatiere[2], niveau[0], 2, true);
  const Cardinal ailleurs = Niveau(metaMatiere[0], niveau[1], 0, true);
  EXPECT_EQ(Niveau(metaMatiere[0], niveau[0], 7, true), 0u);
  auto& t = *base.NiveauxMetaMatieres;
  EXPECT_EQ(t.NumerosMetaMatieresDeNiveauNumero(niveau[0]),
            (TCardinalDynArray{metaMatiere[2], metaMatiere[1], metaMatiere[0]}));
  EXPECT_EQ(t.NumerosArticlesDeNiveauNumero(niveau[0]), (TCardinalDynArray{cacheTot, afficheTot, afficheTard}));
  EXPECT_EQ(t.NumerosArticlesDeMetaMatiereNumero(metaMatiere[0]), (TCardinalDynArray{cacheTot, ailleurs}));
  EXPECT_EQ(t.NumerosNiveauxDeMetaMatiereNumero(metaMatiere[0]), (TCardinalDynArray{niveau[0], niveau[1]}));
  EXPECT_EQ(t.NumeroArticleDeMetaMatiereEtNiveau(metaMatiere[1], niveau[0]), afficheTard);
  // A new link, defaults untouched but for its two ends, is shown at rank 0: first.
  const Cardinal nouveau = Niveau(metaMatiere[1], niveau[1], 0, true);
  EXPECT_EQ(t.NumerosArticlesDeNiveauNumero(niveau[1]), (TCardinalDynArray{ailleurs, nouveau}));
}

TEST_F(LiensMetaMatieres, ATeacherTeachesAMetaSubjectAtALevelOnce) {
  auto lier = [&](Cardinal AProf, Cardinal AMeta, Cardinal ANiveau) {
    return CreerAvecDefauts(*base.ProfsMetaMatieres, [&](TypeRelationProfMetaMatiere& r) {
      r.NumeroProfesseur = AProf;
      r.NumeroMetaMatiere = AMeta;
      r.NumeroNiveau = ANiveau;
    });
  };
  const Cardinal p1m1n1 = lier(prof[1], metaMatiere[1], niveau[1]);
  const Cardinal p1m0n1 = lier(prof[1], metaMatiere[0], niveau[1]);
  const Cardinal p0m0n1 = lier(prof[0], metaMatiere[0], niveau[1]);
  const Cardinal p1m0n0 = lier(prof[1], metaMatiere[0], niveau[0]);
  const Cardinal p0m1n1 = lier(prof[0], metaMatiere[1], niveau[1]);
  EXPECT_EQ(lier(prof[1], metaMatiere[0], niveau[1]), 0u);
  auto& t = *base.ProfsMetaMatieres;
  EXPECT_EQ(t.NumeroArticleDeMetaMatiereNiveauEtProfesseur(metaMatiere[0], niveau[1], prof[0]), p0m0n1);
  EXPECT_EQ(t.NumerosArticlesDeMetaMatiereNumero(metaMatiere[0]), (TCardinalDynArray{p0m0n1, p1m0n0, p1m0n1}));
  EXPECT_EQ(t.NumerosArticlesDeNiveauNumero(niveau[1]), (TCardinalDynArray{p0m0n1, p0m1n1, p1m0n1, p1m1n1}));
  EXPECT_EQ(t.NumerosArticlesDeProfesseurNumero(prof[1]), (TCardinalDynArray{p1m0n1, p1m0n0, p1m1n1}));
  EXPECT_THROW(lier(prof[0], metaMatiere[2], 0), objectdb::EExceptionReferencementInvalide);
}

TEST_F(LiensMetaMatieres, AnExamListsItsTestsByRankAndATestIsNeverDeletable) {
  const Cardinal e0m2 = Epreuve(examen[0], metaMatiere[2], 1);
  const Cardinal e0m0 = Epreuve(examen[0], metaMatiere[0], 2);
  const Cardinal e1m2 = Epreuve(examen[1], metaMatiere[2], 1);
  EXPECT_EQ(Epreuve(examen[0], metaMatiere[0], 3), 0u);
  auto& t = *base.ExamensMetaMatieres;
  EXPECT_EQ(t.NumerosArticlesDExamenScolaireNumero(examen[0]), (TCardinalDynArray{e0m2, e0m0}));
  EXPECT_EQ(t.NumerosMetaMatieresDExamenScolaireNumero(examen[0]), (TCardinalDynArray{metaMatiere[0], metaMatiere[2]}));
  EXPECT_EQ(t.NumerosArticlesDeMetaMatiereNumero(metaMatiere[2]), (TCardinalDynArray{e0m2, e1m2}));
  EXPECT_EQ(t.NumerosExamensScolairesDeMetaMatiereNumero(metaMatiere[2]), (TCardinalDynArray{examen[0], examen[1]}));
  EXPECT_EQ(t.NumeroArticleDExamenScolaireEtMetaMatiere(examen[1], metaMatiere[2]), e1m2);
  EXPECT_TRUE(t.NumerosExamensScolairesDeMetaMatiereNumero(metaMatiere[1]).empty());
  for (Cardinal n : {e0m2, e0m0, e1m2, Cardinal{0}, Cardinal{99}}) {
    EXPECT_FALSE(t.EstSupprimable(n)) << n;
    EXPECT_TRUE(t.EstModifiable(n)) << n;
  }
  EXPECT_THROW(Epreuve(0, metaMatiere[1], 1), objectdb::EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_niveau_meta_matiere_test

// Group memberships, which every group query walks.
#include "model/assessment/TableVlq_RelationGroupeEleve.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiLiens_test.h"

namespace model::assessment::table_vlq_relation_groupe_eleve_test {
namespace {

using essai::CreerAvecDefauts;
using essai::Message;
using TCardinalDynArray = objectdb::TCardinalDynArray;

class LiensGroupes : public essai::TFixtureLiens {
 protected:
  Cardinal Membre(Cardinal AGroupe, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    return CreerAvecDefauts(*base.GroupesEleves, [&](TypeRelationGroupeEleve& r) {
      r.NumeroGroupe = AGroupe;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }
  TXiRelationGroupeEleve& membres() { return *base.GroupesEleves; }
};

TEST_F(LiensGroupes, AStudentMayJoinAGroupAgainWithAnotherEndDate) {
  const Cardinal tard = Membre(groupe[0], eleve[0], 45200, 45400);
  const Cardinal tot = Membre(groupe[0], eleve[0], 45000, 45100);
  ASSERT_NE(tard, 0u);
  ASSERT_NE(tot, 0u);
  EXPECT_EQ(membres().NumerosArticlesDEleveEtGroupe(eleve[0], groupe[0]), (TCardinalDynArray{tot, tard}));
  EXPECT_EQ(Membre(groupe[0], eleve[0], 44000, 45400), 0u);  // same group, end and student
  EXPECT_EQ(membres().NombreArticles(), 2u);
  EXPECT_EQ(membres().NumeroArticleDeGroupeDateFinEtEleve(groupe[0], 45400, eleve[0]), tard);
  EXPECT_EQ(membres().NumeroArticleDeGroupeDateFinEtEleve(groupe[0], 45300, eleve[0]), 0u);
  EXPECT_TRUE(membres().NumerosArticlesDEleveEtGroupe(eleve[0], groupe[1]).empty());
}

TEST_F(LiensGroupes, AGroupListsByEndDateThenStudentAndAStudentByGroupThenEndDate) {
  const Cardinal g1e1 = Membre(groupe[1], eleve[1], 45000, 45300);
  const Cardinal g0e1 = Membre(groupe[0], eleve[1], 45000, 45300);
  const Cardinal g0e0 = Membre(groupe[0], eleve[0], 45000, 45300);
  const Cardinal g0e2 = Membre(groupe[0], eleve[2], 45000, 45100);
  const Cardinal g0e1b = Membre(groupe[0], eleve[1], 45000, 45050);
  EXPECT_EQ(membres().NumerosArticlesDeGroupeNumero(groupe[0]), (TCardinalDynArray{g0e1b, g0e2, g0e0, g0e1}));
  EXPECT_EQ(membres().NumerosArticlesDEleveNumero(eleve[1]), (TCardinalDynArray{g0e1b, g0e1, g1e1}));
  EXPECT_EQ(membres().NumerosArticlesDeGroupeNumero(groupe[1]), (TCardinalDynArray{g1e1}));
}

TEST_F(LiensGroupes, AMembershipNeedsAStudentAndAGroupThatThenStay) {
  EXPECT_EQ(Message([&] { Membre(0, eleve[0], 0, 1); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationGroupeEleve : NumeroGroupe -> TXiGroupe");
  EXPECT_THROW(Membre(groupe[0], 0, 0, 1), objectdb::EExceptionReferencementInvalide);
  Membre(groupe[0], eleve[0], 0, 1);
  for (objectdb::TXiClientServeur_* t : {static_cast<objectdb::TXiClientServeur_*>(base.Eleves),
                                         static_cast<objectdb::TXiClientServeur_*>(base.Groupes)})
    EXPECT_THROW(t->DetruireCS(1), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(LiensGroupes, WithinAYearAStudentHasEachSubjectAndEachRankOnce) {
  using Y = TypeGenreAnnee;
  auto matiere_ = [&](Y AAnnee, Cardinal AEleve, Cardinal AMatiere, Cardinal AOrdre) {
    return CreerAvecDefauts(*base.MatieresEleves, [&](TypeRelationMatiereEleve& r) {
      r.GenreAnnee = AAnnee;
      r.NumeroEleve = AEleve;
      r.NumeroMatiere = AMatiere;
      r.Ordre = AOrdre;
    });
  };
  const Cardinal anglais = matiere_(Y::IA_Encours, eleve[0], matiere[1], 2);
  const Cardinal maths = matiere_(Y::IA_Encours, eleve[0], matiere[0], 1);
  ASSERT_NE(anglais, 0u);
  ASSERT_NE(maths, 0u);
  EXPECT_EQ(matiere_(Y::IA_Encours, eleve[0], matiere[0], 3), 0u);  // the subject twice
  EXPECT_EQ(matiere_(Y::IA_Encours, eleve[0], matiere[1], 1), 0u);  // the rank twice
  const Cardinal avant = matiere_(Y::IA_Precedente, eleve[0], matiere[0], 1);
  ASSERT_NE(avant, 0u);
  const Cardinal autre = matiere_(Y::IA_Encours, eleve[1], matiere[0], 1);
  ASSERT_NE(autre, 0u);

  auto& t = *base.MatieresEleves;
  EXPECT_EQ(t.NumerosArticlesDEleveNumeroEtGenreAnnee(eleve[0], Y::IA_Encours), (TCardinalDynArray{maths, anglais}));
  EXPECT_EQ(t.NumerosArticlesDEleveNumero(eleve[0]), (TCardinalDynArray{anglais, maths, avant}));
  EXPECT_EQ(t.NumerosArticlesDeMatiereNumero(matiere[0]), (TCardinalDynArray{avant, maths, autre}));
  EXPECT_EQ(t.NumeroArticleDeGenreAnneeEleveEtMatiere(Y::IA_Precedente, eleve[0], matiere[0]), avant);
  EXPECT_EQ(t.NumeroArticleDeGenreAnneeEleveEtOrdre(Y::IA_Encours, eleve[0], 2), anglais);
  EXPECT_EQ(t.NumeroArticleDeGenreAnneeEleveEtOrdre(Y::IA_Precedente, eleve[0], 2), 0u);
  EXPECT_THROW(matiere_(Y::IA_Encours, eleve[2], 0, 1), objectdb::EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_groupe_eleve_test

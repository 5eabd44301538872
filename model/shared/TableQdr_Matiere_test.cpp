#include "model/shared/TableQdr_Matiere.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_Niveau.h"

namespace model::shared::table_qdr_matiere_test {
namespace {

using essai::Creer;

class Matieres : public ::testing::Test {
 protected:
  model::params::TParametresPrevisionnel previsionnel;
  TXiDisciplineGEP disciplinesGEP;
  TXiDiscipline disciplines{&disciplinesGEP};
  TXiPilierDeCompetence piliers;
  TXiMetaMatiere metas{&piliers};
  TXiMatiere matieres{&previsionnel, &disciplines, &metas};
};

TEST_F(Matieres, NewRowsTakeTheirStatedDefaults) {
  previsionnel.SetNombreElevesParGroupeParDefaut(12);
  TypeMatiere m;
  m.Code = u"X";
  m.NumeroMetaMatiere = 3;
  matieres.InitialiserArticle(m);
  EXPECT_EQ(m.CouleurMatiere, 12632256);
  EXPECT_EQ(m.ValeurTriMatiere, -2147483647);
  EXPECT_EQ(m.EffectifParGroupe, 12u);
  EXPECT_EQ(m.NumeroMetaMatiere + m.NumeroDiscipline, 0u);
  EXPECT_TRUE(m.Code.empty() && !m.EstExtraite);

  TypeMetaMatiere mm;
  mm.Libelle = u"LATIN";
  metas.InitialiserArticle(mm);
  EXPECT_EQ(mm.Ordre, 4294967295u);
  EXPECT_TRUE(mm.EstAffichee);
  EXPECT_EQ(mm.CouleurMeta, 65535);
  EXPECT_EQ(mm.OrigineCreation, TypeOrigineCreationMetaMatiere::OCMM_Utilisateur);
  EXPECT_EQ(mm.Libelle.VersChaine(), u"");
}

TEST_F(Matieres, TheEmptySubjectAndBuiltInMetaSubjectsAreRefused) {
  TypeMetaMatiere mm;
  mm.Libelle = u"LV2";
  mm.OrigineCreation = TypeOrigineCreationMetaMatiere::OCMM_Pre_LV2;
  const Cardinal lv2 = Creer(metas, mm);
  mm.Libelle = u"Théâtre";
  mm.OrigineCreation = TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
  const Cardinal theatre = Creer(metas, mm);
  EXPECT_FALSE(metas.EstSupprimable(lv2));
  EXPECT_TRUE(metas.EstModifiable(theatre));
  EXPECT_EQ(metas.TrouverNumeroDeLibelle(u"THEATRE", true), theatre);
  EXPECT_EQ(metas.TrouverNumeroDeLibelle(u"THEATRE", false), 0u);

  const Cardinal vide = Creer(matieres, TypeMatiere{});
  TypeMatiere esp;
  esp.Code = u"ESP";
  esp.Libelle = u"Espagnol";
  esp.NumeroMetaMatiere = lv2;
  esp.EstLVE = true;
  const Cardinal espagnol = Creer(matieres, esp);
  EXPECT_TRUE(matieres.EstSupprimable(vide)) << "until it is the empty subject";
  matieres.SetNumeroArticleVide(vide);
  EXPECT_FALSE(matieres.EstModifiable(vide));
  EXPECT_FALSE(matieres.EstSupprimable(vide));
  EXPECT_TRUE(matieres.EstSupprimable(espagnol));
  EXPECT_TRUE(matieres.EstSupprimable(0)) << "0 is no placeholder";
  EXPECT_TRUE(TXiMatiere::EstLArticleVide(matieres.Get(vide)));
  EXPECT_FALSE(TXiMatiere::EstLArticleVide(esp));
  EXPECT_TRUE(matieres.EstUneLV2(espagnol));
  EXPECT_FALSE(matieres.EstUneLV1(espagnol));
  EXPECT_TRUE(matieres.EstLVE(espagnol));
  EXPECT_FALSE(matieres.EstLVE(99));
  EXPECT_EQ(matieres.StrCodeMatiere(espagnol), u"ESP");
  EXPECT_EQ(matieres.NumerosArticlesDeMetaMatiereNumero(lv2), (TCardinalDynArray{espagnol}));
}

TEST(Niveaux, CollegeAndLyceeAreTheLevelsOfTheirLabels) {
  TXiNiveau t;
  std::vector<Cardinal> n;
  for (const char16_t* l : {u"6EME", u"5EME", u"4EME", u"3EME", u"2NDE", u"1ERE", u"TERMINALE", u"CAP 1"}) {
    TypeNiveau r;
    r.Libelle = l;
    r.OrigineCreation = static_cast<TypeOrigineCreationNiveau>(n.size() < 7 ? n.size() + 1 : 0);
    n.push_back(Creer(t, r));
  }
  for (size_t i = 0; i < n.size(); ++i) {
    EXPECT_EQ(t.EstUnNiveauCollege(n[i]), i < 4) << i;
    EXPECT_EQ(t.EstUnNiveauLycee(n[i]), i >= 4 && i < 7) << i;
    EXPECT_EQ(t.EstSupprimable(n[i]), i == 7) << i;
  }
  for (Cardinal libre : {0u, 99u}) {
    EXPECT_FALSE(t.EstUnNiveauCollege(libre));
    EXPECT_FALSE(t.EstUnNiveauLycee(libre));
    EXPECT_FALSE(t.EstModifiable(libre));
  }
  EXPECT_EQ(t.GetNumeroNiveauDeLibelle(u""), 0u);
  EXPECT_EQ(t.GetNumeroNiveauDeLibelle(u"6eme"), n[0]);
  EXPECT_EQ(t.GetNumeroNiveauTroisieme(), n[3]);
}

}  // namespace
}  // namespace model::shared::table_qdr_matiere_test

#include "model/assessment/TableVlq_RelationClasseEleve.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiClasses_test.h"

namespace model::assessment::table_vlq_relation_classe_eleve_test {
namespace {

using essai::CreerAvecDefauts;
using essai::Message;

constexpr TDateTime D = 45000;

class Relations : public ::testing::Test {
 protected:
  Relations() {
    TypeMaquetteReleve m;
    m.Libelle = u"Standard";
    base.Maquettes->SetNumeroStandard(essai::Creer(*base.Maquettes, m));
    for (const char16_t* nom : {u"A", u"B"})
      classe.push_back(CreerAvecDefauts(*base.Classes, [&](TypeClasse& c) { c.Nom = nom; }));
    for (const char16_t* nom : {u"X", u"Y"})
      eleve.push_back(CreerAvecDefauts(*base.Eleves, [&](TypeEleve& e) { e.Nom = nom; }));
  }
  Cardinal Relation(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    return CreerAvecDefauts(relations, [&](TypeRelationClasseEleve& r) {
      r.NumeroClasse = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }

  essai::TBaseClassesEleves base;
  TXiRelationClasseEleve& relations = *base.Relations;
  std::vector<Cardinal> classe, eleve;
};

TEST_F(Relations, ANewMembershipHasNoEndAndOverlapsEveryLaterPeriod) {
  TypeRelationClasseEleve r;
  relations.InitialiserArticle(r);
  EXPECT_EQ(r.DateFin, 9.223372036854775808E18);
  EXPECT_EQ(r.DateDebut, 0);
  EXPECT_TRUE(r.Chevauche(0, 0));
  EXPECT_TRUE(r.Chevauche(D, D));
  EXPECT_TRUE(r.Chevauche(1e7, 1e7 + 1));
  r.DateDebut = D;
  EXPECT_FALSE(r.Chevauche(0, D - 1));
  EXPECT_TRUE(r.Chevauche(0, D));
}

TEST_F(Relations, BoundsAreIncludedOnBothSides) {
  const Cardinal finD = Relation(classe[0], eleve[0], 0, D);
  const Cardinal debutD = Relation(classe[1], eleve[0], D, kDateFinIndefinie);
  Relation(classe[0], eleve[1], 0, kDateFinIndefinie);
  struct Cas {
    TDateTime Debut, Fin;
    TCardinalDynArray Attendu;
  };
  for (const Cas& c : {Cas{D, D + 10, {finD, debutD}}, Cas{D - 10, D, {finD, debutD}},
                       Cas{D + 1, D + 10, {debutD}}, Cas{D - 10, D - 1, {finD}}})
    EXPECT_EQ(relations.NumerosArticlesDEleve(eleve[0], c.Debut, c.Fin), c.Attendu) << c.Debut << " " << c.Fin;
  EXPECT_EQ(relations.NombreRelationClasseEleveEntreLesDates(D + 1, D + 10), 2u);
  EXPECT_EQ(relations.NumerosArticlesDEleve(99, 0, kDateFinIndefinie), TCardinalDynArray{});
}

TEST_F(Relations, LookupsByClassStudentAndBothKeepTheirIndexOrder) {
  const Cardinal tard = Relation(classe[0], eleve[0], D + 20, D + 30);
  const Cardinal tot = Relation(classe[0], eleve[0], D, D + 10);
  const Cardinal autre = Relation(classe[1], eleve[0], D + 11, D + 19);
  const Cardinal y = Relation(classe[0], eleve[1], D, D + 5);
  EXPECT_EQ(relations.NumerosArticlesDeClasseNumero(classe[0]), (TCardinalDynArray{y, tot, tard}));
  EXPECT_EQ(relations.NumerosArticlesDEleveNumero(eleve[0]), (TCardinalDynArray{tot, tard, autre}));
  EXPECT_EQ(relations.NumerosArticlesDEleve(eleve[0], 0, kDateFinIndefinie), (TCardinalDynArray{tot, autre, tard}));
  EXPECT_EQ(relations.NumerosArticlesDEleveEtClasse(eleve[0], classe[0]), (TCardinalDynArray{tot, tard}));
  EXPECT_EQ(relations.NumerosArticlesDEleveEtClasseEntreLesDates(eleve[0], classe[0], D + 10, D + 20),
            (TCardinalDynArray{tot, tard}));
  EXPECT_EQ(relations.NumerosArticlesDEleveEtClasseEntreLesDates(eleve[0], classe[0], D + 11, D + 19),
            TCardinalDynArray{});
  EXPECT_EQ(relations.NumeroArticleDeClasseDateFinEtEleve(classe[0], D + 10, eleve[0]), tot);
  EXPECT_EQ(relations.NumeroArticleDeClasseDateFinEtEleve(classe[0], D + 11, eleve[0]), 0u);
}

TEST_F(Relations, OneEndPerStudentAndClassAndBothRowsAreRequired) {
  ASSERT_NE(Relation(classe[0], eleve[0], 0, D), 0u);
  EXPECT_EQ(Relation(classe[0], eleve[0], D - 5, D), 0u) << "same student, class and end";
  EXPECT_NE(Relation(classe[0], eleve[0], D + 1, kDateFinIndefinie), 0u);
  EXPECT_EQ(relations.NombreArticles(), 2u);
  for (auto [c, e, champ] : {std::tuple{Cardinal{0}, eleve[0], u"NumeroClasse -> TXiClasse"},
                             std::tuple{classe[0], Cardinal{99}, u"NumeroEleve -> TXiEleve"}}) {
    TypeRelationClasseEleve r;
    relations.InitialiserArticle(r);
    r.NumeroClasse = c;
    r.NumeroEleve = e;
    r.Ident = relations.GetIdentValide();
    EXPECT_EQ(Message([&] { relations.CreerCS(r); }),
              String(u"Erreur de r\u00E9f\u00E9rencement : TXiRelationClasseEleve : ") + champ);
  }
  for (objectdb::TXiClientServeur_* t : {static_cast<objectdb::TXiClientServeur_*>(base.Classes),
                                         static_cast<objectdb::TXiClientServeur_*>(base.Eleves)})
    EXPECT_EQ(Message([&] { t->DetruireCS(1); }), u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_EQ(base.Classes->NombreArticles(), 2u);
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_classe_eleve_test

#include "model/shared/TableQdr_ClassePrev.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_ContraintesClasse.h"
#include "model/shared/TableQdr_StructureClassePrev.h"
#include "objectdb/BaseXi.h"

namespace model::shared::table_qdr_classe_prev_test {
namespace {

using essai::Creer;

// The next year's tables wired in the school base's order.
class TBasePrevisionnel : public objectdb::TBaseXi {
 public:
  TBasePrevisionnel() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Contraintes = Ajouter(std::make_unique<TXiContraintesClasse>(&grille));
    DisciplinesGEP = Ajouter(std::make_unique<TXiDisciplineGEP>());
    Disciplines = Ajouter(std::make_unique<TXiDiscipline>(DisciplinesGEP));
    Structures = Ajouter(std::make_unique<TXiStructureClassePrev>(Disciplines));
    Niveaux = Ajouter(std::make_unique<TXiNiveau>());
    Classes = Ajouter(std::make_unique<TXiClassePrev>(Niveaux));
  }
  model::params::TParametresGrille grille;
  TXiContraintesClasse* Contraintes = nullptr;
  TXiDisciplineGEP* DisciplinesGEP = nullptr;
  TXiDiscipline* Disciplines = nullptr;
  TXiStructureClassePrev* Structures = nullptr;
  TXiNiveau* Niveaux = nullptr;
  TXiClassePrev* Classes = nullptr;
};

class Previsionnel : public ::testing::Test {
 protected:
  Cardinal Classe(const String& nom, Cardinal niveau = 0) {
    TypeClassePrev c;
    b.Classes->InitialiserArticle(c);
    c.Nom = nom;
    c.NumeroNiveau = niveau;
    return Creer(*b.Classes, c);
  }
  TBasePrevisionnel b;
};

TEST_F(Previsionnel, TheEmptyPlannedClassIsFoundByItsNameAndProtected) {
  const Cardinal vide = Classe(u"");
  b.Classes->SetNumeroArticleVide(vide);
  TypeNiveau n;
  n.Libelle = u"2NDE";
  const Cardinal niveau = Creer(*b.Niveaux, n);
  const Cardinal seconde = Classe(u"2nde A", niveau);
  const Cardinal libre = Classe(u"Libre");
  EXPECT_EQ(b.Classes->GetParNom(u""), vide);
  EXPECT_EQ(b.Classes->GetParNom(u"2NDE a"), seconde);
  EXPECT_EQ(b.Classes->GetParNom(u"2nde B"), 0u);
  EXPECT_FALSE(b.Classes->EstModifiable(vide));
  EXPECT_FALSE(b.Classes->EstSupprimable(vide));
  EXPECT_TRUE(b.Classes->EstModifiable(seconde));
  EXPECT_TRUE(b.Classes->EstSupprimable(seconde));
  EXPECT_EQ(b.Classes->NumerosArticlesDeNiveauNumero(0), (TCardinalDynArray{vide, libre}));
  EXPECT_EQ(b.Classes->NumerosArticlesDeNiveauNumero(niveau), TCardinalDynArray{seconde});
  EXPECT_EQ(Classe(u"libre"), 0u) << "names are unique";

  b.Classes->Vider();
  EXPECT_EQ(b.Classes->NumeroArticleVide(), 0u);
  EXPECT_TRUE(b.Classes->EstSupprimable(Classe(u"")));
}

TEST_F(Previsionnel, ANewStructureIsUnplannedForTheWholeClass) {
  TypeStructureClassePrev s;
  s.NumeroDiscipline = 3;
  s.GenreDuree = TypeGenreDureePrev::gdpReduite;
  b.Structures->InitialiserArticle(s);
  EXPECT_EQ(s.Effectif, -1);
  EXPECT_EQ(s.NombreStructures, 4294967195u);
  EXPECT_EQ(s.GenreDuree, TypeGenreDureePrev::gdpClasse);
  EXPECT_EQ(s.NumeroDiscipline, 0u);

  TypeDiscipline d;
  d.Nom = u"MATHS";
  const Cardinal maths = Creer(*b.Disciplines, d);
  const Cardinal sans = Creer(*b.Structures, s);
  s.NumeroDiscipline = maths;
  const Cardinal avec = Creer(*b.Structures, s);
  EXPECT_EQ(b.Structures->NumerosArticlesDeDisciplineNumero(maths), TCardinalDynArray{avec});
  EXPECT_EQ(b.Structures->NumerosArticlesDeDisciplineNumero(0), TCardinalDynArray{sans});
}

TEST_F(Previsionnel, ANewConstraintFollowsTheGridAsItIsThen) {
  b.grille.Initialiser();
  b.grille.InitialiserPlacesParSequence(2);
  b.grille.InitialiserJoursConcernesDemiPension({true, true, false, true, true, false, true});
  b.grille.MettreAJourLesChampsCalcules();
  ASSERT_EQ(b.grille.JoursParSemaine(), 6u) << "day 6 is not a day of this grid";

  TypeContraintesClasse c;
  c.MaxHeuresParJour = 6;
  b.Contraintes->InitialiserArticle(c);
  EXPECT_EQ(c.MaxHeuresParJour, 0u);
  EXPECT_EQ(c.MaxMatinsTravailles, 8u);
  EXPECT_EQ(c.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(c.JoursConcernesDemiPension, (TypeJoursSemaine{0, 1, 3, 4}));
  EXPECT_FALSE(c.TravailEnDemiJournee);

  b.grille.InitialiserPlacesParSequence(3);
  b.Contraintes->InitialiserArticle(c);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 3u) << "read again at each new row";
  EXPECT_EQ(TXiContraintesClasse::NumeroArticleVide(), 0u);
}

}  // namespace
}  // namespace model::shared::table_qdr_classe_prev_test

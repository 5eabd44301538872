// Families in the product base: the element reference goes by genre through
// the base's genre association.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "model/queries/EssaiVisu_test.h"
#include "objectdb/EssaiCreation_test.h"
#include "objectdb/XiClientServeur.h"

namespace model::queries::essai::familles_test {
namespace {

namespace as = model::assessment;
using as::TypeGenreFamille;
using core::Cardinal;
using objectdb::TCardinalDynArray;

class TFamilles : public TBaseVisu {
 protected:
  Cardinal Famille(const char16_t* ANom, TypeGenreFamille AGenre) {
    return Ligne(Base->XiFamille(), [&](as::TypeFamille& f) {
      f.Nom = ANom;
      f.GenreFamille = AGenre;
    });
  }
  // 0 when an index refuses it; the reference checks raise.
  Cardinal SousFamille(Cardinal AFamille, const char16_t* ANom) {
    as::TypeSousFamille s;
    s.Ident = Base->XiSousFamille()->GetIdentValide();
    s.NumeroFamille = AFamille;
    s.Nom = ANom;
    return objectdb::essai::CreeOuRefusee(*Base->XiSousFamille(), s);
  }
  Cardinal Place(Cardinal AFamille, Cardinal ASousFamille, Cardinal AElement, TypeGenreFamille AGenre) {
    as::TypeRelationFamille r;
    r.Ident = Base->XiRelationFamille()->GetIdentValide();
    r.NumeroFamille = AFamille;
    r.NumeroSousFamille = ASousFamille;
    r.NumeroElement = AElement;
    r.GenreFamille = AGenre;
    return objectdb::essai::CreeOuRefusee(*Base->XiRelationFamille(), r);
  }
  Cardinal Eleve(const char16_t* ANom) {
    return Ligne(Base->XiEleve(), [&](auto& e) { e.Nom = ANom; });
  }
  Cardinal Classe(const char16_t* ANom) {
    return Ligne(Base->XiClasse(), [&](auto& c) { c.Nom = ANom; });
  }
};

TEST_F(TFamilles, AnElementAppearsOnceInAFamilyAndItsReferenceGoesByGenre) {
  const Cardinal f = Famille(u"Sport", TypeGenreFamille::FAM_Eleve);
  const Cardinal sf1 = SousFamille(f, u"Foot"), sf2 = SousFamille(f, u"Tennis");
  ASSERT_NE(sf1 * sf2, 0u);
  const Cardinal e = Eleve(u"MARTIN");
  ASSERT_NE(Place(f, sf1, e, TypeGenreFamille::FAM_Eleve), 0u);
  EXPECT_EQ(Place(f, sf2, e, TypeGenreFamille::FAM_Eleve), 0u) << "another sub-family";
  EXPECT_EQ(Place(f, sf1, e, TypeGenreFamille::FAM_Aucun), 0u) << "another genre";

  EXPECT_THROW(Place(f, sf1, 999, TypeGenreFamille::FAM_Eleve), objectdb::EExceptionReferencementInvalide)
      << "not a student";
  EXPECT_NE(Place(f, sf1, 998, TypeGenreFamille::FAM_Aucun), 0u) << "no table for FAM_Aucun: not checked";
  EXPECT_THROW(Place(f, 0, e + 1000, TypeGenreFamille::FAM_Aucun), objectdb::EExceptionReferencementInvalide)
      << "a sub-family is required";
  EXPECT_THROW(SousFamille(0, u"Seule"), objectdb::EExceptionReferencementInvalide);
}

TEST_F(TFamilles, AStudentStillPlacedStaysUntilItsRowGoes) {
  const Cardinal f = Famille(u"Sport", TypeGenreFamille::FAM_Eleve);
  const Cardinal sf = SousFamille(f, u"Foot");
  const Cardinal e = Eleve(u"MARTIN");
  const Cardinal r = Place(f, sf, e, TypeGenreFamille::FAM_Eleve);
  EXPECT_ANY_THROW(Base->XiEleve()->DetruireCS(e));
  EXPECT_TRUE(Base->XiEleve()->Existe(e));
  EXPECT_ANY_THROW(Base->XiSousFamille()->DetruireCS(sf)) << "the sub-family is named too";
  Base->XiRelationFamille()->DetruireCS(r);
  Base->XiEleve()->DetruireCS(e);
  EXPECT_FALSE(Base->XiEleve()->Existe(e));
}

TEST_F(TFamilles, LookupsTellGenresApartWhereTheyShould) {
  // A class and a student with one article number.
  Cardinal e = Eleve(u"A"), c = Classe(u"3A");
  while (e < c) e = Eleve(u"X");
  while (c < e) c = Classe(u"Y");
  ASSERT_EQ(e, c);
  const Cardinal fe = Famille(u"Eleves", TypeGenreFamille::FAM_Eleve);
  const Cardinal fc = Famille(u"Classes", TypeGenreFamille::FAM_Classe);
  const Cardinal se = SousFamille(fe, u"Un"), sc = SousFamille(fc, u"Deux");
  const Cardinal re = Place(fe, se, e, TypeGenreFamille::FAM_Eleve);
  const Cardinal rc = Place(fc, sc, c, TypeGenreFamille::FAM_Classe);
  EXPECT_EQ(Base->XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(e, TypeGenreFamille::FAM_Eleve),
            TCardinalDynArray{re});
  EXPECT_EQ(Base->XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(c, TypeGenreFamille::FAM_Classe),
            TCardinalDynArray{rc});
  TCardinalDynArray familles{fe, fc};
  std::sort(familles.begin(), familles.end());
  EXPECT_EQ(Base->XiRelationFamille()->NumerosFamillesDElementNumero(e), familles) << "whatever the genre";
  EXPECT_EQ(Base->XiRelationFamille()->NumeroArticleDeFamilleEtElement(fe, e), re);
  EXPECT_EQ(Base->XiRelationFamille()->NumeroArticleDeFamilleEtElement(fe, e + 1), 0u);
  EXPECT_EQ(Base->XiRelationFamille()->NumerosElementsDeFamilleNumero(fc), TCardinalDynArray{c});
  EXPECT_EQ(Base->XiRelationFamille()->NumerosArticlesDeSousFamilleNumero(se), TCardinalDynArray{re});

  EXPECT_EQ(Base->XiSousFamille()->NumeroArticleDeFamilleEtNom(fe, u"UN"), se) << "case ignored";
  EXPECT_EQ(SousFamille(fe, u"un"), 0u) << "so the same name differing by case collides";
  EXPECT_NE(SousFamille(fc, u"Un"), 0u) << "in another family it is free";
  const Cardinal autre = SousFamille(fe, u"Alpha");
  EXPECT_EQ(Base->XiSousFamille()->NumerosArticlesDeFamilleNumero(fe), (TCardinalDynArray{autre, se})) << "by name";
}

}  // namespace
}  // namespace model::queries::essai::familles_test

// The inspectors' disciplines: pairs, lists without repeats or empty
// disciplines, and the teachers an inspector sees.
#include "business/people/VlqRelationInspecteurDiscipline.h"

#include <gmock/gmock.h>

#include "business/people/EssaiBasePeople_test.h"

namespace business::people::essai::vlq_relation_inspecteur_discipline_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace sh = model::shared;

class TInspecteursDisciplines : public TFixtureBase {
 protected:
  Cardinal Inspecteur(const String& ANom) {
    return Ligne(Base->XiInspecteurPedagogique(), [&](sh::TypeInspecteurPedagogique& i) { i.Nom = ANom; });
  }
  Cardinal Discipline(const String& ANom) {
    return Ligne(Base->XiDiscipline(), [&](sh::TypeDiscipline& d) { d.Nom = ANom; });
  }
  Cardinal Relation(Cardinal AInspecteur, Cardinal ADiscipline) {
    return Ligne(Base->XiRelationInspecteurDiscipline(), [&](TypeRelationInspecteurDiscipline& r) {
      r.NumeroInspecteur = AInspecteur;
      r.NumeroDiscipline = ADiscipline;
    });
  }
  // 0 when the table refuses the row.
  Cardinal RelationRefusable(Cardinal AInspecteur, Cardinal ADiscipline) {
    auto* t = Base->XiRelationInspecteurDiscipline();
    TypeRelationInspecteurDiscipline r;
    t->InitialiserArticle(r);
    r.Ident = t->GetIdentValide();
    r.NumeroInspecteur = AInspecteur;
    r.NumeroDiscipline = ADiscipline;
    try {
      return t->CreerArticle(r);
    } catch (const std::exception&) {
      return 0;
    }
  }
  Cardinal Professeur(const String& ANom, Cardinal ADiscipline) {
    return Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& p) {
      p.Nom = ANom;
      p.NumeroDiscipline = ADiscipline;
    });
  }
};

TEST_F(TInspecteursDisciplines, PairsAndListsFollowTheIndexes) {
  const Cardinal i = Inspecteur(u"DURAND"), j = Inspecteur(u"MARTIN");
  const Cardinal maths = Discipline(u"MATHS"), hg = Discipline(u"HG");
  const Cardinal r1 = Relation(i, hg), r2 = Relation(i, maths), r3 = Relation(j, maths);
  EXPECT_EQ(TRelationInspecteurDiscipline::GetArticleNumero(i, maths), r2);
  EXPECT_TRUE(TRelationInspecteurDiscipline::Existe(j, maths));
  EXPECT_FALSE(TRelationInspecteurDiscipline::Existe(j, hg));
  EXPECT_EQ(TRelationInspecteurDiscipline::GetArticleNumero(0, maths), 0u);
  EXPECT_FALSE(TRelationInspecteurDiscipline::EstUnArticleParDefaut(r1));
  EXPECT_FALSE(TRelationInspecteurDiscipline::EstUnArticleParDefaut(999));

  TListeCardinal l{77};
  TRelationInspecteurDiscipline::GetListeArticlesDInspecteur(i, l);
  EXPECT_THAT(l, ElementsAre(maths < hg ? r2 : r1, maths < hg ? r1 : r2));  // in discipline order
  TRelationInspecteurDiscipline::GetListeArticlesDeDiscipline(maths, l);
  EXPECT_THAT(l, ElementsAre(r2, r3));  // in inspector order
  TRelationInspecteurDiscipline::GetListeArticlesDInspecteur(Inspecteur(u"SANS"), l);
  EXPECT_THAT(l, IsEmpty());
}

TEST_F(TInspecteursDisciplines, ALinkWithoutDisciplineIsNotListedAndAddsNoTeacher) {
  const Cardinal i = Inspecteur(u"DURAND");
  const Cardinal maths = Discipline(u"MATHS");
  Relation(i, maths);
  // The table keeps a pair once; a link without discipline (from an older
  // base) is a row.
  EXPECT_EQ(RelationRefusable(i, maths), 0u);
  Relation(i, 0);
  TListeCardinal l{77};
  TRelationInspecteurDiscipline::GetListeDisciplineDInspecteur(i, l);
  EXPECT_THAT(l, ElementsAre(maths));

  const Cardinal vu = Professeur(u"VU", maths);
  const Cardinal sansDiscipline = Professeur(u"SANS", 0);
  const Cardinal autre = Professeur(u"AUTRE", Discipline(u"HG"));
  EXPECT_TRUE(TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(vu, i));
  EXPECT_FALSE(TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(sansDiscipline, i));
  EXPECT_FALSE(TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(autre, i));
  EXPECT_FALSE(TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(vu, 0));
  EXPECT_FALSE(TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(0, i));
}

}  // namespace
}  // namespace business::people::essai::vlq_relation_inspecteur_discipline_test

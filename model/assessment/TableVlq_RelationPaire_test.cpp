// The pair links: groups and classes, inspectors and disciplines,
// establishments and first languages, classes and programmes of study.
#include "model/assessment/TableVlq_RelationPaire.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiLiens_test.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"

namespace model::assessment::table_vlq_relation_paire_test {
namespace {

using essai::Creer;
using essai::CreerAvecDefauts;
using essai::Message;
using TCardinalDynArray = objectdb::TCardinalDynArray;

class LiensPaires : public essai::TFixtureLiens {};

// One pair table with its five named lookups and two rows on each side.
template <class TTable>
struct TCasPaire {
  using R = typename TTable::TypeArticle;
  TTable& Table;
  objectdb::TXiClientServeur_& TableA;
  Cardinal R::*A;
  Cardinal R::*B;
  Cardinal (TTable::*Paire)(Cardinal, Cardinal);
  TCardinalDynArray (TTable::*ArticlesDeA)(Cardinal);
  TCardinalDynArray (TTable::*ArticlesDeB)(Cardinal);
  TCardinalDynArray (TTable::*BDeA)(Cardinal);
  TCardinalDynArray (TTable::*ADeB)(Cardinal);
  Cardinal A1, A2, B1, B2;

  Cardinal Lier(Cardinal AA, Cardinal AB) {
    return CreerAvecDefauts(Table, [&](R& r) {
      r.*A = AA;
      r.*B = AB;
    });
  }
  void Verifier() {
    const Cardinal avant = Table.NombreArticles();
    const Cardinal a2b2 = Lier(A2, B2);
    const Cardinal a1b2 = Lier(A1, B2);
    const Cardinal a2b1 = Lier(A2, B1);
    for (Cardinal n : {a2b2, a1b2, a2b1}) ASSERT_NE(n, 0u);
    EXPECT_EQ(Lier(A2, B2), 0u);  // the second row of a pair
    EXPECT_EQ(Table.NombreArticles(), avant + 3);
    EXPECT_EQ((Table.*Paire)(A1, B2), a1b2);
    EXPECT_EQ((Table.*Paire)(A1, B1), 0u);
    EXPECT_EQ((Table.*ArticlesDeA)(A2), (TCardinalDynArray{a2b1, a2b2}));
    EXPECT_EQ((Table.*ArticlesDeB)(B2), (TCardinalDynArray{a1b2, a2b2}));
    EXPECT_EQ((Table.*BDeA)(A2), (TCardinalDynArray{B1, B2}));
    EXPECT_EQ((Table.*ADeB)(B2), (TCardinalDynArray{A1, A2}));
    EXPECT_TRUE((Table.*ArticlesDeB)(0).empty());
    EXPECT_THROW(Lier(0, B1), objectdb::EExceptionReferencementInvalide);
    EXPECT_THROW(Lier(A1, 0), objectdb::EExceptionReferencementInvalide);
    EXPECT_EQ(Message([&] { TableA.DetruireCS(A1); }), u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
    Table.DetruireCS(a1b2);
    TableA.DetruireCS(A1);
    EXPECT_FALSE(TableA.Existe(A1));
  }
};

TEST_F(LiensPaires, AClassListsItsGroupsByGroupNumber) {
  std::vector<Cardinal> g = groupe;
  for (const char16_t* nom : {u"G3", u"G4", u"G5", u"G6", u"G7"})
    g.push_back(CreerAvecDefauts(*base.Groupes, [&](TypeGroupe& r) { r.Nom = nom; }));
  ASSERT_EQ(g[6], 7u);
  auto lier = [&](Cardinal AGroupe) {
    return CreerAvecDefauts(*base.GroupesClasses, [&](TypeRelationGroupeClasse& r) {
      r.NumeroGroupe = AGroupe;
      r.NumeroClasse = classe[0];
    });
  };
  lier(7);
  lier(3);
  EXPECT_EQ(base.GroupesClasses->NumerosGroupesDeClasseNumero(classe[0]), (TCardinalDynArray{3, 7}));
  TCasPaire<TXiRelationGroupeClasse>{*base.GroupesClasses,
                                     *base.Groupes,
                                     &TypeRelationGroupeClasse::NumeroGroupe,
                                     &TypeRelationGroupeClasse::NumeroClasse,
                                     &TXiRelationGroupeClasse::NumeroArticleDeGroupeEtClasse,
                                     &TXiRelationGroupeClasse::NumerosArticlesDeGroupeNumero,
                                     &TXiRelationGroupeClasse::NumerosArticlesDeClasseNumero,
                                     &TXiRelationGroupeClasse::NumerosClassesDeGroupeNumero,
                                     &TXiRelationGroupeClasse::NumerosGroupesDeClasseNumero,
                                     g[0],
                                     g[1],
                                     classe[0],
                                     classe[1]}
      .Verifier();
}

TEST_F(LiensPaires, AnInspectorCoversADisciplineOnce) {
  std::vector<Cardinal> inspecteur, discipline;
  for (int i = 0; i < 2; ++i) {
    inspecteur.push_back(Creer(*base.Inspecteurs, model::shared::TypeInspecteurPedagogique{}));
    discipline.push_back(Creer(*base.Disciplines, model::shared::TypeDiscipline{}));
  }
  TCasPaire<TXiRelationInspecteurDiscipline>{*base.InspecteursDisciplines,
                                             *base.Inspecteurs,
                                             &TypeRelationInspecteurDiscipline::NumeroInspecteur,
                                             &TypeRelationInspecteurDiscipline::NumeroDiscipline,
                                             &TXiRelationInspecteurDiscipline::NumeroArticleDInspecteurEtDiscipline,
                                             &TXiRelationInspecteurDiscipline::NumerosArticlesDInspecteurNumero,
                                             &TXiRelationInspecteurDiscipline::NumerosArticlesDeDisciplineNumero,
                                             &TXiRelationInspecteurDiscipline::NumerosDisciplinesDInspecteurNumero,
                                             &TXiRelationInspecteurDiscipline::NumerosInspecteursDeDisciplineNumero,
                                             inspecteur[0],
                                             inspecteur[1],
                                             discipline[0],
                                             discipline[1]}
      .Verifier();
}

TEST_F(LiensPaires, AnEstablishmentOffersAFirstLanguageOnce) {
  std::vector<Cardinal> etablissement, langue;
  for (int i = 0; i < 2; ++i) {
    etablissement.push_back(Creer(*base.Etablissements, model::shared::TypeEtablissement{}));
    model::shared::TypeLV1 l;  // labels are unique
    l.Libelle = i == 0 ? u"ANGLAIS" : u"ALLEMAND";
    langue.push_back(Creer(*base.LV1, l));
  }
  TCasPaire<TXiRelationEtablissementLV1>{*base.EtablissementsLV1,
                                         *base.Etablissements,
                                         &TypeRelationEtablissementLV1::NumeroEtablissement,
                                         &TypeRelationEtablissementLV1::NumeroLV1,
                                         &TXiRelationEtablissementLV1::NumeroArticleDEtablissementEtLV1,
                                         &TXiRelationEtablissementLV1::NumerosArticlesDEtablissementNumero,
                                         &TXiRelationEtablissementLV1::NumerosArticlesDeLV1Numero,
                                         &TXiRelationEtablissementLV1::NumerosLV1DEtablissementNumero,
                                         &TXiRelationEtablissementLV1::NumerosEtablissementsDeLV1Numero,
                                         etablissement[0],
                                         etablissement[1],
                                         langue[0],
                                         langue[1]}
      .Verifier();
}

TEST_F(LiensPaires, AClassFollowsAProgrammeOnce) {
  std::vector<Cardinal> mef;
  for (int i = 0; i < 12; ++i) mef.push_back(Creer(*base.MEF, model::shared::TypeMEF{}));
  ASSERT_EQ(mef.back(), 12u);
  auto lier = [&](Cardinal AClasse, Cardinal AMEF) {
    return CreerAvecDefauts(*base.ClassesMEF, [&](TypeRelationClasseMEF& r) {
      r.NumeroClasse = AClasse;
      r.NumeroMEF = AMEF;
    });
  };
  EXPECT_TRUE(base.ClassesMEF->NumerosMEFsDeClasseNumero(classe[0]).empty());
  const Cardinal l12 = lier(classe[0], 12);
  const Cardinal l5 = lier(classe[0], 5);
  EXPECT_EQ(base.ClassesMEF->NumerosMEFsDeClasseNumero(classe[0]), (TCardinalDynArray{5, 12}));
  EXPECT_EQ(base.ClassesMEF->NumerosClassesDeMEFNumero(5), (TCardinalDynArray{classe[0]}));
  for (Cardinal l : {l12, l5}) base.ClassesMEF->DetruireCS(l);
  TCasPaire<TXiRelationClasseMEF>{*base.ClassesMEF,
                                  *base.Classes,
                                  &TypeRelationClasseMEF::NumeroClasse,
                                  &TypeRelationClasseMEF::NumeroMEF,
                                  &TXiRelationClasseMEF::NumeroArticleDeClasseEtMEF,
                                  &TXiRelationClasseMEF::NumerosArticlesDeClasseNumero,
                                  &TXiRelationClasseMEF::NumerosArticlesDeMEFNumero,
                                  &TXiRelationClasseMEF::NumerosMEFsDeClasseNumero,
                                  &TXiRelationClasseMEF::NumerosClassesDeMEFNumero,
                                  classe[0],
                                  classe[1],
                                  mef[0],
                                  mef[1]}
      .Verifier();
}

TEST_F(LiensPaires, ThePairIndexesAreNumberedTwoAndThree) {
  auto& t = *base.InspecteursDisciplines;
  EXPECT_EQ(t.IndexParInspecteurEtDiscipline()->Numero(), 2u);
  EXPECT_TRUE(t.IndexParInspecteurEtDiscipline()->UniformementUnique());
  EXPECT_EQ(t.IndexParDisciplineEtInspecteur()->Numero(), 3u);
  EXPECT_FALSE(t.IndexParDisciplineEtInspecteur()->UniformementUnique());
  EXPECT_EQ(base.ClassesMEF->IndexParClasseEtMEF()->Numero(), 2u);
  EXPECT_TRUE(base.ClassesMEF->IndexParClasseEtMEF()->UniformementUnique());
  EXPECT_EQ(base.ClassesMEF->IndexParMEFEtClasse()->Numero(), 3u);
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_paire_test

// Internship kinds, sessions, session-class links and offers: the built-in
// kinds, the default kind, the label lookups with and without the accent
// flag, the class lists of a session.
#include "model/schoollife/TableVlq_TypeDeStage.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiStages_test.h"

namespace model::schoollife::table_vlq_type_de_stage_test {
namespace {

class TypesDeStage : public essai::TFixtureAbsencesDe<essai::TBaseStages> {
 protected:
  essai::TBaseStages& B = base;
  TXiTypeDeStage& t = *B.TypesDeStage;
  TXiSessionDeStage& s = *B.Sessions;
};

TEST_F(TypesDeStage, TheBuiltInKindsAreProtectedUntilTheTableIsEmptied) {
  TCardinalDynArray integres;
  for (const char16_t* l : {u"Stage en domaine professionnel", u"Stage ouvrier", u"Stage en entreprise"}) {
    integres.push_back(B.TypeDeStage(l));
    t.AjouterPreExistants(integres.back());
  }
  t.SetNumeroEnEntreprise(integres[2]);
  const Cardinal autre = B.TypeDeStage(u"Stage d'observation");
  for (const Cardinal n : integres) {
    EXPECT_FALSE(t.EstModifiable(n)) << n;
    EXPECT_FALSE(t.EstSupprimable(n)) << n;
  }
  EXPECT_TRUE(t.EstModifiable(autre) && t.EstSupprimable(autre));
  EXPECT_EQ(s.NumeroTypeDeStageParDefaut(), integres[2]);
  t.Vider();
  for (const Cardinal n : integres) EXPECT_TRUE(t.EstModifiable(n) && t.EstSupprimable(n)) << n;
  EXPECT_EQ(s.NumeroTypeDeStageParDefaut(), 0u);
}

TEST_F(TypesDeStage, ARollbackGivesTheInCompanyKindBack) {
  const Cardinal entreprise = B.TypeDeStage(u"Stage en entreprise");
  t.SetNumeroEnEntreprise(entreprise);
  t.InitTransaction();
  t.SetNumeroEnEntreprise(0);
  t.Rollback();
  EXPECT_EQ(t.NumeroEnEntreprise(), entreprise);
}

TEST_F(TypesDeStage, KindLabelsAreUniqueAndFoundWithOrWithoutAccents) {
  const Cardinal metier = B.TypeDeStage(u"Stage m\u00E9tier");
  EXPECT_EQ(B.TypeDeStage(u"STAGE M\u00C9TIER"), 0u);
  EXPECT_EQ(t.NumeroArticleDeLibelle(u"stage m\u00E9tier"), metier);
  EXPECT_EQ(t.TrouverNumeroDeLibelle(u"Stage metier", false), 0u);
  EXPECT_EQ(t.TrouverNumeroDeLibelle(u"Stage metier", true), metier);
  const Cardinal ouvrier = B.TypeDeStage(u"Stage ouvrier");
  EXPECT_EQ(t.TrouverNumeroDeLibelle(u"St\u00E2ge \u00F6uvrier", true), ouvrier);
}

TEST_F(TypesDeStage, SessionsOfOneKindAndLabelGiveTheLowerNumberAnotherKindNone) {
  const Cardinal a = B.TypeDeStage(u"A"), b = B.TypeDeStage(u"B");
  const Cardinal premiere = B.Session(a, u"Hiver"), seconde = B.Session(a, u"Hiver");
  const Cardinal autre = B.Session(b, u"\u00C9t\u00E9");
  ASSERT_NE(premiere * seconde * autre, 0u);
  for (const bool accents : {false, true}) {
    EXPECT_EQ(s.TrouverNumeroDeTypeEtLibelle(a, u"hiver", accents), premiere) << accents;
    EXPECT_EQ(s.TrouverNumeroDeTypeEtLibelle(a, u"\u00C9t\u00E9", accents), 0u) << accents;
  }
  EXPECT_EQ(s.TrouverNumeroDeTypeEtLibelle(b, u"ete", true), autre);
  EXPECT_EQ(s.NumerosArticlesDeTypeDeStageNumero(a), (TCardinalDynArray{premiere, seconde}));
  EXPECT_EQ(s.GetDateDebut(999), 0.0);
  EXPECT_EQ(essai::Message([&] { B.Session(0, u"Sans type"); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiSessionDeStage : NumeroTypeDeStage -> TXiTypeDeStage");
}

TEST_F(TypesDeStage, AClassTakesPartOnceInASession) {
  const Cardinal type = B.TypeDeStage(u"A");
  const Cardinal hiver = B.Session(type, u"Hiver"), ete = B.Session(type, u"Ete");
  const Cardinal c1 = classe[0], c2 = classe[1];
  auto& l = *B.SessionsClasses;
  const auto lien = [&](Cardinal ASession, Cardinal AClasse) {
    return essai::CreerAvecDefauts(l, [&](TypeRelationSessionDeStageClasse& r) {
      r.NumeroSessionDeStage = ASession;
      r.NumeroClasse = AClasse;
    });
  };
  EXPECT_EQ(l.NumerosClassesDeSessionDeStageNumero(hiver), TCardinalDynArray{});
  EXPECT_FALSE(l.ExisteSessionDeClasseNumero(c1));
  const Cardinal r = lien(hiver, c2);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(lien(hiver, c2), 0u);
  lien(hiver, c1);
  lien(ete, c2);
  EXPECT_EQ(l.NumerosClassesDeSessionDeStageNumero(hiver), (TCardinalDynArray{c1, c2}));
  EXPECT_EQ(l.NumerosSessionsDeStageDeClasseNumero(c2), (TCardinalDynArray{hiver, ete}));
  EXPECT_EQ(l.NumeroArticleDeSessionDeStageEtClasse(hiver, c2), r);
  EXPECT_TRUE(l.ExisteSessionDeClasseNumero(c1));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_type_de_stage_test

// The ready-made phrases, their families and the distinctions of the
// current base, and the distinction a student received for a period.
#include "business/people/VlqAppreciationGenerique.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqFamilleGenerique.h"
#include "business/people/VlqMention.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "objectdb/Xi.h"
#include "platform/Texte.h"

namespace business::people::vlq_appreciation_generique_test {
namespace {

using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using G = model::assessment::TypeGenreFamilleGenerique;

class TPhrases : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    for (const char16_t* nom : {u"Dupont", u"Durand"})
      Prof.push_back(Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) { p.Nom = nom; }));
  }
  Cardinal Famille(G AGenre, const String& ALibelle, Cardinal AProf = 0) {
    return Ligne(Base->XiFamilleGenerique(), [&](TypeFamilleGenerique& f) {
      f.Genre = AGenre;
      f.Libelle = model::shared::TypeChaineCourte50(ALibelle);
      f.NumeroProfesseur = AProf;
    });
  }
  Cardinal Phrase(Cardinal AFamille, const String& ALibelle, Cardinal AProf = 0) {
    return Ligne(Base->XiAppreciationGenerique(), [&](TypeAppreciationGenerique& a) {
      a.NumeroFamilleGenerique = AFamille;
      a.Libelle = ALibelle;
      a.NumeroProfesseur = AProf;
    });
  }
  Cardinal Mention(const String& ALibelle) {
    return Ligne(Base->XiMention(),
                 [&](TypeMention& m) { m.Libelle = model::shared::TypeChaineCourte150(ALibelle); });
  }
  Cardinal PeriodeEleve(Cardinal AEleve, Cardinal APeriode, Cardinal AMention) {
    return Ligne(Base->XiRelationPeriodeNotationEleve(), [&](model::assessment::TypeRelationPeriodeNotationEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroPeriodeNotation = APeriode;
      r.NumeroMention = AMention;
    });
  }
  std::vector<Cardinal> Prof;
};

TEST_F(TPhrases, APhraseIsFoundByItsWordingTrimmedIgnoringCaseAndAccents) {
  const Cardinal f = Famille(G::Progression, u"Progr\u00E8s");
  const Cardinal commune = Phrase(f, u"Tr\u00E8s bon trimestre");
  const Cardinal perso = Phrase(f, u"Tr\u00E8s bon trimestre", Prof[0]);
  const Cardinal autre = Phrase(f, u"Travail r\u00E9gulier", Prof[0]);
  struct Cas {
    Cardinal Prof;
    const char16_t* Texte;
    Cardinal Attendu;
  };
  for (const Cas& c : {Cas{0, u"Tr\u00E8s bon trimestre", commune}, Cas{0, u"  TRES BON TRIMESTRE \t", commune},
                       Cas{Prof[0], u"tr\u00E8s bon Trimestre ", perso}, Cas{Prof[0], u"travail regulier", autre},
                       Cas{Prof[1], u"Tr\u00E8s bon trimestre", 0}, Cas{0, u"Travail r\u00E9gulier", 0},
                       Cas{Prof[0], u"Tr\u00E8s bon", 0}}) {
    SCOPED_TRACE(platform::Utf16VersUtf8(c.Texte));
    EXPECT_EQ(TAppreciationGenerique::GetArticleNumero(f, c.Prof, c.Texte), c.Attendu);
    EXPECT_EQ(TAppreciationGenerique::Existe(f, c.Prof, c.Texte), c.Attendu != 0);
  }
  EXPECT_EQ(TAppreciationGenerique::GetArticleNumero(Famille(G::Conseil, u"Conseils"), 0, u"Tr\u00E8s bon trimestre"),
            0u);
}

TEST_F(TPhrases, TheLookupByRecordWantsTheExactWording) {
  const Cardinal f = Famille(G::Comportement, u"Attitude");
  const Cardinal n = Phrase(f, u"Tr\u00E8s bon trimestre", Prof[1]);
  TypeAppreciationGenerique a;
  a.NumeroFamilleGenerique = f;
  a.NumeroProfesseur = Prof[1];
  a.Libelle = u"Tr\u00E8s bon trimestre";
  EXPECT_EQ(TAppreciationGenerique::GetArticleNumero(a), n);
  EXPECT_EQ(TAppreciationGenerique::GetArticleNumero(0, a), n);
  for (const char16_t* autre : {u"tr\u00E8s bon trimestre", u"Tres bon trimestre", u" Tr\u00E8s bon trimestre"}) {
    a.Libelle = autre;
    EXPECT_EQ(TAppreciationGenerique::GetArticleNumero(a), 0u) << platform::Utf16VersUtf8(autre);
  }
  a.Libelle = u"Tr\u00E8s bon trimestre";
  a.NumeroProfesseur = 0;
  EXPECT_EQ(TAppreciationGenerique::GetArticleNumero(a), 0u);
}

TEST_F(TPhrases, ATeachersListTakesTheCommonPhrasesOnlyWhenAsked) {
  const Cardinal f = Famille(G::Conseil, u"Conseils");
  const Cardinal g = Famille(G::Conseil, u"Autres");
  const Cardinal a = Phrase(f, u"Revoir les le\u00E7ons", Prof[0]);
  const Cardinal b = Phrase(f, u"Approfondir");
  const Cardinal c = Phrase(f, u"Lire davantage", Prof[1]);
  const Cardinal d = Phrase(f, u"Apprendre", Prof[0]);
  const Cardinal e = Phrase(g, u"Continuer", Prof[0]);
  EXPECT_THAT(TAppreciationGenerique::GetListeArticlesDeFamilleGeneriquePourProfesseur(f, Prof[0], false),
              ElementsAre(d, a));
  EXPECT_THAT(TAppreciationGenerique::GetListeArticlesDeFamilleGeneriquePourProfesseur(f, Prof[0], true),
              ElementsAre(b, d, a));
  EXPECT_THAT(TAppreciationGenerique::GetListeArticlesDeFamilleGeneriquePourProfesseur(f, 0, true), ElementsAre(b));
  EXPECT_THAT(TAppreciationGenerique::GetListeArticles(), ElementsAre(a, b, c, d, e));
  EXPECT_EQ(TAppreciationGenerique::StrLibelle(c), u"Lire davantage");
  EXPECT_THROW(TAppreciationGenerique::StrLibelle(e + 10), objectdb::EExceptionArticleInexistant);
  EXPECT_FALSE(TAppreciationGenerique::SuppressionArticleImpossible(a));
}

TEST_F(TPhrases, AFamilyIsFoundByKindTeacherAndLabelIgnoringCaseAccentsAndBlanks) {
  const Cardinal commune = Famille(G::Comportement, u"Comportement g\u00E9n\u00E9ral");
  const Cardinal p0 = Famille(G::Comportement, u"Comportement g\u00E9n\u00E9ral", Prof[0]);
  const Cardinal p1 = Famille(G::Comportement, u"Comportement g\u00E9n\u00E9ral", Prof[1]);
  Famille(G::Avis, u"Comportement general", Prof[0]);
  TypeFamilleGenerique f;
  f.Genre = G::Comportement;
  f.Libelle = model::shared::TypeChaineCourte50(u" comportement GENERAL ");
  for (const auto& [prof, attendu] : {std::pair{Cardinal{0}, commune}, {Prof[0], p0}, {Prof[1], p1}}) {
    f.NumeroProfesseur = prof;
    EXPECT_EQ(TFamilleGenerique::GetArticleNumero(f), attendu);
    EXPECT_EQ(TFamilleGenerique::GetArticleNumero(0, f), attendu);
  }
  f.Genre = G::Decision;
  EXPECT_EQ(TFamilleGenerique::GetArticleNumero(f), 0u);
}

TEST_F(TPhrases, AKindsFamiliesOfATeacherInLabelOrder) {
  const Cardinal b = Famille(G::Avis, u"B", Prof[0]);
  const Cardinal a = Famille(G::Avis, u"A");
  const Cardinal c = Famille(G::Avis, u"C", Prof[0]);
  Famille(G::Avis, u"D", Prof[1]);
  Famille(G::CPE, u"E", Prof[0]);
  EXPECT_THAT(TFamilleGenerique::GetListeArticlesDeGenrePourProfesseur(G::Avis, Prof[0], false), ElementsAre(b, c));
  EXPECT_THAT(TFamilleGenerique::GetListeArticlesDeGenrePourProfesseur(G::Avis, Prof[0], true), ElementsAre(a, b, c));
}

TEST_F(TPhrases, MentionsByLabelAndInUse) {
  const Cardinal felicitations = Mention(u"F\u00E9licitations");
  const Cardinal encouragements = Mention(u"Encouragements");
  EXPECT_EQ(TMention::GetArticleNumero(u"  FELICITATIONS "), felicitations);
  EXPECT_TRUE(TMention::Existe(u"encouragements"));
  EXPECT_FALSE(TMention::Existe(u"Avertissement"));
  EXPECT_THAT(TMention::GetListeMentions(), ElementsAre(felicitations, encouragements));
  EXPECT_EQ(StrLibelleMentionNumero(encouragements), u"Encouragements");
  EXPECT_EQ(StrLibelleMentionNumero(encouragements + 5), u"");
  EXPECT_FALSE(TMention::ArticleReference(felicitations));
  const Cardinal eleve = Eleve(u"A");
  PeriodeEleve(eleve, 2, felicitations);
  EXPECT_TRUE(TMention::ArticleReference(felicitations));
  EXPECT_TRUE(TMention::SuppressionArticleImpossible(felicitations));
  EXPECT_FALSE(TMention::SuppressionArticleImpossible(encouragements));
  ASSERT_TRUE(Base->XiMention()->AccederParNumero(encouragements));
  EXPECT_EQ(StrLibelleMentionCourante(), u"Encouragements");
}

TEST_F(TPhrases, AStudentsMentionForAPeriod) {
  const Cardinal m = Mention(u"Encouragements");
  const Cardinal avec = Eleve(u"A");
  const Cardinal sans = Eleve(u"B");
  const Cardinal relation = PeriodeEleve(avec, 1, m);
  const Cardinal vide = PeriodeEleve(sans, 1, 0);
  auto* relations = Base->XiRelationPeriodeNotationEleve();
  ASSERT_TRUE(relations->AccederParNumero(vide));
  EXPECT_EQ(StrMentionDEleveSurPeriode(avec, 1), u"Encouragements");
  EXPECT_EQ(StrMentionDEleveSurPeriode(sans, 1), u"");
  EXPECT_EQ(StrMentionDEleveSurPeriode(avec, 2), u"");
  EXPECT_EQ(relations->NumArticleCourant, vide) << "cursor kept";
  EXPECT_EQ(StrMentionDeRelationNumero(relation), u"Encouragements");
  EXPECT_EQ(StrMentionDeRelationNumero(vide), u"");
  EXPECT_EQ(StrMentionDeRelationNumero(vide + 9), u"");
  ASSERT_TRUE(PositionnerRelationPeriodeEleve(avec, 1));
  EXPECT_EQ(relations->NumArticleCourant, relation);
  EXPECT_EQ(StrMentionDeLaRelationCourante(), u"Encouragements");
  EXPECT_FALSE(PositionnerRelationPeriodeEleve(sans, 3));
}

}  // namespace
}  // namespace business::people::vlq_appreciation_generique_test

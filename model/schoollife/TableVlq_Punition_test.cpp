// Punishments: a kind is required, a student is not; the orders of a
// student's and a kind's punishments; the genre through the kind.
#include "model/schoollife/TableVlq_Punition.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiPunitions_test.h"

namespace model::schoollife::table_vlq_punition_test {
namespace {

using essai::Message;
using G = TypeGenrePunition;

class Punitions : public essai::TFixturePunitions {
 protected:
  template <class F>
  Cardinal Punition(Cardinal ANature, F ARemplir) {
    return base.Punition(ANature, ARemplir);
  }
  Cardinal Punition(Cardinal ANature) {
    return Punition(ANature, [](TypePunition&) {});
  }
};

TEST_F(Punitions, ANewPunishmentIsEmpty) {
  TypePunition p;
  p.NumeroMatiere = 4;
  p.RetenueMultiple = true;
  p.Circonstance = u"x";
  base.Punitions->InitialiserArticle(p);
  EXPECT_EQ(p.NumeroNaturePunition, 0u);
  EXPECT_EQ(p.NumeroMatiere, 0u);
  EXPECT_FALSE(p.RetenueMultiple);
  EXPECT_EQ(p.Circonstance, u"");
}

TEST_F(Punitions, AStudentIsOptionalAKindIsNot) {
  const Cardinal sansEleve = Punition(retenue);
  ASSERT_NE(sansEleve, 0u);
  EXPECT_EQ(base.Punitions->Get(sansEleve).NumeroEleve, 0u);
  EXPECT_EQ(Message([&] { Punition(0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiPunition : NumeroNaturePunition -> TXiNaturePunition");
  EXPECT_THROW(Punition(retenue + 10), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Punition(retenue, [&](TypePunition& p) { p.NumeroEleve = eleve.back() + 10; }),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(base.Punitions->NombreArticles(), 1u);
  // A change to no kind is refused and keeps the row.
  TypePunition p = base.Punitions->Get(sansEleve);
  p.NumeroNaturePunition = 0;
  EXPECT_THROW(base.Punitions->ModifierCS(sansEleve, p), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(base.Punitions->Get(sansEleve).NumeroNaturePunition, retenue);
}

TEST_F(Punitions, EveryOptionalReferenceIsChecked) {
  const Cardinal absent = 1000;
  struct TCas {
    const char* Champ;
    Cardinal TypePunition::*Reference;
    Cardinal Valide;
  };
  const TCas cas[] = {
      {"NumeroEleve", &TypePunition::NumeroEleve, eleve[0]},
      {"NumeroLettreType", &TypePunition::NumeroLettreType, lettre},
      {"NumeroMatiere", &TypePunition::NumeroMatiere, matiere[0]},
      {"NumeroObjetDossier", &TypePunition::NumeroObjetDossier, motif},
      {"NumeroPersonnelDemandeur", &TypePunition::NumeroPersonnelDemandeur, personnel},
      {"NumeroProfesseurDemandeur", &TypePunition::NumeroProfesseurDemandeur, prof[0]},
      {"NumeroSMSType", &TypePunition::NumeroSMSType, sms},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Champ);
    EXPECT_THROW(Punition(retenue, [&](TypePunition& p) { p.*c.Reference = absent; }),
                 objectdb::EExceptionReferencementInvalide);
    const Cardinal n = Punition(retenue, [&](TypePunition& p) { p.*c.Reference = c.Valide; });
    ASSERT_NE(n, 0u);
    EXPECT_EQ(base.Punitions->Get(n).*c.Reference, c.Valide);
  }
}

TEST_F(Punitions, AStudentsPunishmentsComeByKindThenExclusionPlaceThenNumber) {
  const Cardinal exclusion =
      base.NaturePunition(u"Exclusion", [](TypeNaturePunition& n) { n.GenrePunition = G::GP_ExclusionCours; });
  const auto de = [&](Cardinal AEleve, Cardinal ANature, Cardinal APlace, core::TDateTime ADate) {
    return Punition(ANature, [&](TypePunition& p) {
      p.NumeroEleve = AEleve;
      p.PlaceExclusion = APlace;
      p.DateDemande = ADate;
    });
  };
  const Cardinal e = eleve[0];
  const Cardinal x9 = de(e, exclusion, 9, 1);
  const Cardinal r5a = de(e, retenue, 5, 3);
  const Cardinal x2 = de(e, exclusion, 2, 2);
  const Cardinal r5b = de(e, retenue, 5, 1);
  const Cardinal autre = de(eleve[1], retenue, 1, 1);
  // The kinds were made retenue first.
  ASSERT_LT(retenue, exclusion);
  EXPECT_EQ(base.Punitions->NumerosArticlesDEleveNumero(e), (TCardinalDynArray{r5a, r5b, x2, x9}));
  EXPECT_EQ(base.Punitions->NumerosArticlesDEleveNumero(eleve[1]), (TCardinalDynArray{autre}));
  EXPECT_TRUE(base.Punitions->NumerosArticlesDEleveNumero(eleve[2]).empty());
  // A kind's: by request date, then student, then number.
  EXPECT_EQ(base.Punitions->NumerosArticlesDeNaturePunitionNumero(retenue), (TCardinalDynArray{r5b, autre, r5a}));
  // Index 2, which other parts search: by student then request date.
  TypePunition cle{};
  cle.NumeroEleve = e;
  EXPECT_EQ(base.Punitions->IndexParEleveEtDateDemande()->TrouverNumeros(cle, 1),
            (TCardinalDynArray{x9, r5b, x2, r5a}));
}

TEST_F(Punitions, TheWalksOfTheOtherReferencesGoInNumberOrder) {
  const Cardinal a = Punition(retenue, [&](TypePunition& p) {
    p.NumeroProfesseurDemandeur = prof[1];
    p.NumeroObjetDossier = motif;
  });
  const Cardinal b = Punition(retenue, [&](TypePunition& p) {
    p.NumeroPersonnelDemandeur = personnel;
    p.NumeroMatiere = matiere[1];
    p.NumeroLettreType = lettre;
    p.NumeroSMSType = sms;
  });
  const Cardinal c = Punition(retenue, [&](TypePunition& p) {
    p.NumeroProfesseurDemandeur = prof[1];
    p.NumeroMatiere = matiere[1];
  });
  TXiPunition& t = *base.Punitions;
  EXPECT_EQ(t.NumerosArticlesDeProfesseurDemandeurNumero(prof[1]), (TCardinalDynArray{a, c}));
  EXPECT_EQ(t.NumerosArticlesDeProfesseurDemandeurNumero(0), (TCardinalDynArray{b}));
  EXPECT_EQ(t.NumerosArticlesDePersonnelDemandeurNumero(personnel), (TCardinalDynArray{b}));
  EXPECT_EQ(t.NumerosArticlesDeMatiereNumero(matiere[1]), (TCardinalDynArray{b, c}));
  EXPECT_EQ(t.NumerosArticlesDObjetDossierNumero(motif), (TCardinalDynArray{a}));
  EXPECT_EQ(t.NumerosArticlesDeLettreTypeNumero(lettre), (TCardinalDynArray{b}));
  EXPECT_EQ(t.NumerosArticlesDeSMSTypeNumero(sms), (TCardinalDynArray{b}));
  EXPECT_TRUE(t.NumerosArticlesDeMatiereNumero(matiere[0]).empty());
}

TEST_F(Punitions, TheGenreIsTheKindsAndAFreeNumberRaises) {
  const Cardinal tig = base.NaturePunition(u"TIG", [](TypeNaturePunition& n) { n.GenrePunition = G::GP_TIG; });
  const Cardinal p = Punition(retenue);
  const Cardinal q = Punition(tig);
  EXPECT_EQ(base.Punitions->GenrePunition(p), G::GP_Retenues);
  EXPECT_EQ(base.Punitions->GenrePunition(q), G::GP_TIG);
  EXPECT_THROW(base.Punitions->GenrePunition(q + 1), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(base.Punitions->GenrePunition(0), objectdb::EExceptionArticleInexistant);
  // A kind that punishments designate stays; gone another way, its
  // punishments are of the other genre.
  EXPECT_THROW(base.NaturesPunition->DetruireCS(tig), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(base.NaturesPunition->Existe(tig));
  ASSERT_TRUE(base.NaturesPunition->DetruireArticle(tig));
  EXPECT_EQ(base.Punitions->GenrePunition(q), G::GP_Autre);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_punition_test

#include "model/shared/Type_EvaluationCompetence.h"

#include <gtest/gtest.h>

#include "model/shared/Type_Evolution.h"
#include "model/shared/Type_PeriodeDeNotation.h"

namespace model::shared::type_evaluation_competence_test {
namespace {

using E = TypeEvaluationCompetence;
using T = TTypeEvaluationCompetence;

TEST(EvaluationCompetence, TextsAndTheirExactReverse) {
  EXPECT_EQ(T::EnumToChaine(E::TEC_NonRempli), u"Aucune \u00E9valuation");
  EXPECT_EQ(T::EnumToChaine(E::TEC_DebutAcquisition), u"D\u00E9but d'acquisition");
  EXPECT_EQ(T::EnumToChaine(static_cast<E>(9)), u"");
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(T::ChaineToEnum(T::EnumToChaine(static_cast<E>(i))), static_cast<E>(i)) << i;
  EXPECT_EQ(T::ChaineToEnum(u"acquis"), E::TEC_NonRempli);
  EXPECT_EQ(T::ChaineToEnum(u"Acquis "), E::TEC_NonRempli);
  EXPECT_EQ(T::ChaineToEnum(u"Multiple"), E::TEC_ValMultiple);
}

TEST(EvaluationCompetence, ImageNames) {
  EXPECT_EQ(T::EnumToNomImage(E::TEC_Absent, true), u"CompetenceAbsent");
  EXPECT_EQ(T::EnumToNomImage(E::TEC_Absent, false), u"CompetenceAbsent");
  EXPECT_EQ(T::EnumToNomImage(E::TEC_PresqueAcquis, true), u"CompetenceItemPresque");
  EXPECT_EQ(T::EnumToNomImage(E::TEC_PresqueAcquis, false), u"CompetencePresqueAcquis");
  EXPECT_EQ(T::EnumToNomImage(E::TEC_NonEvalue, true), u"ImageVide16x16");
  EXPECT_EQ(T::EnumToNomImage(static_cast<E>(200), false), u"ImageVide16x16");
  EXPECT_EQ(T::EnumToNomImageImpression(E::TEC_Absent, true), u"CompetenceAbsentImpN&B");
  EXPECT_EQ(T::EnumToNomImageImpression(E::TEC_Absent, false), u"CompetenceAbsent");
  EXPECT_EQ(T::EnumToNomImageImpression(E::TEC_NonAcquis, true), u"CompetenceItemImpN&BNonAcquis");
  EXPECT_EQ(T::EnumToNomImageImpression(E::TEC_ValMultiple, false), u"");
  EXPECT_EQ(T::EnumToNomImageImpression(static_cast<E>(9), true), u"");
}

TEST(EvaluationCompetence, ValueListsInTheirOrder) {
  EXPECT_EQ(T::GetListeValidationCompetence(), (TCardinalDynArray{1, 7, 6, 5, 2, 0, 3}));
  EXPECT_EQ(T::GetListeValidationPilierA2Brevet(), (TCardinalDynArray{1, 2, 0, 3}));
  EXPECT_EQ(T::GetListeValidationPilierB2IBrevet(), (TCardinalDynArray{1, 2, 0, 3, 4}));
  EXPECT_EQ(T::GetListeValidationRecapitulatif(), (TCardinalDynArray{1, 2, 3, 4}));
}

TEST(Evolution, SignsBothWays) {
  EXPECT_EQ(ChaineVersEvolution(u"="), TypeEvolution::sTable);
  EXPECT_EQ(ChaineVersEvolution(u"+"), TypeEvolution::Hausse);
  EXPECT_EQ(ChaineVersEvolution(u"-"), TypeEvolution::Baisse);
  EXPECT_EQ(ChaineVersEvolution(u" +"), TypeEvolution::Vide);
  EXPECT_EQ(ChaineVersEvolution(u""), TypeEvolution::Vide);
  EXPECT_EQ(EvolutionVersChaine(TypeEvolution::Hausse), u"+");
  EXPECT_EQ(EvolutionVersChaine(TypeEvolution::sTable), u"=");
  EXPECT_EQ(EvolutionVersChaine(TypeEvolution::Baisse), u"-");
  EXPECT_EQ(EvolutionVersChaine(TypeEvolution::Vide), u"");
  EXPECT_EQ(EvolutionVersChaine(static_cast<TypeEvolution>(7)), u"");
}

TEST(PeriodeDeNotation, ComparesTheThreeBytesInFieldOrder) {
  using G = TypeGenreNotation;
  using Tr = TypeNotationTrimestrielle;
  using S = TypeNotationSemestrielle;
  const TypePeriodeDeNotation a{G::Trimestrielle, Tr::Trimestre3, S::Semestre1};
  const TypePeriodeDeNotation b{G::Semestrielle, Tr::Trimestre1, S::Semestre1};
  const TypePeriodeDeNotation c{G::Semestrielle, Tr::Trimestre1, S::Semestre2};
  EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(a, b), -1);
  EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(b, a), 1);
  EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(b, c), -1) << "the semester byte alone";
  EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(c, c), 0);
  // Indexes find the comparison through the type's description.
  const core::TDescriptionType& d = core::DescriptionDe<TypePeriodeDeNotation>();
  ASSERT_NE(d.AttributComparateur, nullptr);
  EXPECT_EQ(d.AttributComparateur(&a, &b), -1);
}

}  // namespace
}  // namespace model::shared::type_evaluation_competence_test

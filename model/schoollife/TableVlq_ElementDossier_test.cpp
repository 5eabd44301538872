// File elements: the element is a row of the table of its genre, checked
// there and held there in reverse, so an attached row stays until its
// element goes.
#include "model/schoollife/TableVlq_ElementDossier.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/schoollife/EssaiDiscipline_test.h"

namespace model::schoollife::table_vlq_element_dossier_test {
namespace {

using essai::Message;
using essai::TBaseDiscipline;
using G = TypeGenreElementDossier;
using objectdb::EExceptionReferencementArticleSurSuppression;
using objectdb::EExceptionReferencementInvalide;

class ElementsDossier : public ::testing::Test {
 protected:
  TypeElementDossier Element(G AGenre, Cardinal ANumero, Cardinal ADossier = 0) {
    TypeElementDossier e;
    B.Elements->InitialiserArticle(e);
    e.NumeroDossier = ADossier ? ADossier : FDossier;
    e.GenreElement = AGenre;
    e.NumeroElement = ANumero;
    return e;
  }
  Cardinal Creer(const TypeElementDossier& e) { return essai::Creer(*B.Elements, e); }
  Cardinal NouveauDossier() { return essai::Creer(*B.Dossiers, B.Dossier(B.Eleve(), 46300)); }
  // A row of the genre's table, with the table.
  std::pair<objectdb::TXiClientServeur_*, Cardinal> Ligne(G AGenre) {
    switch (AGenre) {
      case G::GE_Absence: return {B.Absences, B.AbsenceEleve()};
      case G::GE_Retard: return {B.Retards, B.Retard()};
      case G::GE_Dispense: return {B.Dispenses, B.Dispense()};
      case G::GE_Punition: return {B.Punitions, B.Punition()};
      case G::GE_Sanction:
        return {B.Sanctions, essai::Creer(*B.Sanctions, B.Sanction(B.Eleve(), B.NatureSanction()))};
      case G::GE_Communication: {
        TypeCommunication c;
        c.NumeroEleve = B.Eleve();
        return {B.Communications, essai::Creer(*B.Communications, c)};
      }
    }
    return {nullptr, 0};
  }

  TBaseDiscipline B;
  Cardinal FDossier = NouveauDossier();
};

constexpr G kGenres[] = {G::GE_Absence,   G::GE_Retard,   G::GE_Dispense,
                         G::GE_Punition,  G::GE_Sanction, G::GE_Communication};

TEST_F(ElementsDossier, ANewElementIsAnUnpublishedAbsence) {
  TypeElementDossier e;
  e.GenreElement = G::GE_Sanction;
  e.PublicationWeb = true;
  B.Elements->InitialiserArticle(e);
  EXPECT_EQ(e.GenreElement, G::GE_Absence);
  EXPECT_FALSE(e.PublicationWeb);
}

TEST_F(ElementsDossier, FileAndElementAreRequiredAndTheElementIsSoughtInItsGenresTable) {
  EXPECT_EQ(Message([&] { Creer(Element(G::GE_Absence, 0)); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiElementDossier : NumeroElement -> Table du genre GenreElement");
  const Cardinal absence = B.AbsenceEleve();
  EXPECT_THROW(Creer(Element(G::GE_Absence, absence + 1)), EExceptionReferencementInvalide);
  TypeElementDossier sansDossier = Element(G::GE_Absence, absence);
  sansDossier.NumeroDossier = 0;
  EXPECT_THROW(Creer(sansDossier), EExceptionReferencementInvalide);
  EXPECT_EQ(B.Elements->NombreArticles(), 0u);
  EXPECT_NE(Creer(Element(G::GE_Absence, absence)), 0u);
}

TEST_F(ElementsDossier, EachGenresRowStaysWhileAnElementNamesItAndGoesOnceTheElementHasGone) {
  for (const G g : kGenres) {
    SCOPED_TRACE(static_cast<int>(g));
    const auto [table, ligne] = Ligne(g);
    ASSERT_NE(ligne, 0u);
    const Cardinal e = Creer(Element(g, ligne));
    ASSERT_NE(e, 0u);
    EXPECT_EQ(B.Elements->NumerosArticlesDElementNumeroEtGenre(ligne, g), (TCardinalDynArray{e}));
    EXPECT_THROW(table->DetruireCS(ligne), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(table->Existe(ligne));
    B.Elements->DetruireCS(e);
    EXPECT_NO_THROW(table->DetruireCS(ligne));
    EXPECT_FALSE(table->Existe(ligne));
  }
}

TEST_F(ElementsDossier, OneNumberUnderTwoGenresDesignatesTwoRows) {
  const Cardinal absence = B.AbsenceEleve();
  const Cardinal retard = B.Retard();
  ASSERT_EQ(absence, retard);  // both tables' first row
  const Cardinal e = Creer(Element(G::GE_Absence, absence));
  EXPECT_EQ(B.Elements->NumerosArticlesDElementNumeroEtGenre(absence, G::GE_Absence), (TCardinalDynArray{e}));
  EXPECT_TRUE(B.Elements->NumerosArticlesDElementNumeroEtGenre(retard, G::GE_Retard).empty());
  // The lateness of the same number is free: only the absence is held.
  EXPECT_NO_THROW(B.Retards->DetruireCS(retard));
  EXPECT_THROW(B.Absences->DetruireCS(absence), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ElementsDossier, ChangingTheGenreIsCheckedAgainstTheNewGenresTable) {
  const Cardinal absence = B.AbsenceEleve();
  const Cardinal e = Creer(Element(G::GE_Absence, absence));
  TypeElementDossier x = B.Elements->Get(e);
  x.GenreElement = G::GE_Sanction;
  EXPECT_THROW(B.Elements->ModifierCS(e, x), EExceptionReferencementInvalide);
  EXPECT_EQ(B.Elements->Get(e).GenreElement, G::GE_Absence);
  // A lateness of that number now exists: the change passes and the absence is free.
  ASSERT_EQ(B.Retard(), absence);
  x.GenreElement = G::GE_Retard;
  EXPECT_NO_THROW(B.Elements->ModifierCS(e, x));
  EXPECT_EQ(B.Elements->NumerosArticlesDElementNumeroEtGenre(absence, G::GE_Retard), (TCardinalDynArray{e}));
  EXPECT_TRUE(B.Elements->NumerosArticlesDElementNumeroEtGenre(absence, G::GE_Absence).empty());
  EXPECT_NO_THROW(B.Absences->DetruireCS(absence));
}

TEST_F(ElementsDossier, DeletingAnAttachedPunishmentIsRefusedUntilItsElementIsDeleted) {
  const Cardinal punition = B.Punition();
  const Cardinal e = Creer(Element(G::GE_Punition, punition));
  EXPECT_THROW(B.Punitions->DetruireCS(punition), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(B.Punitions->Existe(punition));
  B.Elements->DetruireCS(e);
  B.Punitions->DetruireCS(punition);
  EXPECT_FALSE(B.Punitions->Existe(punition));
}

TEST_F(ElementsDossier, AFilesElementsAndARowsElementsComeInArticleOrder) {
  const Cardinal autre = NouveauDossier();
  const Cardinal absence = B.AbsenceEleve(), retard = B.Retard();
  const Cardinal a1 = Creer(Element(G::GE_Retard, retard, autre));
  const Cardinal b1 = Creer(Element(G::GE_Absence, absence));
  const Cardinal a2 = Creer(Element(G::GE_Absence, absence, autre));
  const Cardinal b2 = Creer(Element(G::GE_Retard, retard));
  EXPECT_EQ(B.Elements->NumerosArticlesDeDossierNumero(FDossier), (TCardinalDynArray{b1, b2}));
  EXPECT_EQ(B.Elements->NumerosArticlesDeDossierNumero(autre), (TCardinalDynArray{a1, a2}));
  // A row attached to two files has two elements.
  EXPECT_EQ(B.Elements->NumerosArticlesDElementNumeroEtGenre(absence, G::GE_Absence), (TCardinalDynArray{b1, a2}));
  EXPECT_EQ(B.Elements->NumerosArticlesDElementNumeroEtGenre(retard, G::GE_Retard), (TCardinalDynArray{a1, b2}));
  EXPECT_TRUE(B.Elements->NumerosArticlesDeDossierNumero(0).empty());
}

}  // namespace
}  // namespace model::schoollife::table_vlq_element_dossier_test

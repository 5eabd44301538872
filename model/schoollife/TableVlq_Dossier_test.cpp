// Disciplinary files: a new one is extracted and expanded; student and
// object required; index 3 puts the extracted files first; a file with
// elements stays.
#include "model/schoollife/TableVlq_Dossier.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/schoollife/EssaiDiscipline_test.h"

namespace model::schoollife::table_vlq_dossier_test {
namespace {

using essai::Creer;
using essai::Message;
using essai::TBaseDiscipline;
using objectdb::EExceptionReferencementInvalide;

class Dossiers : public ::testing::Test {
 protected:
  Cardinal Creer(const TypeDossier& d) { return essai::Creer(*B.Dossiers, d); }

  TBaseDiscipline B;
  Cardinal FEleve = B.Eleve();
};

TEST_F(Dossiers, ANewFileIsExtractedAndExpandedAndElseEmpty) {
  TypeDossier d;
  d.NumeroPersonnel = 4;
  d.PublicationWeb = true;
  d.GenreCategorieDossier = model::shared::TypeGenreCategorieDossier::CD_Social;
  B.Dossiers->InitialiserArticle(d);
  EXPECT_TRUE(d.EstExtrait);
  EXPECT_TRUE(d.Deploye);
  EXPECT_FALSE(d.PublicationWeb);
  EXPECT_EQ(d.GenreCategorieDossier, model::shared::TypeGenreCategorieDossier::CD_Comportement);
  EXPECT_EQ(d.NumeroPersonnel + d.NumeroLieuDossier + d.NumeroVictime + d.NumeroTemoin, 0u);
}

TEST_F(Dossiers, StudentAndObjectAreRequiredThePlaceAndThePeopleAreNot) {
  model::shared::TypeActeurDossier a;
  a.Nom = u"Un surveillant";
  const Cardinal acteur = essai::Creer(*B.Acteurs, a);
  struct TCas {
    const char* Nom;
    std::function<void(TypeDossier&)> Changer;
    bool Accepte;
  };
  const TCas cas[] = {
      {"complete", [](TypeDossier&) {}, true},
      {"victim and witness", [&](TypeDossier& d) { d.NumeroVictime = d.NumeroTemoin = acteur; }, true},
      {"without student", [](TypeDossier& d) { d.NumeroEleve = 0; }, false},
      {"student of no row", [](TypeDossier& d) { d.NumeroEleve = 999; }, false},
      {"without object", [](TypeDossier& d) { d.NumeroObjetDossier = 0; }, false},
      {"witness of no row", [](TypeDossier& d) { d.NumeroTemoin = 999; }, false},
      {"place of no row", [](TypeDossier& d) { d.NumeroLieuDossier = 999; }, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeDossier d = B.Dossier(FEleve, 46300);
    c.Changer(d);
    if (c.Accepte)
      EXPECT_NE(Creer(d), 0u);
    else
      EXPECT_THROW(Creer(d), EExceptionReferencementInvalide);
  }
  EXPECT_EQ(B.Dossiers->NombreArticles(), 2u);
  EXPECT_EQ(Message([&] {
              TypeDossier d = B.Dossier(FEleve, 46300);
              d.NumeroEleve = 0;
              Creer(d);
            }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiDossier : NumeroEleve -> TXiEleve");
  EXPECT_EQ(B.Dossiers->NumerosArticlesDeTemoinNumero(acteur), B.Dossiers->NumerosArticlesDeVictimeNumero(acteur));
  EXPECT_EQ(B.Dossiers->NumerosArticlesDeTemoinNumero(acteur).size(), 1u);
}

TEST_F(Dossiers, ThroughIndexThreeExtractedFilesComeFirstEachGroupByStudentAndDate) {
  const Cardinal autre = B.Eleve();
  const auto creer = [&](Cardinal AEleve, core::TDateTime ADate, bool AExtrait) {
    TypeDossier d = B.Dossier(AEleve, ADate);
    d.EstExtrait = AExtrait;
    return Creer(d);
  };
  const Cardinal horsTard = creer(FEleve, 46400, false);
  const Cardinal autreExtrait = creer(autre, 46100, true);
  const Cardinal extraitTard = creer(FEleve, 46300, true);
  const Cardinal horsAutre = creer(autre, 46000, false);
  const Cardinal extraitTot = creer(FEleve, 46200, true);
  const Cardinal horsTot = creer(FEleve, 46050, false);
  EXPECT_EQ(B.Dossiers->IndexParExtraitEleveEtDateDossier()->NumerosArticles(),
            (TCardinalDynArray{extraitTot, extraitTard, autreExtrait, horsTot, horsTard, horsAutre}));
  // The student's lookup goes by date whatever the flag.
  EXPECT_EQ(B.Dossiers->NumerosArticlesDEleveNumero(FEleve),
            (TCardinalDynArray{horsTot, extraitTot, extraitTard, horsTard}));
  EXPECT_TRUE(B.Dossiers->NumerosArticlesDEleveNumero(0).empty());
}

TEST_F(Dossiers, AFileWithElementsCannotBeDeletedUntilTheyAre) {
  const Cardinal d = Creer(B.Dossier(FEleve, 46300));
  TypeElementDossier e;
  e.NumeroDossier = d;
  e.GenreElement = TypeGenreElementDossier::GE_Absence;
  e.NumeroElement = B.AbsenceEleve();
  const Cardinal element = essai::Creer(*B.Elements, e);
  ASSERT_NE(element, 0u);
  EXPECT_THROW(B.Dossiers->DetruireCS(d), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(B.Dossiers->Existe(d));
  B.Elements->DetruireCS(element);
  EXPECT_NO_THROW(B.Dossiers->DetruireCS(d));
  EXPECT_FALSE(B.Dossiers->Existe(d));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_dossier_test

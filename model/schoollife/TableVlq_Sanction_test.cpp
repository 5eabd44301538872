// Sanctions: kind and motive required, a student not; a student's
// sanctions by kind then article number; a kind in use stays.
#include "model/schoollife/TableVlq_Sanction.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/schoollife/EssaiDiscipline_test.h"

namespace model::schoollife::table_vlq_sanction_test {
namespace {

using essai::Creer;
using essai::Message;
using essai::TBaseDiscipline;
using objectdb::EExceptionReferencementInvalide;

class Sanctions : public ::testing::Test {
 protected:
  Cardinal Creer(const TypeSanction& s) { return essai::Creer(*B.Sanctions, s); }

  TBaseDiscipline B;
  Cardinal FEleve = B.Eleve();
  Cardinal FNature = B.NatureSanction();
};

TEST_F(Sanctions, ANewSanctionLastsNoDayFromTheMorningWithNobodyAndNoTemplate) {
  TypeSanction s;
  s.Duree = 2.5;
  s.GenreDuree = TypeGenreDureeSanction::DS_Mois;
  s.DemiJourneeDebut = TypeDemiJournee::ApresMidi;
  s.NumeroPersonnel = 3;
  s.LettreEnvoyee = true;
  B.Sanctions->InitialiserArticle(s);
  EXPECT_EQ(s.Duree, 0.0f);
  EXPECT_EQ(s.GenreDuree, TypeGenreDureeSanction::DS_Jour);
  EXPECT_EQ(s.DemiJourneeDebut, TypeDemiJournee::Matin);
  EXPECT_EQ(s.NumeroPersonnel, 0u);
  EXPECT_EQ(s.NumeroLettreType + s.NumeroSMSType, 0u);
  EXPECT_FALSE(s.LettreEnvoyee || s.SMSEnvoye);
}

TEST_F(Sanctions, KindAndMotiveAreRequiredAStudentIsNot) {
  struct TCas {
    const char* Nom;
    std::function<void(TypeSanction&)> Changer;
    bool Accepte;
  };
  const TCas cas[] = {
      {"complete", [](TypeSanction&) {}, true},
      {"without student", [](TypeSanction& s) { s.NumeroEleve = 0; }, true},
      {"half a day", [](TypeSanction& s) { s.Duree = 0.5f; }, true},
      {"without motive", [](TypeSanction& s) { s.NumeroObjetDossier = 0; }, false},
      {"motive of no row", [](TypeSanction& s) { s.NumeroObjetDossier = 999; }, false},
      {"without kind", [](TypeSanction& s) { s.NumeroNatureSanction = 0; }, false},
      {"kind of no row", [](TypeSanction& s) { s.NumeroNatureSanction = 999; }, false},
      {"student of no row", [](TypeSanction& s) { s.NumeroEleve = 999; }, false},
      {"staff member of no row", [](TypeSanction& s) { s.NumeroPersonnel = 999; }, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeSanction s = B.Sanction(FEleve, FNature);
    c.Changer(s);
    const Cardinal avant = B.Sanctions->NombreArticles();
    if (c.Accepte) {
      EXPECT_NE(Creer(s), 0u);
    } else {
      EXPECT_THROW(Creer(s), EExceptionReferencementInvalide);
      EXPECT_EQ(B.Sanctions->NombreArticles(), avant);
    }
  }
  EXPECT_EQ(Message([&] {
              TypeSanction s = B.Sanction(FEleve, FNature);
              s.NumeroObjetDossier = 0;
              Creer(s);
            }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiSanction : NumeroObjetDossier -> TXiObjetDossier");
}

TEST_F(Sanctions, AModificationDroppingTheMotiveIsRefusedAndLosesNothing) {
  const TypeSanction s = B.Sanction(FEleve, FNature);
  const Cardinal n = Creer(s);
  TypeSanction sans = B.Sanctions->Get(n);
  sans.NumeroObjetDossier = 0;
  sans.Commentaire = u"modifié";
  EXPECT_THROW(B.Sanctions->ModifierCS(n, sans), EExceptionReferencementInvalide);
  EXPECT_EQ(B.Sanctions->Get(n).NumeroObjetDossier, s.NumeroObjetDossier);
  EXPECT_TRUE(B.Sanctions->Get(n).Commentaire.VersChaine().empty());
}

TEST_F(Sanctions, AStudentsSanctionsComeByKindThenArticleNumberWhateverTheirDates) {
  const Cardinal autreNature = B.NatureSanction(TypeGenreSanction::GS_Blame);
  const Cardinal autreEleve = B.Eleve();
  const auto creer = [&](Cardinal AEleve, Cardinal ANature, core::TDateTime ADate) {
    TypeSanction s = B.Sanction(AEleve, ANature);
    s.DateDemande = ADate;
    return Creer(s);
  };
  const Cardinal blame = creer(FEleve, autreNature, 46000);
  const Cardinal tard = creer(FEleve, FNature, 46500);
  creer(autreEleve, FNature, 46100);
  const Cardinal tot = creer(FEleve, FNature, 46001);
  const Cardinal milieu = creer(FEleve, FNature, 46200);
  EXPECT_EQ(B.Sanctions->NumerosArticlesDEleveNumero(FEleve), (TCardinalDynArray{tard, tot, milieu, blame}));
  EXPECT_EQ(B.Sanctions->NumerosArticlesDeNatureSanctionNumero(autreNature), (TCardinalDynArray{blame}));
  EXPECT_TRUE(B.Sanctions->NumerosArticlesDEleveNumero(0).empty());
  // Index 2 orders them by request date.
  TypeSanction cle;
  cle.NumeroEleve = FEleve;
  EXPECT_EQ(B.Sanctions->IndexParEleveEtDateDemande()->TrouverNumeros(cle, 1),
            (TCardinalDynArray{blame, tot, milieu, tard}));
}

TEST_F(Sanctions, TheWalkingLookupsGoInArticleOrderAndAKindInUseCannotBeDeleted) {
  const Cardinal personnel = essai::Creer(*B.Personnels, model::shared::TypePersonnel{});
  TypeSanction s = B.Sanction(FEleve, FNature);
  const Cardinal motif = s.NumeroObjetDossier;
  s.NumeroPersonnel = personnel;
  const Cardinal a = Creer(s);
  s.NumeroEleve = 0;
  const Cardinal b = Creer(s);
  s.NumeroPersonnel = 0;
  const Cardinal c = Creer(s);
  EXPECT_EQ(B.Sanctions->NumerosArticlesDePersonnelNumero(personnel), (TCardinalDynArray{a, b}));
  EXPECT_EQ(B.Sanctions->NumerosArticlesDObjetDossierNumero(motif), (TCardinalDynArray{a, b, c}));
  EXPECT_EQ(B.Sanctions->NumerosArticlesDeLettreTypeNumero(0), (TCardinalDynArray{a, b, c}));
  EXPECT_TRUE(B.Sanctions->NumerosArticlesDeSMSTypeNumero(1).empty());
  EXPECT_THROW(B.NaturesSanction->DetruireCS(FNature), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(B.NaturesSanction->Existe(FNature));
  for (const Cardinal n : {a, b, c}) B.Sanctions->DetruireCS(n);
  EXPECT_NO_THROW(B.NaturesSanction->DetruireCS(FNature));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_sanction_test

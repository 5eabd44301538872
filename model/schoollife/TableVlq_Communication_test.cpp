// Contacts with families: a student's contacts by letter, then date.
#include "model/schoollife/TableVlq_Communication.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsencesSuivies_test.h"

namespace model::schoollife::table_vlq_communication_test {
namespace {

using essai::Creer;
using essai::TBaseAbsencesSuivies;

constexpr core::TDateTime kJour = 46300;

class Communications : public ::testing::Test {
 protected:
  Cardinal Contact(Cardinal AEleve, core::TDateTime ADate, Cardinal ALettre = 0, Cardinal AMedia = 0) {
    TypeCommunication c;
    B.Communications->InitialiserArticle(c);
    c.NumeroEleve = AEleve;
    c.Date = ADate;
    c.NumeroLettreEnvoyee = ALettre;  // the test base checks no letter
    c.NumeroMedia = AMedia;
    return Creer(*B.Communications, c);
  }
  TBaseAbsencesSuivies B;
  Cardinal FEleve = B.Eleve();
};

TEST_F(Communications, OfTwoContactsOnOneDateTheOneWithoutALetterComesFirst) {
  const Cardinal avecLettre = Contact(FEleve, kJour, 4);
  const Cardinal sansLettre = Contact(FEleve, kJour);
  const Cardinal avant = Contact(FEleve, kJour - 3, 4);
  Contact(B.Eleve(), kJour);
  EXPECT_EQ(B.Communications->NumerosArticlesDEleveNumero(FEleve), (TCardinalDynArray{sansLettre, avant, avecLettre}));
  EXPECT_EQ(B.Communications->NumerosArticlesDeLettreEnvoyeeNumero(4), (TCardinalDynArray{avecLettre, avant}));
}

TEST_F(Communications, TheStudentIsRequiredAndAUsedMediumStays) {
  EXPECT_THROW(Contact(0, kJour), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Contact(FEleve, kJour, 0, 1), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(B.Communications->NombreArticles(), 0u);
  const Cardinal media = Creer(*B.Medias, TypeMedia{0, 1, u"TEL", u"Téléphone", true});
  const Cardinal c = Contact(FEleve, kJour, 0, media);
  EXPECT_EQ(B.Communications->NumerosArticlesDeMediaNumero(media), TCardinalDynArray{c});
  EXPECT_THROW(B.Medias->DetruireCS(media), objectdb::EExceptionReferencementArticleSurSuppression);
  B.Communications->DetruireCS(c);
  EXPECT_NO_THROW(B.Medias->DetruireCS(media));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_communication_test

// Media: one label per direction, case ignored; the built-in ones.
#include "model/schoollife/TableVlq_Media.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsencesSuivies_test.h"

namespace model::schoollife::table_vlq_media_test {
namespace {

using essai::Creer;
using essai::TBaseAbsencesSuivies;

class Medias : public ::testing::Test {
 protected:
  Cardinal Media(Cardinal AOrdre, const char16_t* ALibelle, bool AEnvoi) {
    return Creer(*B.Medias, TypeMedia{0, AOrdre, u"C", ALibelle, AEnvoi});
  }
  TBaseAbsencesSuivies B;
};

TEST_F(Medias, ALabelIsFoundInEachDirectionAndRefusedTwiceInOneCaseIgnored) {
  const Cardinal envoi = Media(1, u"Téléphone", true);
  const Cardinal reponse = Media(7, u"Téléphone", false);
  ASSERT_NE(envoi, 0u);
  ASSERT_NE(reponse, 0u);
  EXPECT_EQ(B.Medias->NumeroArticleDeLibelleEtEnvoi(u"Téléphone", true), envoi);
  EXPECT_EQ(B.Medias->NumeroArticleDeLibelleEtEnvoi(u"Téléphone", false), reponse);
  EXPECT_EQ(B.Medias->NumeroArticleDeLibelleEtEnvoi(u"TÉLÉPHONE", false), reponse);
  EXPECT_EQ(B.Medias->NumeroArticleDeLibelleEtEnvoi(u"Fax", true), 0u);
  EXPECT_EQ(Media(2, u"TÉLÉPHONE", true), 0u);
  // A modification onto another's label is refused too.
  const Cardinal fax = Media(3, u"Fax", true);
  TypeMedia m = B.Medias->Get(fax);
  m.Libelle = u"téléphone";
  EXPECT_THROW(B.Medias->ModifierCS(fax, m), objectdb::EExceptionModificationImpossible);
}

TEST_F(Medias, TheMediaOfADirectionComeInDisplayOrder) {
  const Cardinal b = Media(2, u"B", true);
  const Cardinal a = Media(2, u"A", true);
  const Cardinal z = Media(1, u"Z", false);
  const Cardinal premier = Media(1, u"Y", true);
  TypeMedia cle{};
  cle.Envoi = true;
  EXPECT_EQ(B.Medias->IndexParEnvoiOrdreEtLibelle()->TrouverNumeros(cle, 1), (TCardinalDynArray{premier, a, b}));
  EXPECT_EQ(B.Medias->IndexParOrdreEtLibelle()->NumerosArticles(), (TCardinalDynArray{premier, z, a, b}));
}

TEST_F(Medias, TheTwelveBuiltInMediaAreNeitherModifiableNorDeletableUntilTheTableIsEmptied) {
  ASSERT_EQ(kNombreMediasPreExistants, 12u);
  TCardinalDynArray preExistants;
  for (Cardinal i = 0; i < std::size(kClesMedias); ++i)
    for (const bool envoi : {true, false}) {
      const Cardinal n = Media(envoi ? i + 1 : i + 7, kClesMedias[i].CleLibelle, envoi);
      B.Medias->AjouterPreExistants(n);
      preExistants.push_back(n);
    }
  const Cardinal libre = Media(13, u"Pigeon", true);
  for (const Cardinal n : preExistants) {
    EXPECT_FALSE(B.Medias->EstModifiable(n)) << n;
    EXPECT_FALSE(B.Medias->EstSupprimable(n)) << n;
  }
  EXPECT_TRUE(B.Medias->EstModifiable(libre));
  B.Medias->Vider();
  for (const Cardinal n : preExistants) {
    EXPECT_TRUE(B.Medias->EstModifiable(n)) << n;
    EXPECT_TRUE(B.Medias->EstSupprimable(n)) << n;
  }
}

}  // namespace
}  // namespace model::schoollife::table_vlq_media_test

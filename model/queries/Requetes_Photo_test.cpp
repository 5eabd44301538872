#include "model/queries/Requetes_Photo.h"

#include <gtest/gtest.h>

#include "core/Resultat.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiPhotos_test.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/Xi.h"
#include "platform/Fichiers.h"

namespace model::queries::requetes_photo_test {
namespace {

using G = TypeGenreRessourcePhoto;

class PhotoNames : public ::testing::Test {
 protected:
  Cardinal Eleve(Cardinal AIdent) { return essai::EleveDIdent(*Base, AIdent); }
  Cardinal Professeur(Cardinal AIdent) { return essai::ProfesseurDIdent(*Base, AIdent); }
  String Nom(G AGenre, Cardinal ANumero) { return Base->RequetesPhoto()->GetNomFichierPhoto(AGenre, ANumero); }

  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(3);
};

TEST_F(PhotoNames, WithoutLocationEveryNameFails) {
  const Cardinal e = Eleve(345);
  try {
    Nom(G::PHOTO_Eleve, e);
    FAIL() << "a name without location";
  } catch (const std::exception& x) {
    EXPECT_STREQ(x.what(), "anormal - seulement valable sur serveur et monoposte");
  }
}

TEST_F(PhotoNames, TheRowsIdentUnderItsKindsFolderAsAFullPath) {
  essai::TLieuPhotos lieu;
  const Cardinal e = Eleve(345);
  const Cardinal p = Professeur(77);
  EXPECT_EQ(platform::VersChemin(Nom(G::PHOTO_Eleve, e)), lieu.Fichier("Eleve", 345, 3));
  EXPECT_EQ(platform::VersChemin(Nom(G::PHOTO_Professeur, p)), lieu.Fichier("Professeur", 77, 3));
  EXPECT_TRUE(platform::VersChemin(Nom(G::PHOTO_Eleve, e)).is_absolute());
  EXPECT_THROW(Nom(G::PHOTO_Personnel, 1), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(Nom(G::PHOTO_Eleve, e + 1), objectdb::EExceptionArticleInexistant);
}

TEST_F(PhotoNames, PeopleWithoutPhotoInCreationOrder) {
  essai::TLieuPhotos lieu;
  const Cardinal a = Professeur(10), b = Professeur(11), c = Professeur(12);
  lieu.Deposer(lieu.Fichier("Professeur", 11, 3), "x");
  const auto sans = Base->RequetesPhoto()->RemplirTableauRessourceSansPhoto(G::PHOTO_Professeur);
  const auto predefinis = Base->XiProfesseur()->NumerosArticles();
  // Rows the table holds from the start come first, then the three created.
  ASSERT_GE(sans.size(), 2u);
  EXPECT_EQ(std::vector<Cardinal>(sans.end() - 2, sans.end()), (std::vector<Cardinal>{a, c}));
  EXPECT_EQ(sans.size(), predefinis.size() - 1);
  EXPECT_EQ(std::count(sans.begin(), sans.end(), b), 0);
  EXPECT_TRUE(Base->RequetesPhoto()->RemplirTableauRessourceSansPhoto(G::PHOTO_Personnel).empty());
}

}  // namespace
}  // namespace model::queries::requetes_photo_test

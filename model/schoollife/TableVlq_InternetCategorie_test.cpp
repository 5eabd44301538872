// The news categories: names unique without regard to case, built-in rows
// locked, and the picture a nullable reference to the external files.
#include "model/schoollife/TableVlq_InternetCategorie.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiTables_test.h"
#include "objectdb/BaseXi.h"

namespace model::schoollife::table_vlq_internet_categorie_test {
namespace {

using model::assessment::essai::CreerAvecDefauts;
using model::assessment::essai::Message;

class TBaseCategories : public objectdb::TBaseXi {
 public:
  TBaseCategories() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Fichiers = Ajouter(std::make_unique<model::shared::TXiFichierExterne>());
    Categories = Ajouter(std::make_unique<TXiInternetCategorie>(Fichiers));
  }
  Cardinal Categorie(const char16_t* ANom, const char16_t* ANomParDefaut = u"", Cardinal AFichier = 0) {
    return CreerAvecDefauts(*Categories, [&](TypeInternetCategorie& c) {
      c.Nom = ANom;
      c.NomParDefaut = ANomParDefaut;
      c.NumeroFichierExterne = AFichier;
    });
  }
  model::shared::TXiFichierExterne* Fichiers;
  TXiInternetCategorie* Categories;
};

TEST(InternetCategories, NamesAreUniqueCaseIgnoredAndFoundByName) {
  TBaseCategories b;
  const Cardinal vie = b.Categorie(u"Vie scolaire");
  EXPECT_EQ(b.Categorie(u"VIE SCOLAIRE"), 0u);  // the index refuses it
  EXPECT_EQ(b.Categories->NombreArticles(), 1);
  EXPECT_EQ(b.Categories->NumeroArticleDeNom(model::shared::TypeChaineCourte50(u"vie scolaire")), vie);
  EXPECT_EQ(b.Categories->NumeroArticleDeNom(model::shared::TypeChaineCourte50(u"Sorties")), 0u);
  // A built-in name may repeat: its index is not unique.
  EXPECT_NE(b.Categorie(u"Menus", u"Cantine"), 0u);
  EXPECT_NE(b.Categorie(u"Menus 2", u"Cantine"), 0u);
}

TEST(InternetCategories, OnlyAUsersExistingCategoryIsModifiableOrDeletable) {
  TBaseCategories b;
  const Cardinal utilisateur = b.Categorie(u"Sorties");
  const Cardinal integree = b.Categorie(u"Actualités", u"Actualités");
  for (auto [numero, attendu] : {std::pair{utilisateur, true}, {integree, false}, {integree + 9, false}}) {
    EXPECT_EQ(b.Categories->EstModifiable(numero), attendu) << numero;
    EXPECT_EQ(b.Categories->EstSupprimable(numero), attendu) << numero;
  }
}

TEST(InternetCategories, ThePictureIsANullableReferenceToTheExternalFiles) {
  TBaseCategories b;
  const Cardinal image = model::shared::essai::Creer(*b.Fichiers, model::shared::TypeFichierExterne{0, 6, u"1.jpg", 0, u""});
  const Cardinal a = b.Categorie(u"A", u"", image);
  b.Categorie(u"B");
  const Cardinal c = b.Categorie(u"C", u"", image);
  EXPECT_EQ(b.Categories->NumerosArticlesDeFichierExterneNumero(image), (TCardinalDynArray{a, c}));
  EXPECT_TRUE(b.Categories->NumerosArticlesDeFichierExterneNumero(image + 5).empty());
  EXPECT_EQ(Message([&] { b.Categorie(u"D", u"", image + 5); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiInternetCategorie : (null_ok) NumeroFichierExterne -> "
            u"TXiFichierExterne");
  EXPECT_EQ(Message([&] { b.Fichiers->DetruireCS(image); }), u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

}  // namespace
}  // namespace model::schoollife::table_vlq_internet_categorie_test

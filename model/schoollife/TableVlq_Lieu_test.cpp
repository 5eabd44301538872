// Places: one name per place, case ignored; the lookups by name (cut to a
// short string), department and country; the references and the students
// that keep a place.
#include "model/schoollife/TableVlq_Lieu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "objectdb/BaseXi.h"

namespace model::schoollife::table_vlq_lieu_test {
namespace {

using model::assessment::TXiEleve;
using model::assessment::TypeEleve;
using model::assessment::essai::Creer;
using model::assessment::essai::Message;
using objectdb::TCardinalDynArray;

class TBaseLieux : public model::shared::essai::TBaseAvecAdresses {
 public:
  TBaseLieux() { Construire(); }
  void InstancierTables() override {
    InstancierAdresses();
    Lieux = Ajouter(std::make_unique<TXiLieu>(Departements, Pays));
    Eleves = Ajouter(std::make_unique<TXiEleve>(nullptr, nullptr, nullptr, nullptr, Lieux, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr));
  }
  TXiLieu* Lieux;
  TXiEleve* Eleves;
};

class Lieux : public ::testing::Test {
 protected:
  Cardinal Lieu(const String& ALibelle, Cardinal ADepartement = 0, Cardinal APays = 0) {
    return Creer(*B.Lieux, TypeLieu{0, ADepartement, APays, u"", ALibelle});
  }
  Cardinal Departement(const char16_t* ACode) {
    return Creer(*B.Departements, model::shared::TypeDepartement{0, ACode, ACode});
  }
  TBaseLieux B;
};

TEST_F(Lieux, ANewPlaceIsEmptyWithNeitherDepartmentNorCountry) {
  TypeLieu l{7, 3, 4, u"69123", u"Lyon"};
  B.Lieux->InitialiserArticle(l);
  EXPECT_EQ(l.NumeroDepartement, 0u);
  EXPECT_EQ(l.NumeroPays, 0u);
  EXPECT_EQ(l.Libelle, u"");
  EXPECT_EQ(l.CodeCommuneInsee, u"");
  EXPECT_EQ(objectdb::ListeTablesProvisoires(B), u"");
}

TEST_F(Lieux, ANameIsUniqueCaseIgnoredAndFoundWhateverItsCase) {
  const Cardinal lyon = Lieu(u"Lyon");
  ASSERT_NE(lyon, 0u);
  EXPECT_EQ(Lieu(u"LYON"), 0u);
  EXPECT_EQ(B.Lieux->NombreArticles(), 1u);
  EXPECT_EQ(B.Lieux->NumeroArticleDeLibelle(u"lYoN"), lyon);
  EXPECT_EQ(B.Lieux->NumeroArticleDeLibelle(u"Lyons"), 0u);
  // A change onto another's name is refused as well, and keeps the row.
  const Cardinal brest = Lieu(u"Brest");
  TypeLieu l = B.Lieux->Get(brest);
  l.Libelle = u"lyon";
  EXPECT_THROW(B.Lieux->ModifierCS(brest, l), objectdb::EExceptionModificationImpossible);
  EXPECT_EQ(B.Lieux->Get(brest).Libelle, u"Brest");
}

TEST_F(Lieux, ALongerNameIsLookedUpCutToThirtyCharacters) {
  const String long40 = u"Saint-Jean-de-la-Ruelle-sur-Loire-Ouest";  // 39 characters
  ASSERT_GT(long40.size(), 30u);
  const String coupe = long40.substr(0, 30);
  const Cardinal entier = Lieu(long40);
  ASSERT_NE(entier, 0u);
  // Stored whole, the long name is not found through the cut key...
  EXPECT_EQ(B.Lieux->NumeroArticleDeLibelle(long40), 0u);
  // ...and only a place stored under the cut name is.
  const Cardinal court = Lieu(coupe);
  ASSERT_NE(court, 0u);
  EXPECT_EQ(B.Lieux->NumeroArticleDeLibelle(long40), court);
  EXPECT_EQ(B.Lieux->NumeroArticleDeLibelle(coupe), court);
}

TEST_F(Lieux, ThePlacesOfADepartmentComeInNameOrderAndDepartmentZeroListsThoseWithout) {
  const Cardinal rhone = Departement(u"69"), ain = Departement(u"01");
  const Cardinal villeurbanne = Lieu(u"Villeurbanne", rhone);
  const Cardinal bourg = Lieu(u"Bourg-en-Bresse", ain);
  const Cardinal lyon = Lieu(u"lyon", rhone);
  const Cardinal bron = Lieu(u"Bron", rhone);
  const Cardinal ailleurs = Lieu(u"Zurich");
  const Cardinal nulle = Lieu(u"Anvers");
  EXPECT_EQ(B.Lieux->NumerosArticlesDeDepartementNumero(rhone), (TCardinalDynArray{bron, lyon, villeurbanne}));
  EXPECT_EQ(B.Lieux->NumerosArticlesDeDepartementNumero(ain), (TCardinalDynArray{bourg}));
  EXPECT_EQ(B.Lieux->NumerosArticlesDeDepartementNumero(0), (TCardinalDynArray{nulle, ailleurs}));
  EXPECT_TRUE(B.Lieux->NumerosArticlesDeDepartementNumero(rhone + ain + 5).empty());
}

TEST_F(Lieux, ThePlacesOfACountryAreListed) {
  const Cardinal suisse = Creer(*B.Pays, model::shared::TypePays{0, u"CH", u"Suisse", u"suisse"});
  const Cardinal zurich = Lieu(u"Zurich", 0, suisse), geneve = Lieu(u"Genève", 0, suisse);
  const Cardinal lyon = Lieu(u"Lyon");
  TCardinalDynArray deSuisse = B.Lieux->NumerosArticlesDePaysNumero(suisse);
  std::sort(deSuisse.begin(), deSuisse.end());
  TCardinalDynArray attendu{zurich, geneve};
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(deSuisse, attendu);
  EXPECT_EQ(B.Lieux->NumerosArticlesDePaysNumero(0), (TCardinalDynArray{lyon}));
}

TEST_F(Lieux, AMissingDepartmentOrCountryIsRefusedAndANamedOneCannotBeDeleted) {
  const Cardinal rhone = Departement(u"69");
  EXPECT_EQ(Message([&] { Lieu(u"Lyon", rhone + 1); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiLieu : (null_ok) NumeroDepartement -> TXiDepartement");
  EXPECT_EQ(Message([&] { Lieu(u"Lyon", 0, 9); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiLieu : (null_ok) NumeroPays -> TXiPays");
  EXPECT_EQ(B.Lieux->NombreArticles(), 0u);
  ASSERT_NE(Lieu(u"Lyon", rhone), 0u);
  EXPECT_EQ(Message([&] { B.Departements->DetruireCS(rhone); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_TRUE(B.Departements->Existe(rhone));
}

TEST_F(Lieux, AStudentKeepsItsBirthPlace) {
  const Cardinal lyon = Lieu(u"Lyon");
  TypeEleve e;
  B.Eleves->InitialiserArticle(e);
  e.InfoNaissance.NumeroLieu = lyon + 1;
  e.Ident = B.Eleves->GetIdentValide();
  EXPECT_EQ(Message([&] { B.Eleves->CreerCS(e); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiEleve : (null_ok) InfoNaissance.NumeroLieu -> TXiLieu");
  e.InfoNaissance.NumeroLieu = lyon;
  const Cardinal eleve = B.Eleves->CreerCS(e);
  ASSERT_NE(eleve, 0u);
  EXPECT_EQ(B.Eleves->NumerosArticlesDeLieuNaissanceNumero(lyon), (TCardinalDynArray{eleve}));
  EXPECT_EQ(Message([&] { B.Lieux->DetruireCS(lyon); }), u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_TRUE(B.Lieux->Existe(lyon));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_lieu_test

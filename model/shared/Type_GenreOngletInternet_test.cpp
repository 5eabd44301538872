#include "model/shared/Type_GenreOngletInternet.h"

#include <gtest/gtest.h>

#include <set>

#include "model/shared/Type_GenreInternetEvenement.h"
#include "model/shared/Type_InternetPublic.h"

namespace model::shared::type_genre_onglet_internet_test {
namespace {

using O = TypeGenreOngletInternet;
using T = TTypeGenresOngletInternet;

// Every byte value against the exact set each test holds for.
TEST(GenresOngletInternet, EachTestHoldsForItsTabsOnly) {
  const struct {
    const char* test;
    bool (*f)(O);
    std::set<int> vrais;
  } cas[] = {
      {"EstUnOngletGeneral", &T::EstUnOngletGeneral, {2, 3, 4, 5, 6, 32, 39, 40, 43, 52, 55, 57, 58, 59, 61}},
      {"EstUnOngletVS", &T::EstUnOngletVS, {5, 16, 17, 18, 19, 20, 28, 29, 35, 36, 43, 59, 60, 61, 62}},
      {"EstUnOngletDeParametrage", &T::EstUnOngletDeParametrage, {32, 33, 54}},
  };
  for (const auto& c : cas)
    for (int v = 0; v <= 255; ++v)
      EXPECT_EQ(c.f(static_cast<O>(v)), c.vrais.count(v) == 1) << c.test << " of " << v;
  EXPECT_FALSE(T::EstUnOngletGeneral(O::Onglet_General_Racine));
  EXPECT_FALSE(T::EstUnOngletGeneral(O::_Onglet_General_Accueil));
  EXPECT_TRUE(T::EstUnOngletGeneral(O::Onglet_General_VieScolaire) && T::EstUnOngletVS(O::Onglet_General_VieScolaire));
}

TEST(GenresOngletInternet, ValuesKeepTheirStoredNumbersAndNames) {
  const struct {
    O onglet;
    int valeur;
    const char16_t* nom;
  } cas[] = {
      {O::Onglet_General_Racine, 0, u"Onglet_General_Racine"},
      {O::Onglet_Vacances, 11, u"Onglet_Vacances"},
      {O::Onglet_Compte, 21, u"Onglet_Compte"},
      {O::Onglet_General_Options_Generales, 32, u"Onglet_General_Options_Generales"},
      {O::Onglet_Competences, 45, u"Onglet_Competences"},
      {O::Onglet_Envoi_Email_Etablissement, 54, u"Onglet_Envoi_Email_Etablissement"},
      {O::Onglet_FicheScolaire, 63, u"Onglet_FicheScolaire"},
  };
  const core::TDescriptionType* d = core::DescriptionSiConnue<O>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Taille, 1);
  for (const auto& c : cas) {
    EXPECT_EQ(static_cast<int>(c.onglet), c.valeur);
    EXPECT_EQ(d->NomValeur(c.valeur), c.nom);
  }
  EXPECT_EQ(d->NomValeur(64), u"");
}

TEST(GenresInternet, AudiencesAndEventKindsKeepTheirStoredNumbers) {
  EXPECT_EQ(static_cast<int>(TypeGenreInternetPublic::InternetPublic_Classe), 0);
  EXPECT_EQ(static_cast<int>(TypeGenreInternetPublic::InternetPublic_MaitreDeStage), 5);
  EXPECT_EQ(static_cast<int>(TypeGenreInternetPublic::InternetPublic_Personnel), 7);
  EXPECT_EQ(static_cast<int>(TypeGenreInternetEvenement::GIE_Autres), 0);
  EXPECT_EQ(static_cast<int>(TypeGenreInternetEvenement::GIE_ConseilDeClasse), 1);
  EXPECT_EQ(core::DescriptionSiConnue<TypeListeInternetPublics>()->TailleImage, 1) << "a set of audiences is one byte";
}

}  // namespace
}  // namespace model::shared::type_genre_onglet_internet_test

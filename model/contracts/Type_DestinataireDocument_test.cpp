#include "model/contracts/Type_DestinataireDocument.h"

#include <gtest/gtest.h>

namespace model::contracts::type_destinataire_document_test {
namespace {

using G = TypeGenreDestinataire;
using TGenres = core::TEnsemble<G, 0, 5>;
// A set whose range runs past the named values.
using TGenresLarges = core::TEnsemble<G, 0, 7>;

core::String Texte(const void* AValeur, const core::TDescriptionType* ATypeInfo) {
  core::String r = u"(unset)";
  StrValeurEnumeree(AValeur, ATypeInfo, r);
  return r;
}

TEST(TypeDestinataireDocument, ValuesAndSetsReadAsTheirNames) {
  const auto* genre = core::DescriptionSiConnue<G>();
  const auto* genres = core::DescriptionSiConnue<TGenres>();
  const TGenres vide;
  const TGenres deux{G::GD_Professeur, G::GD_Responsable};
  const TGenres tous = TGenres::Plein();
  const G majeur = G::GD_Majeur;
  EXPECT_EQ(Texte(&vide, genres), u"[]");
  EXPECT_EQ(Texte(&deux, genres), u"[GD_Responsable, GD_Professeur]");
  EXPECT_EQ(Texte(&tous, genres),
            u"[GD_Aucun, GD_Responsable, GD_MaitreDeStage, GD_Professeur, GD_Majeur, GD_Etablissement]");
  EXPECT_EQ(Texte(&majeur, genre), u"GD_Majeur");
  EXPECT_EQ(Texte(&majeur, nullptr), u"");
  const core::Cardinal nombre = 3;
  EXPECT_EQ(Texte(&nombre, core::DescriptionSiConnue<core::Cardinal>()), u"Unknown type");
  const core::TEnsemble<core::Byte, 0, 15> octets{core::Byte(1)};
  EXPECT_EQ(Texte(&octets, core::DescriptionSiConnue<decltype(octets)>()), u"") << "a set of no enumeration";
}

TEST(TypeDestinataireDocument, OnlyNamedValuesAndMembersAreValid) {
  const auto* genre = core::DescriptionSiConnue<G>();
  for (core::Byte b = 0; b < 10; ++b) EXPECT_EQ(EstValeurEnumereeValide(&b, genre), b <= 5) << int(b);
  const core::Byte six = 6;
  EXPECT_TRUE(EstValeurEnumereeValide(&six, nullptr));
  EXPECT_TRUE(EstValeurEnumereeValide(&six, core::DescriptionSiConnue<core::Byte>()));

  const auto* larges = core::DescriptionSiConnue<TGenresLarges>();
  TGenresLarges s{G::GD_Majeur, G::GD_Aucun};
  EXPECT_TRUE(EstValeurEnumereeValide(&s, larges));
  s.Inclure(static_cast<G>(6));
  EXPECT_FALSE(EstValeurEnumereeValide(&s, larges));
}

}  // namespace
}  // namespace model::contracts::type_destinataire_document_test

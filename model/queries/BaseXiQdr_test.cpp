#include "model/queries/BaseXiQdr.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiAssemblage_test.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/Type_GenreIndividuMessage.h"

namespace model::queries::base_xi_qdr_test {
namespace {

using model::shared::TypeGenreIndividuMessage;

TEST(SharedBase, HoldsItsSetsTablesAndQueriesInOrderEachBehindItsProperty) {
  const std::unique_ptr<TBaseXiQdr> base = TBaseXiQdr::Creer(0);
  EXPECT_EQ(base->NombreParametresBase(), 5);
  EXPECT_EQ(base->NombreTables(), 106);
  EXPECT_EQ(base->NombreRequetes(), 25);
  EXPECT_EQ(essai::ClassesDesListes(*base), essai::ClassesAttendues(essai::ObjetsBaseQdr()));

  essai::TVerificateurListes v(*base);
  essai::VerifierProprietesQdr(*base, v);
  EXPECT_EQ(v.FParametres, 5);
  EXPECT_EQ(v.FTables, 106);
  EXPECT_EQ(v.FRequetes, 25);
  EXPECT_EQ(base->GetTable<model::shared::TXiProfesseur>(), base->XiProfesseur());
  EXPECT_EQ(base->GetTableParIndice(76)->ClassName(), u"TXiLettreTypeQDR");
  EXPECT_EQ(base->GetRequeteParIndice(6)->ClassName(), u"TRequetesSousItem");
}

TEST(SharedBase, EachObjectReceivesTheVeryObjectsCreatedBeforeItUnderTheirNames) {
  essai::TEnregistreurAssemblage enregistreur;
  const std::unique_ptr<TBaseXiQdr> base = TBaseXiQdr::Creer(0);
  essai::VerifierCablage(essai::ObjetsBaseQdr(), enregistreur.Creations);
}

TEST(SharedBase, GenreMapKnowsTheFourRecipientTablesOfEightSlots) {
  const std::unique_ptr<TBaseXiQdr> base = TBaseXiQdr::Creer(0);
  const core::TDescriptionType* genre = &core::DescriptionDe<TypeGenreIndividuMessage>();
  const auto* tables = base->InfoParGenre().TablesDeGenre(genre);
  ASSERT_NE(tables, nullptr);
  EXPECT_EQ(tables->size(), 8u);
  const auto table = [&](TypeGenreIndividuMessage g) {
    return base->InfoParGenre().TableDuGenre(genre, static_cast<core::Byte>(g));
  };
  EXPECT_EQ(table(TypeGenreIndividuMessage::GIM_Eleve), nullptr);
  EXPECT_EQ(table(TypeGenreIndividuMessage::GIM_IPR), base->XiInspecteurPedagogique());
  EXPECT_EQ(table(TypeGenreIndividuMessage::GIM_Professeur), base->XiProfesseur());
  EXPECT_EQ(table(TypeGenreIndividuMessage::GIM_Responsable), base->XiResponsable());
  EXPECT_EQ(table(TypeGenreIndividuMessage::GIM_Personnel), base->XiPersonnel());
  EXPECT_EQ(table(TypeGenreIndividuMessage::GIM_RespEntreprise), nullptr);
  // Every table was handed the map before declaring its references.
  for (core::Integer i = 0; i < base->NombreTables(); ++i)
    EXPECT_EQ(base->GetTableParIndice(i)->InfoParGenre(), &base->InfoParGenre());
}

TEST(GenreMap, FirstDeclarationMakesTheArrayALaterOneReplacesAndOutOfRangeIsRefused) {
  const std::unique_ptr<TBaseXiQdr> base = TBaseXiQdr::Creer(0);
  objectdb::TAssocParGenreValeurEtTable map;
  const core::TDescriptionType* genre = &core::DescriptionDe<TypeGenreIndividuMessage>();
  map.Declarer(TypeGenreIndividuMessage::GIM_IPR, base->XiPays());
  ASSERT_NE(map.TablesDeGenre(genre), nullptr);
  EXPECT_EQ(map.TablesDeGenre(genre)->size(), 8u);
  map.Declarer(TypeGenreIndividuMessage::GIM_IPR, base->XiVille());
  map.Declarer(TypeGenreIndividuMessage::GIM_Eleve, nullptr);
  EXPECT_EQ(map.TableDuGenre(genre, 6), base->XiVille());
  EXPECT_EQ(map.TableDuGenre(genre, 2), nullptr);
  EXPECT_EQ(map.TablesDeGenre(genre)->size(), 8u);
  EXPECT_THROW(map.Declarer(static_cast<TypeGenreIndividuMessage>(8), base->XiPays()), std::out_of_range);
  EXPECT_EQ(map.TablesDeGenre(genre)->size(), 8u);
}

}  // namespace
}  // namespace model::queries::base_xi_qdr_test

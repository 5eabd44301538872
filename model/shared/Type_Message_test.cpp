#include "model/shared/Type_Message.h"

#include <gtest/gtest.h>

#include "core/Listes.h"

namespace model::shared::type_message_test {
namespace {

using core::Cardinal;
using core::Integer;
using O = TypeOptionVisibiliteMessage;
using M = TMethodesEnsembleOptionVisibiliteMessage;

TEST(MessageValueTypes, StoredOrdinalsArePinned) {
  EXPECT_EQ(static_cast<int>(TypeCategorieMessage::CM_Divers), 10);
  EXPECT_EQ(static_cast<int>(TypeCategorieMessage::CM_Remplacement), 16);
  EXPECT_EQ(static_cast<int>(TypeCategorieMessage::CM_ResponsableSansEleve), 20);
  EXPECT_EQ(static_cast<int>(TypeCategorieMessage::CM_MotDePasse), 22);
  EXPECT_EQ(static_cast<int>(TypeGenreIndividuMessage::GIM_MaitreDeStage), 5);
  EXPECT_EQ(static_cast<int>(TypeGenreIndividuMessage::GIM_RespEntreprise), 7);
  EXPECT_EQ(static_cast<int>(TypeOrigineCreationLettreType::OCLT_Pre_RespSiteInternet), 19);
  EXPECT_EQ(static_cast<int>(TypeOrigineCreationLettreType::OCLT_Pre_ProfMotDePasse), 22);
  EXPECT_EQ(static_cast<int>(TypeOrigineCreationLettreType::OCLT_Pre_IPREspaceAcademie), 30);
  EXPECT_EQ(static_cast<int>(TypeOrigineCreationLettreType::OCLT_Pre_PersonnelConvocationConseils), 33);
  EXPECT_EQ(static_cast<int>(O::OVM_VS), 5);
  // The products' set: bit n for product n.
  uint8_t octet = 0;
  TypeProduitsMessage{objectdb::TypeProduitQuorvel::Tzq_VELMARE}.VersOctets(&octet);
  EXPECT_EQ(octet, 8);
}

TEST(MessageValueTypes, OptionsTravelInTheLowByteOfACardinal) {
  const struct {
    Cardinal Valeur;
    TypeOptionsVisibiliteMessage Ensemble;
  } cas[] = {{0, {}},
             {2, {O::OVM_Client}},
             {12, {O::OVM_Eleves, O::OVM_HTTP}},
             {20, {O::OVM_Eleves, O::OVM_Stages}},
             {32, {O::OVM_VS}},
             {36, {O::OVM_Eleves, O::OVM_VS}},
             {41, {O::OVM_Administrateur, O::OVM_HTTP, O::OVM_VS}},
             {52, {O::OVM_Eleves, O::OVM_Stages, O::OVM_VS}}};
  for (const auto& c : cas) {
    EXPECT_EQ(M::EnsembleEnCardinal(c.Ensemble), c.Valeur);
    EXPECT_EQ(M::CardinalEnEnsemble(c.Valeur), c.Ensemble) << c.Valeur;
  }
  // The other three bytes, and bits 6 and 7, are not options.
  EXPECT_EQ(M::CardinalEnEnsemble(0xFFFFFF00u | 0xC0u | 2u), (TypeOptionsVisibiliteMessage{O::OVM_Client}));
}

TEST(MessageValueTypes, OldOptionValuesByTheirTableOnly) {
  const std::pair<Integer, Cardinal> cas[] = {{0, 0},   {4, 2},   {25, 12}, {34, 20}, {36, 32}, {45, 36},
                                              {53, 41}, {70, 52}, {37, 0},  {-1, 0},  {2, 0}};
  for (const auto& [ancienne, octet] : cas)
    EXPECT_EQ(M::EnsembleEnCardinal(OptionsDepuisValeurAncienne(ancienne)), octet) << ancienne;
}

TEST(MessageValueTypes, CheckedConversionsRefuseValuesOutsideTheType) {
  EXPECT_EQ(CategorieMessageEnEntier(TypeCategorieMessage::CM_MotDePasse), 22);
  EXPECT_EQ(GenreIndividuMessageEnEntier(TypeGenreIndividuMessage::GIM_IPR), 6);
  EXPECT_EQ(OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType::OCLT_Pre_ProfMotDePasse), 22);
  for (int v : {23, 255}) {
    try {
      CategorieMessageEnEntier(static_cast<TypeCategorieMessage>(v));
      ADD_FAILURE() << v;
    } catch (const core::ERangeError& e) {
      EXPECT_STREQ(e.what(), "Valeur hors limites");
    }
  }
  EXPECT_THROW(GenreIndividuMessageEnEntier(static_cast<TypeGenreIndividuMessage>(8)), core::ERangeError);
  EXPECT_THROW(OrigineCreationLettreTypeEnEntier(static_cast<TypeOrigineCreationLettreType>(34)), core::ERangeError);
}

}  // namespace
}  // namespace model::shared::type_message_test

#include "model/shared/Type_GenreIndividuMessage.h"

#include <gtest/gtest.h>

#include "core/ExceptionsRTL.h"
#include "core/Listes.h"
#include "model/shared/Type_Message.h"

namespace model::shared::type_genre_individu_message_test {
namespace {

using GIM = TypeGenreIndividuMessage;

TEST(MessageConversions, RefuseValuesOutsideTheEnumerationAndTypesThatAreNotOne) {
  EXPECT_EQ(GenreIndividuMessageEnEntier(GIM::GIM_RespEntreprise), 7);
  try {
    GenreIndividuMessageEnEntier(static_cast<GIM>(8));
    ADD_FAILURE();
  } catch (const core::ERangeError& e) {
    EXPECT_STREQ(e.what(), "Valeur hors limites");
  }
  try {
    EnumereEnEntier(core::DescriptionDe<core::Integer>(), 0);
    ADD_FAILURE();
  } catch (const core::EConvertError& e) {
    EXPECT_STREQ(e.what(), "AValeur doit être un énuméré ou un ensemble");
  }
  EXPECT_THROW(EnumereEnEntier(core::DescriptionDe<GIM>(), 256), core::ERangeError);
  EXPECT_EQ(EntierEnEnumere<GIM>(0x7F00 + 2), GIM::GIM_Eleve);
}

}  // namespace
}  // namespace model::shared::type_genre_individu_message_test

#include <gtest/gtest.h>

#include "platform/PagesCode.h"

namespace platform {
namespace {

TEST(PagesCode, KnownCharactersOfBothPages) {
  struct Cas { PageCode page; std::string octets; std::u16string texte; };
  const Cas cas[] = {
      {PageCode::Ansi1252, "\xE9t\xE9", u"\u00E9t\u00E9"},
      {PageCode::Ansi1252, "\x80\x9C", u"\u20AC\u0153"},
      {PageCode::Oem850, "\x82t\x82", u"\u00E9t\u00E9"},
      {PageCode::Oem850, "\x87\x85\xB7", u"\u00E7\u00E0\u00C0"},
      {PageCode::Oem850, "ABC", u"ABC"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(DecoderPageCode(c.octets, c.page), c.texte);
    EXPECT_EQ(EncoderPageCode(c.texte, c.page), c.octets);
  }
}

TEST(PagesCode, EveryByteRoundTripsAndMissingCharactersBecomeQuestionMarks) {
  for (PageCode p : {PageCode::Ansi1252, PageCode::Oem850}) {
    std::string tous;
    for (int b = 0; b < 256; ++b) tous.push_back(static_cast<char>(b));
    EXPECT_EQ(EncoderPageCode(DecoderPageCode(tous, p), p), tous);
  }
  EXPECT_EQ(EncoderPageCode(u"\u20AC", PageCode::Oem850), "?");
  EXPECT_EQ(EncoderPageCode(u"\u4E2D", PageCode::Ansi1252), "?");
}

}  // namespace
}  // namespace platform

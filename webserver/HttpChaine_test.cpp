#include "webserver/HttpChaine.h"

#include <gtest/gtest.h>

#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace webserver {
namespace {

using platform::U8;

TEST(HttpChaine, Booleans) {
  EXPECT_EQ(_THttpChaine::BooleanToString(true), u"true");
  EXPECT_EQ(_THttpChaine::BooleanToString(false), u"false");
  struct {
    const char16_t* Texte;
    bool Attendu;
  } cas[] = {{u"1", true}, {u"true", true}, {u"TRUE", true}, {u"True", true},
             {u"0", false}, {u"false", false}, {u"", false}, {u"yes", false}, {u"2", false}};
  for (const auto& c : cas) EXPECT_EQ(_THttpChaine::StringToBoolean(c.Texte), c.Attendu) << U8(c.Texte);
}

TEST(HttpChaine, Cardinals) {
  EXPECT_EQ(_THttpChaine::CardinalToString(7, 3), u"007");
  EXPECT_EQ(_THttpChaine::CardinalToString(1234, 2), u"1234");
  EXPECT_EQ(_THttpChaine::CardinalToString(0, 0), u"0");
  EXPECT_EQ(_THttpChaine::CardinalToString(4294967295u, 0), u"4294967295");
  EXPECT_EQ(_THttpChaine::StringToCardinal(u"42"), 42u);
  EXPECT_EQ(_THttpChaine::StringToCardinal(u"4294967296"), 0u);  // 64-bit read, truncated to 32
  EXPECT_EQ(_THttpChaine::StringToCardinal(u"4294967297"), 1u);
  EXPECT_EQ(_THttpChaine::StringToCardinal(u"abc"), 0u);
  EXPECT_EQ(_THttpChaine::StringToCardinal(u""), 0u);
  EXPECT_EQ(_THttpChaine::StringToCardinal(u"12x"), 0u);
}

TEST(HttpChaine, Colours) {
  EXPECT_EQ(_THttpChaine::TColorToString(255), u"#FF0000");
  EXPECT_EQ(_THttpChaine::TColorToString(0x00FF0000), u"#0000FF");
  EXPECT_EQ(_THttpChaine::TColorToString(0x00123456), u"#563412");
  EXPECT_EQ(_THttpChaine::StringToTColor(u"#FF0000"), 255u);
  EXPECT_EQ(_THttpChaine::StringToTColor(u"563412"), 0x00123456u);
  EXPECT_EQ(_THttpChaine::StringToTColor(u"#zz0000"), 0u);
}

TEST(HttpChaine, DatesRoundTrip) {
  const double noel = platform::EncoderDate(2011, 12, 25) + platform::EncoderHeure(8, 5, 0);
  EXPECT_EQ(_THttpChaine::TDateTimeToString(true, noel), u"25/12/2011 08:05:00");
  EXPECT_EQ(_THttpChaine::TDateTimeToString(false, noel), u"25/12/2011");
  EXPECT_EQ(_THttpChaine::TDateTimeToString(true, platform::EncoderDate(2011, 12, 25)), u"25/12/2011");
  // Every field padded to its width: a year below 1000 keeps four digits.
  EXPECT_EQ(_THttpChaine::TDateTimeToString(false, platform::EncoderDate(987, 1, 2)), u"02/01/0987");
  EXPECT_EQ(_THttpChaine::TDateTimeToString(true, platform::EncoderDate(1901, 3, 4) + platform::EncoderHeure(0, 0, 7)),
            u"04/03/1901 00:00:07");
  EXPECT_EQ(_THttpChaine::TDateTimeToString(true, platform::EncoderDate(2030, 7, 9) + platform::EncoderHeure(23, 59, 0)),
            u"09/07/2030 23:59:00");
  EXPECT_NEAR(_THttpChaine::StringToTDateTime(u"25/12/2011 08:05:00"), noel, 1e-9);
  EXPECT_EQ(_THttpChaine::TDateTimeToString(true, _THttpChaine::StringToTDateTime(u"25/12/2011 08:05:00")),
            u"25/12/2011 08:05:00");
  EXPECT_NEAR(_THttpChaine::StringToTDateTime(u"25.12.2011"), platform::EncoderDate(2011, 12, 25), 1e-9);
  EXPECT_NEAR(_THttpChaine::StringToTDateTime(u"25/12/2011 08"), platform::EncoderDate(2011, 12, 25) + 8 / 24.0, 1e-9);
  EXPECT_NEAR(_THttpChaine::StringToTDateTime(u"25/12/2011 08:05:00", false), platform::EncoderDate(2011, 12, 25), 1e-9);
}

TEST(HttpChaine, InvalidDatesRead0) {
  for (const char16_t* t : {u"", u"31/02/2011", u"29/02/2011", u"00/01/2011", u"12/13/2011", u"aa/bb/cccc", u"25/12",
                            u"25/12/2011 25:00:00", u"25/12/2011 08:61"})
    EXPECT_EQ(_THttpChaine::StringToTDateTime(t), 0) << U8(t);
  EXPECT_NE(_THttpChaine::StringToTDateTime(u"29/02/2012"), 0);
}

TEST(HttpChaine, AlignmentsAndStyles) {
  for (auto a : {TAlignment::taLeftJustify, TAlignment::taRightJustify, TAlignment::taCenter})
    EXPECT_EQ(_THttpChaine::StringToTAlignment(_THttpChaine::TAlignmentToString(a)), a);
  EXPECT_EQ(_THttpChaine::StringToTAlignment(u"autre"), TAlignment::taLeftJustify);
  const TFontStyles styles{TFontStyle::fsBold, TFontStyle::fsStrikeOut};
  EXPECT_EQ(_THttpChaine::TFontStylesToString(styles), u"fsBoldfsStrikeOut");
  EXPECT_TRUE(_THttpChaine::StringToTFontStyles(u"fsStrikeOutfsBold") == styles);
  EXPECT_TRUE(_THttpChaine::StringToTFontStyles(u"").EstVide());
}

// One character per element 1 to count, element 1 first.
TEST(HttpChaine, SetsElementOneFirst) {
  TypeEnsemble e;
  e.Inclure(0).Inclure(1).Inclure(3).Inclure(87);
  EXPECT_EQ(_THttpChaine::TypeEnsembleToString(e, 4), u"1010");
  EXPECT_EQ(_THttpChaine::TypeEnsembleToString(e, 0), u"");
  const TypeEnsemble lu = _THttpChaine::StringToTypeEnsemble(u"0110");
  EXPECT_FALSE(lu.Contient(1));
  EXPECT_TRUE(lu.Contient(2));
  EXPECT_TRUE(lu.Contient(3));
  EXPECT_FALSE(lu.Contient(0));
  // Elements above 87 are ignored.
  EXPECT_EQ(_THttpChaine::StringToTypeEnsemble(core::String(100, u'1')).Nombre(), 87u);
  EXPECT_EQ(_THttpChaine::TypeChampsDeBitsToString({true, false, true}), u"101");
  EXPECT_EQ(_THttpChaine::TypeChampsDeBitsToString({}), u"");
}

TEST(HttpChaine, Domains) {
  core::TypeDomaine d;
  d.Inclure(1);
  d.Inclure(3);
  d.Inclure(52);
  const core::String texte = _THttpChaine::TypeDomaineToString(d);
  ASSERT_EQ(texte.size(), 52u);
  EXPECT_EQ(texte.substr(0, 4), u"1010");
  EXPECT_EQ(texte.back(), u'1');
  EXPECT_TRUE(_THttpChaine::StringToTypeDomaine(texte) == d);
  EXPECT_TRUE(_THttpChaine::StringCourteToTypeDomaine(_THttpChaine::TypeDomaineToStringCourte(d)) == d);
  EXPECT_TRUE(_THttpChaine::StringCourteToTypeDomaine(u"[1..x").EstVide());
}

TEST(HttpChaine, Reals) {
  _THttpChaine::SetSeparateurDecimal(u',');
  EXPECT_EQ(_THttpChaine::DoubleToString(12.5), u"12,5");
  EXPECT_EQ(_THttpChaine::DoubleToString(1.0 / 3), u"0,333333333333333");
  EXPECT_DOUBLE_EQ(_THttpChaine::StringToDouble(u"12,5"), 12.5);
  EXPECT_DOUBLE_EQ(_THttpChaine::StringToDouble(u"12.5"), 12.5);
  EXPECT_EQ(_THttpChaine::StringToDouble(u"douze"), 0);
  EXPECT_EQ(_THttpChaine::FormaterNombre(u"1.234,5"), u"1,234,5");
}

TEST(HttpChaine, DecodageInformationSplitsOffTheFirstItem) {
  core::String texte = u"a|b|c", info;
  _THttpChaine::DecodageInformation(texte, u"|", info);
  EXPECT_EQ(info, u"a");
  EXPECT_EQ(texte, u"b|c");
  core::String sans = u"tout";
  _THttpChaine::DecodageInformation(sans, u"|", info);
  EXPECT_EQ(info, u"tout");
  EXPECT_EQ(sans, u"");
  core::String nombres = u"12;x";
  EXPECT_EQ(_THttpChaine::DecoderCardinal(nombres, u";"), 12u);
  EXPECT_EQ(_THttpChaine::DecoderString(nombres, u";"), u"x");
}

}  // namespace
}  // namespace webserver

#include "desktop/rules/TitreMessageFormate.h"

#include <gtest/gtest.h>

namespace desktop::rules::titre_message_formate_test {

core::String Dfm(core::StringView ALigne) {
  return core::String(u"object MFiche: TKxTraductionEditeur\r\n  Titre = ") + core::String(ALigne) +
         u"\r\n  TypesPossibles = [KxInformation]\r\nend\r\n";
}

TEST(TitreMessageFormate, QuotedPartsAndCodes) {
  struct Cas {
    const char16_t* ligne;
    const char16_t* attendu;
  };
  for (const Cas& c : {Cas{u"'Bonjour'", u"Bonjour"}, Cas{u"'L'#233'cole'", u"L\u00e9cole"}, Cas{u"'A'#66#67", u"ABC"},
                       Cas{u"' Bonjour'", u"Bonjour"}, Cas{u"'  deux'", u" deux"}, Cas{u"#233'cole'", u""},
                       Cas{u"'l''ecole'", u""}, Cas{u"'Bon' +", u""}, Cas{u"'A'#6x", u""}, Cas{u"''", u""}})
    EXPECT_EQ(TitreMessageFormate(Dfm(c.ligne)), core::String(c.attendu)) << std::u16string_view(c.ligne).size();
}

TEST(TitreMessageFormate, MissingOrCutTitleGivesEmpty) {
  EXPECT_EQ(TitreMessageFormate(u""), u"");
  EXPECT_EQ(TitreMessageFormate(u"object M: T\r\n  Corps = 'x'\r\nend"), u"");
  // The line must be indented by two spaces after its line break.
  EXPECT_EQ(TitreMessageFormate(u"object M: T\r\n Titre = 'x'\r\nend"), u"");
  EXPECT_EQ(TitreMessageFormate(u"object M: T\r\n  Titre = 'coupé"), u"");
  EXPECT_EQ(TitreMessageFormate(u"object M: T\r\n  Titre = 'x'#99999999\r\n"), u"");
}

}  // namespace desktop::rules::titre_message_formate_test

#include "desktop/rules/Rtf.h"

#include <gtest/gtest.h>

namespace desktop::rules::rtf_test {

using A = TAlignementRtf;

constexpr std::string_view kPage =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times New Roman;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
    "{\\*\\generator Quelque chose;}{\\info{\\title Titre cach\\'e9}}\r\n"
    "\\pard\\qc\\f1\\fs32\\b Aide\\b0\\par\r\n"
    "\\pard\\ql\\fs20 Un \\i mot\\i0 , \\ul soulign\\'e9\\ulnone , \\strike barr\\'e9\\strike0 ,"
    " \\cf1 rouge\\cf0\\line suite\\tab fin \\{\\}\\\\ \\u8364? \\u-3?x\\par\r\n"
    "\\pard\\qr{\\*\\unknown ignor\\'e9}droite\\par\r\n"
    "}";

TEST(Rtf, ReadsParagraphsRunsAndTables) {
  const TDocumentRtf d = LireRtf(kPage);
  EXPECT_EQ(d.Polices, (std::vector<core::String>{u"Arial", u"Times New Roman"}));
  ASSERT_EQ(d.Couleurs.size(), 3u);
  EXPECT_TRUE(d.Couleurs[0].Auto);
  EXPECT_EQ(d.Couleurs[1], (TCouleurRtf{255, 0, 0, false}));
  EXPECT_EQ(d.Couleurs[2].Bleu, 128);
  ASSERT_EQ(d.Paragraphes.size(), 3u);
  const TParagrapheRtf& titre = d.Paragraphes[0];
  EXPECT_EQ(titre.Alignement, A::Centre);
  ASSERT_EQ(titre.Segments.size(), 1u);
  EXPECT_EQ(titre.Segments[0].Texte, u"Aide");
  EXPECT_TRUE(titre.Segments[0].Style.Gras);
  EXPECT_EQ(titre.Segments[0].Style.DemiPoints, 32);
  EXPECT_EQ(titre.Segments[0].Style.Police, 1);
  const TParagrapheRtf& corps = d.Paragraphes[1];
  EXPECT_EQ(corps.Alignement, A::Gauche);
  core::String tout;
  for (const TSegmentRtf& s : corps.Segments) tout += s.Texte;
  EXPECT_EQ(tout, u"Un mot, soulign\u00e9, barr\u00e9, rouge\nsuite\tfin {}\\ \u20ac \ufffdx");
  const auto segment = [&](core::StringView t) -> const TSegmentRtf& {
    for (const TSegmentRtf& s : corps.Segments)
      if (s.Texte == t) return s;
    static const TSegmentRtf aucun;
    ADD_FAILURE() << "no run";
    return aucun;
  };
  EXPECT_TRUE(segment(u"mot").Style.Italique);
  EXPECT_TRUE(segment(u"soulign\u00e9").Style.Souligne);
  EXPECT_TRUE(segment(u"barr\u00e9").Style.Barre);
  EXPECT_EQ(segment(u"rouge").Style.Couleur, 1);
  EXPECT_FALSE(segment(u"mot").Style.Gras);
  EXPECT_EQ(d.Paragraphes[2].Alignement, A::Droite);
  ASSERT_EQ(d.Paragraphes[2].Segments.size(), 1u);
  EXPECT_EQ(d.Paragraphes[2].Segments[0].Texte, u"droite");
}

TEST(Rtf, WritingThenReadingGivesTheSameDocument) {
  const TDocumentRtf d = LireRtf(kPage);
  const std::string ecrit = EcrireRtf(d);
  EXPECT_EQ(LireRtf(ecrit), d);
  // Windows-1252 characters as \'hh, others as \u.
  EXPECT_NE(ecrit.find("soulign\\'e9"), std::string::npos);
  EXPECT_NE(ecrit.find("\\'80"), std::string::npos);
  EXPECT_NE(ecrit.find("\\u-3?"), std::string::npos);
  // Empty paragraphs at the end are kept through any number of rounds.
  const TDocumentRtf fin = LireRtf("{\\rtf1 a\\par\\par\\qc\\par\\par}");
  ASSERT_EQ(fin.Paragraphes.size(), 4u);
  EXPECT_EQ(fin.Paragraphes[1].Alignement, A::Gauche);
  EXPECT_EQ(fin.Paragraphes[3].Alignement, A::Centre);
  EXPECT_EQ(LireRtf(EcrireRtf(fin)), fin);
  EXPECT_EQ(LireRtf(EcrireRtf(LireRtf(EcrireRtf(fin)))), fin);
}

TEST(Rtf, BadInputIsRefused) {
  for (std::string_view t : {"", "texte", "{\\rtf1 ouvert", "{\\rtf1 a}}", "{\\rtf1 a} reste", "{\\rtf1 \\'4}",
                             "{\\rtf1 \\'zz}", "{\\rtf1 \\u99999 }", "{\\rtf1 \\u- }", "{\\rtf1 a\\*b}",
                             "{\\rtf1 \\", "{\\rtf1 \\fs12345678901 }", "{\\rtf1{\\colortbl;x;}}"})
    EXPECT_THROW(LireRtf(t), ELectureRtf) << t;
  std::string profond = "{\\rtf1";
  for (int i = 0; i < 10000; ++i) profond += '{';
  EXPECT_THROW(LireRtf(profond), ELectureRtf);
}

}  // namespace desktop::rules::rtf_test

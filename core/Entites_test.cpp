#include <gtest/gtest.h>

#include "core/Entites.h"
#include "core/ExceptionsRTL.h"

namespace core {
namespace {

TEST(Entites, TablesAndCharacterEntities) {
  TEntitesSgml sgml;
  TEntitesXml xml;
  const TEntitesHtml& html = EntitesHtmlParDefaut();
  EXPECT_EQ(sgml.NombreCles(), 4);
  EXPECT_EQ(xml.NombreCles(), 5);
  EXPECT_EQ(html.NombreCles(), 252);
  EXPECT_EQ(&html, &EntitesHtmlParDefaut());

  EXPECT_EQ(xml.EntiteDuCaractere(u'<'), u"&lt;");
  EXPECT_EQ(html.EntiteDuCaractere(u'\u00E9'), u"&eacute;");
  EXPECT_EQ(xml.EntiteDuCaractere(u'\u00E9'), u"&#233;");
  EXPECT_EQ(xml.EntiteDuCaractere(u'\''), u"&apos;");
  EXPECT_EQ(html.EntiteDuCaractere(u'\''), u"&#39;");
  EXPECT_EQ(html.EntiteDuCaractere(u'\u00A0'), u"&nbsp;");
  EXPECT_EQ(html.EntiteDuCaractere(u'\u20AC'), u"&euro;");
  EXPECT_EQ(html.EntiteDuCaractere(u'\u2666'), u"&diams;");
  Cardinal code = 0;
  ASSERT_TRUE(html.CodeDeLEntite(u"&Eacute;", code));
  EXPECT_EQ(code, 201u);
  EXPECT_FALSE(html.CodeDeLEntite(u"&EACUTE;", code));
}

TEST(Entites, NamesAndCodes) {
  const TEntitesHtml& html = EntitesHtmlParDefaut();
  EXPECT_EQ(html.RemplacerNomsEntitesParCodes(u"a &eacute; b &#65; &#xE9; c"), u"a &#233; b &#65; &#xE9; c");
  EXPECT_EQ(html.RemplacerCodesEntitesParNoms(u"&#233;&#65;&#60;&amp;"), u"&eacute;&#65;&lt;&amp;");
  EXPECT_EQ(html.RemplacerNomsEntitesParCodes(u"&#65535;"), u"&#65535;");
  EXPECT_EQ(html.RemplacerNomsEntitesParCodes(u"sans entite"), u"sans entite");
}

TEST(Entites, MalformedEntitiesRaiseWithTheirPosition) {
  TEntitesXml xml;
  struct Cas { const char16_t* texte; const char* message; };
  const Cas cas[] = {
      {u"ab&cd", "Une entité n'est pas terminée dans la chaîne 'ab&cd' à la position 3"},
      {u"x&#65536;", "L'entité '&#65536;' est invalide, chaîne 'x&#65536;', position 2"},
      {u"&#;", "L'entité '&#;' est invalide, chaîne '&#;', position 1"},
      {u"&#-1;", "L'entité '&#-1;' est invalide, chaîne '&#-1;', position 1"},
      {u"&#x;", "L'entité '&#x;' est invalide, chaîne '&#x;', position 1"},
      {u"&eacute;", "L'entité '&eacute;' est inconnue"},
  };
  for (const Cas& c : cas) {
    try {
      xml.RemplacerNomsEntitesParCodes(c.texte);
      ADD_FAILURE() << c.message;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_THROW(xml.RemplacerCodesEntitesParNoms(u"&#12"), EConvertError);
  EXPECT_THROW(DecoderEntites(u"&#99999;", xml, false), EConvertError);
}

TEST(Entites, Decoding) {
  TEntitesXml xml;
  EXPECT_EQ(DecoderEntites(u"&lt;&#233;&#38;", xml, true), u"&lt;\u00E9&amp;");
  EXPECT_EQ(DecoderEntites(u"&lt;&#233;&#38;", xml, false), u"<\u00E9&");
  EXPECT_EQ(DecoderEntites(u"&#65;&#x42;", xml, true), u"&#65;&#x42;");
  EXPECT_EQ(DecoderEntites(u"&eacute;t&eacute; &amp; &#39;", EntitesHtmlParDefaut(), false), u"\u00E9t\u00E9 & '");
  EXPECT_THROW(DecoderEntites(u"&apos;", EntitesHtmlParDefaut(), false), EConvertError);  // not an HTML 4.01 name
}

TEST(Entites, XmlEscapingAndLineBreaks) {
  EXPECT_EQ(EchapperTexteXml(u"a<&>\"'", false), u"a&lt;&amp;&gt;\"'");
  EXPECT_EQ(EchapperTexteXml(u"a<&>\"'", true), u"a&lt;&amp;&gt;&quot;'");
  EXPECT_EQ(EchapperTexteXml(u"&lt;", false), u"&amp;lt;");
  const String melange = u"a\rb\nc\r\nd\n\re";
  EXPECT_EQ(NormaliserFinsDeLigne(melange, 0), u"a\r\nb\r\nc\r\nd\r\n\r\ne");
  EXPECT_EQ(NormaliserFinsDeLigne(melange, 1), u"a\nb\nc\nd\n\ne");
  EXPECT_EQ(NormaliserFinsDeLigne(melange, 2), u"a\rb\rc\rd\r\re");
  EXPECT_EQ(NormaliserFinsDeLigne(u"sans fin", 0), u"sans fin");
  EXPECT_EQ(NormaliserFinsDeLigne(u"x\r\n", 0), u"x\r\n");
}

}  // namespace
}  // namespace core

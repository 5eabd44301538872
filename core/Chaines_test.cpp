#include "core/Chaines.h"

#include <gtest/gtest.h>

#include "platform/Texte.h"

namespace core::chaines_test {

using M = TMethodesChaine;
using V = std::vector<String>;

TEST(Chaines, Positions) {
  EXPECT_EQ(M::PositionDernierCaractere(u'a', u"banana"), 6);
  EXPECT_EQ(M::PositionDernierCaractere(u'z', u"banana"), 0);
  EXPECT_EQ(M::PositionDerniereChaine(u"an", u"banana"), 4);
  EXPECT_EQ(M::PositionDerniereChaine(u"bananas", u"banana"), 0);
  EXPECT_EQ(M::PositionDerniereChaine(u"", u"banana"), 7);
  EXPECT_EQ(M::PositionDernierBlanc(u"a b c"), 4);
}

TEST(Chaines, CaracteresIdentiquesIgnoresCaseButNotAccents) {
  EXPECT_TRUE(M::CaracteresIdentiques(u'a', u'A'));
  EXPECT_FALSE(M::CaracteresIdentiques(u'e', u'é'));
}

TEST(Chaines, Padding) {
  String d;
  M::CopierEtBourrerDeBlancs(u"abc", d, 5);
  EXPECT_EQ(d, u"abc  ");
  M::CopierEtBourrerDeBlancs(u"abc", d, 2);
  EXPECT_EQ(d, u"abc");
  char16_t t[4];
  M::CopierEtBourrerDeBlancs(u"ab", t);
  EXPECT_EQ(String(t, 4), u"ab  ");
  M::CopierEtBourrerDeBlancs(u"abcdef", t);
  EXPECT_EQ(String(t, 4), u"abcd");
}

TEST(Chaines, RemoveAndReplace) {
  String s = u"a-b_c-d";
  M::EnleverCaracteres(s, u"-_");
  EXPECT_EQ(s, u"abcd");
  s = u"ab";
  M::RemplacerCaracteres(s, u"ab", u"b");  // a -> b, then every b (the new one too) -> b
  EXPECT_EQ(s, u"bb");
  s = u"ab";
  M::RemplacerCaracteres(s, u"ab", u"xb");
  EXPECT_EQ(s, u"xxbxb");
  s = u"t1é2 3";
  M::EnleverCaracteresNonNumerique(s);
  EXPECT_EQ(s, u"123");
  s = u"secret";
  M::Masquer(s, u'*');
  EXPECT_EQ(s, u"******");
}

TEST(Chaines, Split) {
  struct Cas {
    const char16_t* chaine;
    const char16_t* sep;
    Integer max;
    V attendu;
  } cas[] = {
      {u"a;b;", u";", -1, {u"a", u"b", u""}},
      {u"a;b;", u";", 2, {u"a", u"b;"}},
      {u"a;b;", u";", 0, {}},
      {u"", u";", -1, {u""}},
      {u"a;b", u"", -1, {u"a;b"}},
      {u"a::b::c", u"::", -1, {u"a", u"b", u"c"}},
      {u"a;b;c", u";", 1, {u"a;b;c"}},
  };
  for (const auto& c : cas) EXPECT_EQ(M::Split(c.chaine, c.sep, c.max), c.attendu) << platform::U8(c.chaine);
  EXPECT_EQ(M::Join(u", ", {u"a", u"b", u"c"}), u"a, b, c");
  EXPECT_EQ(M::Join(u",", {}), u"");
}

TEST(Chaines, RemplacerEnPositionReplacesFromTheMarkerOrAppends) {
  EXPECT_EQ(M::RemplacerEnPosition(u"abc?x=1", u"?", u"?y=2"), u"abc?y=2");
  EXPECT_EQ(M::RemplacerEnPosition(u"abc", u"?", u"!"), u"abc!");
}

TEST(Chaines, Blanks) {
  String s = u" \t ab c \t";
  EXPECT_EQ(M::CompterEtEnleverLesBlancsAuDebutEtALaFin(s), 5);
  EXPECT_EQ(s, u"ab c");
  s = u"   ";
  EXPECT_EQ(M::CompterEtEnleverLesBlancsAuDebut(s), 3);
  EXPECT_EQ(s, u"");
  s = u"x  ";
  EXPECT_EQ(M::CompterEtEnleverLesBlancsALaFin(s), 2);
  EXPECT_EQ(s, u"x");
}

TEST(Chaines, ExtraireChaineDelimTakesTheNextItem) {
  String liste = u"a;bb;;c";
  V items;
  while (!liste.empty()) items.push_back(M::ExtraireChaineDelim(liste, u';'));
  EXPECT_EQ(items, (V{u"a", u"bb", u"", u"c"}));
  liste = u"x=>y";
  EXPECT_EQ(M::ExtraireChaineDelim(liste, StringView(u"=>")), u"x");
  EXPECT_EQ(liste, u"y");
  liste = u"";
  EXPECT_EQ(M::ExtraireChaineDelim(liste, u';'), u"");
}

TEST(Chaines, SmallCharacterAndLineHelpers) {
  EXPECT_TRUE(M::EstUnChiffre(u'7'));
  EXPECT_FALSE(M::EstUnChiffre(u'a'));
  EXPECT_TRUE(M::FiltrerCaractere(u'b', u"abc"));
  EXPECT_FALSE(M::FiltrerCaractere(u'z', u"abc"));
  String s;
  M::AjouterNouvelleLigne(s, u"un");
  M::AjouterNouvelleLigne(s, u"deux");
  EXPECT_EQ(s, u"un\r\ndeux");
}

TEST(Chaines, ComparerSansCasseNiAccentsIgnoresCaseAndAccents) {
  EXPECT_EQ(ComparerSansCasseNiAccents(u"Élève", u"ELEVE"), 0);
  EXPECT_EQ(ComparerSansCasseNiAccents(u"a", u"B"), -1);
}

TEST(Chaines, Encodings) {
  PEncodageTexte e;
  EXPECT_EQ(DetecterEncodage("\xEF\xBB\xBFxyz", e, nullptr), 3);
  EXPECT_EQ(e, TEncodageTexte::UTF8());
  EXPECT_EQ(DetecterEncodage("\xFF\xFE" "a\0", e, nullptr), 2);
  EXPECT_EQ(e, TEncodageTexte::Unicode());
  EXPECT_EQ(DetecterEncodage("\xFE\xFF", e, nullptr), 2);
  EXPECT_EQ(e, TEncodageTexte::BigEndianUnicode());
  EXPECT_EQ(DetecterEncodage("plain", e, TEncodageTexte::UTF8()), 0);
  EXPECT_EQ(e, TEncodageTexte::UTF8());
  EXPECT_EQ(DetecterEncodage("", e, nullptr), 0);
  EXPECT_EQ(e, TEncodageTexte::Defaut());

  EXPECT_EQ(ConvertirParEncodage(u"é€中", *TEncodageTexte::Defaut()), u"é€?");
  EXPECT_EQ(ConvertirParEncodage(u"é€中", *TEncodageTexte::UTF8()), u"é€中");
  EXPECT_EQ(ConvertirParEncodage(u"é", *TEncodageTexte::BigEndianUnicode()), u"é");
  EXPECT_EQ(TEncodageTexte::BigEndianUnicode()->VersOctets(u"A"), std::string("\0A", 2));

  PEncodageTexte page = TEncodageTexte::PageCode(850);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->EstStandard());
  EXPECT_EQ(page->VersOctets(u"é"), "\x82");
  LibererEncodage(page);
  EXPECT_FALSE(page);
  PEncodageTexte standard = TEncodageTexte::UTF8();
  LibererEncodage(standard);
  EXPECT_TRUE(TEncodageTexte::UTF8());  // still there for the others
  EXPECT_FALSE(TEncodageTexte::PageCode(437));
}

TEST(Chaines, NomDeFichierValideDropsForbiddenCharacters) {
  EXPECT_EQ(NomDeFichierValide(u"mon fichier?.txt"), u"mon_fichier.txt");
  EXPECT_EQ(NomDeFichierValide(u"Élève: a/b\\c<d>e|f*g,h\"i~j"), u"Eleve_abcdefghij");
  EXPECT_EQ(NomDeFichierValide(u"中.txt"), u".txt");
}

}  // namespace core::chaines_test

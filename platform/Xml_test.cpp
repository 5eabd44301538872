#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Texte.h"
#include "platform/Xml.h"

namespace platform {
namespace {

TEST(Xml, BuildsWritesAndReadsBackUtf8) {
  DocumentXml doc;
  NoeudXml racine = doc.CreerRacine(u"PARAMETRES");
  NoeudXml s = racine.AjouterEnfant(u"PARAMETRESSERVICENT");
  s.AjouterEnfant(u"ADRESSEIPSERVEUR").FixerTexte(u"127.0.0.1");
  s.AjouterEnfant(u"NOM").FixerTexte(u"Coll\u00E8ge a<&>");
  s.FixerAttribut(u"v", u"\"1\"");
  const std::string texte = doc.EnTexteUtf8(true, false);
  EXPECT_EQ(texte.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  EXPECT_NE(texte.find("Coll\xC3\xA8ge a&lt;&amp;&gt;"), std::string::npos);

  DocumentXml relu;
  ASSERT_TRUE(relu.ChargerUtf8(texte).Ok);
  NoeudXml r = relu.Racine().Enfant(u"PARAMETRESSERVICENT");
  EXPECT_EQ(r.Enfant(u"NOM").Texte(), u"Coll\u00E8ge a<&>");
  EXPECT_EQ(r.Attribut(u"v").value_or(u""), u"\"1\"");
  EXPECT_FALSE(r.Attribut(u"absent"));
  EXPECT_EQ(r.AttributOu(u"absent", u"d"), u"d");
}

// On a node just added, an appended attribute writes what setting it writes,
// in the order given, escaped alike.
TEST(Xml, AddedAttributesOfANewNodeWriteWhatSetOnesWrite) {
  const std::pair<std::u16string, std::u16string> attributs[] = {
      {u"G", u"1"}, {u"N", u"4294967295"}, {u"L", u"Vacances de No\u00EBl <\"&\">"}, {u"A", u"false"}, {u"V", u""}};
  DocumentXml fixes, ajoutes;
  NoeudXml f = fixes.CreerRacine(u"r").AjouterEnfant(u"n");
  NoeudXml a = ajoutes.CreerRacine(u"r").AjouterEnfant(u"n");
  for (const auto& [nom, valeur] : attributs) {
    f.FixerAttribut(nom, valeur);
    a.AjouterAttribut(nom, valeur);
  }
  // Texts too, the empty one included, on children just added.
  for (const std::u16string texte : {u"", u"25/12/2026", u"No\u00EBl <&> \U0001F600"}) {
    f.AjouterEnfant(u"t").FixerTexte(texte);
    a.AjouterEnfant(u"t").AjouterTexte(texte);
  }
  EXPECT_EQ(ajoutes.EnTexteUtf8(false, false), fixes.EnTexteUtf8(false, false));
  EXPECT_EQ(a.Attributs(), f.Attributs());
}

// The UTF-16 markup is the UTF-8 markup converted whole, wherever the
// printer's pieces cut a sequence: texts of every length around multi-byte
// characters, up to several pieces, and bytes read in that are no UTF-8.
TEST(Xml, Utf16MarkupIsTheUtf8MarkupConverted) {
  DocumentXml construit;
  NoeudXml r = construit.CreerRacine(u"R\u00E9ponse");
  const std::u16string motif = u"\u00E9t\u00E9 \u20AC<&> \U0001F600\"'x";
  std::u16string texte;
  for (int n = 0; n < 700; ++n) {
    texte.assign(static_cast<size_t>(n % 37), u'a');
    texte += motif.substr(0, static_cast<size_t>(n) % (motif.size() + 1));
    NoeudXml e = r.AjouterEnfant(n % 3 ? u"N" : u"\u00C9l\u00E8ve");
    e.FixerAttribut(u"v", texte);
    if (n % 2) e.FixerTexte(texte);
  }
  r.AjouterEnfant(u"Long").FixerTexte(std::u16string(5000, u'\u00E9') + std::u16string(3000, u'z'));

  std::string brut = "<r a='\xC3'>";
  for (int n = 0; n < 900; ++n)
    brut += std::string(static_cast<size_t>(n % 5), 'b') + "\xE2\x82\xBF\xBF\xBF\xBF\xF0\x9F\x98\xC3\xF8";
  brut += "</r>";
  DocumentXml lu;
  ASSERT_TRUE(lu.ChargerUtf8(brut).Ok);

  for (const DocumentXml* doc : {&construit, &lu}) {
    for (const bool indenter : {false, true}) {
      EXPECT_EQ(doc->EnTexte(indenter), Utf8VersUtf16(doc->EnTexteUtf8(false, indenter))) << indenter;
      EXPECT_EQ(doc->Racine().EnTexte(indenter), Utf8VersUtf16(doc->Racine().EnTexteUtf8(indenter))) << indenter;
    }
  }
  EXPECT_GT(construit.EnTexte(false).size(), 20000u);
  EXPECT_EQ(NoeudXml().EnTexte(), u"");
}

// Names, values and texts of every size around the ones made in place,
// plain, accented or with pairs, read back as they were set.
TEST(Xml, TextsOfEverySizeReadBackAsSet) {
  DocumentXml doc;
  NoeudXml r = doc.CreerRacine(u"r");
  const std::u16string motifs[] = {u"a", u"\u00E9", u"\U0001F600", u"a\u20AC"};
  for (const size_t n : {0, 1, 7, 8, 9, 47, 48, 49, 84, 85, 86, 300}) {
    for (const auto& motif : motifs) {
      std::u16string t;
      while (t.size() < n) t += motif;
      t.resize(n);
      if (!t.empty() && t.back() >= 0xD800 && t.back() <= 0xDBFF) t.back() = u'z';
      NoeudXml e = r.AjouterEnfant(u"e");
      e.FixerAttribut(u"v", t);
      e.AjouterAttribut(t.empty() ? u"w" : u"w" + t.substr(0, 1) + u"x", t);
      e.FixerTexte(t);
      EXPECT_EQ(e.AttributOu(u"v", u"?"), t) << n;
      EXPECT_EQ(e.Attributs().back().second, t) << n;
      EXPECT_EQ(e.Texte(), t) << n;
      if (n > 0 && n < 100) EXPECT_EQ(r.AjouterEnfant(t).Nom(), t) << n;
    }
  }
}

TEST(Xml, NullHandlesAnswerEmptyAndIgnoreWrites) {
  DocumentXml doc;
  EXPECT_TRUE(doc.EstVide());
  NoeudXml absent = doc.Racine().Enfant(u"A").Enfant(u"B");
  EXPECT_TRUE(absent.EstNul());
  EXPECT_EQ(absent.Texte(), u"");
  absent.FixerTexte(u"x");
  absent.FixerAttribut(u"a", u"b");
  EXPECT_TRUE(absent.Enfants().empty());
}

TEST(Xml, XPathSelectsAndBadExpressionGivesNothing) {
  DocumentXml doc;
  ASSERT_TRUE(doc.ChargerUtf8("<r><f n='1'/><f n='2'><g>x</g></f><h/></r>").Ok);
  auto fs = doc.Racine().SelectionnerNoeuds(u"f");
  ASSERT_EQ(fs.size(), 2u);
  EXPECT_EQ(fs[1].AttributOu(u"n", u""), u"2");
  EXPECT_EQ(doc.Racine().SelectionnerNoeud(u"//f[@n='2']/g").Texte(), u"x");
  EXPECT_TRUE(doc.Racine().SelectionnerNoeuds(u"f[").empty());
  EXPECT_TRUE(doc.Racine().SelectionnerNoeuds(u"count(f)").empty());
  EXPECT_TRUE(doc.Racine().SelectionnerNoeud(u"zz").EstNul());
  EXPECT_EQ(doc.Racine().Enfants().size(), 3u);
  EXPECT_EQ(doc.Racine().Enfant(u"f").Suivant().AttributOu(u"n", u""), u"2");
}

TEST(Xml, MalformedInputIsRefusedAndLeavesTheDocumentEmpty) {
  const char* mauvais[] = {"", "<a>", "<a></b>", "texte", "<a>x</a>junk<"};
  for (const char* m : mauvais) {
    DocumentXml doc;
    doc.CreerRacine(u"ancien");
    const ResultatXml r = doc.ChargerUtf8(m);
    EXPECT_FALSE(r.Ok) << m;
    EXPECT_FALSE(r.Message.empty()) << m;
    EXPECT_TRUE(doc.EstVide()) << m;
  }
}

TEST(Xml, DoctypeEntitiesAreNeverExpanded) {
  DocumentXml doc;
  const char* bombe =
      "<?xml version='1.0'?><!DOCTYPE r [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;'>]>"
      "<r>&b;</r>";
  const ResultatXml r = doc.ChargerUtf8(bombe);
  if (r.Ok) {
    EXPECT_EQ(doc.Racine().Texte().find(u"aaaaaaaaaa"), std::u16string::npos);
  }
}

TEST(Xml, ReadsFileWithBom) {
  const auto chemin = std::filesystem::temp_directory_path() / "quorvel_xml_test.xml";
  {
    std::ofstream f(chemin, std::ios::binary);
    f << "\xEF\xBB\xBF<Options><A>\xC3\xA9</A></Options>";
  }
  DocumentXml doc;
  ASSERT_TRUE(doc.ChargerFichier(chemin).Ok);
  EXPECT_EQ(doc.Racine().Enfant(u"A").Texte(), u"\u00E9");
  std::filesystem::remove(chemin);
  EXPECT_FALSE(doc.ChargerFichier(chemin).Ok);
}

}  // namespace
}  // namespace platform

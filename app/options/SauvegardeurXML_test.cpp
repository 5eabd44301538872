#include "app/options/SauvegardeurXML.h"

#include <gtest/gtest.h>

#include <numbers>

#include "core/ExceptionsRTL.h"
#include "platform/Texte.h"

namespace app::options {
namespace {

using model::params::TProprietes;
using K = TProprietes::TypeTypeProp;

std::string Ecrit(const TProprietes& p) {
  platform::DocumentXml doc;
  TSauvegardeurXML::EcrireXML(p, doc.CreerRacine(u"Options"));
  return doc.Racine().EnTexteUtf8(false);
}

platform::DocumentXml Document(const std::string& texte) {
  platform::DocumentXml doc;
  EXPECT_TRUE(doc.ChargerUtf8(texte).Ok) << texte;
  return doc;
}

TEST(SauvegardeurXML, WritesKindNamedElementsWithNameThenValue) {
  TProprietes p;
  p.Ajouter(u"debug", true);
  p.Ajouter(u"trace.actif", false);
  EXPECT_EQ(Ecrit(p),
            R"(<Options><Boolean nom="debug" val="-1"/><Proprietes nom="trace"><Boolean nom="actif" val="0"/></Proprietes></Options>)");
}

TEST(SauvegardeurXML, EveryKindRoundTripsExactly) {
  TProprietes p;
  p.Ajouter(u"i", core::Integer(-2147483647 - 1));
  p.Ajouter(u"c", core::Cardinal(4294967295u));
  p.Ajouter(u"g", core::Int64(-99999999999));
  p.Ajouter(u"x", static_cast<long double>(std::numbers::pi));
  p.Ajouter(u"petit", static_cast<long double>(1.5e-20L));
  p.Ajouter(u"s", core::String(u"\u00E9t\u00E9 <&> \"ok\""));
  p.Ajouter(u"vide", core::String());
  p.Ajouter(u"b", true);
  TProprietes::TypeByteSet e;
  e.Inclure(0).Inclure(7).Inclure(8).Inclure(255);
  p.Ajouter(u"sous.e", e);
  p.Ajouter(u"sous.bas.blob", TProprietes::TypeBlob{0x00, 0xAB, 0xFF});
  p.Ajouter(u"sous.bas.rien", TProprietes::TypeBlob{});
  p.Ajouter(u"d", core::TDateTime(37200.75));  // 5 November 2001, 18:00

  platform::DocumentXml doc = Document(Ecrit(p));
  TProprietes lu;
  lu.Ajouter(u"ancien", true);  // reading empties the tree first
  ASSERT_TRUE(TSauvegardeurXML::LireXML(lu, doc.Racine()));
  EXPECT_FALSE(lu.ProprieteExiste(u"ancien"));

  std::vector<std::pair<core::String, TProprietes::TypeValeurProp>> attendus, obtenus;
  for (auto it = p.GetEnumerator(); it->MoveNext();) attendus.emplace_back(it->Courant().PathProp, it->Courant().ValeurProp);
  for (auto it = lu.GetEnumerator(); it->MoveNext();) obtenus.emplace_back(it->Courant().PathProp, it->Courant().ValeurProp);
  ASSERT_EQ(obtenus.size(), attendus.size());
  for (size_t i = 0; i < attendus.size(); ++i) {
    EXPECT_EQ(obtenus[i].first, attendus[i].first);
    EXPECT_EQ(obtenus[i].second.TypeProp(), attendus[i].second.TypeProp()) << platform::U8(attendus[i].first);
    EXPECT_TRUE(obtenus[i].second == attendus[i].second) << platform::U8(attendus[i].first);
  }
  EXPECT_EQ(lu.Get(u"d", core::TDateTime(0)), 37200.75);
  EXPECT_EQ(lu.GetBlob(u"sous.bas.rien").size(), 0u);
}

TEST(SauvegardeurXML, TextFormsOfNumbersSetsAndBlobs) {
  TProprietes p;
  p.Ajouter(u"x", static_cast<long double>(std::numbers::pi));
  p.Ajouter(u"d", core::TDateTime(37200.5));
  TProprietes::TypeByteSet e;
  e.Inclure(1).Inclure(9);
  p.Ajouter(u"e", e);
  p.Ajouter(u"o", TProprietes::TypeBlob{0x0F, 0xA0});
  const std::string t = Ecrit(p);
  EXPECT_NE(t.find(R"(<Extended nom="x" val="3.14159265358979"/>)"), std::string::npos) << t;
  EXPECT_NE(t.find(R"(<TDateTime nom="d" val="37200.5"/>)"), std::string::npos) << t;
  EXPECT_NE(t.find("<Set nom=\"e\">0202" + std::string(60, '0') + "</Set>"), std::string::npos) << t;
  EXPECT_NE(t.find(R"(<Blob nom="o">0FA0</Blob>)"), std::string::npos) << t;
  EXPECT_EQ(FlottantEnTexte(1e20L), u"1E+20");
}

TEST(SauvegardeurXML, ReadsTheLenientFormsAndShortTexts) {
  auto doc = Document(R"(<Options>
    <Boolean nom="a" val="TRUE"/><Boolean nom="b" val="false"/><Boolean nom="c" val="5"/>
    <Cardinal nom="n" val="4294967297"/>
    <String nom="s"/>
    <Set nom="e">03</Set>
    <Blob nom="o">ABC</Blob>
    <Blob nom="vide"></Blob>
  </Options>)");
  TProprietes p;
  TSauvegardeurXML::LireXML(p, doc.Racine());
  EXPECT_TRUE(p.Get(u"a", false));
  EXPECT_FALSE(p.Get(u"b", true));
  EXPECT_TRUE(p.Get(u"c", false));
  EXPECT_EQ(p.Get(u"n", core::Cardinal(0)), 1u);  // 64-bit text kept in 32 bits
  EXPECT_EQ(p.Get(u"s", u"x"), u"");
  TProprietes::TypeByteSet e;
  ASSERT_TRUE(p.GetSet(u"e", e, TProprietes::kTailleByteSet));
  EXPECT_TRUE(e.Contient(0) && e.Contient(1) && !e.Contient(2) && e.Nombre() == 2);
  EXPECT_EQ(p.GetBlob(u"o"), (TProprietes::TypeBlob{0xAB}));
  EXPECT_TRUE(p.ProprieteExiste(u"vide"));
  EXPECT_TRUE(p.GetBlob(u"vide").empty());
}

TEST(SauvegardeurXML, BadElementsRaiseAndKeepWhatWasRead) {
  struct Cas {
    const char* element;
    bool inconnu;
    const char* message;
  };
  const Cas cas[] = {
      {R"(<integer nom="x" val="1"/>)", true, "Tag de type inconnu : integer"},
      {R"(<Entier nom="x" val="1"/>)", true, "Tag de type inconnu : Entier"},
      {R"(<Integer nom="x" val="1.5"/>)", false, "'1.5'"},
      {R"(<Integer nom="x"/>)", false, "''"},
      {R"(<Integer nom="x" val="99999999999"/>)", false, "'99999999999'"},
      {R"(<Boolean nom="x" val="oui"/>)", false, "'oui'"},
      {R"(<Extended nom="x" val="3,5"/>)", false, "'3,5'"},
      {R"(<Blob nom="x">ZZ</Blob>)", false, "'ZZ'"},
  };
  for (const auto& c : cas) {
    auto doc = Document(std::string(R"(<Options><Boolean nom="avant" val="-1"/>)") + c.element + "</Options>");
    TProprietes p;
    try {
      TSauvegardeurXML::LireXML(p, doc.Racine());
      ADD_FAILURE() << c.element;
    } catch (const EExceptionSauvegardeurXML& e) {
      EXPECT_TRUE(c.inconnu) << c.element;
      EXPECT_STREQ(e.what(), c.message);
    } catch (const core::EConvertError& e) {
      EXPECT_FALSE(c.inconnu) << c.element;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_TRUE(p.Get(u"avant", false)) << c.element;
  }
}

// A file may nest values any number of levels down, by elements or by a
// dotted name: beyond 256 it is refused with a clear error, before the tree
// it would build is ever walked or written back.
TEST(SauvegardeurXML, ValuesMoreThan256LevelsDownAreRefusedAndKeepWhatWasRead) {
  const auto imbriques = [](size_t n, const std::string& feuille) {
    std::string t;
    for (size_t i = 0; i < n; ++i) t += R"(<Proprietes nom="n">)";
    t += feuille;
    for (size_t i = 0; i < n; ++i) t += "</Proprietes>";
    return t;
  };
  const auto pointes = [](size_t n) {
    std::string t = "n";
    for (size_t i = 1; i < n; ++i) t += ".n";
    return t;
  };
  struct Cas {
    const char* nom;
    std::string element;
    bool refuse;
  };
  const Cas cas[] = {
      {"256 levels of elements", imbriques(255, R"(<Integer nom="x" val="7"/>)"), false},
      {"257 levels of elements", imbriques(256, R"(<Integer nom="x" val="7"/>)"), true},
      {"100,000 levels of elements", imbriques(100000, R"(<Integer nom="x" val="7"/>)"), true},
      {"a dotted name of 256 levels", R"(<Integer nom=")" + pointes(256) + R"(" val="7"/>)", false},
      {"a dotted name of 100,000 levels", R"(<Integer nom=")" + pointes(100000) + R"(" val="7"/>)", true},
      {"elements and a dotted name", imbriques(200, R"(<Integer nom=")" + pointes(57) + R"(" val="7"/>)"), true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto doc = Document(std::string(R"(<Options><Boolean nom="avant" val="-1"/>)") + c.element + "</Options>");
    TProprietes p;
    try {
      TSauvegardeurXML::LireXML(p, doc.Racine());
      EXPECT_FALSE(c.refuse) << "read";
    } catch (const EExceptionSauvegardeurXML& e) {
      EXPECT_TRUE(c.refuse) << e.what();
      EXPECT_STREQ(e.what(), "Propriétés imbriquées sur plus de 256 niveaux");
    }
    EXPECT_TRUE(p.Get(u"avant", false));
    if (!c.refuse) {
      // Read whole, then written back and read again the same.
      TProprietes relu;
      auto ecrit = Document(Ecrit(p));
      TSauvegardeurXML::LireXML(relu, ecrit.Racine());
      EXPECT_EQ(Ecrit(relu), Ecrit(p));
      EXPECT_NE(Ecrit(p).find(R"(val="7")"), std::string::npos);
    }
  }
}

TEST(SauvegardeurXML, UpdateKeepsKnownPathsAndCollectsUnknownOnes) {
  TProprietes reference;
  reference.Ajouter(u"debug", false);
  reference.Ajouter(u"trace.actif", false);
  auto doc = Document(R"(<Options><Boolean nom="debug" val="-1"/><Integer nom="autre" val="4"/></Options>)");
  TProprietes inconnues;
  EXPECT_TRUE(TSauvegardeurXML::MettreAJourXML(reference, doc.Racine(), &inconnues));
  EXPECT_TRUE(reference.Get(u"debug", false));
  EXPECT_FALSE(reference.Get(u"trace.actif", true));
  EXPECT_FALSE(reference.ProprieteExiste(u"autre"));
  EXPECT_EQ(inconnues.Get(u"autre", core::Integer(0)), 4);
}

}  // namespace
}  // namespace app::options

#include "core/FormateurXml.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "core/DescriptionTypesMacros.h"
#include "core/ExceptionsRTL.h"
#include "core/Listes.h"
#include "platform/Horloge.h"

namespace core::essai_formateur_xml {

enum class TypeCouleurEssai : uint8_t { CE_Rouge, CE_Vert };
QUORVEL_DECRIRE_ENUM(TypeCouleurEssai, CE_Rouge, CE_Vert)

std::string Texte(const TMemoryStream& AFlux) {
  return std::string(AFlux.Donnees().begin(), AFlux.Donnees().end());
}

// A reader over a document given as text.
struct Lecteur {
  explicit Lecteur(const std::string& ATexte)
      : Flux(std::vector<uint8_t>(ATexte.begin(), ATexte.end())), Formateur(Creer<TFormateurXml>(true, &Flux, false)) {}
  TMemoryStream Flux;
  std::unique_ptr<TFormateurXml> Formateur;
};

constexpr char kEntete[] = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

TEST(FormateurXml, WritesTheDeclarationOnceThenEscapedStrings) {
  TMemoryStream flux;
  auto f = Creer<TFormateurXml>(true, &flux, false);
  f->WriteStartingBlock(u"A");
  f->WriteString(u"a<&>\"'");
  f->WriteEndingBlock();
  f->WriteStartingBlock(u"B");
  f->WriteInteger(-12);
  f->WriteEndingBlock();
  EXPECT_EQ(Texte(flux), std::string(kEntete) + "<A>a&lt;&amp;&gt;\"'</A><B>-12</B>");
  EXPECT_EQ(f->BalisesOuvertes(), 0);
}

TEST(FormateurXml, ReadsNestedBlocksAndEndingBlocksConsumeNothing) {
  TMemoryStream flux;
  {
    auto f = Creer<TFormateurXml>(true, &flux, false);
    f->WriteStartingBlock(u"A");
    f->WriteStartingBlock(u"B");
    f->WriteCardinal(4000000000u);
    f->WriteEndingBlock();
    f->WriteStartingBlock(u"C");
    f->WriteString(u"x & y");
    f->WriteEndingBlock();
    f->WriteEndingBlock();
  }
  flux.SetPosition(0);
  auto f = Creer<TFormateurXml>(true, &flux, false);
  Cardinal n = 0;
  String s;
  EXPECT_EQ(f->ReadStartingBlock(u"A"), 0);
  EXPECT_EQ(f->ReadStartingBlock(u"B"), 0);
  f->ReadCardinal(n);
  EXPECT_EQ(n, 4000000000u);
  EXPECT_EQ(f->ReadEndingBlock(), 0);
  EXPECT_EQ(f->ReadEndingBlock(), 0);
  f->ReadStartingBlock(u"C");
  f->ReadString(s);
  EXPECT_EQ(s, u"x & y");
}

TEST(FormateurXml, AnEmptyStringLeavesTheNextElementInPlace) {
  TMemoryStream flux;
  {
    auto f = Creer<TFormateurXml>(true, &flux, false);
    f->WriteStartingBlock(u"A");
    f->WriteString(u"");
    f->WriteEndingBlock();
    f->WriteStartingBlock(u"B");
    f->WriteString(u"b");
    f->WriteEndingBlock();
  }
  // Two top-level elements are no document: wrap them as a reader would see them.
  const std::string corps = Texte(flux).substr(sizeof(kEntete) - 1);
  EXPECT_EQ(corps, "<A></A><B>b</B>");
  Lecteur l(std::string(kEntete) + "<R>" + corps + "</R>");
  String s = u"avant";
  l.Formateur->ReadStartingBlock(u"R");
  l.Formateur->ReadStartingBlock(u"A");
  l.Formateur->ReadString(s);
  EXPECT_EQ(s, u"");
  l.Formateur->ReadStartingBlock(u"B");
  l.Formateur->ReadString(s);
  EXPECT_EQ(s, u"b");
}

TEST(FormateurXml, FaultsRaiseTheirMessages) {
  struct Cas {
    const char* Nom;
    std::string Document;
    const char* Message;
  };
  const Cas cas[] = {
      {"malformed", "<A><B></A>", "XML mal formé"},
      {"empty stream", "", "XML mal formé"},
      {"other element", "<A><C/></A>", "Type de noeud inattendu"},
      {"text where an element is expected", "<A>t<B/></A>", "Type de noeud inattendu"},
      {"nothing left", "<A/>", "Type de noeud inattendu"},
  };
  for (const Cas& c : cas) {
    Lecteur l(c.Document);
    try {
      l.Formateur->ReadStartingBlock(u"A");
      l.Formateur->ReadStartingBlock(u"B");
      ADD_FAILURE() << c.Nom;
    } catch (const EFormateurXml& e) {
      EXPECT_STREQ(e.what(), c.Message) << c.Nom;
    }
  }
  TMemoryStream flux;
  auto f = Creer<TFormateurXml>(true, &flux, false);
  f->WriteStartingBlock(u"A");
  f->WriteEndingBlock();
  try {
    f->WriteEndingBlock();
    ADD_FAILURE() << "closing more than was opened";
  } catch (const EFormateurXml& e) {
    EXPECT_STREQ(e.what(), "Des balises XML ouvrantes et fermantes ne concordent pas.");
  }
}

TEST(FormateurXml, DeclaredEntitiesAreNeverExpanded) {
  Lecteur l("<!DOCTYPE A [<!ENTITY x \"boom\">]><A>&x;&lt;</A>");
  String s;
  l.Formateur->ReadStartingBlock(u"A");
  l.Formateur->ReadString(s);
  EXPECT_EQ(s, u"&x;<");
}

// Values through the text formatter base, written inside blocks and read back.
TEST(FormateurXml, ValuesRoundTripAsText) {
  const TGUID guid = TGUID::De("{6A839580-0498-4E00-B216-1882F1485993}");
  TypeCouleurEssai couleur = TypeCouleurEssai::CE_Vert;
  TMemoryStream flux;
  {
    auto f = Creer<TFormateurXml>(true, &flux, false);
    f->WriteStartingBlock(u"V");
    const auto bloc = [&](auto ecrire) {
      f->WriteStartingBlock(u"e");
      ecrire();
      f->WriteEndingBlock();
    };
    bloc([&] { f->WriteBool(true); });
    bloc([&] { f->WriteChar(u'\u00E9'); });
    bloc([&] { f->WriteShortInt(-128); });
    bloc([&] { f->WriteWord(65535); });
    bloc([&] { f->WriteInt64(std::numeric_limits<Int64>::min()); });
    bloc([&] { f->WriteDouble(0.1); });
    bloc([&] { f->WriteSingle(1.5f); });
    bloc([&] { f->WriteGUID(guid); });
    bloc([&] { f->PrmWrite(&couleur, DescriptionSiConnue<TypeCouleurEssai>()); });
    bloc([&] { f->WriteTDateTime(platform::EncoderDate(2026, 12, 26) + platform::EncoderHeure(9, 5, 7)); });
    f->WriteEndingBlock();
  }
  const std::string texte = Texte(flux);
  EXPECT_NE(texte.find("<e>true</e><e>\xC3\xA9</e><e>-128</e><e>65535</e><e>-9223372036854775808</e><e>0.1</e>"
                       "<e>1.5</e><e>{6A839580-0498-4E00-B216-1882F1485993}</e><e>CE_Vert</e>"
                       "<e>2026-12-26T09:05:07</e>"),
            std::string::npos)
      << texte;

  flux.SetPosition(0);
  auto f = Creer<TFormateurXml>(true, &flux, false);
  f->ReadStartingBlock(u"V");
  const auto bloc = [&](auto lire) {
    f->ReadStartingBlock(u"e");
    lire();
  };
  bool b = false;
  char16_t c = 0;
  ShortInt si = 0;
  Word w = 0;
  Int64 i64 = 0;
  double d = 0;
  float fl = 0;
  TGUID g{};
  TypeCouleurEssai lue = TypeCouleurEssai::CE_Rouge;
  TDateTime dt = 42;
  bloc([&] { f->ReadBool(b); });
  bloc([&] { f->ReadChar(c); });
  bloc([&] { f->ReadShortInt(si); });
  bloc([&] { f->ReadWord(w); });
  bloc([&] { f->ReadInt64(i64); });
  bloc([&] { f->ReadDouble(d); });
  bloc([&] { f->ReadSingle(fl); });
  bloc([&] { f->ReadGUID(g); });
  bloc([&] { f->PrmRead(&lue, DescriptionSiConnue<TypeCouleurEssai>()); });
  bloc([&] { EXPECT_EQ(f->ReadTDateTime(dt), 0); });
  EXPECT_TRUE(b);
  EXPECT_EQ(c, u'\u00E9');
  EXPECT_EQ(si, -128);
  EXPECT_EQ(w, 65535);
  EXPECT_EQ(i64, std::numeric_limits<Int64>::min());
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(fl, 1.5f);
  EXPECT_EQ(g, guid);
  EXPECT_EQ(lue, TypeCouleurEssai::CE_Vert);
  EXPECT_EQ(dt, 42);  // date-times are not read back
}

TEST(FormateurXml, TextsThatDoNotConvertRaise) {
  const auto lire = [](const std::string& valeur, auto lecture) {
    Lecteur l("<A>" + valeur + "</A>");
    l.Formateur->ReadStartingBlock(u"A");
    lecture(*l.Formateur);
  };
  const auto attendreConversion = [&](const std::string& valeur, auto lecture, const char* message) {
    try {
      lire(valeur, lecture);
      ADD_FAILURE() << valeur;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  };
  Byte o = 0;
  Integer n = 0;
  Cardinal u = 0;
  bool b = false;
  char16_t c = 0;
  double d = 0;
  attendreConversion("256", [&](TFormateurXml& f) { f.ReadByte(o); }, "'256' n'est pas une valeur entière correcte");
  attendreConversion("-1", [&](TFormateurXml& f) { f.ReadCardinal(u); }, "'-1' n'est pas une valeur entière correcte");
  attendreConversion("2147483648", [&](TFormateurXml& f) { f.ReadInteger(n); },
                     "'2147483648' n'est pas une valeur entière correcte");
  attendreConversion("12a", [&](TFormateurXml& f) { f.ReadInteger(n); }, "'12a' n'est pas une valeur entière correcte");
  attendreConversion("oui", [&](TFormateurXml& f) { f.ReadBool(b); }, "'oui' n'est pas une valeur booléenne");
  attendreConversion("ab", [&](TFormateurXml& f) { f.ReadChar(c); },
                     "L'expression \"ab\" n'a pas le nombre de caractères attendu.");
  attendreConversion("1,5", [&](TFormateurXml& f) { f.ReadDouble(d); },
                     "'1,5' n'est pas une valeur en virgule flottante correcte");
  lire("-2147483648", [&](TFormateurXml& f) { f.ReadInteger(n); });
  EXPECT_EQ(n, std::numeric_limits<Integer>::min());

  TypeCouleurEssai couleur = TypeCouleurEssai::CE_Rouge;
  EXPECT_THROW(lire("CE_Bleu", [&](TFormateurXml& f) { f.PrmRead(&couleur, DescriptionSiConnue<TypeCouleurEssai>()); }),
               ERangeError);
  EXPECT_EQ(couleur, TypeCouleurEssai::CE_Rouge);
  TMemoryStream flux;
  auto f = Creer<TFormateurXml>(true, &flux, false);
  auto horsType = static_cast<TypeCouleurEssai>(7);
  EXPECT_THROW(f->PrmWrite(&horsType, DescriptionSiConnue<TypeCouleurEssai>()), ERangeError);
}

// A stream that takes nothing: the failure follows the exceptions setting.
class TFluxPlein : public TMemoryStream {
 public:
  int64_t Write(const void*, int64_t) override { return 0; }
};

TEST(FormateurXml, AShortWriteFollowsTheExceptionsSetting) {
  TFluxPlein plein;
  EXPECT_THROW(Creer<TFormateurXml>(true, &plein, false)->WriteString(u"x"), EWriteError);
  EXPECT_EQ(Creer<TFormateurXml>(false, &plein, false)->WriteString(u"x"), -1);
  EXPECT_EQ(Creer<TFormateurXml>(false, &plein, false)->WriteString(u""), 0);  // nothing to write
}

}  // namespace core::essai_formateur_xml

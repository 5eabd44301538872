#include "core/Traceur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace core {
namespace {

std::string Contenu(TCustomTraceur& t) {
  auto& m = static_cast<TMemoryStream&>(t.Stream());
  return std::string(m.Donnees().begin(), m.Donnees().end());
}

class TraceurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(
        platform::EncoderDate(2026, 3, 7) + platform::EncoderHeure(9, 5, 42)));
  }
  void TearDown() override { platform::InstallerHorloge(nullptr); }
};

TEST_F(TraceurTest, LineShape) {
  struct Cas {
    const char* nom;
    bool numeros, date;
    Integer indentation;
    String texte;
    String attendu;
  } cas[] = {
      {"nu", false, false, 0, u"abc", u"abc\r\n"},
      {"numeros", true, false, 0, u"abc", u"[     1 ] abc\r\n"},
      {"date", false, true, 0, u"abc", u"07/03/26 09:05:42 | abc\r\n"},
      {"tout", true, true, 2, u"abc", u"[     1 ] 07/03/26 09:05:42 |     abc\r\n"},
      {"CR LF interne", false, false, 1, u"a\r\nb\nc", u"  a\r\n  b\nc\r\n"},
      {"vide", true, true, 1, u"", u""},
  };
  for (const auto& c : cas) {
    TCustomTraceur t;
    t.SetAvecNumerosDeLigne(c.numeros);
    t.SetAvecDateEtHeure(c.date);
    t.SetIndentation(c.indentation);
    EXPECT_EQ(t.TracerChaine(c.texte), c.attendu) << c.nom;
    EXPECT_EQ(Contenu(t), platform::U8(c.attendu)) << c.nom;  // ASCII: same bytes
  }
}

TEST_F(TraceurTest, CounterStateAndEvent) {
  TCustomTraceur t;
  t.SetAvecNumerosDeLigne(true);
  String vu;
  t.SetOnTraceChangeEvent([&](const String& l) { vu += l; });
  t.TracerChaine(u"un");
  EXPECT_EQ(t.TracerAttribut(u"nom", u"\u00e9t\u00e9"), u"[     2 ] nom = \u00e9t\u00e9\r\n");
  EXPECT_EQ(vu, u"[     1 ] un\r\n[     2 ] nom = \u00e9t\u00e9\r\n");
  EXPECT_EQ(Contenu(t), "[     1 ] un\r\n[     2 ] nom = \xE9t\xE9\r\n");  // ANSI code page
  t.SetActif(false);
  EXPECT_EQ(t.TracerChaine(u"trois"), u"");
  EXPECT_EQ(t.LigneCourante(), 2);
  t.SetIndentation(-3);
  EXPECT_EQ(t.Indentation(), 0);
  EXPECT_EQ(t.TracerFinParagraphe(u"classe"), u"");
}

TEST_F(TraceurTest, AppendsToAFileOrToMemoryWhenItCannot) {
  const auto chemin = std::filesystem::temp_directory_path() / "traceur_test.log";
  std::filesystem::remove(chemin);
  {
    TCustomTraceur t(chemin);
    EXPECT_FALSE(t.EnMemoire());
    t.TracerChaine(u"premier");
  }
  {
    TCustomTraceur t(chemin);
    t.TracerChaine(u"second");
  }
  std::ifstream f(chemin, std::ios::binary);
  const std::string lu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(lu, "premier\r\nsecond\r\n");
  std::filesystem::remove(chemin);

  TCustomTraceur impossible("/dossier/inexistant/x.log");
  EXPECT_TRUE(impossible.EnMemoire());
  EXPECT_EQ(impossible.TracerChaine(u"x"), u"x\r\n");
}

class TTracableTest : public TCustomTracable {
 public:
  String TracerAttributs(TCustomTraceur* t) override { return t->TracerAttribut(u"a", u"1"); }
  String TracerElements(bool AComplet, TCustomTraceur* t) override {
    return AComplet ? t->TracerChaine(u"element") : String();
  }
};

TEST_F(TraceurTest, ParagraphOfATraceable) {
  TCustomTraceur t;
  auto o = Creer<TTracableTest>();
  EXPECT_EQ(o->Tracer(true, &t), u"TTracableTest\r\n  a = 1\r\n  element\r\n");
  EXPECT_EQ(t.Indentation(), 0);
  EXPECT_EQ(o->Tracer(false, &t), u"TTracableTest\r\n  a = 1\r\n");
  o->SetTraceActive(false);
  EXPECT_EQ(o->Tracer(true, &t), u"");
  auto base = Creer<TCustomTracable>();
  EXPECT_TRUE(Interroger<ITracable>(static_cast<IInterface*>(base.get())));
  EXPECT_EQ(base->TraceDebug(), u"");
  EXPECT_EQ(GetTraceurParDefaut(), GetTraceurParDefaut());
  EXPECT_EQ(base->Tracer(false, nullptr), u"TCustomTracable\r\n");
}

TEST(TraceSimple, FormatAndCategory) {
  EXPECT_EQ(TTraceSimple::Formatter(u"%s a mis %d ms (%x)", nullptr, 0), u" a mis  ms (%x)");
  const String ligne = TTraceSimple::FormatterEtTracer(u"LenteursImportZkt", u"%s : %d ms", String(u"table"), 42);
  EXPECT_EQ(ligne.substr(ligne.size() - 2), u"\r\n");
  EXPECT_NE(ligne.find(u"LenteursImportZkt | table : 42 ms"), String::npos);
}

}  // namespace
}  // namespace core

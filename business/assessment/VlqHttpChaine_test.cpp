#include "business/assessment/VlqHttpChaine.h"

#include <gtest/gtest.h>

#include "business/assessment/ContexteCalculMoyenne.h"
#include "core/ExceptionsRTL.h"
#include "core/FormatNombres.h"

namespace business::assessment::vlq_http_chaine_test {
namespace {

constexpr TypeNote G(core::Cardinal AEntier, core::Cardinal ACentiemes = 0) {
  return ConstruireNote(AEntier, ACentiemes);
}

// Every case runs under both decimal separators: the web text must not change.
class VlqHttpChaineTest : public ::testing::TestWithParam<char16_t> {
 protected:
  void SetUp() override {
    TContexteCalculMoyenne::Reinitialiser();
    core::FormatNombres().SeparateurDecimal = GetParam();
  }
  void TearDown() override { core::ReinitialiserFormatNombres(); }
};

TEST_P(VlqHttpChaineTest, GradesAndSumsAreWrittenWithAComma) {
  struct Cas {
    TypeNote note;
    const char16_t* texte;
  };
  const Cas notes[] = {
      {G(12, 50), u"12,50"}, {G(0, 5), u"0,05"},       {G(105, 25), u"105,3"},    {AjouterSigneMoins(G(1, 50)), u"-1,50"},
      {NoteAbsent, u"Abs"},  {NoteNonRendu, u"N.Rdu"}, {NoteSansValeur, u""},     {NoteVide, u""},
  };
  for (const Cas& c : notes) EXPECT_EQ(THttpChaine::TypeNoteToString(c.note), c.texte) << c.note;

  struct CasLong {
    TypeNoteLongue note;
    const char16_t* texte;
  };
  const CasLong longues[] = {
      {G(0, 50), u",50"}, {76800, u"300,00"}, {NoteAbsent, u"Abs"}, {0x10000u + NoteDispense, u"Disp"}, {0, u",00"},
  };
  for (const CasLong& c : longues) EXPECT_EQ(THttpChaine::TypeLongNoteToString(c.note), c.texte) << c.note;

  EXPECT_EQ(THttpChaine::TypeDoubleNoteToString(13.33333), u"13,33");
  EXPECT_EQ(THttpChaine::TypeDoubleNoteToString(0.5), u",50");
  EXPECT_EQ(THttpChaine::TypeDoubleNoteToString(-2.125), u"-2,13");
}

TEST_P(VlqHttpChaineTest, EnteredGradesAreReadBack) {
  struct Cas {
    const char16_t* texte;
    TypeNote note;
  };
  const Cas cas[] = {
      {u"12,5", G(12, 50)}, {u"12", G(12)}, {u"a", NoteAbsent}, {u"Disp", NoteDispense}, {u"", NoteSansValeur},
      {u"-3,25", AjouterSigneMoins(G(3, 25))},
  };
  for (const Cas& c : cas) EXPECT_EQ(THttpChaine::StringToTypeNote(c.texte), c.note);
  // Only the first comma is the web client's separator.
  EXPECT_THROW(THttpChaine::StringToTypeNote(u"1,2,3"), core::EConvertError);
  EXPECT_THROW(THttpChaine::StringToTypeNote(u"x"), core::EConvertError);
  EXPECT_THROW(THttpChaine::StringToTypeNote(u"NN"), core::EConvertError);
}

TEST_P(VlqHttpChaineTest, RoundingModesTravelAsTheirOrdinal) {
  EXPECT_EQ(THttpChaine::TypeArrondiToString(TypeArrondi::PasDArrondi), u"0");
  EXPECT_EQ(THttpChaine::TypeArrondiToString(TypeArrondi::DixiemePointLePlusProche), u"6");
  EXPECT_EQ(THttpChaine::StringToTypeArrondi(u"4"), TypeArrondi::DemiPointLePlusProche);
  EXPECT_EQ(THttpChaine::StringToTypeArrondi(u"x"), TypeArrondi::PasDArrondi);
  EXPECT_EQ(THttpChaine::StringToTypeArrondi(u""), TypeArrondi::PasDArrondi);
  // No range check: an unknown mode later rounds nothing.
  EXPECT_EQ(static_cast<int>(THttpChaine::StringToTypeArrondi(u"9")), 9);
}

TEST_P(VlqHttpChaineTest, FieldDecoders) {
  struct Cas {
    const char* nom;
    bool (*decodeur)(core::String&, core::StringView, TypeNote&);
    const char16_t* texte;
    bool lu;
    TypeNote note;
    const char16_t* reste;
  };
  constexpr TypeNote inchangee = 4242;
  const Cas cas[] = {
      {"two blanks", THttpChaine::DecoderNote, u"&nbsp;&nbsp;|15", true, NoteHttpBlanche, u"15"},
      {"question mark", THttpChaine::DecoderNote, u"?&nbsp;&nbsp;|15", true, NoteHttpInterrogation, u"15"},
      {"one blank", THttpChaine::DecoderNote, u"&nbsp;", true, NoteHttpInterrogation, u""},
      {"point", THttpChaine::DecoderNote, u"12.5|x", true, G(12, 50), u"x"},
      {"comma", THttpChaine::DecoderNote, u"12,5|x", true, G(12, 50), u"x"},
      {"mark", THttpChaine::DecoderNote, u"N.Rdu|x", true, NoteNonRendu, u"x"},
      {"empty grade", THttpChaine::DecoderNote, u"|x", true, NoteSansValeur, u"x"},
      {"unreadable grade", THttpChaine::DecoderNote, u"zz|15", false, inchangee, u"15"},
      {"coefficient", THttpChaine::DecoderCoefficient, u"2,5|", true, G(2, 50), u""},
      {"empty coefficient", THttpChaine::DecoderCoefficient, u"|3", false, inchangee, u"3"},
      {"unreadable coefficient", THttpChaine::DecoderCoefficient, u"deux", false, inchangee, u""},
      {"weighting", THttpChaine::DecoderPonderation, u"0.5|", true, G(0, 50), u""},
      {"empty weighting", THttpChaine::DecoderPonderation, u"|7", true, G(1), u"7"},
      {"unreadable weighting", THttpChaine::DecoderPonderation, u"x|7", false, inchangee, u"7"},
  };
  for (const Cas& c : cas) {
    core::String texte = c.texte;
    TypeNote note = inchangee;
    EXPECT_EQ(c.decodeur(texte, u"|", note), c.lu) << c.nom;
    EXPECT_EQ(note, c.note) << c.nom;
    EXPECT_EQ(texte, c.reste) << c.nom;
  }
}

INSTANTIATE_TEST_SUITE_P(Separateurs, VlqHttpChaineTest, ::testing::Values(u'.', u','),
                         [](const auto& info) { return info.param == u'.' ? "point" : "virgule"; });

}  // namespace
}  // namespace business::assessment::vlq_http_chaine_test

#include "core/ChaineCourte.h"

#include <gtest/gtest.h>

#include <array>

#include "core/FormateurBinaire.h"
#include "platform/Texte.h"

namespace core {
namespace {

using platform::U16;

TEST(ChaineCourte, StorageCutsAndFillsWithZeros) {
  const String soixante(60, u'x');
  TypeChaineCourte50 c = soixante;
  EXPECT_EQ(c.FLongueur, 50);
  EXPECT_EQ(c.VersChaine(), String(50, u'x'));

  TypeChaineCourte12 d = u"abcdefghij";
  d = u"ab";
  TypeChaineCourte12 neuf = u"ab";
  EXPECT_TRUE(d == neuf);  // positions 3..12 were cleared
  for (int i = 2; i < 12; ++i) EXPECT_EQ(d.FCaracteres[i], 0);

  TypeChaineCourte12 vide = u"";
  EXPECT_EQ(vide.FLongueur, 0);
  EXPECT_EQ(vide.VersChaine(), u"");
  EXPECT_TRUE(vide == TypeChaineCourte12());
}

TEST(ChaineCourte, CutInUtf16Units) {
  TypeChaineCourte2 c = u"a\U0001F600";  // a, high surrogate, low surrogate
  EXPECT_EQ(c.FLongueur, 2);
  EXPECT_EQ(c.FCaracteres[1], 0xD83D);
  TypeChaineCourte3 exact = u"abc";
  EXPECT_EQ(String(exact), u"abc");
}

TEST(ChaineCourte, ComparisonsWithAString) {
  TypeChaineCourte30 c = u"Maths";
  EXPECT_TRUE(c.EgalA(u"Maths"));
  EXPECT_FALSE(c.EgalA(u"MATHS"));
  EXPECT_TRUE(c.DifferentDe(u"maths"));
  EXPECT_EQ(c + u"!", u"Maths!");
  EXPECT_EQ(u"Les " + c, u"Les Maths");
}

TEST(ChaineCourte, StoredLengthTooLarge) {
  TypeChaineCourte50 c;
  c.FLongueur = 51;
  try {
    (void)c.VersChaine();
    FAIL() << "no error";
  } catch (const EChaineCourteInvalide& e) {
    EXPECT_STREQ(e.what(), "Une chaîne courte de taille 51 ne peut être traitée en tant que TypeChaineCourte50");
  }
  EXPECT_THROW((void)(c + u"x"), EChaineCourteInvalide);
  EXPECT_THROW((void)c.EgalA(u""), EChaineCourteInvalide);
  // The unchecked reading stops at the capacity.
  EXPECT_EQ(c.TexteSansControle().size(), 50u);

  TypeChaineCourte12Ansi a;
  a.FLongueur = 14;
  try {
    (void)a.VersChaine();
    FAIL() << "no error";
  } catch (const EChaineCourteInvalide& e) {
    EXPECT_STREQ(e.what(), "Une chaîne courte ANSI de taille 14 ne peut être traitée en tant que TypeChaineCourte12Ansi");
  }
}

TEST(ChaineCourte, ByteImage) {
  TypeChaineCourte4 c = u"é1";
  std::array<uint8_t, TypeChaineCourte4::TailleOctets> o{};
  c.VersOctets(o.data());
  const std::array<uint8_t, 10> attendu = {2, 0, 0xE9, 0, '1', 0, 0, 0, 0, 0};
  EXPECT_EQ(o, attendu);
  EXPECT_TRUE(TypeChaineCourte4::DepuisOctets(o.data()) == c);
  o[0] = 5;  // damaged length survives the copy and is caught on reading
  EXPECT_THROW((void)TypeChaineCourte4::DepuisOctets(o.data()).VersChaine(), EChaineCourteInvalide);
}

TEST(ChaineCourte, AnsiForm) {
  TypeChaineCourte12Ansi a = U16("Année 2011-2012 et plus");
  EXPECT_EQ(a.FLongueur, 12);
  EXPECT_EQ(static_cast<uint8_t>(a.FCaracteres[3]), 0xE9);  // é in Windows-1252
  EXPECT_EQ(a.VersChaine(), U16("Année 2011-2"));
  TypeChaineCourte12Ansi b = u"€";
  EXPECT_EQ(b.FLongueur, 1);
  EXPECT_EQ(static_cast<uint8_t>(b.FCaracteres[0]), 0x80);
  EXPECT_EQ(b.VersChaine(), u"€");
}

TEST(ChaineCourte, DepuisShortStringCutsToTheCapacityAndTheBytesPresent) {
  std::string legacy(1, static_cast<char>(200));
  legacy += std::string(200, 'k');
  const auto c = TypeChaineCourte150::DepuisShortString(legacy);
  EXPECT_EQ(c.VersChaine(), String(150, u'k'));
  // A length byte beyond the bytes present reads only what is there.
  const auto d = TypeChaineCourte150::DepuisShortString(std::string("\x09" "ab", 3));
  EXPECT_EQ(d.VersChaine(), u"ab");
  EXPECT_EQ(TypeChaineCourte12::DepuisShortString("").FLongueur, 0);
}

TEST(ChaineCourte, ComparatorIgnoresCaseButNotAccents) {
  TypeChaineCourte12 a = u"Ecole", b = u"ECOLE", c = u"École";
  EXPECT_EQ(TComparerChaineCourte::ComparerChaineCourte<12>(&a, &b), 0);
  EXPECT_NE(TComparerChaineCourte::ComparerChaineCourte<12>(&a, &c), 0);
  EXPECT_FALSE(a.EgalA(b.VersChaine()));
  TypeChaineCourte12 abime = u"Ecole";
  abime.FCaracteres[11] = u'z';
  abime.FLongueur = 400;  // read up to the capacity, without the length error
  EXPECT_EQ(TComparerChaineCourte::ComparerChaineCourte<12>(&abime, &a), 1);
  TypeChaineCourte12Ansi x = u"abc", y = u"ABC";
  EXPECT_EQ(TComparerChaineCourteAnsi::ComparerChaineCourteAnsi<12>(&x, &y), 0);
}

std::vector<uint8_t> Serialiser(const TDescriptionType& d, void* valeur) {
  TMemoryStream flux;
  auto f = Creer<TBinaryFormatter>(TEncodage::Utf8, true, &flux);
  d.AttributSerialiseur(TypeModeSerialisation::mSerialise, valeur, *f);
  return flux.Donnees();
}

void Deserialiser(const TDescriptionType& d, void* valeur, std::vector<uint8_t> octets) {
  TMemoryStream flux(std::move(octets));
  auto f = Creer<TBinaryFormatter>(TEncodage::Utf8, true, &flux);
  d.AttributSerialiseur(TypeModeSerialisation::mDeserialise, valeur, *f);
}

TEST(ChaineCourte, DescriptionWithAttributes) {
  const TDescriptionType& d = DescriptionDe<TypeChaineCourte50>();
  EXPECT_EQ(d.Nom, u"TypeChaineCourte50");
  EXPECT_EQ(d.Genre, TTypeKind::tkRecord);
  EXPECT_EQ(d.Taille, 102);
  ASSERT_TRUE(d.AttributComparateur && d.AttributSerialiseur && d.AttributStringRepr);
  TypeChaineCourte50 a = u"abc", b = u"ABC";
  EXPECT_EQ(d.AttributComparateur(&a, &b), 0);
  EXPECT_EQ(DescriptionDe<TypeChaineCourte12Ansi>().Nom, u"TypeChaineCourte12Ansi");
  EXPECT_NE(&DescriptionDe<TypeChaineCourte12>(), &DescriptionDe<TypeChaineCourte50>());
}

TEST(ChaineCourte, SerialisationCutsOnReading) {
  TypeChaineCourte45 longue = String(45, u'q');
  const auto octets = Serialiser(DescriptionDe<TypeChaineCourte45>(), &longue);
  ASSERT_EQ(octets.size(), 4u + 45u);  // 32-bit length, then UTF-8
  EXPECT_EQ(octets[0], 45);
  TypeChaineCourte12 courte = u"zz";
  Deserialiser(DescriptionDe<TypeChaineCourte12>(), &courte, octets);
  EXPECT_EQ(courte.VersChaine(), String(12, u'q'));

  TypeChaineCourte4 e = u"é";
  EXPECT_EQ(Serialiser(DescriptionDe<TypeChaineCourte4>(), &e), (std::vector<uint8_t>{2, 0, 0, 0, 0xC3, 0xA9}));
  // A damaged length writes what the record holds, no more.
  TypeChaineCourte4 abime = u"abcd";
  abime.FLongueur = 60;
  EXPECT_EQ(Serialiser(DescriptionDe<TypeChaineCourte4>(), &abime).size(), 8u);

  TypeChaineCourte12Ansi an = u"Année";
  const auto oa = Serialiser(DescriptionDe<TypeChaineCourte12Ansi>(), &an);
  TypeChaineCourte12Ansi relu;
  Deserialiser(DescriptionDe<TypeChaineCourte12Ansi>(), &relu, oa);
  EXPECT_TRUE(relu == an);
}

TEST(ChaineCourte, TextForm) {
  const TStringReprDecl* r = DescriptionDe<TypeChaineCourte3>().AttributStringRepr;
  TypeChaineCourte3 c;
  EXPECT_TRUE(r->FromStrinRepr(&c, u"abcdef"));
  EXPECT_EQ(r->ToStringRepr(&c), u"abc");
  c.FLongueur = 9;
  EXPECT_EQ(r->ToStringRepr(&c), u"abc");  // no length error in the text form
}

}  // namespace
}  // namespace core

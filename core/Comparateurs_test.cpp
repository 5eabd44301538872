#include "core/Comparateurs.h"

#include <gtest/gtest.h>

#include "core/DescriptionTypesMacros.h"
#include "core/FormateurBinaire.h"
#include "platform/Horloge.h"

namespace core::essai_comparateurs {

enum class TypePetit : uint8_t { P_A, P_B };
QUORVEL_DECRIRE_ENUM(TypePetit, P_A, P_B)
enum class TypeLarge : uint16_t { L_A, L_B };
QUORVEL_DECRIRE_ENUM(TypeLarge, L_A, L_B)

// A record that names its own comparison, serializer and text form.
struct TypeCode {
  char16_t Lettres[3];
  static void DeclarerAttributs(TDescriptionType& d);
};
struct TComparerCode {
  static int Comparer(const void* a, const void* b) {
    return ComparerOctets(a, b, sizeof(TypeCode));
  }
  static TComparateur_ GetComparateur() { return &Comparer; }
};
struct TSerializerCode {
  static Integer Serialiser(TypeModeSerialisation m, void* v, IFormatter& f) {
    auto* c = static_cast<TypeCode*>(v);
    if (m == TypeModeSerialisation::mSerialise) return f.WriteString(String(c->Lettres, 3));
    String s;
    const Integer r = f.ReadString(s);
    s.resize(3, u' ');
    std::copy(s.begin(), s.end(), c->Lettres);
    return r;
  }
  static TSerialiseur_ GetSerialiseur() { return &Serialiser; }
};
struct TStringReprCode {
  static const TStringReprDecl* Repr() {
    static const TStringReprDecl r{
        [](const void* v) { return String(static_cast<const TypeCode*>(v)->Lettres, 3); },
        [](void*, const String&) { return false; }};
    return &r;
  }
};
void TypeCode::DeclarerAttributs(TDescriptionType& d) {
  DefaultComparer<TComparerCode>(d);
  DefaultSerializer<TSerializerCode>(d);
  DefaultStringRepr<TStringReprCode>(d);
}
QUORVEL_DECRIRE_RECORD(TypeCode, Lettres)

struct TypeSansRien {
  Integer a;
};
QUORVEL_DECRIRE_RECORD(TypeSansRien, a)

using C = TInfosGlobalesComparateurs;
using S = TInfosGlobalesSerialiseurs;

TEST(Comparateurs, ByTypeAndByGenre) {
  struct Cas {
    const char* nom;
    TComparateur_ obtenu, attendu;
  };
  const Cas cas[] = {
      {"Cardinal", C::GetInfo<Cardinal>(), &TBaseComparer::ComparerCardinal},
      {"Integer", C::GetInfo<Integer>(), &TBaseComparer::ComparerInteger},
      {"Boolean", C::GetInfo<bool>(), &TBaseComparer::ComparerBoolean},
      {"Double", C::GetInfo<double>(), &TBaseComparer::ComparerReal},
      {"Word", C::GetInfo<Word>(), &TBaseComparer::ComparerWord},
      {"Char", C::GetInfo<char16_t>(), &TBaseComparer::ComparerChar},
      {"Int64", C::GetInfo<Int64>(), &TBaseComparer::ComparerInt64},
      {"Byte", C::GetInfo<Byte>(), &TBaseComparer::ComparerByte},
      {"SmallInt", C::GetInfo<SmallInt>(), &TBaseComparer::ComparerSmallInt},
      {"Single", C::GetInfo<float>(), &TBaseComparer::ComparerSingle},
      {"string", C::GetInfo<String>(), &TBaseComparer::ComparerTexte},
      {"enumeration d'un octet", C::GetInfo<TypePetit>(), &TBaseComparer::ComparerByte},
      {"enumeration de deux octets", C::GetInfo<TypeLarge>(), nullptr},
      {"ensemble d'un octet", C::GetInfo<TEnsemble<TypePetit, 0, 1>>(), &TBaseComparer::ComparerByte},
      {"record avec attribut", C::GetInfo<TypeCode>(), &TComparerCode::Comparer},
      {"record sans attribut", C::GetInfo<TypeSansRien>(), nullptr},
      {"type non decrit", C::GetInfo(nullptr, 4), nullptr},
  };
  for (const auto& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
  // nil is remembered too: a later registration is what changes it.
  EXPECT_EQ(C::GetInfo<TypeLarge>(), nullptr);
}

TEST(Comparateurs, RealsWithTolerance) {
  auto cmp = C::GetInfo<double>();
  struct Cas {
    double a, b;
    int attendu;
  };
  const Cas cas[] = {
      {1.0, 1.0 + 1e-13, 0}, {1.0, 1.0 + 1e-9, -1}, {2.0, 1.0, 1}, {0.0, 1e-13, 0}, {1e6, 1e6 + 1e-7, 0},
      {1e6, 1e6 + 1e-5, -1},
  };
  for (const auto& c : cas) EXPECT_EQ(cmp(&c.a, &c.b), c.attendu) << c.a << " " << c.b;
  const double x = 1.0, y = 1.0 + 1e-13;
  EXPECT_EQ(TBaseComparer::ComparerDouble(&x, &y), -1);  // exact
}

TEST(Comparateurs, ComparersOfVariousBaseTypes) {
  const double debut = platform::EncoderDate(2024, 3, 1), fin = platform::EncoderDate(2024, 3, 31),
               avril = platform::EncoderDate(2024, 4, 1);
  EXPECT_EQ(TBaseComparer::ComparerMois(&debut, &fin), 0);
  EXPECT_EQ(TBaseComparer::ComparerMois(&fin, &avril), -1);
  const Cardinal grand = 0xFFFFFFFF, petit = 1;
  EXPECT_EQ(TBaseComparer::ComparerCardinal(&grand, &petit), 1);
  EXPECT_EQ(TBaseComparer::ComparerInteger(&grand, &petit), -1);
  const String a = u"élève", b = u"Élève", c = u"eleve";
  EXPECT_EQ(TBaseComparer::ComparerTexte(&a, &b), 0);
  EXPECT_NE(TBaseComparer::ComparerString(&a, &b), 0);
  EXPECT_NE(TBaseComparer::ComparerTexte(&a, &c), 0);  // accents are significant
  const uint8_t s1[4] = {3, 'a', 'b', 'c'}, s2[4] = {3, 'A', 'B', 'C'};
  EXPECT_EQ(TBaseComparer::ComparerShortTexte(s1, s2), 0);
  EXPECT_NE(TBaseComparer::ComparerShortString(s1, s2), 0);
  const uint8_t o1[3] = {1, 2, 3}, o2[3] = {1, 2, 200};
  EXPECT_EQ(ComparerOctets(o1, o2, 3), -1);
  EXPECT_EQ(ComparerOctets(o1, o2, 2), 0);
}

TEST(Serialiseurs, ByTypeAndRoundTrip) {
  EXPECT_EQ(S::GetInfo<Cardinal>(), &TBaseSerialiseur::SerialiserCardinal);
  EXPECT_EQ(S::GetInfo<String>(), &TBaseSerialiseur::SerialiserString);
  EXPECT_EQ(S::GetInfo<Byte>(), &TBaseSerialiseur::SerialiserByte);
  EXPECT_EQ(S::GetInfo<TypePetit>(), nullptr);
  EXPECT_EQ(S::GetInfo<TypeCode>(), &TSerializerCode::Serialiser);

  TBinaryFormatter f;
  Cardinal n = 123456;
  String s = u"texte";
  TypeCode code{{u'A', u'B', u'C'}};
  S::GetInfo<Cardinal>()(TypeModeSerialisation::mSerialise, &n, f);
  S::GetInfo<String>()(TypeModeSerialisation::mSerialise, &s, f);
  S::GetInfo<TypeCode>()(TypeModeSerialisation::mSerialise, &code, f);
  f.Stream()->SetPosition(0);
  Cardinal n2 = 0;
  String s2 = u"ancien";
  TypeCode code2{};
  EXPECT_EQ(S::GetInfo<Cardinal>()(TypeModeSerialisation::mDeserialise, &n2, f), 4);
  EXPECT_EQ(S::GetInfo<String>()(TypeModeSerialisation::mDeserialise, &s2, f), 9);
  S::GetInfo<TypeCode>()(TypeModeSerialisation::mDeserialise, &code2, f);
  EXPECT_EQ(n2, n);
  EXPECT_EQ(s2, s);
  EXPECT_EQ(TComparerCode::Comparer(&code, &code2), 0);
}

TEST(Serialiseurs, ShortStringCutAt255) {
  TBinaryFormatter f;
  f.WriteString(String(300, u'x'));
  f.Stream()->SetPosition(0);
  uint8_t court[256] = {};
  EXPECT_GT(TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation::mDeserialise, court, f), 0);
  EXPECT_EQ(court[0], 255);
  EXPECT_EQ(court[255], 'x');
}

TEST(TextsByType, AttributeOnly) {
  auto repr = TInfosGlobalesStringRepr::GetInfo<TypeCode>();
  ASSERT_NE(repr, nullptr);
  TypeCode code{{u'X', u'Y', u'Z'}};
  EXPECT_EQ(repr->ToStringRepr(&code), u"XYZ");
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo<Integer>(), nullptr);
}

}  // namespace core::essai_comparateurs

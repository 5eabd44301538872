#include "core/FormateurBinaire.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/DescriptionTypesMacros.h"
#include "core/Listes.h"

namespace core::essai_binaire {

using Octets = std::vector<uint8_t>;

enum class TypeCouleur : uint8_t { C_Rouge, C_Vert, C_Bleu };
QUORVEL_DECRIRE_ENUM(TypeCouleur, C_Rouge, C_Vert, C_Bleu)

struct TypeNonGere {
  Integer a;
};
QUORVEL_DECRIRE_RECORD(TypeNonGere, a)

Octets Contenu(TCustomFormatter& f) { return static_cast<TMemoryStream*>(f.Stream())->Donnees(); }

Octets Ecrire(bool avecTaille, const std::function<void(TBinaryFormatter&)>& ecrire) {
  TMemoryStream flux;
  if (avecTaille) {
    TBinaryFormatterWithSize f(TEncodage::Utf8, true, &flux);
    ecrire(f);
  } else {
    TBinaryFormatter f(TEncodage::Utf8, true, &flux);
    ecrire(f);
  }
  return flux.Donnees();
}

std::unique_ptr<TBinaryFormatter> Lecteur(bool avecTaille, bool exceptions, TStream* flux) {
  if (avecTaille) return Creer<TBinaryFormatterWithSize>(TEncodage::Utf8, exceptions, flux);
  return Creer<TBinaryFormatter>(TEncodage::Utf8, exceptions, flux);
}

Octets Entier32(Integer v) {
  Octets o(4);
  std::memcpy(o.data(), &v, 4);
  return o;
}

TEST(FormateurBinaire, BytesWrittenPerValue) {
  const TGUID guid = GuidDe("{01020304-0506-0708-090A-0B0C0D0E0F10}");
  struct Cas {
    const char* nom;
    bool avecTaille;
    std::function<void(TBinaryFormatter&)> ecrire;
    Octets attendu;
  };
  const Cas cas[] = {
      {"chaine vide", false, [](auto& f) { f.WriteString(u""); }, {0, 0, 0, 0}},
      {"NIL", false, [](auto& f) { f.WriteString(u"NIL"); }, {3, 0, 0, 0, 0x4E, 0x49, 0x4C}},
      {"e accent", false, [](auto& f) { f.WriteString(u"é"); }, {2, 0, 0, 0, 0xC3, 0xA9}},
      {"vrai", false, [](auto& f) { f.WriteBool(true); }, {1}},
      {"vrai avec taille", true, [](auto& f) { f.WriteBool(true); }, {1, 0, 0, 0, 1}},
      {"5 avec taille", true, [](auto& f) { f.WriteInteger(5); }, {4, 0, 0, 0, 5, 0, 0, 0}},
      {"chaine avec taille", true, [](auto& f) { f.WriteString(u"é"); }, {2, 0, 0, 0, 0xC3, 0xA9}},
      {"mot", false, [](auto& f) { f.WriteWord(0x1234); }, {0x34, 0x12}},
      {"caractere", false, [](auto& f) { f.WriteChar(u'é'); }, {0xE9, 0}},
      {"int64", false, [](auto& f) { f.WriteInt64(-2); }, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"double", false, [](auto& f) { f.WriteDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"single", false, [](auto& f) { f.WriteSingle(1.0f); }, {0, 0, 0x80, 0x3F}},
      {"extended", false, [](auto& f) { f.WriteExtended(1.0L); }, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
      {"guid", false, [&](auto& f) { f.WriteGUID(guid); },
       {4, 3, 2, 1, 6, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"guid avec taille", true, [&](auto& f) { f.WriteGUID(guid); },
       {16, 0, 0, 0, 4, 3, 2, 1, 6, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"bloc d'un entier", true,
       [](auto& f) {
         f.WriteStartingBlock(u"B");
         f.WriteInteger(0x11223344);
         f.WriteEndingBlock();
       },
       {8, 0, 0, 0, 4, 0, 0, 0, 0x44, 0x33, 0x22, 0x11}},
      {"bloc sans taille", false,
       [](auto& f) {
         f.WriteStartingBlock(u"B");
         f.WriteInteger(0x11223344);
         f.WriteEndingBlock();
       },
       {0x44, 0x33, 0x22, 0x11}},
      {"blocs imbriques", true,
       [](auto& f) {
         f.WriteStartingBlock(u"A");
         f.WriteStartingBlock(u"B");
         f.WriteByte(7);
         f.WriteEndingBlock();
         f.WriteEndingBlock();
       },
       {9, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 7}},
      {"tableau vide", false, [](auto& f) { std::vector<Integer> v; f.PrmWrite(&v, &DescriptionDe<std::vector<Integer>>()); },
       {0, 0, 0, 0}},
      {"tableau vide avec taille", true,
       [](auto& f) { std::vector<Integer> v; f.PrmWrite(&v, &DescriptionDe<std::vector<Integer>>()); },
       {4, 0, 0, 0, 0, 0, 0, 0}},
      {"enumeration", false, [](auto& f) { auto c = TypeCouleur::C_Bleu; f.PrmWrite(&c, &DescriptionDe<TypeCouleur>()); },
       {2, 0, 0, 0}},
      {"ensemble 0..7", false, [](auto& f) { TEnsemble<int, 0, 7> s{1, 7}; f.PrmWrite(&s, &DescriptionDe<decltype(s)>()); },
       {0x82}},
      {"ensemble 0..8", false, [](auto& f) { TEnsemble<int, 0, 8> s{8}; f.PrmWrite(&s, &DescriptionDe<decltype(s)>()); },
       {0, 1}},
      {"ensemble 3..10", false, [](auto& f) { TEnsemble<int, 3, 10> s{3, 10}; f.PrmWrite(&s, &DescriptionDe<decltype(s)>()); },
       {0x08, 0x04}},
      {"comp n'ecrit rien", false, [](auto& f) {
         TDescriptionType comp;
         comp.Genre = TTypeKind::tkFloat;
         comp.SousTypeFlottant = TFloatType::ftComp;
         Int64 v = 1;
         EXPECT_EQ(f.PrmWrite(&v, &comp), 0);
       }, {}},
  };
  for (const auto& c : cas) EXPECT_EQ(Ecrire(c.avecTaille, c.ecrire), c.attendu) << c.nom;
}

// Texts written one after another on one formatter, longer then shorter:
// each is its own bytes, none of the one before it.
TEST(FormateurBinaire, TextsWrittenInTurnAreEachTheirOwnBytes) {
  const Octets attendu = {7, 0, 0, 0, 0xC3, 0x89, 'l', 0xC3, 0xA8, 'v', 'e', 2, 0, 0, 0, 0xC3, 0xA9, 0, 0, 0, 0};
  EXPECT_EQ(Ecrire(false,
                   [](TBinaryFormatter& f) {
                     f.WriteString(u"Élève");
                     f.WriteString(u"é");
                     f.WriteString(u"");
                   }),
            attendu);
}

// Every value kind written then read back with both formatters.
TEST(FormateurBinaire, RoundTrip) {
  for (bool avecTaille : {false, true}) {
    const TGUID guid = TGUID::Nouveau();
    const Octets o = Ecrire(avecTaille, [&](TBinaryFormatter& f) {
      f.WriteBool(true);
      f.WriteChar(u'Z');
      f.WriteShortInt(-5);
      f.WriteByte(250);
      f.WriteSmallInt(-300);
      f.WriteWord(60000);
      f.WriteInteger(-70000);
      f.WriteCardinal(4000000000u);
      f.WriteInt64(-5000000000LL);
      f.WriteSingle(1.5f);
      f.WriteDouble(-2.25);
      f.WriteExtended(3.125L);
      f.WriteTDateTime(45000.5);
      f.WriteString(u"Élève ☃ 𝄞");
      f.WriteGUID(guid);
      std::vector<String> v{u"a", u"", u"bc"};
      f.PrmWrite(&v, &DescriptionDe<std::vector<String>>());
    });
    TVueMemoire vue(o.data(), static_cast<int64_t>(o.size()));
    auto f = Lecteur(avecTaille, true, &vue);
    bool b = false; char16_t c = 0; ShortInt si = 0; Byte by = 0; SmallInt sm = 0; Word w = 0; Integer i = 0;
    Cardinal ca = 0; Int64 i64 = 0; float s = 0; double d = 0; long double e = 0; TDateTime dt = 0; String t; TGUID g;
    std::vector<String> v;
    f->ReadBool(b); f->ReadChar(c); f->ReadShortInt(si); f->ReadByte(by); f->ReadSmallInt(sm); f->ReadWord(w);
    f->ReadInteger(i); f->ReadCardinal(ca); f->ReadInt64(i64); f->ReadSingle(s); f->ReadDouble(d);
    f->ReadExtended(e); f->ReadTDateTime(dt); f->ReadString(t); f->ReadGUID(g);
    f->PrmRead(&v, &DescriptionDe<std::vector<String>>());
    EXPECT_TRUE(b); EXPECT_EQ(c, u'Z'); EXPECT_EQ(si, -5); EXPECT_EQ(by, 250); EXPECT_EQ(sm, -300); EXPECT_EQ(w, 60000);
    EXPECT_EQ(i, -70000); EXPECT_EQ(ca, 4000000000u); EXPECT_EQ(i64, -5000000000LL); EXPECT_EQ(s, 1.5f);
    EXPECT_EQ(d, -2.25); EXPECT_EQ(e, 3.125L); EXPECT_EQ(dt, 45000.5); EXPECT_EQ(t, u"Élève ☃ 𝄞"); EXPECT_EQ(g, guid);
    EXPECT_EQ(v, (std::vector<String>{u"a", u"", u"bc"}));
    EXPECT_EQ(vue.Restant(), 0);
  }
}

TEST(FormateurBinaire, ValueOfUnexpectedSizeSkippedWithoutExceptions) {
  // A 16-bit value where a 32-bit one is expected, then a byte.
  const Octets o{2, 0, 0, 0, 0x34, 0x12, 1, 0, 0, 0, 9};
  {
    TVueMemoire vue(o.data(), static_cast<int64_t>(o.size()));
    TBinaryFormatterWithSize f(TEncodage::Utf8, false, &vue);
    Integer v = 77;
    EXPECT_EQ(f.ReadInteger(v), -1);
    EXPECT_EQ(v, 77);  // unchanged
    Byte b = 0;
    EXPECT_EQ(f.ReadByte(b), 5);
    EXPECT_EQ(b, 9);
  }
  {
    TVueMemoire vue(o.data(), static_cast<int64_t>(o.size()));
    TBinaryFormatterWithSize f(TEncodage::Utf8, true, &vue);
    Integer v = 0;
    EXPECT_THROW(f.ReadInteger(v), EReadError);
  }
}

TEST(FormateurBinaire, UnreadEndOfBlockIsSkipped) {
  const Octets o = Ecrire(true, [](TBinaryFormatter& f) {
    f.WriteStartingBlock(u"B");
    f.WriteInteger(1);
    f.WriteInteger(2);
    f.WriteInteger(3);
    f.WriteEndingBlock();
    f.WriteInteger(4);
  });
  TVueMemoire vue(o.data(), static_cast<int64_t>(o.size()));
  TBinaryFormatterWithSize f(TEncodage::Utf8, true, &vue);
  Integer a = 0, b = 0, d = 0;
  EXPECT_EQ(f.ReadStartingBlock(u"B"), 4 + 24);
  f.ReadInteger(a);
  f.ReadInteger(b);
  EXPECT_EQ(f.ReadEndingBlock(), 0);
  f.ReadInteger(d);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(d, 4);
  EXPECT_EQ(f.ReadEndingBlock(), -1);  // none open
  EXPECT_EQ(f.WriteEndingBlock(), -1);
}

TEST(FormateurBinaire, StreamOfZeroOrNegativeLength) {
  for (Integer n : {0, -1, -1000}) {
    const Octets o = Entier32(n);
    TVueMemoire vue(o.data(), 4);
    TBinaryFormatter f(TEncodage::Utf8, true, &vue);
    TMemoryStream dest;
    EXPECT_EQ(f.ReadStream(dest), 4) << n;
    EXPECT_EQ(dest.GetSize(), 0);
  }
}

// A stream whose bytes are not in memory for its readers.
class TFluxSansOctets : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;
  const uint8_t* Octets() const override { return nullptr; }
};

TEST(FormateurBinaire, StreamBlockReadWhereItLies) {
  // Two blocks, "abc" then "de", written as ReadStream reads them.
  Octets o = Entier32(3);
  o.insert(o.end(), {'a', 'b', 'c'});
  const Octets deux = Entier32(2);
  o.insert(o.end(), deux.begin(), deux.end());
  o.insert(o.end(), {'d', 'e'});
  TVueMemoire vue(o.data(), static_cast<int64_t>(o.size()));
  TBinaryFormatter f(TEncodage::Utf8, true, &vue);
  const uint8_t* octets = nullptr;
  Integer taille = -1;
  ASSERT_TRUE(f.ReadStreamEnPlace(octets, taille));
  EXPECT_EQ(octets, o.data() + 4);  // the source's own bytes, not a copy
  EXPECT_EQ(taille, 3);
  EXPECT_EQ(vue.Position(), 7);
  ASSERT_TRUE(f.ReadStreamEnPlace(octets, taille));
  EXPECT_EQ(octets, o.data() + 11);
  EXPECT_EQ(taille, 2);
  EXPECT_EQ(vue.Position(), static_cast<int64_t>(o.size()));

  // Inside a block of the sized formatter, in its block's buffer.
  TMemoryStream avecTaille;
  {
    TBinaryFormatterWithSize e(TEncodage::Utf8, true, &avecTaille);
    TMemoryStream contenu(Octets{'x', 'y'});
    e.WriteStartingBlock(u"B");
    e.WriteStream(contenu);
    e.WriteEndingBlock();
  }
  avecTaille.SetPosition(0);
  TBinaryFormatterWithSize g(TEncodage::Utf8, true, &avecTaille);
  ASSERT_EQ(g.ReadStartingBlock(u"B"), 10);
  ASSERT_TRUE(g.ReadStreamEnPlace(octets, taille));
  ASSERT_EQ(taille, 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(octets), 2), "xy");
}

TEST(FormateurBinaire, StreamBlockInPlaceRefusesAsTheCopyingRead) {
  struct Cas {
    const char* nom;
    Octets octets;
    bool echec;  // a count past the end
  };
  const Cas cas[] = {
      {"vide", Entier32(0), false},
      {"negatif", Entier32(-5), false},
      {"au-dela de la fin", {9, 0, 0, 0, 'a', 'b'}, true},
      {"compte coupe", {1, 0}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    for (bool exceptions : {false, true}) {
      TVueMemoire vue(c.octets.data(), static_cast<int64_t>(c.octets.size()));
      TBinaryFormatter f(TEncodage::Utf8, exceptions, &vue);
      const uint8_t* octets = c.octets.data();
      Integer taille = -1;
      if (c.echec && exceptions) {
        EXPECT_THROW(f.ReadStreamEnPlace(octets, taille), EReadError);
        continue;
      }
      ASSERT_TRUE(f.ReadStreamEnPlace(octets, taille));
      EXPECT_EQ(octets, nullptr);
      EXPECT_EQ(taille, 0);
      // The copying read of the same bytes gives nothing either.
      TVueMemoire vue2(c.octets.data(), static_cast<int64_t>(c.octets.size()));
      TBinaryFormatter g(TEncodage::Utf8, exceptions, &vue2);
      TMemoryStream copie;
      EXPECT_EQ(g.ReadStream(copie) < 0, c.echec);
      EXPECT_EQ(copie.GetSize(), 0);
      EXPECT_EQ(vue.Position(), vue2.Position());
    }
  }
  // A stream not in memory: nothing is read, the caller copies.
  TFluxSansOctets disque(Entier32(0));
  TBinaryFormatter f(TEncodage::Utf8, true, &disque);
  const uint8_t* octets = nullptr;
  Integer taille = 0;
  EXPECT_FALSE(f.ReadStreamEnPlace(octets, taille));
  EXPECT_EQ(disque.Position(), 0);
}

TEST(FormateurBinaire, EnumerationAndSetOutOfBounds) {
  const Octets trois = Entier32(3);
  for (bool exceptions : {false, true}) {
    TVueMemoire vue(trois.data(), 4);
    TBinaryFormatter f(TEncodage::Utf8, exceptions, &vue);
    TypeCouleur c = TypeCouleur::C_Rouge;
    EXPECT_THROW(f.PrmRead(&c, &DescriptionDe<TypeCouleur>()), ERangeError);
  }
  {
    // Bits 0..2 are below a 3..10 set's minimum.
    const Octets o{0x01, 0x00};
    TVueMemoire vue(o.data(), 2);
    TBinaryFormatter f(TEncodage::Utf8, false, &vue);
    TEnsemble<int, 3, 10> s;
    EXPECT_THROW(f.PrmRead(&s, &DescriptionDe<decltype(s)>()), ERangeError);
  }
  {
    auto c = static_cast<TypeCouleur>(7);
    TBinaryFormatter f(TEncodage::Utf8, true, nullptr);
    EXPECT_THROW(f.PrmWrite(&c, &DescriptionDe<TypeCouleur>()), ERangeError);
    f.SetWithExceptions(false);
    EXPECT_EQ(f.PrmWrite(&c, &DescriptionDe<TypeCouleur>()), 4);
  }
}

TEST(FormateurBinaire, UnhandledGenreNamesTheFormatterAndTheGenre) {
  TBinaryFormatter f;
  TypeNonGere r{};
  try {
    f.PrmWrite(&r, &DescriptionDe<TypeNonGere>());
    FAIL();
  } catch (const EGenreNonGere& e) {
    EXPECT_STREQ(e.what(), "TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkRecord");
  }
  try {
    f.PrmRead(&r, &DescriptionDe<TypeNonGere>());
    FAIL();
  } catch (const EGenreNonGere& e) {
    EXPECT_STREQ(e.what(), "TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord");
  }
  std::vector<TypeNonGere*> sansType;
  TDescriptionType tableau = DescriptionDe<std::vector<Integer>>();
  tableau.TypeElement = nullptr;
  tableau.Nom = u"TTableau";
  EXPECT_THROW(f.PrmWrite(&sansType, &tableau), EGenreNonGere);
}

TEST(FormateurBinaire, FailedReadLeavesTheOutputIntact) {
  const Octets o{1, 2};
  TVueMemoire vue(o.data(), 2);
  TBinaryFormatter f(TEncodage::Utf8, false, &vue);
  Integer i = 5;
  Cardinal c = 6;
  double d = 7;
  EXPECT_EQ(f.ReadInteger(i), -1);
  EXPECT_EQ(f.ReadCardinal(c), -1);
  EXPECT_EQ(f.ReadReal(d), -1);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(c, 6u);
  EXPECT_EQ(d, 7);
}

// Every truncation of a valid stream fails cleanly, with and without
// exceptions, and never reads past the end.
TEST(FormateurBinaire, TruncatedStreamFailsCleanly) {
  for (bool avecTaille : {false, true}) {
    const Octets o = Ecrire(avecTaille, [](TBinaryFormatter& f) {
      f.WriteStartingBlock(u"B");
      f.WriteString(u"bonjour");
      f.WriteInteger(42);
      std::vector<Integer> v{1, 2, 3};
      f.PrmWrite(&v, &DescriptionDe<std::vector<Integer>>());
      f.WriteEndingBlock();
    });
    for (size_t longueur = 0; longueur < o.size(); ++longueur) {
      for (bool exceptions : {false, true}) {
        Octets tronque(o.begin(), o.begin() + static_cast<std::ptrdiff_t>(longueur));
        TVueMemoire vue(tronque.data(), static_cast<int64_t>(tronque.size()));
        auto f = Lecteur(avecTaille, exceptions, &vue);
        bool echec = false;
        try {
          String s;
          Integer i = 0;
          std::vector<Integer> v;
          echec = f->ReadStartingBlock(u"B") < 0 || f->ReadString(s) < 0 || f->ReadInteger(i) < 0 ||
                  f->PrmRead(&v, &DescriptionDe<std::vector<Integer>>()) < 0;
        } catch (const EReadError&) {
          echec = true;
        }
        EXPECT_TRUE(echec) << "longueur " << longueur << " avecTaille " << avecTaille;
        EXPECT_LE(vue.Position(), static_cast<int64_t>(tronque.size()));
      }
    }
  }
}

TEST(FormateurBinaire, CorruptLengthsRefusedBeforeAllocation) {
  struct Cas {
    const char* nom;
    Octets octets;
    std::function<Integer(TBinaryFormatter&)> lire;
  };
  const Cas cas[] = {
      {"chaine de 2 Go", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}, [](auto& f) { String s; return f.ReadString(s); }},
      {"flux de 2 Go", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}, [](auto& f) { TMemoryStream m; return f.ReadStream(m); }},
      {"tableau de 2 G", {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0},
       [](auto& f) { std::vector<Integer> v; return f.PrmRead(&v, &DescriptionDe<std::vector<Integer>>()); }},
  };
  for (const auto& c : cas) {
    TVueMemoire vue(c.octets.data(), static_cast<int64_t>(c.octets.size()));
    TBinaryFormatter f(TEncodage::Utf8, false, &vue);
    EXPECT_EQ(c.lire(f), -1) << c.nom;
    TVueMemoire vue2(c.octets.data(), static_cast<int64_t>(c.octets.size()));
    TBinaryFormatter g(TEncodage::Utf8, true, &vue2);
    EXPECT_THROW(c.lire(g), EReadError) << c.nom;
  }
  // A negative array count is a range error.
  const Octets negatif = Entier32(-1);
  TVueMemoire vue(negatif.data(), 4);
  TBinaryFormatter f(TEncodage::Utf8, false, &vue);
  std::vector<Integer> v;
  EXPECT_THROW(f.PrmRead(&v, &DescriptionDe<std::vector<Integer>>()), ERangeError);
}

TEST(FormateurBinaire, OwnedOrUnownedStream) {
  TMemoryStream externe;
  {
    TBinaryFormatter f(TEncodage::Utf8, true, &externe, false);
    f.WriteByte(1);
  }
  EXPECT_EQ(externe.GetSize(), 1);  // still alive and written
  auto possede = std::make_unique<TMemoryStream>();
  {
    TBinaryFormatter f(TEncodage::Utf8, true, possede.release(), true);
    f.WriteByte(1);
  }  // freed with the formatter (checked by the sanitizers)
  TBinaryFormatter propre;
  propre.WriteByte(3);
  EXPECT_EQ(Contenu(propre), Octets{3});
}

TEST(FormateurBinaire, StringEncodings) {
  struct Cas {
    TEncodage encodage;
    Octets attendu;
  };
  const Cas cas[] = {
      {TEncodage::Utf8, {2, 0, 0, 0, 0xC3, 0xA9}},
      {TEncodage::Ansi, {1, 0, 0, 0, 0xE9}},
      {TEncodage::Utf16LE, {2, 0, 0, 0, 0xE9, 0x00}},
  };
  for (const auto& c : cas) {
    TBinaryFormatter f(c.encodage, true, nullptr);
    f.WriteString(u"é");
    EXPECT_EQ(Contenu(f), c.attendu);
    f.Stream()->SetPosition(0);
    String s;
    f.ReadString(s);
    EXPECT_EQ(s, u"é");
  }
}

// A view that hides its bytes, so that strings are read through the copy.
class TVueSansOctets : public TVueMemoire {
 public:
  using TVueMemoire::TVueMemoire;
  const uint8_t* Octets() const override { return nullptr; }
};

// The in-place string read of a stream in memory, held to the copying one:
// random texts (ASCII, accents, four-byte sequences, bad and cut sequences)
// read into a string already holding text give the same text and position.
TEST(FormateurBinaire, StringsReadInPlaceMatchTheCopyingRead) {
  std::mt19937 alea(14);
  const std::vector<std::vector<uint8_t>> morceaux{{'a'}, {'Z', '0'}, {0xC3, 0xA9}, {0xE2, 0x82, 0xAC},
                                                   {0xF0, 0x9F, 0x98, 0x80}, {0x80}, {0xC3}, {0xED, 0xA0, 0x80},
                                                   {0xFF}, {0}};
  for (int essai = 0; essai < 500; ++essai) {
    Octets texte;
    const int n = static_cast<int>(alea() % 40);
    for (int i = 0; i < n; ++i) {
      const auto& m = morceaux[alea() % morceaux.size()];
      texte.insert(texte.end(), m.begin(), m.end());
    }
    Octets flux;
    const auto ajouter32 = [&](uint32_t v) {
      for (int k = 0; k < 4; ++k) flux.push_back(static_cast<uint8_t>(v >> (8 * k)));
    };
    ajouter32(static_cast<uint32_t>(texte.size()));
    flux.insert(flux.end(), texte.begin(), texte.end());
    ajouter32(0x12345678);
    TMemoryStream enMemoire(flux);
    TVueSansOctets cachee(flux.data(), static_cast<int64_t>(flux.size()));
    TBinaryFormatter enPlace(TEncodage::Utf8, true, &enMemoire);
    TBinaryFormatter copie(TEncodage::Utf8, true, &cachee);
    String a = u"déjà là", b = u"autre";
    EXPECT_EQ(enPlace.ReadString(a), copie.ReadString(b));
    EXPECT_EQ(a, b) << essai;
    EXPECT_EQ(enMemoire.Position(), cachee.Position());
    Cardinal fin = 0;
    enPlace.ReadCardinal(fin);
    EXPECT_EQ(fin, 0x12345678u);
  }
}

}  // namespace core::essai_binaire

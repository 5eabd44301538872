#include "core/PlanArticle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>

#include "core/DescriptionTypesMacros.h"
#include "core/Ensemble.h"
#include "core/FormateurBinaire.h"

namespace core {
namespace essai_plan {

enum class TypeCouleur : uint8_t { Rouge, Vert, Bleu, Jaune };
QUORVEL_DECRIRE_ENUM(TypeCouleur, Rouge, Vert, Bleu, Jaune)

using TypeJours = TEnsemble<int, 3, 17>;

struct TypeAdresse {
  String Rue;
  Word Numero = 0;
  String Ville;
};
QUORVEL_DECRIRE_RECORD(TypeAdresse, Rue, Numero, Ville)

// Every kind a plan codes, at offsets that leave padding between fields.
struct TypeToutesSortes {
  Cardinal Ident = 0;
  bool Actif = false;
  char16_t Initiale = 0;
  ShortInt Petit = 0;
  SmallInt Moyen = 0;
  Integer Entier = 0;
  Int64 Grand = 0;
  Byte Octet = 0;
  float Simple = 0;
  double Date = 0;
  long double Etendu = 0;
  TypeCouleur Couleur = TypeCouleur::Rouge;
  TypeJours Jours;
  Integer Notes[3] = {};
  String Nom;
  String Prenoms[2];
  TypeAdresse Adresse;
};
QUORVEL_DECRIRE_RECORD(TypeToutesSortes, Ident, Actif, Initiale, Petit, Moyen, Entier, Grand, Octet, Simple, Date,
                       Etendu, Couleur, Jours, Notes, Nom, Prenoms, Adresse)

// A variant part: one raw block to the end of the record.
struct TypeVariante {
  Integer A;
  union {
    Integer B;
    Byte V;
  };
  Integer C;
};
QUORVEL_DECRIRE_RECORD(TypeVariante, A, B, C, V)

// A packed record of plain fields: its image is one run of its own bytes.
#pragma pack(push, 1)
struct TypeCompact {
  Cardinal Ident = 0;
  Byte Drapeau = 0;
  double Date = 0;
  Word Rang = 0;
  Integer Valeur = 0;
};
#pragma pack(pop)
QUORVEL_DECRIRE_RECORD(TypeCompact, Ident, Drapeau, Date, Rang, Valeur)

// Packed records of one run each, of the sizes a run's copy treats apart:
// under 16 bytes, up to 32, up to 64, and beyond.
#pragma pack(push, 1)
struct TypeRun7 {
  Cardinal Ident = 0;
  Byte Reste[3] = {};
};
struct TypeRun24 {
  Cardinal Ident = 0;
  Byte Reste[20] = {};
};
struct TypeRun54 {
  Cardinal Ident = 0;
  Byte Reste[50] = {};
};
struct TypeRun80 {
  Cardinal Ident = 0;
  Byte Reste[76] = {};
};
#pragma pack(pop)
QUORVEL_DECRIRE_RECORD(TypeRun7, Ident, Reste)
QUORVEL_DECRIRE_RECORD(TypeRun24, Ident, Reste)
QUORVEL_DECRIRE_RECORD(TypeRun54, Ident, Reste)
QUORVEL_DECRIRE_RECORD(TypeRun80, Ident, Reste)

struct TypeAvecTableau {
  Integer A = 0;
  std::vector<Integer> Valeurs;
};
QUORVEL_DECRIRE_RECORD(TypeAvecTableau, A, Valeurs)

}  // namespace essai_plan

namespace {

using namespace essai_plan;

// Texts of every shape the two encoders must agree on: ASCII, accents,
// three-byte forms, pairs and lone surrogates.
String TexteAuHasard(std::mt19937& g) {
  static const char16_t unites[] = {u'a', u'Z', u' ', u'0', u'é', u'ç', u'€', u'ß', 0x7F, 0x80, 0x7FF, 0x800,
                                    0xFFFF, 0xD83D, 0xDE00, 0xDC00, 0xD800};
  String r;
  const int n = std::uniform_int_distribution<int>(0, 40)(g);
  for (int i = 0; i < n; ++i) r += unites[std::uniform_int_distribution<size_t>(0, std::size(unites) - 1)(g)];
  return r;
}

TypeToutesSortes ArticleAuHasard(std::mt19937& g) {
  auto entier = [&](int64_t a, int64_t b) { return std::uniform_int_distribution<int64_t>(a, b)(g); };
  TypeToutesSortes r;
  r.Ident = static_cast<Cardinal>(entier(0, 0xFFFFFFFF));
  r.Actif = entier(0, 1) == 1;
  r.Initiale = static_cast<char16_t>(entier(0, 0xFFFF));
  r.Petit = static_cast<ShortInt>(entier(-128, 127));
  r.Moyen = static_cast<SmallInt>(entier(-32768, 32767));
  r.Entier = static_cast<Integer>(entier(INT32_MIN, INT32_MAX));
  r.Grand = entier(INT64_MIN, INT64_MAX);
  r.Octet = static_cast<Byte>(entier(0, 255));
  r.Simple = static_cast<float>(entier(-1000000, 1000000)) / 7.0f;
  r.Date = 46000.0 + static_cast<double>(entier(0, 1000000)) / 1440.0;
  r.Etendu = static_cast<long double>(entier(-1000000, 1000000)) / 3.0L;
  r.Couleur = static_cast<TypeCouleur>(entier(0, 3));
  for (int j = 3; j <= 17; ++j)
    if (entier(0, 1)) r.Jours.Inclure(j);
  for (auto& n : r.Notes) n = static_cast<Integer>(entier(-100, 100));
  r.Nom = TexteAuHasard(g);
  for (auto& p : r.Prenoms) p = TexteAuHasard(g);
  r.Adresse = {TexteAuHasard(g), static_cast<Word>(entier(0, 0xFFFF)), TexteAuHasard(g)};
  return r;
}

class PlanArticle : public ::testing::Test {
 protected:
  TRef<ISerialisateurParametre> s = CreerSerialisateurParametre(&DescriptionDe<TypeToutesSortes>());
  TSerialisateurParametre& Natif() { return *s->SerialisateurNatif(); }
  std::unique_ptr<TPlanArticle> plan = TPlanArticle::Creer(*s->SerialisateurNatif());

  // The serializer's own encoding, field by field through the formatter.
  std::vector<uint8_t> AncienCodage(const void* AArticle) {
    std::unique_ptr<TBinaryFormatter> f(Creer<TBinaryFormatter>());
    Natif().Ecrire(AArticle, *f, true);
    return static_cast<TMemoryStream*>(f->Stream())->Donnees();
  }
  std::vector<uint8_t> NouveauCodage(const void* AArticle) {
    std::vector<uint8_t> octets;
    plan->Ecrire(AArticle, octets);
    return octets;
  }
};

TEST_F(PlanArticle, WritesAndReadsRandomRecordsOfEveryKindAsTheSerializerDoes) {
  ASSERT_NE(plan, nullptr);
  std::mt19937 g(20240611);
  TypeToutesSortes lu;  // one record read into again and again: its strings' buffers are reused
  for (int i = 0; i < 2000; ++i) {
    const TypeToutesSortes a = ArticleAuHasard(g);
    const auto attendu = AncienCodage(&a);
    ASSERT_EQ(NouveauCodage(&a), attendu) << "record " << i;
    // Reading the old bytes back with the plan gives the record the old reader gives.
    TypeToutesSortes ancien;
    TVueMemoire vue(attendu.data(), static_cast<int64_t>(attendu.size()));
    std::unique_ptr<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::Utf8, true, &vue, false));
    Natif().Lire(&ancien, *f, true);
    ASSERT_EQ(plan->Lire(attendu.data(), static_cast<int64_t>(attendu.size()), &lu),
              static_cast<int64_t>(attendu.size()));
    ASSERT_EQ(AncienCodage(&lu), AncienCodage(&ancien)) << "record " << i;
    EXPECT_EQ(lu.Nom, ancien.Nom);
    EXPECT_EQ(lu.Adresse.Ville, ancien.Adresse.Ville);
  }
}

// Emptied through the plan, a record codes as a new one does, through
// either coder, and its texts keep their buffers for the next read.
TEST_F(PlanArticle, EmptiesARecordAsANewOneAndKeepsTheTextBuffers) {
  ASSERT_NE(plan, nullptr);
  const TypeToutesSortes neuf;
  const auto attendu = AncienCodage(&neuf);
  std::mt19937 g(20261230);
  for (int i = 0; i < 200; ++i) {
    TypeToutesSortes a = ArticleAuHasard(g);
    a.Nom.assign(64, u'x');
    const size_t capacite = a.Nom.capacity();
    plan->Effacer(&a);
    ASSERT_EQ(AncienCodage(&a), attendu) << "record " << i;
    ASSERT_EQ(NouveauCodage(&a), attendu) << "record " << i;
    EXPECT_TRUE(a.Nom.empty());
    EXPECT_EQ(a.Nom.capacity(), capacite);
    // The serializer's own emptying, by whichever path it takes, agrees.
    TypeToutesSortes b = ArticleAuHasard(g);
    Natif().Effacer(&b, false);
    ASSERT_EQ(AncienCodage(&b), attendu) << "record " << i;
  }
}

TEST_F(PlanArticle, DecodesDamagedTextsAsTheFormatterDoes) {
  std::mt19937 g(7);
  TypeToutesSortes sonde = ArticleAuHasard(g);
  sonde.Nom = u"\uFFFF";  // count 3, then EF BF BF: where random bytes go
  const auto image = AncienCodage(&sonde);
  size_t p = 0;
  while (p + 7 <= image.size() && !(image[p] == 3 && image[p + 1] == 0 && image[p + 2] == 0 && image[p + 3] == 0 &&
                                    image[p + 4] == 0xEF && image[p + 5] == 0xBF && image[p + 6] == 0xBF))
    ++p;
  ASSERT_LT(p + 7, image.size());
  for (int essai = 0; essai < 500; ++essai) {
    std::string texte;
    const int n = std::uniform_int_distribution<int>(1, 30)(g);
    for (int i = 0; i < n; ++i) texte += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(g));
    std::vector<uint8_t> abime(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(p));
    const auto taille = static_cast<Integer>(texte.size());
    abime.insert(abime.end(), reinterpret_cast<const uint8_t*>(&taille), reinterpret_cast<const uint8_t*>(&taille) + 4);
    abime.insert(abime.end(), texte.begin(), texte.end());
    abime.insert(abime.end(), image.begin() + static_cast<std::ptrdiff_t>(p + 7), image.end());

    TypeToutesSortes ancien, nouveau;
    TVueMemoire vue(abime.data(), static_cast<int64_t>(abime.size()));
    std::unique_ptr<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::Utf8, true, &vue, false));
    Natif().Lire(&ancien, *f, true);
    ASSERT_EQ(plan->Lire(abime.data(), static_cast<int64_t>(abime.size()), &nouveau),
              static_cast<int64_t>(abime.size()));
    ASSERT_EQ(nouveau.Nom, ancien.Nom) << "essai " << essai;
    ASSERT_EQ(nouveau.Adresse.Ville, ancien.Adresse.Ville);
  }
}

TEST_F(PlanArticle, TruncatedImageIsRefusedAndTheFormatterPathReportsIt) {
  std::mt19937 g(3);
  const TypeToutesSortes a = ArticleAuHasard(g);
  const auto octets = AncienCodage(&a);
  for (size_t n = 0; n < octets.size(); ++n) {
    TypeToutesSortes r;
    ASSERT_EQ(plan->Lire(octets.data(), static_cast<int64_t>(n), &r), -1) << n;
    // Through a formatter: nothing consumed, the caller's path then raises.
    TVueMemoire vue(octets.data(), static_cast<int64_t>(n));
    std::unique_ptr<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::Utf8, true, &vue, false));
    EXPECT_FALSE(plan->LireDepuis(*f, &r));
    EXPECT_EQ(vue.Position(), 0);
  }
  // A holder read through the serializer raises the formatter's error.
  TVueMemoire vue(octets.data(), static_cast<int64_t>(octets.size() - 1));
  std::unique_ptr<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::Utf8, true, &vue, false));
  TConteneurParametre* c = s->CreerConteneur(u"r");
  EXPECT_THROW(s->FormateurVersConteneur(c, f.get(), true), EReadError);
  s->DetruireConteneur(c);
}

TEST_F(PlanArticle, APackedRecordOfPlainFieldsReadsAsTheSerializerWroteItAndRefusesItsTruncations) {
  auto compact = CreerSerialisateurParametre(&DescriptionDe<TypeCompact>());
  auto p = TPlanArticle::Creer(*compact->SerialisateurNatif());
  ASSERT_NE(p, nullptr);
  const TypeCompact a{0xA1B2C3D4, 0xE5, 46001.25, 0xF607, -123456};
  std::unique_ptr<TBinaryFormatter> f(Creer<TBinaryFormatter>());
  compact->SerialisateurNatif()->Ecrire(&a, *f, true);
  auto octets = static_cast<TMemoryStream*>(f->Stream())->Donnees();
  ASSERT_EQ(octets.size(), sizeof(TypeCompact));
  octets.push_back(0x77);  // the next record's first byte: not taken
  TypeCompact r{};
  ASSERT_EQ(p->Lire(octets.data(), static_cast<int64_t>(octets.size()), &r), int64_t{sizeof(TypeCompact)});
  EXPECT_EQ(std::memcmp(&r, &a, sizeof a), 0);
  for (size_t n = 0; n < sizeof(TypeCompact); ++n) {
    TypeCompact t{};
    EXPECT_EQ(p->Lire(octets.data(), static_cast<int64_t>(n), &t), -1) << n;
  }
}

// A one-run record of random bytes written by its serializer: the plan reads
// it back whole, takes nothing beyond it and refuses every truncation.
template <class T>
void RelireUnBloc(std::mt19937& g) {
  auto s = CreerSerialisateurParametre(&DescriptionDe<T>());
  auto p = TPlanArticle::Creer(*s->SerialisateurNatif());
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->NombreEtapes(), 1u);
  T a;
  auto* octetsA = reinterpret_cast<uint8_t*>(&a);
  for (size_t i = 0; i < sizeof a; ++i) octetsA[i] = static_cast<uint8_t>(g());
  std::unique_ptr<TBinaryFormatter> f(Creer<TBinaryFormatter>());
  s->SerialisateurNatif()->Ecrire(&a, *f, true);
  auto octets = static_cast<TMemoryStream*>(f->Stream())->Donnees();
  ASSERT_EQ(octets.size(), sizeof(T));
  octets.push_back(0x77);
  T r{};
  ASSERT_EQ(p->Lire(octets.data(), static_cast<int64_t>(octets.size()), &r), int64_t{sizeof(T)});
  EXPECT_EQ(std::memcmp(&r, &a, sizeof a), 0) << sizeof(T);
  for (size_t n = 0; n < sizeof(T); ++n) {
    T t{};
    EXPECT_EQ(p->Lire(octets.data(), static_cast<int64_t>(n), &t), -1) << sizeof(T) << " " << n;
  }
}

TEST_F(PlanArticle, OneRunRecordsOfEverySizeReadWholeAndRefuseTruncations) {
  std::mt19937 g(23);
  for (int i = 0; i < 20; ++i) {
    RelireUnBloc<TypeRun7>(g);
    RelireUnBloc<TypeRun24>(g);
    RelireUnBloc<TypeRun54>(g);
    RelireUnBloc<TypeRun80>(g);
    RelireUnBloc<TypeCompact>(g);
  }
}

TEST_F(PlanArticle, HolderGoesThroughThePlanOnlyOnThePlainUtf8Formatter) {
  std::mt19937 g(11);
  TConteneurParametre* c = s->CreerConteneur(u"r");
  c->Valeur<TypeToutesSortes>() = ArticleAuHasard(g);
  const auto attendu = AncienCodage(c->AdresseValeur());
  // Plain formatter: the plan's bytes, which are the old ones.
  std::unique_ptr<TBinaryFormatter> f(Creer<TBinaryFormatter>());
  s->ConteneurVersFormateur(c, f.get(), true);
  EXPECT_EQ(static_cast<TMemoryStream*>(f->Stream())->Donnees(), attendu);
  // Sized values and other encodings keep the field-by-field path.
  for (TEncodage e : {TEncodage::Utf8, TEncodage::Utf16LE}) {
    std::unique_ptr<TBinaryFormatter> avecTailles(Creer<TBinaryFormatterWithSize>(e));
    std::unique_ptr<TBinaryFormatter> reference(Creer<TBinaryFormatterWithSize>(e));
    EXPECT_EQ(avecTailles->FluxBrutUtf8(), nullptr);
    s->ConteneurVersFormateur(c, avecTailles.get(), true);
    Natif().Ecrire(c->AdresseValeur(), *reference, true);
    EXPECT_EQ(static_cast<TMemoryStream*>(avecTailles->Stream())->Donnees(),
              static_cast<TMemoryStream*>(reference->Stream())->Donnees());
  }
  std::unique_ptr<TBinaryFormatter> utf16(Creer<TBinaryFormatter>(TEncodage::Utf16LE));
  EXPECT_EQ(utf16->FluxBrutUtf8(), nullptr);
  s->DetruireConteneur(c);
}

TEST_F(PlanArticle, VariantPartIsOneBlockAndOtherKindsHaveNoPlan) {
  auto variante = CreerSerialisateurParametre(&DescriptionDe<TypeVariante>());
  auto p = TPlanArticle::Creer(*variante->SerialisateurNatif());
  ASSERT_NE(p, nullptr);
  TypeVariante v{};
  v.A = 0x01020304;
  v.B = 0x05060708;
  v.C = 0x090A0B0C;
  std::unique_ptr<TBinaryFormatter> f(Creer<TBinaryFormatter>());
  variante->SerialisateurNatif()->Ecrire(&v, *f, true);
  std::vector<uint8_t> octets;
  p->Ecrire(&v, octets);
  EXPECT_EQ(octets, static_cast<TMemoryStream*>(f->Stream())->Donnees());

  auto tableau = CreerSerialisateurParametre(&DescriptionDe<TypeAvecTableau>());
  EXPECT_EQ(TPlanArticle::Creer(*tableau->SerialisateurNatif()), nullptr);
}

}  // namespace
}  // namespace core

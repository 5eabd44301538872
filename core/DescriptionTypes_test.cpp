#include "core/DescriptionTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/DescriptionTypesMacros.h"

namespace core::essai_description {

enum class TypePeriode : uint8_t { P1, P2, P3 };
QUORVEL_DECRIRE_ENUM(TypePeriode, P1, P2, P3)

enum class TypeTrous : uint16_t { T_A = 2, T_B = 5 };
QUORVEL_DECRIRE_ENUM(TypeTrous, T_A, T_B)

struct TypeAdresse {
  Word CodePostal;
  String Ville;
};
QUORVEL_DECRIRE_RECORD(TypeAdresse, CodePostal, Ville)

struct NonDecrit {
  int x;
};

using TNotes = TTableauParEnum<TypePeriode, Word, TypePeriode::P3>;
using TPeriodes = TEnsemble<TypePeriode, 0, 2>;

struct TypeEleve {
  Cardinal Ident;
  Byte Genre;
  TypeAdresse Adresse;
  TNotes Notes;
  TPeriodes Periodes;
  NonDecrit Divers;
  double Moyenne;
  std::vector<Integer> Rangs;
};
QUORVEL_DECRIRE_RECORD(TypeEleve, Ident, Genre, Adresse, Notes, Periodes, Divers, Moyenne, Rangs)

int ComparerToujoursEgal(const void*, const void*) { return 0; }
struct TypeAvecAttribut {
  Integer Valeur;
  static void DeclarerAttributs(TDescriptionType& d) { d.AttributComparateur = &ComparerToujoursEgal; }
};
QUORVEL_DECRIRE_RECORD(TypeAvecAttribut, Valeur)

class TBase {
  QUORVEL_CLASSE(TBase, void, QUORVEL_PROPRIETE(Integer, Age), QUORVEL_PROPRIETE_NON_STOCKEE(String, Nom))
 public:
  virtual ~TBase() = default;
};
class TDerivee : public TBase {
  QUORVEL_CLASSE(TDerivee, TBase, QUORVEL_PROPRIETE(TDerivee*, Suivant), QUORVEL_PROPRIETE(TypePeriode, Periode))
};

TEST(DescriptionTypes, BuiltInTypes) {
  struct Cas {
    const TDescriptionType* d;
    TTypeKind genre;
    const char16_t* nom;
    Integer taille;
  };
  const Cas cas[] = {
      {&DescriptionDe<bool>(), TTypeKind::tkEnumeration, u"Boolean", 1},
      {&DescriptionDe<Byte>(), TTypeKind::tkInteger, u"Byte", 1},
      {&DescriptionDe<ShortInt>(), TTypeKind::tkInteger, u"ShortInt", 1},
      {&DescriptionDe<SmallInt>(), TTypeKind::tkInteger, u"SmallInt", 2},
      {&DescriptionDe<Word>(), TTypeKind::tkInteger, u"Word", 2},
      {&DescriptionDe<Integer>(), TTypeKind::tkInteger, u"Integer", 4},
      {&DescriptionDe<Cardinal>(), TTypeKind::tkInteger, u"Cardinal", 4},
      {&DescriptionDe<Int64>(), TTypeKind::tkInt64, u"Int64", 8},
      {&DescriptionDe<char16_t>(), TTypeKind::tkWChar, u"Char", 2},
      {&DescriptionDe<float>(), TTypeKind::tkFloat, u"Single", 4},
      {&DescriptionDe<double>(), TTypeKind::tkFloat, u"Double", 8},
      {&DescriptionDe<String>(), TTypeKind::tkUString, u"string", static_cast<Integer>(sizeof(String))},
      {&DescriptionDe<TGUID>(), TTypeKind::tkRecord, u"TGUID", 16},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.d->Genre, c.genre) << std::string(c.d->Nom.begin(), c.d->Nom.end());
    EXPECT_EQ(c.d->Nom, c.nom);
    EXPECT_EQ(c.d->Taille, c.taille);
  }
  EXPECT_EQ(&DescriptionDe<Integer>(), &DescriptionDe<const Integer>());
  EXPECT_EQ(DescriptionDe<Integer>().Min, -2147483648LL);
  EXPECT_EQ(DescriptionDe<Cardinal>().Max, 4294967295LL);
  EXPECT_EQ(DescriptionDe<bool>().NomValeur(1), u"True");
  EXPECT_EQ(DescriptionSiConnue<NonDecrit>(), nullptr);
  EXPECT_EQ(DescriptionSiConnue<void*>(), nullptr);
}

TEST(DescriptionTypes, GenreNames) {
  EXPECT_EQ(NomGenreType(TTypeKind::tkUnknown), u"tkUnknown");
  EXPECT_EQ(NomGenreType(TTypeKind::tkRecord), u"tkRecord");
  EXPECT_EQ(NomGenreType(TTypeKind::tkWString), u"tkWString");
  EXPECT_EQ(NomGenreType(TTypeKind::tkProcedure), u"tkProcedure");
  EXPECT_EQ(NomGenreType(static_cast<TTypeKind>(200)), u"tkUnknown");
}

TEST(DescriptionTypes, Enumerations) {
  const auto& d = DescriptionDe<TypePeriode>();
  EXPECT_EQ(d.Genre, TTypeKind::tkEnumeration);
  EXPECT_EQ(d.Nom, u"TypePeriode");
  EXPECT_EQ(d.SousTypeOrdinal, TOrdType::otUByte);
  EXPECT_EQ(d.Min, 0);
  EXPECT_EQ(d.Max, 2);
  EXPECT_EQ(d.NomValeur(1), u"P2");
  EXPECT_EQ(d.NomValeur(3), u"");
  EXPECT_EQ(d.ValeurDeNom(u"p3"), 2);
  EXPECT_FALSE(d.ValeurDeNom(u"P4").has_value());

  const auto& t = DescriptionDe<TypeTrous>();
  EXPECT_EQ(t.SousTypeOrdinal, TOrdType::otUWord);
  EXPECT_EQ(t.Min, 2);
  EXPECT_EQ(t.Max, 5);
  EXPECT_EQ(t.NomValeur(5), u"T_B");
  EXPECT_EQ(t.NomValeur(3), u"");

  TypeTrous v = TypeTrous::T_A;
  EXPECT_EQ(t.LireOrdinal(&v), 2);
  t.EcrireOrdinal(&v, 5);
  EXPECT_EQ(v, TypeTrous::T_B);
}

TEST(DescriptionTypes, RecordFieldsInOrderWithOffsets) {
  const auto& d = DescriptionDe<TypeEleve>();
  EXPECT_EQ(d.Genre, TTypeKind::tkRecord);
  EXPECT_EQ(d.Nom, u"TypeEleve");
  EXPECT_EQ(d.Taille, static_cast<Integer>(sizeof(TypeEleve)));
  ASSERT_EQ(d.Champs.size(), 8u);
  const char16_t* noms[] = {u"Ident", u"Genre", u"Adresse", u"Notes", u"Periodes", u"Divers", u"Moyenne", u"Rangs"};
  const size_t offsets[] = {offsetof(TypeEleve, Ident),    offsetof(TypeEleve, Genre),  offsetof(TypeEleve, Adresse),
                            offsetof(TypeEleve, Notes),    offsetof(TypeEleve, Periodes), offsetof(TypeEleve, Divers),
                            offsetof(TypeEleve, Moyenne),  offsetof(TypeEleve, Rangs)};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(d.Champs[i].Nom, noms[i]);
    EXPECT_EQ(d.Champs[i].Offset, static_cast<Integer>(offsets[i]));
  }
  EXPECT_EQ(d.Champs[0].Type, &DescriptionDe<Cardinal>());
  EXPECT_EQ(d.Champs[2].Type, &DescriptionDe<TypeAdresse>());
  EXPECT_EQ(d.Champs[5].Type, nullptr);  // undescribed field type
  EXPECT_EQ(d.Champ(u"adresse"), &d.Champs[2]);
  EXPECT_EQ(d.Champ(u"Absent"), nullptr);

  const auto* adresse = d.Champs[2].Type;
  ASSERT_EQ(adresse->Champs.size(), 2u);
  EXPECT_EQ(adresse->Champs[1].Nom, u"Ville");
  EXPECT_EQ(adresse->Champs[1].Offset, static_cast<Integer>(offsetof(TypeAdresse, Ville)));

  const auto* notes = d.Champs[3].Type;
  EXPECT_EQ(notes->Genre, TTypeKind::tkArray);
  EXPECT_EQ(notes->NombreElements, 3);
  EXPECT_EQ(notes->TypeIndex, &DescriptionDe<TypePeriode>());
  EXPECT_EQ(notes->TypeElement, &DescriptionDe<Word>());

  const auto* rangs = d.Champs[7].Type;
  EXPECT_EQ(rangs->Genre, TTypeKind::tkDynArray);
  EXPECT_EQ(rangs->TypeElement, &DescriptionDe<Integer>());
  std::vector<Integer> v;
  rangs->RedimensionnerDyn(&v, 3);
  *static_cast<Integer*>(rangs->ElementDyn(&v, 2)) = 7;
  EXPECT_EQ(rangs->NombreDyn(&v), 3u);
  EXPECT_EQ(v[2], 7);
}

TEST(DescriptionTypes, Sets) {
  const auto& d = DescriptionDe<TPeriodes>();
  EXPECT_EQ(d.Genre, TTypeKind::tkSet);
  EXPECT_EQ(d.TailleImage, 1);
  ASSERT_NE(d.TypeElement, nullptr);
  EXPECT_EQ(d.TypeElement->NomValeur(2), u"P3");
  TPeriodes s{TypePeriode::P1, TypePeriode::P3};
  uint8_t image[1] = {0};
  d.VersImage(&s, image);
  EXPECT_EQ(image[0], 0x05);
  TPeriodes lu;
  image[0] = 0x02;
  d.DepuisImage(&lu, image);
  EXPECT_TRUE(lu.Contient(TypePeriode::P2));
  EXPECT_EQ(lu.Nombre(), 1u);

  struct Cas { Integer attendu, obtenu; };
  const Cas tailles[] = {
      {1, DescriptionDe<TEnsemble<int, 0, 7>>().TailleImage},
      {2, DescriptionDe<TEnsemble<int, 0, 8>>().TailleImage},
      {2, DescriptionDe<TEnsemble<int, 3, 10>>().TailleImage},
      {3, DescriptionDe<TEnsemble<int, 0, 23>>().TailleImage},
  };
  for (const auto& c : tailles) EXPECT_EQ(c.attendu, c.obtenu);
  // A set of 8..15 is stored from its own byte.
  TEnsemble<int, 8, 15> haut;
  haut.Inclure(9);
  const auto& dh = DescriptionDe<TEnsemble<int, 8, 15>>();
  EXPECT_EQ(dh.TailleImage, 1);
  dh.VersImage(&haut, image);
  EXPECT_EQ(image[0], 0x02);
}

TEST(DescriptionTypes, AttributesOfTheType) {
  EXPECT_EQ(DescriptionDe<TypeAvecAttribut>().AttributComparateur, &ComparerToujoursEgal);
  EXPECT_EQ(DescriptionDe<TypeAdresse>().AttributComparateur, nullptr);
}

TEST(DescriptionTypes, ClassesAndPublishedProperties) {
  TClasse base = TBase::ClasseStatique();
  TClasse derivee = TDerivee::ClasseStatique();
  EXPECT_EQ(base->Genre, TTypeKind::tkClass);
  EXPECT_EQ(derivee->Nom, u"TDerivee");
  EXPECT_EQ(derivee->ClasseMere, base);
  EXPECT_EQ(base->ClasseMere, nullptr);
  EXPECT_TRUE(derivee->HeriteDe(base));
  EXPECT_FALSE(base->HeriteDe(derivee));

  TDerivee objet;
  const TBase& vu = objet;
  EXPECT_EQ(vu.ClasseType(), derivee);

  const auto props = derivee->ToutesProprietes();
  ASSERT_EQ(props.size(), 4u);
  EXPECT_EQ(props[0].Nom, u"Age");
  EXPECT_EQ(props[1].Nom, u"Nom");
  EXPECT_FALSE(props[1].Stockee);
  EXPECT_EQ(props[2].Nom, u"Suivant");
  EXPECT_EQ(props[2].Type(), derivee);  // a property of the class's own type
  EXPECT_EQ(props[3].Type(), &DescriptionDe<TypePeriode>());
  EXPECT_EQ(DescriptionSiConnue<TBase*>(), base);
}

// A class's factory makes the object as Creer does: detached or not, its
// construction completed, and freed when that completion throws.
class TFabriquee : public TObject {
  QUORVEL_CLASSE(TFabriquee, void)
 public:
  explicit TFabriquee(bool ADetacher) : Detache(ADetacher) {}
  ~TFabriquee() override { ++Detruits; }
  void AfterConstruction() override {
    if (Refuser) throw std::runtime_error("refusée");
    Achevee = true;
  }
  bool Detache;
  bool Achevee = false;
  static inline bool Refuser = false;
  static inline int Detruits = 0;
};
class TFabriqueeSansParametre : public TObject {
  QUORVEL_CLASSE(TFabriqueeSansParametre, void)
};
class TAbstraite : public TObject {
  QUORVEL_CLASSE(TAbstraite, void)
 public:
  virtual void Faire() = 0;
};

TEST(DescriptionTypes, AClassFactoryCompletesTheConstructionAndFreesWhatFailsIt) {
  const auto fabrique = TFabriquee::ClasseStatique()->Fabrique;
  ASSERT_NE(fabrique, nullptr);
  for (bool detache : {false, true}) {
    TPossede<TObject> o = fabrique(detache);
    auto* f = dynamic_cast<TFabriquee*>(o.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Detache, detache);
    EXPECT_TRUE(f->Achevee);
    EXPECT_EQ(f->ClasseType(), TFabriquee::ClasseStatique());
  }
  TFabriquee::Detruits = 0;
  TFabriquee::Refuser = true;
  EXPECT_THROW(fabrique(false), std::runtime_error);
  TFabriquee::Refuser = false;
  EXPECT_EQ(TFabriquee::Detruits, 1);

  ASSERT_NE(TFabriqueeSansParametre::ClasseStatique()->Fabrique, nullptr);
  EXPECT_NE(dynamic_cast<TFabriqueeSansParametre*>(TFabriqueeSansParametre::ClasseStatique()->Fabrique(false).get()),
            nullptr);
  EXPECT_EQ(TAbstraite::ClasseStatique()->Fabrique, nullptr);
}

}  // namespace core::essai_description

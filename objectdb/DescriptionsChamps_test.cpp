#include "objectdb/DescriptionsChamps.h"

#include <cctype>

#include <gtest/gtest.h>

#include "core/DescriptionTypesMacros.h"
#include "platform/Texte.h"

namespace objectdb::descriptions_champs_test {
namespace {

using core::Cardinal;

enum class TypePeriode : uint8_t { P1, P2, P3 };
QUORVEL_DECRIRE_ENUM(TypePeriode, P1, P2, P3)

struct TypeAdresse {
  String Ville;
  Integer CodePostal = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAdresse, Ville, CodePostal)

struct TypeEleveTest {
  Cardinal Ident = 0;
  String Nom;
  TypeAdresse Adresse;
  core::TTableauParEnum<TypePeriode, double, TypePeriode::P3> Notes{};
  core::TDateTime Date = 0;
  std::string Brut;
};
QUORVEL_DECRIRE_RECORD(TypeEleveTest, Ident, Nom, Adresse, Notes, Date, Brut)

struct TypeLibellesTest {
  core::TTableauParEnum<TypePeriode, String, TypePeriode::P3> Libelles{};
  core::TTableauParEnum<TypePeriode, uint8_t, TypePeriode::P3> Octets{};
};
QUORVEL_DECRIRE_RECORD(TypeLibellesTest, Libelles, Octets)

// Records inside an array indexed by an enumeration, and two fields whose
// names differ only by case.
struct TypeBulletinTest {
  Cardinal CODE = 0;
  core::TTableauParEnum<TypePeriode, TypeAdresse, TypePeriode::P3> Envois{};
  Cardinal Code = 0;
  TypeAdresse Adresse;
};
QUORVEL_DECRIRE_RECORD(TypeBulletinTest, CODE, Envois, Code, Adresse)

std::vector<String> Chemins(const std::vector<TInfoChamp*>& v) {
  std::vector<String> r;
  for (auto* c : v) r.push_back(c ? c->FNomChamp : u"(null)");
  return r;
}

class DescriptionsChamps : public ::testing::Test {
 protected:
  TInfosChamps infos{&core::DescriptionDe<TypeEleveTest>()};
};

TEST_F(DescriptionsChamps, PathsOfNestedRecordsAndEnumIndexedArrays) {
  EXPECT_EQ(Chemins(infos.GetListeChamps()),
            (std::vector<String>{u"Ident", u"Nom", u"Adresse", u"Adresse.Ville", u"Adresse.CodePostal", u"Notes",
                                 u"Notes[P1]", u"Notes[P2]", u"Notes[P3]", u"Date", u"Brut"}));
  const TInfoChamp* ville = infos.GetInfoChamp(u"Adresse.Ville");
  ASSERT_NE(ville, nullptr);
  EXPECT_EQ(ville->FOffset, static_cast<Integer>(offsetof(TypeEleveTest, Adresse) + offsetof(TypeAdresse, Ville)));
  const TInfoChamp* p2 = infos.GetInfoChamp(u"Notes[P2]");
  ASSERT_NE(p2, nullptr);
  EXPECT_EQ(p2->FOffset, static_cast<Integer>(offsetof(TypeEleveTest, Notes) + sizeof(double)));
  EXPECT_EQ(p2->FParent, infos.GetInfoChamp(u"Notes"));
}

TEST_F(DescriptionsChamps, LookupIgnoresCaseAndExpandsStar) {
  EXPECT_EQ(infos.GetInfoChamp(u"nom"), infos.GetInfoChamp(u"NOM"));
  EXPECT_NE(infos.GetInfoChamp(u"Nom"), nullptr);
  EXPECT_EQ(Chemins(infos.GetChamps(u"Notes[*]")), (std::vector<String>{u"Notes[P1]", u"Notes[P2]", u"Notes[P3]"}));
  EXPECT_TRUE(infos.GetChamps(u"Inconnu[*]").empty());
  EXPECT_TRUE(infos.GetChamps(u"Nom[*]").empty()) << "not an array indexed by an enumeration";
  EXPECT_EQ(Chemins(infos.GetChamps(u"Inconnu")), (std::vector<String>{u"(null)"}));
}

TEST(DescriptionsChampsRecherche, EveryPathIsFoundInAnyCaseAndTheFirstOfEqualNamesWins) {
  const TInfosChamps bulletin(&core::DescriptionDe<TypeBulletinTest>());
  const std::vector<TInfoChamp*>& liste = bulletin.GetListeChamps();
  EXPECT_EQ(Chemins(liste),
            (std::vector<String>{u"CODE", u"Envois", u"Envois[P1]", u"Envois[P1].Ville", u"Envois[P1].CodePostal",
                                 u"Envois[P2]", u"Envois[P2].Ville", u"Envois[P2].CodePostal", u"Envois[P3]",
                                 u"Envois[P3].Ville", u"Envois[P3].CodePostal", u"Code", u"Adresse",
                                 u"Adresse.Ville", u"Adresse.CodePostal"}));
  for (TInfoChamp* c : liste) {
    if (c->FNomChamp == u"Code") continue;  // the same path as "CODE", ignoring case
    String bas = c->FNomChamp, haut = c->FNomChamp;
    for (auto& x : bas) x = static_cast<char16_t>(std::tolower(x));
    for (auto& x : haut) x = static_cast<char16_t>(std::toupper(x));
    EXPECT_EQ(bulletin.GetInfoChamp(c->FNomChamp), c) << platform::U8(c->FNomChamp);
    EXPECT_EQ(bulletin.GetInfoChamp(bas), c) << platform::U8(bas);
    EXPECT_EQ(bulletin.GetInfoChamp(haut), c) << platform::U8(haut);
  }
  const TInfoChamp* code = bulletin.GetInfoChamp(u"code");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->FNomChamp, u"CODE") << "of two paths equal ignoring case, the first declared is found";
  EXPECT_EQ(code->FOffset, 0);
  const TInfoChamp* envoi = bulletin.GetInfoChamp(u"envois[p2].codepostal");
  ASSERT_NE(envoi, nullptr);
  EXPECT_EQ(envoi->FParent, bulletin.GetInfoChamp(u"Envois[P2]"));
  EXPECT_EQ(envoi->FParent->FParent, bulletin.GetInfoChamp(u"Envois"));
  EXPECT_EQ(envoi->FOffset, static_cast<Integer>(offsetof(TypeBulletinTest, Envois) + sizeof(TypeAdresse) +
                                                 offsetof(TypeAdresse, CodePostal)));
  for (const char16_t* absent : {u"", u"Cod", u"CODEX", u"Adresse.", u"Adresse.Ville.", u"Envois[P4]", u"Adresse Ville"})
    EXPECT_EQ(bulletin.GetInfoChamp(absent), nullptr) << platform::U8(absent);
  EXPECT_EQ(Chemins(bulletin.GetChamps(u"Envois[*].Ville")),
            (std::vector<String>{u"Envois[P1].Ville", u"Envois[P2].Ville", u"Envois[P3].Ville"}));
}

TEST_F(DescriptionsChamps, ComparatorOrdersAndPrints) {
  TypeComparateurChamps c;
  c.Initialiser({u"!Date", u"Nom"}, infos);
  EXPECT_EQ(c.ToString(), u"[!Date, Nom]");
  TypeEleveTest a, b;
  a.Date = 2;
  b.Date = 1;
  EXPECT_LT(c.Comparer(&a, &b, 0), 0) << "later date first";
  b.Date = 2;
  a.Nom = u"B";
  b.Nom = u"a";
  EXPECT_GT(c.Comparer(&a, &b, 0), 0);
  EXPECT_EQ(c.Comparer(&a, &b, 1), 0) << "level 1 compares the date only";
  a.Nom = u"A";
  EXPECT_EQ(c.Comparer(&a, &b, 0), 0) << "case ignored";
}

TEST_F(DescriptionsChamps, FieldErrorsRaiseAndLeaveNoEntries) {
  TypeComparateurChamps c;
  c.Initialiser({u"Nom"}, infos);
  const struct {
    const char16_t* nom;
    const char16_t* message;
  } cas[] = {
      {u"Absent", u"Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos RTTI non renseignées ! : "},
      {u"Adresse", u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Adresse\""},
      {u"Brut", u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Brut\""},
  };
  for (const auto& k : cas) {
    try {
      c.Initialiser({u"Nom", k.nom}, infos);
      ADD_FAILURE() << platform::U8(k.nom);
    } catch (const EExceptionErreurCreationIndex& e) {
      EXPECT_EQ(e.Message(), k.message);
    }
    EXPECT_EQ(c.NbChamps(), 0);
  }
}

TEST_F(DescriptionsChamps, TextsAndDiffs) {
  TypeEleveTest a;
  a.Nom = u"Zoé";
  a.Adresse.CodePostal = 75001;
  EXPECT_EQ(infos.GetInfoChamp(u"Adresse.CodePostal")->StrContenuChamp(&a), u"75001");
  EXPECT_EQ(infos.GetInfoChamp(u"Nom")->ToString(),
            u"Nom @" + platform::U16(std::to_string(offsetof(TypeEleveTest, Nom))) + u" : tkUString");
  TypeEleveTest b = a;
  b.Adresse.CodePostal = 1;
  const auto diff = Chemins(infos.CompareContenus(&a, &b));
  EXPECT_NE(std::find(diff.begin(), diff.end(), u"Adresse.CodePostal"), diff.end());
  EXPECT_NE(std::find(diff.begin(), diff.end(), u"Adresse"), diff.end()) << "enclosing field reported too";
  EXPECT_EQ(diff.size(), 2u) << "equal strings in two copies are equal";
  b = a;
  b.Nom = u"Zoe";
  EXPECT_EQ(Chemins(infos.CompareContenus(&a, &b)), (std::vector<String>{u"Nom"}));
  EXPECT_TRUE(infos.CompareContenus(&a, &a).empty());
}

// Every differing field is reported with the fields enclosing it, in list
// order; an equal field stands for its sub-fields, and the fields after it
// are still compared.
TEST_F(DescriptionsChamps, DiffsListEachDifferingFieldWithItsEnclosingOnes) {
  TypeEleveTest a;
  a.Nom = u"Zoé";
  a.Adresse.Ville = u"Lyon";
  a.Notes[TypePeriode::P2] = 12.5;
  struct Cas {
    const char* Nom;
    void (*Changer)(TypeEleveTest&);
    std::vector<String> Attendu;
  };
  const Cas cas[] = {
      {"none", [](TypeEleveTest&) {}, {}},
      {"town", [](TypeEleveTest& x) { x.Adresse.Ville = u"Lille"; }, {u"Adresse", u"Adresse.Ville"}},
      {"one grade", [](TypeEleveTest& x) { x.Notes[TypePeriode::P2] = 13; }, {u"Notes", u"Notes[P2]"}},
      {"after an equal record", [](TypeEleveTest& x) { x.Brut = "x"; }, {u"Brut"}},
      {"several",
       [](TypeEleveTest& x) {
         x.Ident = 7;
         x.Adresse.CodePostal = 69001;
         x.Notes[TypePeriode::P1] = 1;
         x.Notes[TypePeriode::P3] = 3;
         x.Date = 2;
       },
       {u"Ident", u"Adresse", u"Adresse.CodePostal", u"Notes", u"Notes[P1]", u"Notes[P3]", u"Date"}},
  };
  for (const Cas& c : cas) {
    TypeEleveTest b = a;
    c.Changer(b);
    EXPECT_EQ(Chemins(infos.CompareContenus(&a, &b)), c.Attendu) << c.Nom;
    EXPECT_EQ(Chemins(infos.CompareContenus(&b, &a)), c.Attendu) << c.Nom;
  }
}

// Arrays: of bytes they compare as a block; of strings, two copies with
// their own buffers still compare by value.
TEST(DescriptionsChampsTableaux, ArraysOfStringsAndBytesCompareByValue) {
  TInfosChamps infos{&core::DescriptionDe<TypeLibellesTest>()};
  TypeLibellesTest a;
  a.Libelles[TypePeriode::P1] = u"Premier trimestre, libellé assez long pour être alloué";
  a.Libelles[TypePeriode::P2] = u"T2";
  a.Octets[TypePeriode::P3] = 9;
  struct Cas {
    const char* Nom;
    void (*Changer)(TypeLibellesTest&);
    std::vector<String> Attendu;
  };
  const Cas cas[] = {
      {"copies", [](TypeLibellesTest&) {}, {}},
      {"one label", [](TypeLibellesTest& x) { x.Libelles[TypePeriode::P2] = u"T3"; }, {u"Libelles", u"Libelles[P2]"}},
      {"one byte", [](TypeLibellesTest& x) { x.Octets[TypePeriode::P1] = 1; }, {u"Octets", u"Octets[P1]"}},
  };
  for (const Cas& c : cas) {
    TypeLibellesTest b = a;
    c.Changer(b);
    EXPECT_EQ(Chemins(infos.CompareContenus(&a, &b)), c.Attendu) << c.Nom;
  }
  EXPECT_TRUE(infos.CompareContenus(&a, &a).empty());
}

TEST(DebugStream, DecodesWhatItWrote) {
  TDebugStream f;
  for (const char16_t* s : {u"a", u"", u"é"}) f.AjouterChaine(s);
  const auto& o = f.Octets();
  EXPECT_EQ(TDebugStream::Decoder(o.data(), o.size()), (std::vector<String>{u"a", u"", u"é"}));
}

TEST(TypeComparisons, RealToleranceAndExactOrder) {
  const double un = 1.0, presque = 1.0 + 1e-13, loin = 1.0 + 1e-9;
  EXPECT_EQ(ComparerRealTolerant(&un, &presque), 0);
  EXPECT_NE(ComparerRealTolerant(&un, &loin), 0);
  EXPECT_LT(ComparerDoubleExact(&un, &presque), 0) << "the order stays exact";
  const TComparaisonsType d = ComparaisonsDuType(core::DescriptionSiConnue<double>(), 8);
  EXPECT_EQ(d.Egalite(&un, &presque), 0);
  EXPECT_LT(d.Ordre(&un, &presque), 0);
  const Cardinal grand = 0x80000000u, petit = 1;
  const TComparaisonsType c = ComparaisonsDuType(core::DescriptionSiConnue<Cardinal>(), 4);
  EXPECT_LT(c.Ordre(&grand, &petit), 0) << "32-bit numbers compare signed";
}

}  // namespace
}  // namespace objectdb::descriptions_champs_test

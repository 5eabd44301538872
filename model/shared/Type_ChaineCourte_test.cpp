#include "model/shared/Type_ChaineCourte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/DescriptionTypesMacros.h"
#include "core/FormateurBinaire.h"
#include "objectdb/ConventionTable.h"
#include "objectdb/EssaiCreation_test.h"

namespace model::shared::type_chaine_courte_test {
namespace {

using core::String;

TEST(ChaineCourte, EmptyFullAndCutValues) {
  const TypeChaineCourte12 vide(u"");
  EXPECT_EQ(vide.FLongueur, 0);
  for (char16_t c : vide.FCaracteres) EXPECT_EQ(c, 0);
  EXPECT_EQ(vide.VersChaine(), u"");

  EXPECT_EQ(TypeChaineCourte12(u"abcdefghijkl").VersChaine(), u"abcdefghijkl");
  EXPECT_EQ(TypeChaineCourte12(u"abcdefghijklm").VersChaine(), u"abcdefghijkl");
  // A surrogate pair across position 12 loses its second half.
  const TypeChaineCourte12 coupe(u"abcdefghijk\U0001F600");
  EXPECT_EQ(coupe.FLongueur, 12);
  EXPECT_EQ(coupe.FCaracteres[11], u'\xD83D');
}

TEST(ChaineCourte, AShorterTextLeavesNoTraceOfALongerOne) {
  TypeChaineCourte12 v(u"dix lettre");
  v = TypeChaineCourte12(u"ab");
  v.ConversionDepuisChaine(u"ab");
  const TypeChaineCourte12 neuf(u"ab");
  EXPECT_EQ(std::memcmp(&v, &neuf, sizeof v), 0);
  TypeChaineCourte12 w(u"dix lettre");
  w.ConversionDepuisChaine(u"ab");
  EXPECT_EQ(std::memcmp(&w, &neuf, sizeof w), 0);
}

struct TypeLibelle {
  core::Cardinal Ident = 0;
  TypeChaineCourte12 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeLibelle, Ident, Libelle)

class TXiLibelle : public objectdb::TXiConvention<TypeLibelle> {
 public:
  core::Cardinal Creer(const String& libelle) {
    TypeLibelle l;
    l.Ident = GetIdentValide();
    l.Libelle = libelle;
    return objectdb::essai::CreeOuRefusee(*this, l);
  }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});
};

TEST(ChaineCourte, EqualityKeepsCaseWhileTheOrderIgnoresIt) {
  const TypeChaineCourte12 abc(u"abc");
  EXPECT_TRUE(abc.EgalA(u"abc"));
  EXPECT_FALSE(abc.EgalA(u"ABC"));
  EXPECT_TRUE(abc.DifferentDe(u"ABC"));
  const TypeChaineCourte12 maj(u"ABC"), e_aigu(u"\u00C9t\u00E9"), e(u"Ete");
  const auto comparer = core::TComparerChaineCourte::GetComparateur<12>();
  EXPECT_EQ(comparer(&abc, &maj), 0);
  EXPECT_NE(comparer(&e_aigu, &e), 0);

  TXiLibelle t;
  EXPECT_NE(t.Creer(u"abc"), 0u);
  EXPECT_EQ(t.Creer(u"ABC"), 0u) << "a unique index refuses a label differing only in case";
  EXPECT_NE(t.Creer(u"\u00C9t\u00E9"), 0u);
  EXPECT_NE(t.Creer(u"Ete"), 0u) << "accents are significant";
}

// Through the type's description, as every field of the type is written and read.
template <class C>
std::vector<uint8_t> Ecrire(C& valeur) {
  core::TMemoryStream flux;
  auto f = core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux);
  core::DescriptionDe<C>().AttributSerialiseur(core::TypeModeSerialisation::mSerialise, &valeur, *f);
  return flux.Donnees();
}
template <class C>
void Lire(C& valeur, std::vector<uint8_t> octets) {
  core::TMemoryStream flux(std::move(octets));
  auto f = core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux);
  core::DescriptionDe<C>().AttributSerialiseur(core::TypeModeSerialisation::mDeserialise, &valeur, *f);
}

TEST(ChaineCourte, ReadingAWiderValueCutsAndALegacyStringIsCut) {
  TypeChaineCourte45 plein(String(45, u'x'));
  TypeChaineCourte12 lu;
  Lire(lu, Ecrire(plein));
  EXPECT_EQ(lu.VersChaine(), String(12, u'x'));

  std::string legacy(1, static_cast<char>(200));
  legacy += std::string(200, 'y');
  EXPECT_EQ(TypeChaineCourte150::DepuisShortString(legacy).VersChaine(), String(150, u'y'));
}

TEST(ChaineCourte, AnOverLongStoredLengthRaisesOnlyWhenTurnedIntoText) {
  TypeChaineCourte12 v(u"abc");
  v.FLongueur = 14;  // as raw bytes from storage could hold
  const std::string message = "Une chaîne courte de taille 14 ne peut être traitée en tant que TypeChaineCourte12";
  const auto leve = [&](auto&& action) {
    try {
      action();
    } catch (const core::EChaineCourteInvalide& e) {
      return std::string(e.what());
    }
    return std::string("(nothing raised)");
  };
  EXPECT_EQ(leve([&] { (void)v.VersChaine(); }), message);
  EXPECT_EQ(leve([&] { (void)static_cast<String>(v); }), message);
  EXPECT_EQ(leve([&] { (void)(v + u"x"); }), message);
  EXPECT_EQ(leve([&] { (void)(u"x" + v); }), message);
  EXPECT_EQ(leve([&] { (void)v.EgalA(u"abc"); }), message);
  EXPECT_EQ(leve([&] { (void)v.DifferentDe(u"abc"); }), message);
  // Ordering, writing and the text form read at most 12 units.
  const TypeChaineCourte12 w(u"abc");
  EXPECT_NO_THROW((void)core::TComparerChaineCourte::GetComparateur<12>()(&v, &w));
  EXPECT_EQ(core::TStringReprChaineCourte<12>::ToStringRepr(&v), String(u"abc") + String(9, u'\0'));
  TypeChaineCourte12 relu;
  EXPECT_NO_THROW(Lire(relu, Ecrire(v)));
  EXPECT_EQ(relu.VersChaine(), String(u"abc") + String(9, u'\0'));

  TypeChaineCourte12Ansi a(u"abc");
  a.FLongueur = 13;
  EXPECT_EQ(leve([&] { (void)a.VersChaine(); }),
            "Une chaîne courte ANSI de taille 13 ne peut être traitée en tant que TypeChaineCourte12Ansi");
  EXPECT_NO_THROW((void)core::TStringReprChaineCourteAnsi<12>::ToStringRepr(&a));
  EXPECT_EQ(TypeChaineCourte12Ansi(u"\u00E9t\u00E9 2010-2011").VersChaine(), u"\u00E9t\u00E9 2010-201")
      << "12 bytes of the ANSI page";
}

}  // namespace
}  // namespace model::shared::type_chaine_courte_test

#include "app/options/TestOptionsParametrables.h"

#include "platform/ContexteProcessus.h"

#include "core/DescriptionTypesMacros.h"

namespace app::options {

QUORVEL_DECRIRE_ENUM(TypeEnumPourTest, Un, Deux, Trois, Quatre, Cinq, Six, Sept)

const TypeTestOptionsParametrables& TestOptionsParametrablesParDefaut() {
  static const TypeTestOptionsParametrables d = [] {
    TypeTestOptionsParametrables r;
    for (int s = 1; s <= 52; ++s) r.MesOptions.MesSemaines.Inclure(static_cast<core::Byte>(s));
    return r;
  }();
  return d;
}

TypeTestOptionsParametrables& TestOptionsParametrables() {
  static platform::EtatProcessus<TypeTestOptionsParametrables> o("ui.TestOptionsParametrables",
                                                                   TestOptionsParametrablesParDefaut());
  return *o;
}

void ReinitialiserTestOptionsParametrables() { TestOptionsParametrables() = TestOptionsParametrablesParDefaut(); }

TOptionsWrapperTest::TOptionsWrapperTest() { FNomOptions = u"Test"; }

namespace {

// A core set through a 32-byte image, around one binding.
template <typename Ensemble, typename F>
void ParImage(Ensemble& s, F&& lier) {
  core::Byte image[TProprietes::TypeByteSet::kOctets] = {};
  s.VersOctets(image);
  TProprietes::TypeByteSet octets = TProprietes::TypeByteSet::DepuisOctets(image);
  lier(octets);
  octets.VersOctets(image);
  s = Ensemble::DepuisOctets(image);
}

template <typename Ensemble>
TProprietes::TypeByteSet Image(const Ensemble& s) {
  core::Byte image[TProprietes::TypeByteSet::kOctets] = {};
  s.VersOctets(image);
  return TProprietes::TypeByteSet::DepuisOctets(image);
}

}  // namespace

void TOptionsWrapperTest::BindOptions(TypeModeLiaison m) {
  auto& v = TestOptionsParametrables();
  const auto& d = TestOptionsParametrablesParDefaut();
  Bind(u"NotreBool", v.NotreBool, m, u"ce que fait ce booleen", d.NotreBool);
  Bind(u"NotreInt", v.NotreInt, m, u"une valeur enti\u00E8re", d.NotreInt);
  AddSubTree(u"MesOptions");
  Bind(u"MesOptions.MaChaine", v.MesOptions.MaChaine, m, u"chaine pour test", d.MesOptions.MaChaine);
  core::Byte e = static_cast<core::Byte>(v.MesOptions.MonEnum);
  BindEnum(u"MesOptions.MonEnum", e, m, core::DescriptionDe<TypeEnumPourTest>(), u"enum pour test",
           static_cast<core::Byte>(d.MesOptions.MonEnum));
  v.MesOptions.MonEnum = static_cast<TypeEnumPourTest>(e);
  ParImage(v.MesOptions.MesSemaines, [&](TProprietes::TypeByteSet& s) {
    BindSet(u"MesOptions.MesSemaines", s, m, nullptr, 7, u"des semaines", Image(d.MesOptions.MesSemaines));
  });
  Bind(u"MesOptions.UnCardinal", v.MesOptions.UnCardinal, m, u"un cardinal", d.MesOptions.UnCardinal);
  Bind(u"MesOptions.UnInt64", v.MesOptions.UnInt64, m, u"un Int64", d.MesOptions.UnInt64);
  Bind(u"MesOptions.UnExtended", v.MesOptions.UnExtended, m, u"un Extended", d.MesOptions.UnExtended);
  AddSubTree(u"TesOptions");
  ParImage(v.TesOptions.TonSetOfType, [&](TProprietes::TypeByteSet& s) {
    BindSet(u"TesOptions.TonSetOfType", s, m, &core::DescriptionDe<decltype(v.TesOptions.TonSetOfType)>(), 1,
            u"set of typ\u00E9", Image(d.TesOptions.TonSetOfType));
  });
  ParImage(v.TesOptions.TonSetOfNonType, [&](TProprietes::TypeByteSet& s) {
    BindSet(u"TesOptions.TonSetOfNonType", s, m, nullptr, 4, u"set of non typ\u00E9", Image(d.TesOptions.TonSetOfNonType));
  });
  Bind(u"TesOptions.UneDate", v.TesOptions.UneDate, m, u"une date", d.TesOptions.UneDate);
}

}  // namespace app::options

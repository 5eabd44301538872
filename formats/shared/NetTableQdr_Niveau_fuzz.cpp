// Feeds arbitrary bytes to the current readers of the levels, planned
// classes, constraints, first languages, option sets and MEF: the first
// byte picks the table, the rest is its section, read in a base of the
// version the program writes. A damaged input must end in an error or an
// exception, never in a read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiNiveaux_test.h"

using namespace formats::shared;

namespace {
const char16_t* const kTables[] = {u"NIVEAU", u"CLASSEPREV", u"CONTRAINTESCLASSE", u"CONTRAINTESPROFESSEUR",
                                   u"LV1",    u"OPTION",     u"MEF"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const char16_t* nom = kTables[AOctets[0] % std::size(kTables)];
  const std::vector<uint8_t> section(AOctets + 1, AOctets + ATaille);
  auto& e = essai::EssaiDuProcessus<essai::TNiveauxEssai>([] { return new essai::TNiveauxEssai; });
  // A level for the references, so that reads go past them.
  e.Base.Creer(e.Base.Niveaux, model::shared::TypeNiveau{1, {}, u"6EME", {}, false});
  core::TMemoryStream flux(section);
  auto f = essai::Formateur(&flux);
  try {
    e.Table(nom)->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (const std::exception&) {
  }
  if (flux.Position() > flux.GetSize()) __builtin_trap();
  return 0;
}

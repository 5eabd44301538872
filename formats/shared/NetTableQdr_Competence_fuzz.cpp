// Feeds arbitrary bytes to the readers of the competence framework's six
// tables: the first byte picks the table, the rest is its section, read in
// a base of the version the program writes. A damaged input must end in an
// error or an exception, never in a read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiCompetences_test.h"

using namespace formats::shared;

namespace {
const char16_t* const kTables[] = {u"PALIER",     u"PILIERDECOMPETENCE",
                                   u"ELEMENTPILIERDECOMPETENCE", u"COMPETENCE",
                                   u"RELATIONPALIERPILIERDECOMPETENCE", u"SOUSITEM"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const char16_t* nom = kTables[AOctets[0] % std::size(kTables)];
  const std::vector<uint8_t> section(AOctets + 1, AOctets + ATaille);
  auto& e = essai::EssaiDuProcessus<essai::TEssaiCompetences>([] { return new essai::TEssaiCompetences; });
  // A stage and a pillar for the references, so that reads go past them.
  model::shared::TypePalier palier;
  palier.Ident = 1;
  palier.Code = u"P3";
  e.Base.Creer(e.Base.Paliers, palier);
  model::shared::TypePilierDeCompetence pilier;
  pilier.Ident = 1;
  pilier.Code = u"INFCOM";
  e.Base.Creer(e.Base.Piliers, pilier);
  core::TMemoryStream flux(section);
  auto f = essai::Formateur(&flux);
  try {
    e.Table(nom)->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (const std::exception&) {
  }
  if (flux.Position() > flux.GetSize()) __builtin_trap();
  return 0;
}

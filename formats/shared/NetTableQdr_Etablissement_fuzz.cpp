// Feeds arbitrary bytes to the current readers of the establishments,
// disciplines, contracts and school-life lists: the first byte picks the
// table, the rest is its section, read in a base of the version the program
// writes. A damaged input must end in an error or an exception, never in a
// read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiEtablissements_test.h"

using namespace formats::shared;

namespace {
const char16_t* const kTables[] = {u"CONTRAT",       u"DISCIPLINE",  u"GENREETABLISSEMENT",  u"ZONE",
                                   u"ETABLISSEMENT", u"ETABLISSEMENTBASE", u"CONTROLEDEMIPENSION", u"MOTIFDESORTIE",
                                   u"PROVENANCE",    u"REGIMEELEVE", u"REGIMESORTIE",        u"STATUTELEVE"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const char16_t* nom = kTables[AOctets[0] % std::size(kTables)];
  const std::vector<uint8_t> section(AOctets + 1, AOctets + ATaille);
  auto& e = essai::EssaiDuProcessus<essai::TEtablissementsEssai>([] { return new essai::TEtablissementsEssai; });
  // An establishment for the required reference of the establishments of
  // the base, so that reads go past it.
  model::shared::TypeEtablissement x;
  x.Ident = 1;
  e.Base.Creer(e.Base.Etablissements, x);
  core::TMemoryStream flux(section);
  auto f = essai::Formateur(&flux);
  try {
    e.Table(nom)->DeserialiserTout(f.get(), core::TFSComplet::Format());
    // What was read must write back.
    auto g = essai::Formateur();
    e.Table(nom)->SerialiserTout(g.get(), core::TFSComplet::Format());
  } catch (const std::exception&) {
  }
  if (flux.Position() > flux.GetSize()) __builtin_trap();
  return 0;
}

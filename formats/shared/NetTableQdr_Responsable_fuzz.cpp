// Feeds arbitrary bytes to the current readers of the people and login
// tables: the first byte picks the table, the rest is its section, read in
// a base of the version the program writes. A damaged input must end in an
// error or an exception, never in a read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiPersonnes_test.h"
#include "model/shared/TableQdr_Authentifiant.h"

using namespace formats::shared;

namespace {
const char16_t* const kTables[] = {u"AUTHENTIFIANT",         u"COORDONNEES",     u"AUTORISATIONPERSONNEL",
                                   u"FONCTIONPERSONNEL",     u"RESPONSABLE",     u"PERSONNEL",
                                   u"INSPECTEURPEDAGOGIQUE", u"FONCTIONPROF",    u"GRADE",
                                   u"MODALITEAFFECTATION",   u"MODALITESERVICE", u"STATUT",
                                   u"AUTORISATIONPROFESSEUR"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const char16_t* nom = kTables[AOctets[0] % std::size(kTables)];
  const std::vector<uint8_t> section(AOctets + 1, AOctets + ATaille);
  auto& e = essai::EssaiDuProcessus<essai::TPersonnesEssai>([] { return new essai::TPersonnesEssai; });
  // A login row for the required references, so that reads go past them.
  model::shared::TypeAuthentifiant a;
  a.Ident = 1;
  e.Base.Creer(e.Base.Authentifiants, a);
  core::TMemoryStream flux(section);
  auto f = essai::Formateur(&flux);
  try {
    e.Table(nom)->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (const std::exception&) {
  }
  if (flux.Position() > flux.GetSize()) __builtin_trap();
  return 0;
}

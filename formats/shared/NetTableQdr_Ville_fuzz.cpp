// Feeds arbitrary bytes to the current readers of the geography tables and
// of the guardians' reference lists: the first byte picks the table, the
// second the base (this product at the version the program writes, field
// by field, or a timetabling base at 14.0.99.0, whose packed layouts are
// raw), the rest is the table's section. A damaged input must end in an
// error or an exception, never in a read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiPersonnes_test.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Situation.h"

using namespace formats::shared;

namespace {
const char16_t* const kTables[] = {u"DEPARTEMENT", u"PAYS",      u"VILLE",
                                   u"CIVILITE",    u"PROFESSION", u"SITUATION",
                                   u"RELATIONPROFESSIONSITUATION", u"LIENPARENTE"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 2) return 0;
  const char16_t* nom = kTables[AOctets[0] % std::size(kTables)];
  const bool zkt = AOctets[1] & 1;
  const std::vector<uint8_t> section(AOctets + 2, AOctets + ATaille);
  using E = essai::TPersonnesEssai;
  E& e = zkt ? essai::EssaiDuProcessus<E>(
                   [] { return new E(TypeProduitQuorvel::Tzq_ZKT, core::TypeVersion(14, 0, 99, 0)); })
             : essai::EssaiDuProcessus<E>([] { return new E(); });
  // Rows of ident 1 for the references, so that reads go past them.
  model::shared::TypeDepartement d;
  d.Ident = 1;
  e.Base.Creer(e.Base.Departements, d);
  model::shared::TypeProfession p;
  p.Ident = 1;
  e.Base.Creer(e.Base.Professions, p);
  model::shared::TypeSituation s;
  s.Ident = 1;
  e.Base.Creer(e.Base.Situations, s);
  core::TMemoryStream flux(section);
  auto f = essai::Formateur(&flux);
  try {
    if (auto* t = e.Table(nom)) t->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (const std::exception&) {
  }
  if (flux.Position() > flux.GetSize()) __builtin_trap();
  return 0;
}

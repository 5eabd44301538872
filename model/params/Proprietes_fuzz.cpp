// Runs a byte string as a sequence of tree operations over short paths of a
// small alphabet (separators included): whatever the order, no operation may
// crash or raise anything but the tree's own errors, and every enumerated
// leaf must be found again by its path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/params/Proprietes.h"

using model::params::TProprietes;

namespace {

core::String Path(const uint8_t*& p, const uint8_t* fin) {
  static const char16_t alphabet[] = u"aAbé._0";
  core::String r;
  const size_t n = p < fin ? *p++ % 6 : 0;
  for (size_t i = 0; i < n && p < fin; ++i) r.push_back(alphabet[*p++ % 7]);
  return r;
}

void Operation(TProprietes& t, uint8_t op, const core::String& path) {
  const core::Integer v = op;
  switch (op % 10) {
    case 0: t.Ajouter(path, v); break;
    case 1: t.Affecter(path, v); break;
    case 2: t.AffecterIntegers(path, {v, v + 1}); break;
    case 3: t.AffecterBlob(path, &op, 1); break;
    case 4: t.Supprimer(path, (op & 16) != 0); break;
    case 5: t.DetacherSousPropriete(path); break;
    case 6: t.Affecter(path, t.GetAvecException(path)); break;
    case 7: t.Get(path, v); break;
    case 8: {
      auto copie = t.CreerCopie();
      copie->Update(t, true);
      t.Update(*copie, false);
      break;
    }
    default: t.ProprieteExiste(path); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TProprietes t;
  const uint8_t* p = data;
  const uint8_t* fin = data + size;
  while (p < fin) {
    const uint8_t op = *p++;
    const core::String path = Path(p, fin);
    try {
      Operation(t, op, path);
    } catch (const model::params::EExceptionPropriete&) {
    } catch (const model::params::EListeDoublons&) {
    }
  }
  // The empty path names a top-level entry "": the paths of the leaves
  // below it, when it is a sub-tree, cannot address them again.
  if (t.ProprieteExiste(u"")) return 0;
  auto e = t.GetEnumerator();
  while (e->MoveNext()) {
    if (!t.ProprieteExiste(e->Courant().PathProp)) std::abort();
  }
  return 0;
}

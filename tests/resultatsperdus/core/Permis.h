#pragma once
// What the scan lets pass.
#include <functional>
#include <stdexcept>

#include "core/Resultat.h"

namespace core {

int Compter(void);
using TRappel = std::function<int(void)>;
struct TLecteur {
  int Lire(void) const { return Compter(); }
};
inline const auto GLire = [](void) { return Compter(); };

inline void Permis(int AInutilise, TRappel ARappel) {
  (void)AInutilise;
  (void)sizeof(ARappel());
  (void)static_cast<int>(AInutilise);
  const int somme = ((void)AInutilise, Compter());
  (void)somme;
  IgnorerResultat(NouvelleErreur(u"dropped"), u"the fixture drops it on purpose");
  // (void)ARappel();
  const char* texte = "(void)ARappel(); catch (...) {}";
  (void)texte;
  try {
    ARappel();
  } catch (const std::exception&) {
    // the caller retries
  }
}

}  // namespace core

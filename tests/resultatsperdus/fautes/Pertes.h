#pragma once
// Results cast away and exceptions swallowed.
#include <functional>
#include <stdexcept>

namespace fautes {

struct TObjet {
  int Ecrire(int) { return 0; }
};

inline void Pertes(TObjet& AObjet, TObjet* APointeur, const std::function<int()>& ARappel) {
  (void)(AObjet.Ecrire(1));
  if (APointeur) (void)APointeur->Ecrire(2);
  static_cast<void>(ARappel());
  // clang-format off
  (void) ARappel();
  // clang-format on
}

// The allowlist admits this drop once in this file.
inline void Admise(TObjet& AObjet) { (void)AObjet.Ecrire(static_cast<int>(3)); }
inline void Encore(TObjet& AObjet) { (void)AObjet.Ecrire(static_cast<int>(4)); }

}  // namespace fautes

#pragma once
// Where the grade routines read the current base's grading scale. The base's
// average-calculation queries plug in here once a base is loaded; until then,
// and after a reset, the scale is 20.00. Process-wide, main thread only.
#include <memory>

#include "business/assessment/Type_Note.h"

namespace business::assessment {

// The current base's grading constants, read at each call so that a change of
// the base's scale applies at once.
class IRequetesCalculMoyenne {
 public:
  virtual ~IRequetesCalculMoyenne() = default;
  virtual TypeNote GetBaremeNotation() const = 0;
};

// A set scale: the default source, and the tests' base.
class TRequetesCalculMoyenneFixes final : public IRequetesCalculMoyenne {
 public:
  explicit TRequetesCalculMoyenneFixes(TypeNote ABareme) : FBareme(ABareme) {}
  TypeNote GetBaremeNotation() const override { return FBareme; }

 private:
  TypeNote FBareme;
};

class TContexteCalculMoyenne {
 public:
  static constexpr TypeNote BaremeParDefaut = ConstruireNote(20, 0);

  static const IRequetesCalculMoyenne& Requetes();
  // The context owns the source; nullptr puts the default back.
  static void Installer(std::unique_ptr<IRequetesCalculMoyenne> ARequetes);
  // Installs a set scale.
  static void FixerBareme(TypeNote ABareme);
  // Back to the default scale (tests).
  static void Reinitialiser();
};

}  // namespace business::assessment

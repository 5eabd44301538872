#include "app/OptionsApplication.h"

namespace app {

TypeOptionsApplication& OptionsApplication() {
  static TypeOptionsApplication o;
  return o;
}

void ReinitialiserOptionsApplication() { OptionsApplication() = TypeOptionsApplication{}; }

}  // namespace app

#include "model/shared/Type_ParametresCalculateur.h"

#include <array>

#include "model/params/ParametresSelonPays.h"

namespace model::shared {

core::String CodePays(core::Byte APays) {
  static constexpr std::array<const char16_t*, 8> kCodes = {u"fr", u"it", u"be", u"ch", u"ne", u"al", u"an", u"ar"};
  const unsigned code = APays & 0x7Fu;
  return code < kCodes.size() ? core::String(kCodes[code]) : core::String();
}

core::String CodePaysDeLInstallation() { return CodePays(model::params::PaysDeLInstallation()); }

}  // namespace model::shared

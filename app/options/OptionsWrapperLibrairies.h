#pragma once
// The wrapper of core::TypeOptionsLibrairies's options.
#include "core/OptionsLibrairies.h"
#include "app/options/OptionsWrapper.h"

namespace app::options {

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<core::TypeOptionsLibrairies> {
 public:
  TOptionsWrapperLibrairies();
  core::String NomClasse() const override { return u"TOptionsWrapperLibrairies"; }
};

}  // namespace app::options

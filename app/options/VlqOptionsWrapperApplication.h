#pragma once
// The wrapper of app::TypeOptionsApplication's options.
#include "app/OptionsApplication.h"
#include "app/options/OptionsWrapper.h"

namespace app::options {

class TOptionsWrapperVelmare : public TOptionsWrapperRTTI<app::TypeOptionsApplication> {
 public:
  TOptionsWrapperVelmare();
  core::String NomClasse() const override { return u"TOptionsWrapperVelmare"; }
};

}  // namespace app::options

#pragma once
// The wrapper of app::TypeOptionsApplicationImpression's options.
#include "app/OptionsApplicationImpression.h"
#include "app/options/OptionsWrapper.h"

namespace app::options {

class TOptionsWrapperImpressionVelmare : public TOptionsWrapperRTTI<app::TypeOptionsApplicationImpression> {
 public:
  TOptionsWrapperImpressionVelmare();
  core::String NomClasse() const override { return u"TOptionsWrapperImpressionVelmare"; }
};

}  // namespace app::options

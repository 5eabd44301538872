#pragma once
// The wrapper of app::TypeOptionsApplicationImpression's options.
#include "app/OptionsApplicationImpression.h"
#include "ui/OptionsWrapper.h"

namespace ui {

class TOptionsWrapperImpressionVelmare : public TOptionsWrapperRTTI<app::TypeOptionsApplicationImpression> {
 public:
  TOptionsWrapperImpressionVelmare();
  core::String NomClasse() const override { return u"TOptionsWrapperImpressionVelmare"; }
};

}  // namespace ui

#pragma once
// The wrapper of app::TypeOptionsApplication's options.
#include "app/OptionsApplication.h"
#include "ui/OptionsWrapper.h"

namespace ui {

class TOptionsWrapperVelmare : public TOptionsWrapperRTTI<app::TypeOptionsApplication> {
 public:
  TOptionsWrapperVelmare();
  core::String NomClasse() const override { return u"TOptionsWrapperVelmare"; }
};

}  // namespace ui

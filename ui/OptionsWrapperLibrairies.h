#pragma once
// The wrapper of core::TypeOptionsLibrairies's options.
#include "core/OptionsLibrairies.h"
#include "ui/OptionsWrapper.h"

namespace ui {

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<core::TypeOptionsLibrairies> {
 public:
  TOptionsWrapperLibrairies();
  core::String NomClasse() const override { return u"TOptionsWrapperLibrairies"; }
};

}  // namespace ui

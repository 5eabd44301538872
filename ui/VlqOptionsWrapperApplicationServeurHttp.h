#pragma once
// The wrapper of app::TypeOptionsApplicationServeurHttp's options.
#include "app/OptionsApplicationServeurHttp.h"
#include "ui/OptionsWrapper.h"

namespace ui {

class TOptionsWrapperServeurHttp : public TOptionsWrapperRTTI<app::TypeOptionsApplicationServeurHttp> {
 public:
  TOptionsWrapperServeurHttp();
  core::String NomClasse() const override { return u"TOptionsWrapperServeurHttp"; }
};

}  // namespace ui

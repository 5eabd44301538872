#pragma once
// The wrapper of app::TypeOptionsApplicationServeurHttp's options.
#include "app/OptionsApplicationServeurHttp.h"
#include "app/options/OptionsWrapper.h"

namespace app::options {

class TOptionsWrapperServeurHttp : public TOptionsWrapperRTTI<app::TypeOptionsApplicationServeurHttp> {
 public:
  TOptionsWrapperServeurHttp();
  core::String NomClasse() const override { return u"TOptionsWrapperServeurHttp"; }
};

}  // namespace app::options

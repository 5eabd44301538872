#pragma once
// The wrapper of app::TypeOptionsCommunProduits's options.
#include "app/OptionsCommunProduits.h"
#include "app/options/OptionsWrapper.h"

namespace app::options {

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<app::TypeOptionsCommunProduits> {
 public:
  TOptionsWrapperCommunProduits();
  core::String NomClasse() const override { return u"TOptionsWrapperCommunProduits"; }
};

}  // namespace app::options

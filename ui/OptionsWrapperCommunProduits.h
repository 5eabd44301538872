#pragma once
// The wrapper of app::TypeOptionsCommunProduits's options.
#include "app/OptionsCommunProduits.h"
#include "ui/OptionsWrapper.h"

namespace ui {

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<app::TypeOptionsCommunProduits> {
 public:
  TOptionsWrapperCommunProduits();
  core::String NomClasse() const override { return u"TOptionsWrapperCommunProduits"; }
};

}  // namespace ui

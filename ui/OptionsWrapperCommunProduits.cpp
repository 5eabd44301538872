#include "ui/OptionsWrapperCommunProduits.h"

namespace ui {

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits() { InitialiserDepuisRTTI(app::OptionsCommunProduits(), app::OptionsCommunProduitsParDefaut()); }

}  // namespace ui

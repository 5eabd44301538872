#include "app/options/OptionsWrapperCommunProduits.h"

namespace app::options {

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits() { InitialiserDepuisRTTI(app::OptionsCommunProduits(), app::OptionsCommunProduitsParDefaut()); }

}  // namespace app::options

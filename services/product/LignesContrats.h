#pragma once
// The contracts name the product rows without their layout (the contracts
// library sits below no table library); a service reads the row it was
// given as its table's own record, which is the same object.
#include "model/queries/BaseXiVlq.h"
#include "services/product/ServiceVlq.h"
#include "services/shared/CascadesQdr.h"

namespace services::product {

using shared::LigneDe;

// The product base the service writes.
inline model::queries::TBaseXiVlq& BaseVlq(objectdb::TBaseXi* ABase) {
  return static_cast<model::queries::TBaseXiVlq&>(*ABase);
}

}  // namespace services::product

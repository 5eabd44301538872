#pragma once
// The contracts name the product rows without their layout (the contracts
// library sits below no table library); a service reads the row it was
// given as its table's own record, which is the same object.
#include "model/queries/BaseXiVlq.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

template <class M, class C>
const M& LigneDe(const C& AContrat) {
  return reinterpret_cast<const M&>(AContrat);
}

// The product base the service writes.
inline model::queries::TBaseXiVlq& BaseVlq(objectdb::TBaseXi* ABase) {
  return static_cast<model::queries::TBaseXiVlq&>(*ABase);
}

}  // namespace services::product

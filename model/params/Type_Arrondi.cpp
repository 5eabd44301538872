#include "model/params/Type_Arrondi.h"

#include "core/DescriptionTypesMacros.h"

namespace model::params {

// The stored links and the web client rely on these ordinals and this size.
static_assert(sizeof(TypeArrondi) == 1);
static_assert(static_cast<int>(TypeArrondi::DixiemePointLePlusProche) == 6);

BOOST_DESCRIBE_ENUM(TypeArrondi, PasDArrondi, DemiPointSuperieur, PointSuperieur, DixiemePointSuperieur,
                    DemiPointLePlusProche, PointLePlusProche, DixiemePointLePlusProche)

const core::TDescriptionType& QuorvelDescriptionDe(TypeArrondi*) {
  static const core::TDescriptionType d = core::detail::ConstruireEnum<TypeArrondi>("TypeArrondi");
  return d;
}

}  // namespace model::params

#include "model/assessment/Type_Arrondi.h"

namespace model::assessment {

// The stored links and the web client rely on these ordinals and this size.
static_assert(sizeof(TypeArrondi) == 1);
static_assert(static_cast<int>(TypeArrondi::DixiemePointLePlusProche) == 6);

}  // namespace model::assessment

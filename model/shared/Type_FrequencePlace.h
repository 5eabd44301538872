#pragma once
// The frequency places of the fortnight an alternation follows: a set of
// the year parameters' places (one byte; H is bit 0).
#include "core/Ensemble.h"
#include "model/params/ParametresQdr_Annee.h"

namespace model::shared {

using model::params::FrequencePlaceDeGenrePeriode;
using model::params::TypeFrequencePlace;
using model::params::TypeGenrePeriode;
using TypeChoixFrequencePlace = core::TEnsemble<TypeFrequencePlace, 0, 2>;
static_assert(TypeChoixFrequencePlace::kOctets == 1, "one-byte choice of places");

}  // namespace model::shared

#pragma once
// The short-string types of the shared tables, each over the core's pattern
// (core/ChaineCourte.h): 2 + 2N bytes, or 1 + N for the ANSI form in the
// Windows-1252 page. Assigning cuts after N units and never fails; turning a
// stored length above N into text raises; ordering, writing and the text
// form read at most N units whatever the stored length.
#include "core/ChaineCourte.h"

namespace model::shared {

using TypeChaineCourte12 = core::_TYPE_CHAINE_COURTE<12>;
using TypeChaineCourte45 = core::_TYPE_CHAINE_COURTE<45>;
using TypeChaineCourte127 = core::_TYPE_CHAINE_COURTE<127>;
using TypeChaineCourte150 = core::_TYPE_CHAINE_COURTE<150>;
using TypeChaineCourte12Ansi = core::_TYPE_CHAINE_COURTE_ANSI<12>;
// The other capacities the tables name.
using TypeChaineCourte2 = core::_TYPE_CHAINE_COURTE<2>;
using TypeChaineCourte3 = core::_TYPE_CHAINE_COURTE<3>;
using TypeChaineCourte5 = core::_TYPE_CHAINE_COURTE<5>;
using TypeChaineCourte8 = core::_TYPE_CHAINE_COURTE<8>;
using TypeChaineCourte10 = core::_TYPE_CHAINE_COURTE<10>;
using TypeChaineCourte16 = core::_TYPE_CHAINE_COURTE<16>;
using TypeChaineCourte20 = core::_TYPE_CHAINE_COURTE<20>;
using TypeChaineCourte25 = core::_TYPE_CHAINE_COURTE<25>;
using TypeChaineCourte28 = core::_TYPE_CHAINE_COURTE<28>;
using TypeChaineCourte30 = core::_TYPE_CHAINE_COURTE<30>;
using TypeChaineCourte32 = core::_TYPE_CHAINE_COURTE<32>;
using TypeChaineCourte40 = core::_TYPE_CHAINE_COURTE<40>;
using TypeChaineCourte50 = core::_TYPE_CHAINE_COURTE<50>;
using TypeChaineCourte80 = core::_TYPE_CHAINE_COURTE<80>;
using TypeChaineCourte200 = core::_TYPE_CHAINE_COURTE<200>;
using TypeChaineCourte255 = core::_TYPE_CHAINE_COURTE<255>;

static_assert(sizeof(TypeChaineCourte12) == 26 && sizeof(TypeChaineCourte150) == 302, "2 + 2N bytes");
static_assert(sizeof(TypeChaineCourte12Ansi) == 13, "1 + N bytes");

}  // namespace model::shared

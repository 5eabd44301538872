#pragma once
// What every shared table module takes in: the declaration kit, the origin
// index, the short strings, the record descriptions, and the names of the
// core's scalar types in this namespace.
#include "core/DescriptionTypesMacros.h"
#include "core/Ensemble.h"
#include "core/Types.h"
#include "model/shared/RechercheNoms.h"  // first: the names OrigineCreation.h uses
#include "model/shared/OrigineCreation.h"
#include "model/shared/Type_ChaineCourte.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {

using core::Byte;
using core::Int64;
using core::Integer;
using core::TDateTime;
using core::Word;
using objectdb::TAvecArticlesPreExistants;
using objectdb::TXiConvention;

// A colour as the stored rows keep it (a signed 32-bit RGB value).
using TColor = Integer;

// One field of a record described by hand (for rows with more fields than
// the record macro takes), at its offset.
template <class T, class F>
core::TChampDescription ChampDecrit(const char16_t* ANom, F T::*AChamp) {
  return {ANom, core::DescriptionSiConnue<F>(), objectdb::DecalageChamp(AChamp)};
}

// Trimmed of blanks and tabulations at both ends.
String Rogner(StringView AChaine);

}  // namespace model::shared

#pragma once
// The prefixes CoderChaine (core/Encodage.h) draws: GenererValeurAleatoire
// unless a source is installed. A prefix only seeds the scrambling of a
// login or password buffer and is stored in the clear beside it; the
// demo-base generator installs a seeded source so that one seed gives one
// file. An empty source restores the default.
#include <functional>

#include "core/Types.h"

namespace core {

using TSourcePrefixesCodage = std::function<Cardinal()>;
void InstallerSourcePrefixesCodage(TSourcePrefixesCodage ASource);

}  // namespace core

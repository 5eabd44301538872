#pragma once
// The string list (ListeString, the string copy of the value lists: exact,
// case-sensitive equality; Trier defaults to UTF-16 code unit order) and its
// one operation of its own.
#include "core/Listes.h"
#include "core/Types.h"

namespace core {

// The items in order, with ASeparateur before an item whenever the text
// built so far is not empty: leading empty items add nothing, an empty item
// after a non-empty one adds a separator.
String Joindre(const ListeString& AListe, StringView ASeparateur);

}  // namespace core

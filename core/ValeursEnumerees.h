#pragma once
// Enumerated values and sets of them held by address, checked and shown
// through their type description: an enumeration's value must have a name;
// a set of an enumeration must hold only named members (its bits read as
// the enumeration's range has values, whole bytes, at most 256, bit i
// standing for ordinal i).
#include "core/DescriptionTypes.h"

namespace core {

// True without a description, for a set of another type and for any other
// kind of type.
bool EstValeurEnumereeValide(const void* AValeur, const TDescriptionType* ATypeInfo);
// Empty without a description; an enumeration's value by its name; a set of
// an enumeration as "[" its members' names in ascending order joined by
// ", " "]"; a set of another type empty; any other kind "Unknown type".
void StrValeurEnumeree(const void* AValeur, const TDescriptionType* ATypeInfo, String& AResult);

}  // namespace core

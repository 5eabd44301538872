#pragma once
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace webserver {

// The kind of a typed value: a category (inner node, empty value) or the
// type whose text form (_THttpChaine) a value holds. The publication tree
// stores it as one byte; typed XML writes its code in "T".
enum class TypeHttpVariable : core::Byte {
  TypeHttpCategorie,
  TypeHttpCardinal,
  TypeHttpBoolean,
  TypeHttpString,
  TypeHttpColor,
  TypeHttpAlignment,
  TypeHttpFontStyles,
  TypeHttpDateTime,
  TypeHttpDomaine,
  TypeHttpTraduction,  // a key of the translation dictionary
  TypeHttpNote,
  TypeHttpChampsDeBits,
  TypeHttpLongNote,
  TypeHttpDouble,
  TypeHttpArrondi,
  TypeHttpEnsemble,
  TypeHttpIP,
  TypeHttpUrl,
  TypeHttpDoubleNote
};
QUORVEL_DECRIRE_ENUM(TypeHttpVariable, TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString,
                     TypeHttpColor, TypeHttpAlignment, TypeHttpFontStyles, TypeHttpDateTime, TypeHttpDomaine,
                     TypeHttpTraduction, TypeHttpNote, TypeHttpChampsDeBits, TypeHttpLongNote, TypeHttpDouble,
                     TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpDoubleNote)

}  // namespace webserver

#pragma once
// The exact-width scalar types and the text type of the whole code base.
// Text is UTF-16 (the stored formats and the character counts are), converted
// to UTF-8 only at the edges with platform/Texte.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Guid.h"

namespace core {

using Integer = int32_t;
using Cardinal = uint32_t;
using Word = uint16_t;
using SmallInt = int16_t;
using Byte = uint8_t;
using ShortInt = int8_t;
using Int64 = int64_t;
using UInt64 = uint64_t;
// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

using String = std::u16string;
using StringView = std::u16string_view;

using TGUID = platform::Guid;

}  // namespace core

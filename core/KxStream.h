#pragma once
// Typed blocks on a stream, through the size-prefixed binary formatter
// (UTF-8, raising): a block is its size as a 32-bit little-endian integer,
// then its bytes. The writing routine is published under this one name
// only: a second name that reads like a read ("LireVariableDansStream")
// would let a caller overwrite the stream it meant to read.
#include "core/DescriptionTypes.h"
#include "core/Flux.h"

namespace core {

class TKxStream {
 public:
  TKxStream() = delete;

  // False when the stream takes fewer bytes than written.
  static bool EcrireDansStream(TStream& AStream, const void* ABuffer, Integer ATaille);
  // Reads the stored size, then, when it is ATaille, the bytes into ABuffer;
  // another stored size, or a stream that stops short, raises EReadError
  // ("Erreur de lecture du flux"). With ATypeInfo, true only when the value
  // read is a valid enumerated value or set (EstValeurEnumereeValide).
  static bool LireDansStream(TStream& AStream, void* ABuffer, Integer ATaille,
                             const TDescriptionType* ATypeInfo = nullptr);
};

}  // namespace core

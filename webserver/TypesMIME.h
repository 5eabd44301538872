#pragma once
// MIME type constants and the type of a file by its extension. The
// constants are composed once and live for the program's life.
#include "core/Types.h"

namespace webserver {

class TTypesMIME {
 public:
  static const core::String& C_ApplicationOctetStream();  // "application/octet-stream"
  static const core::String& C_ApplicationGadget();       // "application/x-windows-gadget"
  static const core::String& C_TextHtml();
  static const core::String& C_TextPlain();
  static const core::String& C_TextXml();
  static const core::String& C_TextCss();
  static const core::String& C_ApplicationJavascript();
  static const core::String& C_ApplicationJson();
  // By extension (with or without the dot, any case); octet-stream when unknown.
  static core::String DepuisExtension(core::StringView AExtension);
  // Whether a body of that type is worth compressing (text-like).
  static bool EstCompressible(core::StringView ATypeMime);
};

}  // namespace webserver

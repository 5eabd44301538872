#pragma once
// What platform's own outputs (the PDF documents) reach of the canvas's
// cairo state: a canvas over a surface of theirs, and a recording's surface
// to replay. Only platform's .cpp files include this header.
#include <cairo.h>

#include <memory>

#include "platform/Canvas.h"

namespace platform {

struct AccesCairo {
  // A canvas drawing on the surface (referenced while the canvas lives).
  static std::unique_ptr<TCanvas> CanvasSur(cairo_surface_t* ASurface, int32_t APixelsParPouce);
  // The recording, flushed, still owned by the metafile.
  static cairo_surface_t* Surface(const TMetafile& AMetafile);
};

}  // namespace platform

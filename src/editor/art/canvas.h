#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "editor/art/rasteriser.h"

namespace editor {

/// The texels of one frame of a sheet, clear at first. All coordinates are the sheet's.
class Canvas {
public:
    explicit Canvas(const Raster::Frame& frame);

    /// Draws with its origin at the frame's top-left corner.
    cairo_t* Pen() { return pen_.get(); }

    /// The smallest frame round all that was drawn, if anything was.
    std::optional<Raster::Frame> Ink() const;

    /// A part of the canvas as a PNG file with straight alpha.
    std::string EncodePng(const Raster::Frame& part) const;

private:
    /// The row at `y` from `x` on, as premultiplied ARGB.
    const uint32_t* TexelsAt(int x, int y) const;

    Raster::Frame frame_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

}  // namespace editor

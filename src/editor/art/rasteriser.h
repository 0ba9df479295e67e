#pragma once

#include <optional>
#include <string>

#include "editor/support/cache.h"

namespace editor {

/// A rectangle on a sheet, in px, with y running down.
struct SheetRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// All that decides the texels of one sprite.
struct Drawing {
    std::string markup;            ///< SVG elements that refer to nothing outside themselves.
    std::optional<SheetRect> box;  ///< Where to cut; without it the picture is trimmed.
    double density = 1;            ///< Texels per px.
    double filterReach = 0;        ///< How many px its filters may spread beyond its shapes.
};

/// A rendered drawing.
struct Raster {
    /// Where the picture lies on the sheet, in texels.
    struct Frame {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    Frame frame;
    std::string png;  ///< With straight alpha.
};

/// The clear texels left round a trimmed sprite, so that filtering fades its edge instead of cutting it.
inline constexpr int kClearMargin = 2;

/// Renders a drawing unless the cache has it. Throws `std::runtime_error` if it is malformed, blank or too large.
Raster Rasterise(const Drawing& drawing, Cache& cache);

}  // namespace editor

/*
 * Renders a drawing with librsvg into a PNG and the frame where it lies, unless the cache already
 * holds both. A boxed drawing is cut at its box; any other is measured, rendered with room to
 * spare and trimmed to its ink. `Render` serves both ways by wrapping the markup in an `svg`
 * element whose view is the wanted frame. Rectangles in px become frames in texels through the
 * density.
 */
#include "editor/art/rasteriser.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "editor/art/canvas.h"

namespace editor {
namespace {

using Frame = Raster::Frame;
using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

constexpr std::string_view kCacheMethod = "sprite-2";
constexpr int kLargestSide = 4096;  // What every graphics card can hold.
constexpr int kFirstSlack = 4;      // Texels beyond the expected reach, for anti-aliasing and the clear margin.
constexpr SheetRect kMeasuringView = {0, 0, 1000, 1000};

[[noreturn]] void ThrowSvgError(GError* error) {
    // The owner frees the error only after its message has been copied into the exception.
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw std::runtime_error(fmt::format("cannot be rendered: {}", error->message));
}

Svg Open(const Drawing& drawing, const SheetRect& view) {
    // Without `preserveAspectRatio="none"`, a view whose ratio differs slightly from the
    // viewport's would be fitted inside it and shifted.
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", view.x,
        view.y, view.width, view.height, drawing.markup);
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    if (!svg) ThrowSvgError(error);
    return svg;
}

/// The bounds of the shapes and their strokes. Filters may reach further and clips may leave less.
SheetRect MeasureShapes(const Drawing& drawing) {
    // View and viewport have the same size, so one unit of the result is one px of the sheet.
    const RsvgRectangle viewport = {0, 0, kMeasuringView.width, kMeasuringView.height};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    GError* error = nullptr;
    const Svg svg = Open(drawing, kMeasuringView);
    if (!rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, &logical, &error))
        ThrowSvgError(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

Canvas Render(const Drawing& drawing, const Frame& frame) {
    Canvas canvas(frame);
    const double px = 1 / drawing.density;
    // At density 2, a frame with left 20 and width 40 shows the view from 10 px on, 20 px wide,
    // stretched over 40 texels. The viewport starts at 0 because the pen's origin is the frame's
    // corner.
    const Svg svg = Open(drawing, {frame.left * px, frame.top * px, frame.width * px, frame.height * px});
    const RsvgRectangle viewport = {0, 0, static_cast<double>(frame.width), static_cast<double>(frame.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(svg.get(), canvas.Pen(), &viewport, &error)) ThrowSvgError(error);
    return canvas;
}

Frame ToTexels(const SheetRect& rect, double density) {
    const auto texels = [density](double px) { return static_cast<int>(std::lround(px * density)); };
    return {texels(rect.x), texels(rect.y), texels(rect.width), texels(rect.height)};
}

Frame Grown(const Frame& frame, int by) {
    // Both sides move out, so the size grows by twice the amount.
    return {frame.left - by, frame.top - by, frame.width + 2 * by, frame.height + 2 * by};
}

bool Holds(const Frame& outer, const Frame& inner) {
    return inner.left >= outer.left && inner.left + inner.width <= outer.left + outer.width && inner.top >= outer.top &&
           inner.top + inner.height <= outer.top + outer.height;
}

void CheckSize(const Frame& frame) {
    if (frame.width < 1 || frame.height < 1 || frame.width > kLargestSide || frame.height > kLargestSide) {
        throw std::runtime_error(
            fmt::format("is {} by {} texels; a side must have 1 to {}", frame.width, frame.height, kLargestSide));
    }
}

int SlackOf(const Drawing& drawing) {
    // A reach of 6 px at density 1.5 gives 9 + 4 = 13 texels.
    return static_cast<int>(std::ceil(drawing.filterReach * drawing.density)) + kFirstSlack;
}

Raster RenderBoxed(const Drawing& drawing) {
    const Frame frame = ToTexels(*drawing.box, drawing.density);
    // Checked before rendering, so that an oversized box never gets a canvas.
    CheckSize(frame);
    // A blur gathers from beyond the box as well.
    return {frame, Render(drawing, Grown(frame, SlackOf(drawing))).EncodePng(frame)};
}

Raster RenderTrimmed(const Drawing& drawing) {
    const Frame shapes = ToTexels(MeasureShapes(drawing), drawing.density);
    // Ink beyond the room is lost, so a frame that doesn't fit with its margin means the drawing
    // may go on, and it is rendered again with twice the slack. If the room starts at 6 and ink is
    // found at 6, the frame would start at 4 and another round follows; ink at 8 just fits.
    // Drawings that fill every room end in an exception once a side passes the limit.
    for (int slack = SlackOf(drawing);; slack *= 2) {
        const Frame room = Grown(shapes, slack);
        const Canvas canvas = Render(drawing, room);
        const std::optional<Frame> ink = canvas.Ink();
        if (!ink) throw std::runtime_error("draws nothing");
        const Frame frame = Grown(*ink, kClearMargin);
        CheckSize(frame);
        if (Holds(room, frame)) return {frame, canvas.EncodePng(frame)};
    }
}

}  // namespace

Raster Rasterise(const Drawing& drawing, Cache& cache) {
    const SheetRect box = drawing.box.value_or(SheetRect{});
    // `filterReach` is left out because it is derived from elements that are in the markup.
    // Whether there is a box is written separately, or no box would look the same as one of all
    // zeros.
    const std::string input = fmt::format("{} {} {} {} {} {} {} {}", LIBRSVG_VERSION, drawing.density,
                                          drawing.box.has_value(), box.x, box.y, box.width, box.height, drawing.markup);
    const std::string entry = cache.Fetch(kCacheMethod, input, [&] {
        const Raster made = drawing.box ? RenderBoxed(drawing) : RenderTrimmed(drawing);
        // An entry is the raw bytes of the frame followed by the PNG; the reading below relies on
        // the same layout.
        return std::string(reinterpret_cast<const char*>(&made.frame), sizeof(Frame)) + made.png;
    });
    Raster raster{.frame = {}, .png = entry.substr(sizeof(Frame))};
    // Copied bytewise, since the string's data needn't be aligned for a `Frame`.
    std::memcpy(&raster.frame, entry.data(), sizeof(Frame));
    return raster;
}

}  // namespace editor

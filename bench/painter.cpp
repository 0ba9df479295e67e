/*
 * Measures the painter against simple yardsticks: stamps against plain copies, records against the
 * picture's size, and uploads against the brush's box. MeasureStamp sends both the copy and the
 * stamp through TimeStamps, so both work with the same brush at the same places. MeasureUpload
 * needs an offscreen window for its uploader, and follows one stain through a row of stamps.
 */
#include <fmt/core.h>

#include <glm/geometric.hpp>

#include "bench/groups.h"
#include "bench/timing.h"
#include "host/video/window.h"
#include "tools/common/pixels_info.h"

namespace bench {
namespace {

using namespace tools;

constexpr Int2 kPicture{768, 1024};
constexpr int kBrushWidth = 100;
constexpr int kTries = 40;
constexpr Stroke kErase{.mode = SmearMode::Hide};
constexpr Stroke kFill{.mode = SmearMode::Fill};
constexpr Stroke kSoft{.mode = SmearMode::Fill, .gradient = true, .color = {0.9F, 0.2F, 0.4F, 1}};

/// Round, and fading towards its edge.
Brush RoundBrush() {
    constexpr float kRadius = kBrushWidth / 2.0F;
    Bitmap mask(kBrushWidth, kBrushWidth);
    for (int y = 0; y < kBrushWidth; ++y) {
        for (int x = 0; x < kBrushWidth; ++x) {
            // Half a texel is added to measure from the texel's middle. At (49, 49) the distance
            // is about 0.71, giving an alpha near 0.99; at (0, 0) it is about 70, beyond the
            // radius of 50, and the alpha is clamped to 0.
            const float distance = glm::length(Vec2(x, y) + 0.5F - kRadius);
            mask.At(x, y) = ToTexel({1, 1, 1, Clamp01(1 - distance / kRadius)});
        }
    }
    Brush brush;
    for (int y = 0; y < kBrushWidth; ++y) brush.SampleRow(mask, y);
    return brush;
}

Bitmap Picture() {
    Bitmap picture(kPicture.x, kPicture.y);
    std::ranges::fill(picture.Texels(), Texel{200, 150, 100, 255});
    return picture;
}

PixelsInfo UnpaintedStain(FillRule rule = FillRule::Reveal) {
    PixelsInfo stain(nullptr, std::make_shared<Texture>(Picture()));
    stain.fillRule = rule;
    stain.RecordColumns(kPicture.x);
    return stain;
}

/// The mean time of `stamp` over places that tile the picture, so that each meets only unpainted texels.
double TimeStamps(const auto& stamp) {
    // Integer division gives 7 by 10 places in the 768x1024 picture, with centres from (50, 50) to
    // (650, 950), so a brush 100 wide stays within the edges.
    const Int2 count = kPicture / kBrushWidth;
    const double seconds = Time(kWallTime, [&] {
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) stamp(Int2(x, y) * kBrushWidth + kBrushWidth / 2);
        }
    });
    return seconds / (count.x * count.y);
}

double TimeCopy(const Brush& brush) {
    const Bitmap from = Picture();
    Texture texture(Picture());
    // The bitmap is fetched before timing, so only the row copies are measured.
    Bitmap& to = texture.Edit(texture.Area());
    return TimeStamps([&](Int2 centre) {
        for (const Brush::Span& span : brush.Spans()) {
            const int x = centre.x + span.left;
            const int y = centre.y + span.y;
            std::copy_n(from.Row(y).begin() + x, span.length, to.Row(y).begin() + x);
        }
    });
}

void MeasureStamp(Table& table, std::string_view name, FillRule rule, const Stroke& stroke, double bound) {
    const Brush brush = RoundBrush();
    const double copy = BestOf(kTries, [&] { return TimeCopy(brush); });
    const double stamp = BestOf(kTries, [&] {
        // Each try needs a new stain, as the last one is painted already; building it falls
        // outside the clock in TimeStamps.
        PixelsInfo stain = UnpaintedStain(rule);
        return TimeStamps([&](Int2 centre) { stain.Stamp(brush, centre, stroke); });
    });
    table.AtMost(name, stamp / copy, bound, "copies",
                 fmt::format("{:.1f} us; a copy {:.1f} us", stamp * 1e6, copy * 1e6));
}

void MeasureUpload(Table& table) {
    host::Window window({.size = kScreen, .offscreen = true});
    TextureUploader& uploader = window.GetRenderer().Uploader();
    const Brush brush = RoundBrush();
    PixelsInfo stain = UnpaintedStain();
    // This first call keeps the picture's initial upload out of the first stamp's count.
    uploader.Prepare(*stain.main_tex, 1);

    // Along a diagonal, since what is sent depends on how a stamp lies across the reduced copies' texels.
    std::size_t most = 0;
    for (int place = kBrushWidth; place < 2 * kBrushWidth; ++place) {
        const std::size_t before = uploader.UploadedTexels();
        stain.Stamp(brush, {place, place}, kErase);
        stain.main_tex->Apply();
        uploader.Prepare(*stain.main_tex, 1);
        // UploadedTexels is a running count, so the difference is this stamp's share; the worst of
        // the 100 places is kept.
        most = std::max(most, uploader.UploadedTexels() - before);
    }
    const TexelRect box = brush.Bounds({});
    table.AtMost("upload after a stamp", static_cast<double>(most) / (box.Width() * box.Height()), 2, "brush boxes",
                 fmt::format("{} texels; the box {}x{}", most, box.Width(), box.Height()));
}

}  // namespace

void MeasurePainter(Table& table) {
    MeasureStamp(table, "stamp, erase", FillRule::Reveal, kErase, 3);
    MeasureStamp(table, "stamp, fill", FillRule::Reveal, kFill, 3);
    MeasureStamp(table, "stamp, soft blend", FillRule::SoftTint, kSoft, 15);
    // The bound of 12 allows 12 x 786,432 = 9,437,184 bytes for this picture.
    const std::size_t bytes = UnpaintedStain().RecordBytes();
    table.AtMost("painter's records", static_cast<double>(bytes) / (kPicture.x * kPicture.y), 12, "bytes a texel",
                 fmt::format("{} bytes", bytes));
    MeasureUpload(table);
}

}  // namespace bench

/*
 * Paints on a picture and counts how far the painting has got. RecordColumns first notes each
 * texel's original state, band by band, and may then prepare the picture for painting. Stamp clips
 * a brush to the picture and hands each run to Paint, which picks the effect. The searches for
 * open texels read the same records. These can be frozen into a compressed form, so access goes
 * through Use, which unpacks them when necessary.
 */
#include "tools/common/pixels_info.h"

#include "engine/graphics/sprite_renderer.h"
#include "tools/common/texel_rules.h"

namespace tools {
namespace {

constexpr Texel kErased{255, 255, 255, 0};
constexpr Texel kPrimer{252, 244, 223, 255};

template <class T>
engine::SqueezedBytes Squeezed(std::vector<T>& values) {
    engine::SqueezedBytes squeezed(std::as_bytes(std::span(values)));
    values = {};
    return squeezed;
}

template <class T>
void Unsqueeze(const engine::SqueezedBytes& squeezed, std::vector<T>& values) {
    values.resize(squeezed.Size() / sizeof(T));
    squeezed.Unsqueeze(std::as_writable_bytes(std::span(values)));
}

}  // namespace

PixelsInfo::Records& PixelsInfo::Records::Use() {
    // The exchange tests and clears the flag in one step, so the lists are unpacked once per
    // freeze. Their order must match the one in Freeze.
    if (std::exchange(frozen_, false)) {
        Unsqueeze(squeezed_[0], _color);
        Unsqueeze(squeezed_[1], _a);
        Unsqueeze(squeezed_[2], isOpen_);
        squeezed_ = {};
    }
    Touch();
    return *this;
}

std::size_t PixelsInfo::Records::Bytes() const {
    if (frozen_) return squeezed_[0].Bytes() + squeezed_[1].Bytes() + squeezed_[2].Bytes();
    return std::span(_color).size_bytes() + std::span(_a).size_bytes() + std::span(isOpen_).size_bytes();
}

void PixelsInfo::Records::Freeze() {
    squeezed_ = {Squeezed(_color), Squeezed(_a), Squeezed(isOpen_)};
    frozen_ = true;
}

PixelsInfo::Run PixelsInfo::RunAt(Bitmap& pixels, int x, int y, int length) {
    // Texels lie row after row: at width 100, x 5 and y 2 give index 205.
    const auto first =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.Width()) + static_cast<std::size_t>(x);
    Records& records = records_->Use();
    // The run holds bare pointers into the picture and the records, so it must be used before
    // either is resized or frozen.
    return {&pixels.Texels()[first], &records._color[first], &records._a[first], &records.isOpen_[first], length};
}

void PixelsInfo::RecordColumns(int count) {
    // The band is cut off at the picture's edge: with 90 of 100 columns recorded, a count of 20
    // covers only columns 90 to 99. Once all are recorded it is empty and the call does nothing.
    const TexelRect band = TexelRect{AllCount, 0, AllCount + count, main_tex->Height()}.Intersection(main_tex->Area());
    if (band.Empty()) return;
    // Without preparation the pixels are only read, so no changed area is named.
    Bitmap& pixels = main_tex->Edit(preparation == Preparation::None ? TexelRect{} : band);
    Records& records = records_->Use();
    // The first call makes the lists full size; columns not reached yet hold zeros and so count as
    // not open.
    records._color.resize(pixels.Texels().size());
    records._a.resize(records._color.size());
    records.isOpen_.resize(records._color.size());
    for (int y = 0; y < band.top; ++y) {
        const Run run = RunAt(pixels, band.left, y, band.Width());
        // Recording has to come before Prepare, which overwrites the very pixels that are to be
        // remembered.
        AllFilling += run.Record();
        Prepare(run);
    }
    AllCount = band.right;
}

void PixelsInfo::Prepare(const Run& run) const {
    if (preparation == Preparation::None) return;
    std::fill_n(run.alpha, run.length, 0);
    if (preparation == Preparation::Clear) run.Fill(kErased);
    if (preparation == Preparation::Prime) run.Tint(kPrimer);
}

void PixelsInfo::Stamp(const Brush& brush, Int2 centre, const Stroke& stroke) {
    if (!IsRecorded()) return;
    const TexelRect area = brush.Bounds(centre).Intersection(main_tex->Area());
    if (area.Empty()) return;
    Bitmap& pixels = main_tex->Edit(area);
    for (const Brush::Span& span : brush.Spans()) {
        const int y = centre.y + span.y;
        const int start = centre.x + span.left;
        const int left = std::max(start, area.left);
        const int right = std::min(start + span.length, area.right);
        if (y < area.bottom || y >= area.top || right <= left) continue;
        // The weights skip as many entries as were clipped on the left. A run of 8 starting at -3
        // keeps columns 0 to 4 and begins with its fourth weight.
        const float* weights = brush.Weights(span).data() + (left - start);
        currentFilling += Paint(RunAt(pixels, left, y, right - left), weights, stroke);
    }
}

// The result is what currentFilling grows by. Hiding comes before any fill rule; tinting in steps
// is counted in `tinted` instead and gives 0 here, as does a plain tint.
int PixelsInfo::Paint(const Run& run, const float* weights, const Stroke& stroke) {
    if (stroke.mode == SmearMode::Hide) {
        run.Fill(kErased);
        return run.Finish();
    }
    if (fillRule == FillRule::Reveal) {
        if (stroke.gradient) return run.RevealByStep(stroke.step);
        std::copy_n(run.original, run.length, run.shown);
        return run.Finish();
    }
    if (!stroke.gradient) {
        run.Tint(ToTexel(stroke.color));
    } else if (fillRule == FillRule::SoftTint) {
        run.NormalBlend2(stroke.color, weights);
        // Never finished, but counted once they carry some colour, so that the painting can be seen to get on.
        if (stroke.color.a > 0) return run.Finish();
    } else {
        tinted += run.TintByStep(ToTexel(stroke.color), stroke.step);
    }
    return 0;
}

// Only the alpha records go back to 0; the picture, the open flags and the counts stay as they
// are.
void PixelsInfo::RewindGradient() {
    std::ranges::fill(records_->Use()._a, 0);
}

void PixelsInfo::Restore() {
    if (AllCount == 0) return;
    // Columns from AllCount on have no recorded original, so they are left out.
    Bitmap& pixels = main_tex->Edit({0, 0, AllCount, main_tex->Height()});
    for (int y = 0; y < pixels.Height(); ++y) {
        const Run run = RunAt(pixels, 0, y, AllCount);
        std::copy_n(run.original, run.length, run.shown);
    }
    main_tex->Apply();
}

bool PixelsInfo::IsOpen(Int2 texel) const {
    // The test on x matters even inside the list: an x equal to the width would read the first
    // texel of the next row.
    if (texel.x < 0 || texel.x >= AllCount || texel.y < 0 || texel.y >= main_tex->Height()) return false;
    return records_->Use().isOpen_[static_cast<std::size_t>(texel.y) * static_cast<std::size_t>(main_tex->Width()) +
                                   static_cast<std::size_t>(texel.x)] != 0;
}

Int2 PixelsInfo::MostOpenPart(int split) const {
    struct Part {
        int open = 0;
        Int2 sum{};
    };
    std::vector<Part> parts(static_cast<std::size_t>(split * split));
    const std::vector<std::uint8_t>& isOpen = records_->Use().isOpen_;
    const int width = main_tex->Width();
    const int height = main_tex->Height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < AllCount; ++x) {
            const int texel = y * width + x;
            if (isOpen[static_cast<std::size_t>(texel)] == 0) continue;
            // The order of the integer divisions matters. For a 100 by 100 picture and split 4,
            // texel (30, 60) lies in part row 2 and part column 1, so 2 * 4 + 1 = 9.
            const int inPart = y * split / height * split + x * split / width;
            Part& part = parts[static_cast<std::size_t>(inPart)];
            ++part.open;
            part.sum += Int2(x, y);
        }
    }
    // On a tie the first part in row order wins. `split` must be at least 1, or there would be no
    // part to read.
    const Part& most = *std::ranges::max_element(parts, {}, &Part::open);
    // The mean of the open texels can itself fall on a texel that isn't open. With nothing open,
    // the picture's middle is returned.
    return most.open == 0 ? Int2(width / 2, height / 2) : most.sum / most.open;
}

Vec2 PixelsInfo::MostOpenSpot(int split) const {
    const Vec2 size = OpSprite->Get<SpriteRenderer>()->Bounds().Size();
    const Vec2 texel(MostOpenPart(split));
    // Goes from the sprite's centre to its lower corner, then adds the texel's share of the size.
    // For a sprite 4 wide at x 10, texel 25 of 100 lies at 10 - 2 + 1 = 9.
    return Vec2(OpSprite->Position()) - size / 2.0F + texel * size / Vec2(main_tex->Size());
}

std::size_t PixelsInfo::RecordBytes() const {
    return records_->Bytes();
}

}  // namespace tools

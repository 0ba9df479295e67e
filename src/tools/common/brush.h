#pragma once

#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace tools {

/// The texels that one stamp covers, kept as runs along rows so that painting is a few tight loops.
class Brush {
public:
    /// A run of brush points, as offsets from the texel under the tool.
    struct Span {
        int y = 0;
        int left = 0;
        int length = 0;
        std::size_t firstWeight = 0;
    };

    /// Adds the points of one row of a mask: those where it is not transparent.
    void SampleRow(const engine::Bitmap& mask, int y);

    const std::vector<Span>& Spans() const { return spans_; }
    /// The mask's alpha at each point of the run, always above 0.
    std::span<const float> Weights(const Span& span) const {
        return std::span(weights_).subspan(span.firstWeight, static_cast<std::size_t>(span.length));
    }
    /// The rectangle around a stamp made at `centre`.
    engine::TexelRect Bounds(engine::Int2 centre) const;

private:
    std::vector<Span> spans_;
    std::vector<float> weights_;
    engine::TexelRect bounds_;
};

}  // namespace tools

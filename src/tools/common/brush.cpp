/*
 * Builds the brush row by row from a mask, as offsets from its middle, with all weights in one
 * list into which each run points.
 */
#include "tools/common/brush.h"

namespace tools {
namespace {

/// Where a texel lies between the first, 0, and the last, 1.
float Across(int index, int count) {
    // A single texel would divide by zero, so the divisor is at least 1 and the result 0.
    return static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1));
}

}  // namespace

void Brush::SampleRow(const engine::Bitmap& mask, int y) {
    const int row = y - mask.Height() / 2;
    bool inSpan = false;
    for (int x = 0; x < mask.Width(); ++x) {
        const float weight = mask.Sample(Across(x, mask.Width()), Across(y, mask.Height())).a;
        if (weight > 0) {
            const int column = x - mask.Width() / 2;
            // A transparent texel ends a run. Sampled alphas 0, 0.5, 0.5, 0, 0.2 give one run at
            // column -1 with length 2 and one at column 2 with length 1.
            if (!inSpan) spans_.push_back({row, column, 0, weights_.size()});
            ++spans_.back().length;
            weights_.push_back(weight);
            bounds_ = bounds_.Union({column, row, column + 1, row + 1});
        }
        inSpan = weight > 0;
    }
}

engine::TexelRect Brush::Bounds(engine::Int2 centre) const {
    return {bounds_.left + centre.x, bounds_.bottom + centre.y, bounds_.right + centre.x, bounds_.top + centre.y};
}

}  // namespace tools

/*
 * Works out, in whole pixels, the game's area in a window and the size of a new window.
 */
#include "host/video/screen_shape.h"

namespace host {
namespace {

using engine::Int2;

constexpr Int2 kWidestShape{3, 4};
constexpr Int2 kTallestShape{9, 21};
constexpr Int2 kDefaultShape{9, 16};

/// Leaves room for the title bar.
constexpr int kPercentOfRoom = 90;

}  // namespace

engine::TexelRect GameArea(Int2 window) {
    // A 1920 by 1080 window gives a width of 1080 * 3 / 4 = 810 and a left edge at (1920 - 810) /
    // 2 = 555.
    const int width = std::max(1, std::min(window.x, window.y * kWidestShape.x / kWidestShape.y));
    const int height = std::max(1, std::min(window.y, window.x * kTallestShape.y / kTallestShape.x));
    const Int2 corner = (window - Int2(width, height)) / 2;
    return {corner.x, corner.y, corner.x + width, corner.y + height};
}

Int2 DefaultWindowSize(Int2 room) {
    // Whole steps keep the shape exact: room of 1920 by 1040 shrinks to 1728 by 936, which holds
    // min(192, 58) steps, so 522 by 928.
    const Int2 steps = room * kPercentOfRoom / 100 / kDefaultShape;
    return kDefaultShape * std::max(1, std::min(steps.x, steps.y));
}

}  // namespace host

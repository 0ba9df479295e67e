#include "autoplay/tactic.h"
#include "core/flow/level_manager.h"
#include "engine/graphics/camera.h"
#include "engine/slicing/slicer.h"
#include "tools/hairstyle/diy_scissors.h"

namespace autoplay {
namespace {

/// From beside the hair to beyond its other side, along the guide line.
std::vector<Vec2> Zigzag() {
    constexpr int kTeeth = 6;
    constexpr Vec2 kTooth{0.75F, 0.3F};
    const Vec2 middle = core::CustomerParts().hairLine->Position();
    std::vector<Vec2> corners;
    for (int i = -kTeeth; i <= kTeeth; ++i) corners.push_back(middle + kTooth * Vec2(i, i % 2 == 0 ? 1 : -1));
    return corners;
}

/// Draws one zigzag, starting over if the finger slips, waits for the cut and presses Done.
Tactic FreeCut(ToolBase& base, Random& /*random*/) {
    constexpr float kCornerReach = 0.05F;
    const auto& tool = dynamic_cast<const tools::DiyScissors&>(base);
    return [&tool, corners = Zigzag(), next = std::size_t{0}]() mutable {
        const Slicer& slicer = *core::LevelManager::instance->slicer->Get<Slicer>();
        if (!slicer.IsEnabled() || slicer.pause || tool.MoveScissor) return Rest();
        const bool isDrawing = slicer.pen->IsActive();
        if (next == corners.size()) return isDrawing ? Rest() : TapButton("Done").value_or(Rest());
        if (!isDrawing) next = 0;
        Intent stroke = Carry(nullptr, slicer.pen, corners[next]);
        stroke.screenPoint = Camera::Main()->WorldToScreen(corners.front());
        if (isDrawing && Distance(Vec2(slicer.pen->Position()), corners[next]) < kCornerReach) ++next;
        return stroke;
    };
}

const TacticFor kFreeCut("DiyScissors", FreeCut);

}  // namespace
}  // namespace autoplay

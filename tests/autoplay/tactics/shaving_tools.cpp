#include "autoplay/tactic.h"
#include "core/flow/level_manager.h"
#include "core/tools/eyebrow.h"
#include "core/tools/tool_temp.h"

namespace autoplay {
namespace {

/// Draws the tool's working point to and fro over the first area that still needs a shave, as a barber would.
Tactic Shave(ToolBase& base, Random& /*random*/) {
    return [&tool = dynamic_cast<core::ToolTemp&>(base), strokes = 0]() mutable {
        constexpr int kStrokeFrames = 24;
        constexpr float kStrokeHalf = 0.3F;
        const Refs<Node>& areas = core::CustomerParts().mustache;
        const auto open =
            std::ranges::find_if(areas, [](auto area) { return !area->template Get<core::Eyebrow>()->isSuc; });
        if (tool.State() != ToolState::Moving || tool.IsDragBlocked() || open == areas.end()) return FollowHint(tool);
        const float side = (++strokes / kStrokeFrames) % 2 == 0 ? -kStrokeHalf : kStrokeHalf;
        return Carry(tool.GetNode(), tool.trigger_point, Vec2((*open)->Position()) + Vec2{side, 0});
    };
}

const TacticFor kShaver("BeardShaver", Shave);
const TacticFor kRazor("Razor", Shave);

}  // namespace
}  // namespace autoplay

#include "autoplay/tactic.h"
#include "core/flow/level_manager.h"
#include "core/tools/eyebrow.h"

namespace autoplay {
namespace {

using core::CustomerParts;

constexpr float kWipeRowGap = 0.4F;

Tactic Wipe(ToolBase& tool, Random& /*random*/) {
    return [&tool, scrub = Scrub(CustomerParts().FloralDirt, kWipeRowGap)]() mutable {
        if (tool.State() != ToolState::Using) return FollowHint(tool);
        return Carry(tool.GetNode(), scrub.Next(tool.Position()));
    };
}

/// For the tools that show no hint hand: their areas are framed, or plain from what the tool is.
Tactic VisitAreas(ToolBase& tool, const Refs<Node>& areas) {
    return [&tool, areas] {
        const auto open =
            std::ranges::find_if(areas, [](auto area) { return !area->template Get<core::Eyebrow>()->isSuc; });
        if (tool.State() != ToolState::Using || open == areas.end()) return FollowHint(tool);
        return Carry(tool.GetNode(), (*open)->Position());
    };
}

const TacticFor kWipe("CleansingWipe", Wipe);
const TacticFor kSqueezer("SqueezeAcne", [](ToolBase&, Random&) { return [] { return Hold(); }; });
const TacticFor kRouge("Rouge", [](ToolBase& tool, Random&) {
    constexpr int kCheeksId = 3014;
    return VisitAreas(tool, tool.ToolId == kCheeksId ? CustomerParts().rouges : CustomerParts().bodyFace);
});
const TacticFor kEyeliner("eyeliner",
                          [](ToolBase& tool, Random&) { return VisitAreas(tool, CustomerParts().Eyeliner); });
const TacticFor kNoseShadow("NasalShadow",
                            [](ToolBase& tool, Random&) { return VisitAreas(tool, CustomerParts().getEyeShadow(0)); });

}  // namespace
}  // namespace autoplay

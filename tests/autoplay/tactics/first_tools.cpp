#include "autoplay/tactic.h"
#include "core/flow/level_manager.h"
#include "core/tools/eyebrow.h"
#include "tools/common/area_tool.h"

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

/// In easy mode the liquid liner flies to each lid by itself, yet a finger can still drag it away while it works.
/// A person then brings it back to the lid that is still open.
Tactic BackToTheOpenLid(ToolBase& tool, Random& /*random*/) {
    return [&tool] {
        const tools::Dirt_Face* lid = dynamic_cast<const tools::AreaTool&>(tool).FirstOpenArea();
        if (tool.State() != ToolState::Using || lid == nullptr) return FollowHint(tool);
        return Carry(tool.GetNode(), lid->Position());
    };
}

const TacticFor kWipe("CleansingWipe", Wipe);
const TacticFor kEyeBlack("EyeBlack", BackToTheOpenLid);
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

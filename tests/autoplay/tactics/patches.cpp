#include "autoplay/tactic.h"
#include "core/tools/dirt_add_script.h"
#include "tools/cleaning/acne_patch.h"
#include "tools/cleaning/eye_mask_patch.h"

namespace autoplay {
namespace {

/// Carries the patches on by the hints, then taps the stuck ones off, one at a time.
Tactic PlaceThenPeel(ToolBase& tool, Random& /*random*/) {
    return [&tool, &patches = dynamic_cast<const tools::EyeMaskPatch&>(tool)] {
        if (patches.controlState() != tools::ControlState::remove) return FollowHint(tool);
        for (const Ref<core::Eyebrow>& area : patches.ShowItem()) {
            const core::DirtAddScript& patch = *area->addObj;
            if (patch.GetNode().IsActive() && patch.CanBePeeled()) return Tap(patch.GetNode());
        }
        return Rest();
    };
}

/// The finger drags on the tin, but what moves is the patch that the fingertip holds.
Tactic CarryEachPatch(ToolBase& tool, Random& /*random*/) {
    return [&tool, &box = dynamic_cast<const tools::AcnePatch&>(tool)] {
        const Ref<tools::AcnePatchItem> patch = box.Current();
        if (tool.State() != ToolState::Moving || !patch || !tool.Hint()) return FollowHint(tool);
        return Carry(tool.GetNode(), patch->GetNode(), tool.Hint()->Target());
    };
}

/// A removable item waits for a press, and the hands come for it while the finger stays on it.
Tactic HoldOn(ToolBase& tool, Random& /*random*/) {
    return [&tool] {
        const bool waits = tool.State() == ToolState::Ready || tool.State() == ToolState::Moving;
        return waits ? Hold(tool.GetNode()) : Rest();
    };
}

const TacticFor kAcnePatch("AcnePatch", CarryEachPatch);
const TacticFor kRemoveItem("RemoveItem", HoldOn);
const TacticFor kRemoveAcne("RemoveAcne", HoldOn);
const TacticFor kMustacheFoam("MustacheFoam", HoldOn);
const TacticFor kAcnePatchItem("AcnePatchItem", HoldOn);
const TacticFor kEyeMaskPatch("EyeMaskPatch", PlaceThenPeel);

}  // namespace
}  // namespace autoplay

#include "autoplay/tactic.h"
#include "core/flow/level_manager.h"
#include "tools/makeup/eyelashes.h"

namespace autoplay {
namespace {

/// Follows the hints until both eyes wear a lens.
Tactic PutLensesIn(ToolBase& tool, Random& /*random*/) {
    return [&tool] {
        const bool bothIn = std::ranges::all_of(core::CustomerParts().Eye, [](auto eye) { return eye->IsActive(); });
        return bothIn ? TapButton("Done").value_or(Rest()) : FollowHint(tool);
    };
}

/// The bottle shows a frame and no hint hand.
Tactic BringToTarget(ToolBase& tool, Random& /*random*/) {
    return [&tool, &lashes = dynamic_cast<const tools::Eyelashes&>(tool)] {
        if (!lashes.Target() || tool.IsDragBlocked()) return FollowHint(tool);
        return Carry(tool.GetNode(), lashes.Target()->Position());
    };
}

const TacticFor kLenses("Lenses", PutLensesIn);
const TacticFor kLashes("Eyelashes", BringToTarget);

}  // namespace
}  // namespace autoplay

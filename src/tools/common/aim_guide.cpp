/*
 * Works out all marks afresh on each call from the tool in use and remembers nothing between
 * calls, so a mark disappears as soon as its reason does.
 */
#include "tools/common/aim_guide.h"

#include "engine/scene/schema.h"
#include "tools/common/skeleton_tool.h"

namespace tools {
namespace {

/// Shows the mark on `place`, or hides it when there is none.
void Mark(Node& mark, Ref<Node> place) {
    if (place) mark.SetPosition({Vec2(place->Position()), 0});
    mark.SetActive(static_cast<bool>(place));
}

}  // namespace

void AimGuide::Describe(Schema<AimGuide>& schema) {
    schema.Required("rings", &AimGuide::rings);
    schema.Required("tipMark", &AimGuide::tipMark);
    schema.Required("prompt", &AimGuide::prompt);
}

void AimGuide::OnAfterFrame() {
    const Ref<core::ToolBase> tool = core::Customer().usedTool();
    const Ref<SkeletonTool> carried = tool ? tool->GetNode().Get<SkeletonTool>() : nullptr;
    const Refs<Node> goals = carried ? carried->Goals() : Refs<Node>();
    // With three rings and one goal, ring 0 sits on the goal and rings 1 and 2 get null and are
    // hidden. Goals beyond the last ring stay unmarked.
    for (std::size_t i = 0; i < rings.size(); ++i) Mark(*rings[i], i < goals.size() ? goals[i] : nullptr);
    // Goals exist only when `carried` does, so testing them also covers the null pointer.
    Mark(*tipMark, goals.empty() ? nullptr : carried->Tip());

    const bool waitsForPress = tool && !carried && tool->State() == core::ToolState::Ready;
    Mark(*prompt, waitsForPress ? Ref<Node>(tool->GetNode()) : nullptr);
}

}  // namespace tools

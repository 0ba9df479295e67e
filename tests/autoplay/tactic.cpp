/*
 * Keeps a table from tool class name to tactic maker, filled as TacticFor objects are constructed
 * and read by Make. A class with no entry falls back to FollowHint. Scrub turns sprites into
 * waypoints, which a tactic then walks frame by frame.
 */
#include "autoplay/tactic.h"

#include <map>

#include "engine/scene/description.h"

namespace autoplay {
namespace {

constexpr float kWaypointReach = 0.12F;

// Built on the first call, so TacticFor constants in other source files can register during static
// initialisation, in whatever order those files run.
auto& Makers() {
    static std::map<std::string, std::function<Tactic(ToolBase&, Random&)>> makers;
    return makers;
}

}  // namespace

TacticFor::TacticFor(std::string toolClass, std::function<Tactic(ToolBase&, Random&)> make) {
    Makers()[std::move(toolClass)] = std::move(make);
}

Tactic TacticFor::Make(ToolBase& tool, Random& random) {
    const auto found = Makers().find(tool.Type().name);
    return found != Makers().end() ? found->second(tool, random) : [&tool] { return FollowHint(tool); };
}

Intent FollowHint(const ToolBase& tool) {
    if (tool.State() == ToolState::Ready) return Rest();
    if (tool.EasyMode || tool.IsDragBlocked()) return Hold(tool.GetNode());
    if (tool.Hint()) return Carry(tool.GetNode(), tool.Hint()->Target());
    return tool.triggerTrans ? Carry(tool.GetNode(), tool.triggerTrans->Position()) : Hold(tool.GetNode());
}

Scrub::Scrub(const Refs<Node>& sprites, float rowGap) {
    for (const Ref<Node>& sprite : sprites) {
        // Painters ignore a tip that is outside the picture.
        const Rect bounds = sprite->Get<SpriteRenderer>()->Bounds();
        const Rect inside = Rect::Around(bounds.Centre(), bounds.Size() - kWaypointReach);
        // A height of 1 with a gap of 0.3 gives 4 rows, at 0.125, 0.375, 0.625 and 0.875 of the
        // way down.
        const int rows = std::max(1, static_cast<int>(std::ceil(inside.Size().y / rowGap)));
        for (int row = 0; row < rows; ++row) {
            const float y =
                Lerp(inside.max.y, inside.min.y, (static_cast<float>(row) + 0.5F) / static_cast<float>(rows));
            route_.emplace_back(row % 2 == 0 ? inside.min.x : inside.max.x, y);
            route_.emplace_back(row % 2 == 0 ? inside.max.x : inside.min.x, y);
        }
    }
}

// `next_` is not wrapped, so that Laps can divide it by the route's length. The route must not be
// empty.
Vec2 Scrub::Next(Vec2 tip) {
    if (Distance(tip, route_.at(next_ % route_.size())) < kWaypointReach) ++next_;
    return route_[next_ % route_.size()];
}

}  // namespace autoplay

/*
 * Carries a rectangle, transform, opacity and clip from a canvas down to each node below it. `Of`
 * climbs to the canvas and applies `Child` on the way back, while `Walk` goes downwards and
 * applies the same `Child` at each step, so both give a node the same placement. Local rectangles
 * are in the node's units; clips are in screen pixels.
 */
#include "engine/ui/placement.h"

#include <glm/common.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

bool IsBehind(const Node& node) {
    const Ref<Box> box = node.Get<Box>();
    return box && box->behind;
}

}  // namespace

std::optional<Placement> Placement::Of(const Node& node) {
    if (node.Get<Canvas>()) return Canvas::ScreenPlacement();
    const std::optional<Placement> parent = node.Parent() ? Of(*node.Parent()) : std::nullopt;
    return parent ? std::optional(parent->Child(node)) : std::nullopt;
}

Placement Placement::Child(const Node& child) const {
    Placement placed = *this;
    Pose pose = child.LocalPose();
    const Ref<Box> box = child.Get<Box>();
    // Without a `Box` the position counts from the parent's centre, just as with the default
    // anchor.
    pose.position += Vec3(box ? rect.min + rect.Size() * box->anchor : rect.Centre(), 0);
    if (const Ref<Control> control = child.Get<Control>()) pose.scale *= control->Squeeze();
    placed.toScreen = toScreen * Transform::Of(pose);
    placed.rect = Box::RectOf(child, rect.Size());

    if (const Ref<Group> group = child.Get<Group>()) placed.alpha *= group->alpha;
    if (child.Get<Mask>()) {
        const Ref<Image> image = child.Get<Image>();
        const Rect own = placed.OnScreen(image ? image->FilledPart(placed.rect) : placed.rect);
        const Rect outer = clip.value_or(own);
        const Vec2 corner = glm::max(own.min, outer.min);
        // Nested masks intersect. If they don't meet, as with 0 to 10 inside 20 to 30, the far
        // edge is raised to the corner at 20, giving an empty clip instead of a negative size.
        placed.clip = Rect{corner, glm::max(corner, glm::min(own.max, outer.max))};
    }
    return placed;
}

void Placement::Walk(Node& node, const std::function<void(Node&, const Placement&)>& visit) const {
    const auto walkChildren = [&](bool behind) {
        for (const auto& child : node.Children()) {
            // A child behind its parent brings its whole subtree along, so all of that is visited
            // before the parent.
            if (child->IsActive() && IsBehind(*child) == behind) Child(*child).Walk(*child, visit);
        }
    };
    walkChildren(true);
    visit(node, *this);
    walkChildren(false);
}

std::optional<Vec2> Placement::ToLocal(Vec2 screenPoint) const {
    const std::optional<Transform> inverse = toScreen.Inverse();
    // A transform squashed to nothing has no inverse, and then no point is inside.
    return inverse ? std::optional(Vec2(inverse->Point(screenPoint))) : std::nullopt;
}

bool Placement::Contains(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ToLocal(screenPoint);
    return local && rect.Contains(*local) && (!clip || clip->Contains(screenPoint));
}

Rect Placement::OnScreen(const Rect& local) const {
    const Vec2 size = local.Size();
    // Adding the absolute axes bounds a turned rectangle: a 100 by 100 square at 45 degrees and
    // scale 1 needs about 141 by 141.
    return Rect::Around(toScreen.Point(local.Centre()), glm::abs(toScreen.x) * size.x + glm::abs(toScreen.y) * size.y);
}

}  // namespace engine

/*
 * Fits the reference size to the screen and uses the resulting placement both to draw the widgets
 * and to find the one under a point. Since both walk the same tree in the same order, what is seen
 * on top is also what takes the touch.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

bool TakesTouch(const Node& node, const Placement& placed, Vec2 screenPoint) {
    const Ref<Control> control = node.Get<Control>();
    const Ref<Graphic> graphic = node.Get<Graphic>();
    const bool wanted = (control && control->IsEnabled()) || (graphic && graphic->IsEnabled() && graphic->blocksTouch);
    // A graphic decides the shape of the touch area even when it is the control that wants the
    // touch.
    return wanted && (graphic ? graphic->IsHit(screenPoint, placed) : placed.Contains(screenPoint));
}

/// Answers the pointer for the canvas on its node: the widget drawn last wins.
class CanvasHitArea final : public HitArea {
public:
    std::optional<Hit> HitTest(Vec2 screenPoint) const override {
        const Ref<Canvas> canvas = GetNode().Get<Canvas>();
        std::optional<Hit> hit;
        if (!canvas || !canvas->IsEnabled()) return hit;
        Canvas::ScreenPlacement().Walk(GetNode(), [&](Node& node, const Placement& placed) {
            // Each later taker replaces the earlier one, which leaves the last drawn.
            if (TakesTouch(node, placed, screenPoint)) hit = Hit{node, true, static_cast<float>(canvas->sortingOrder)};
        });
        return hit;
    }
};

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Optional("sortingOrder", &Canvas::sortingOrder);
}

Placement Canvas::ScreenPlacement() {
    const Vec2 screen(Global<Screen>().size);
    // The smaller ratio keeps the whole reference visible: a 540 by 1200 screen gives min(0.5,
    // 0.625) = 0.5, and so a rectangle of 1080 by 2400 units.
    const float scale = std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
    return {.toScreen = Transform::Of({.position = Vec3(screen / 2.0F, 0), .scale = Vec3(scale)}),
            .rect = Rect::Around(Vec2(0), screen / scale),
            .pixelScale = scale};
}

void Canvas::Draw(Renderer& renderer) {
    Graphic::DrawTree(renderer, GetNode(), ScreenPlacement());
}

void Canvas::OnCreate() {
    if (!GetNode().Get<CanvasHitArea>()) GetNode().Add<CanvasHitArea>();
}

}  // namespace engine

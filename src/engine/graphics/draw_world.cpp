/*
 * Draws a frame from one walk of the node tree, which gathers running drawables with their tints,
 * overlays, and cameras that have a target. The drawables are sorted once, and the cameras share
 * that list. `DrawWorld` draws the cameras with targets first, then the main camera, then the
 * overlays, and flushes at the end.
 */
#include "engine/graphics/draw_world.h"

#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/tint.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace engine {

DrawList::DrawList() {
    Collect(World::Current().Root(), kWhite);
    // Within a layer and order, larger z comes first, so that nearer things cover it; equal ones
    // keep the order of the tree.
    std::ranges::stable_sort(
        items_, {}, [](const Item& item) { return std::tuple(item.drawable->layer, item.drawable->order, -item.z); });
    std::ranges::stable_sort(overlays, {}, &Overlay::sortingOrder);
}

void DrawList::Draw(Renderer& renderer, const Camera& camera) const {
    renderer.Begin(camera.target.texture.get(), camera.background);
    View view = camera.GetView();
    for (const Item& item : items_) {
        // The items are sorted by layer, so the rest are too far in front as well.
        if (item.drawable->layer > camera.frontLayer) break;
        view.tint = item.tint;
        item.drawable->Guard([&] { item.drawable->Draw(renderer, view); });
    }
}

void DrawList::Collect(const Node& node, Color tint) {
    if (!node.IsActive()) return;
    // `tint` is this call's own copy, so the product reaches the node's subtree but not its
    // siblings.
    if (const auto own = node.Get<Tint>(); own && own->IsEnabled()) tint = tint * own->color;
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        if (auto* drawable = component->As<Drawable>()) {
            items_.push_back({drawable, node.Position().z, tint});
        } else if (auto* overlay = component->As<Overlay>()) {
            overlays.push_back(overlay);
        } else if (auto* camera = component->As<Camera>(); camera && camera->target.texture) {
            targetCameras.push_back(camera);
        }
    }
    for (const auto& child : node.Children()) Collect(*child, tint);
}

void DrawCamera(Renderer& renderer, const Camera& camera) {
    DrawList().Draw(renderer, camera);
}

void DrawWorld(Renderer& renderer) {
    if (const Ref<Camera> camera = Camera::Main()) {
        renderer.Uploader().BeginFrame(Global<Clock>().realNow, kTexelsPerUnit / camera->GetView().toPixels.x.x);
    }
    const DrawList list;
    // These go ahead of the main camera, so that it can show what they drew in the same frame.
    for (const Camera* camera : list.targetCameras) list.Draw(renderer, *camera);
    if (const Ref<Camera> camera = Camera::Main(); camera && camera->IsRunning() && !camera->target.texture) {
        list.Draw(renderer, *camera);
    } else {
        // The screen is begun even without a main camera, so the overlays are drawn over plain
        // white.
        renderer.Begin(nullptr, kWhite);
    }
    for (Overlay* overlay : list.overlays) overlay->Guard([&] { overlay->Draw(renderer); });
    renderer.Flush();
}

}  // namespace engine

/*
 * Records the pointer's path from press to release, then holds it until a cut is asked for.
 * OnFrame feeds Extend and sets pause on release; slicingComplex cuts along path_ and calls
 * Forget, which makes way for the next path.
 */
#include "engine/slicing/slicer.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/slicing/sliceable.h"

namespace engine {

void Slicer::Describe(Schema<Slicer>& schema) {
    schema.Required("line", &Slicer::line);
    schema.Required("pen", &Slicer::pen);
    schema.Optional("minVertexDistance", &Slicer::minVertexDistance);
}

void Slicer::OnFrame() {
    const Input& input = Global<Input>();
    if (pause) {
        // The developer's key.
        if (input.WasKeyPressed('p')) slicingComplex();
        return;
    }
    // A press on a widget starts no path, but a path under way goes on over one.
    const bool starts = input.WasPointerPressed() && !Global<Pointer>().IsOverWidget(input.PointerPosition());
    if (path_.empty() && !starts) return;
    Extend(Camera::Main()->ScreenToWorld(input.PointerPosition()));
    pause = !input.IsPointerHeld();
    pen->SetActive(!pause);
}

void Slicer::Extend(Vec2 finger) {
    pen->SetPosition({finger, 0});
    if (!path_.empty()) {
        // Distance counts from the last stored point: at 0.3, a move of 0.2 adds nothing, but
        // another 0.2 the same way does.
        if (path_.size() >= kMostPoints || Distance(path_.back(), finger) < minVertexDistance) return;
        complexPairs.push_back(finger);
    }
    path_.push_back(finger);
    line->points.emplace_back(finger, 0);
}

bool Slicer::slicingComplex() {
    Refs<Sliceable> stack = World::Current().Scene().GetAllInChildren<Sliceable>();
    std::erase_if(stack, [](Ref<Sliceable> layer) { return !layer->IsRunning(); });
    const bool cut = Sliceable::Cut(stack, path_);
    // Needed even when nothing was cut, since a pause left set would keep OnFrame from starting a
    // new path.
    Forget();
    return cut;
}

void Slicer::Forget() {
    pause = false;
    path_.clear();
    complexPairs.clear();
    // Both may have gone already when the scene ends.
    if (line) line->points.clear();
    SetActiveIfSet(pen, false);
}

}  // namespace engine

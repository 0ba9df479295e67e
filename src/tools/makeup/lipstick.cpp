/*
 * Colours the bare mouth while the player drags, with the area's own animator switched by its Work
 * flag: on in Step, off in PassOver.
 */
#include "tools/makeup/lipstick.h"

#include "core/flow/role_sprite_path.h"

namespace tools {

void lipstick::Check(ContentCheck& check) const {
    LipTool::Check(check);
    const auto parts = PartsToCheck();
    // An empty list is already reported by LipTool, and front must not be called on it.
    if (parts && !parts->Mouse.empty()) CheckAreas(check, {parts->Mouse.front()}, "Mouse");
}

void lipstick::OnFrame() {
    if (isCanDrag && State() == ToolState::Using) Working();
    PaceOpening();
}

void lipstick::StateOnReady() {
    LipTool::StateOnReady();
    RestartToolAni();
    SetLayer(SortingLayer::UI);
}

void lipstick::PassOver(const Dirt_Face& area) {
    if (area.dirtAni) area.dirtAni->SetBool("Work", false);
    LipTool::PassOver(area);
}

bool lipstick::Step(const Dirt_Face& area) {
    if (area.dirtAni) area.dirtAni->SetBool("Work", true);
    return LipTool::Step(area);
}

// Hiding the area also makes IsOpen false for it.
void lipstick::Complete(const Dirt_Face& area) {
    area.Dirt->SetActive(false);
    MouseObj->SetActive(true);
    Start(DelayEndWork());
}

}  // namespace tools

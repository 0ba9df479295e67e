/*
 * Prepares a lipstick's target and its opening: entry 0 of Mouse becomes the single area to
 * colour, and entry 1 is kept in MouseObj for the derived tool to show. StateOnReady has to run
 * before the moving states, since defaultMouse reads the area it sets.
 */
#include "tools/makeup/lip_tool.h"

#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"

namespace tools {

void LipTool::Describe(Schema<LipTool>& schema) {
    schema.Extends<AnimatedTool>();
    schema.Required("addDot", &LipTool::addDot);
    schema.Method("LipstickEnableEnd", &LipTool::LipstickEnableEnd);
    schema.Method("HideLeftHand", &LipTool::HideLeftHand);
}

void LipTool::Check(ContentCheck& check) const {
    AreaTool::Check(check);
    if (const auto parts = PartsToCheck())
        check.Require(parts->Mouse.size() >= 2, "Mouse needs a bare and a made-up mouth");
}

void LipTool::StateOnReady() {
    AreaTool::StateOnReady();
    SetAreas({CustomerParts().Mouse.at(0)}, Dirt_Face::Frame::OnItsNode);
    MouseObj = CustomerParts().Mouse.at(1);
}

void LipTool::StateOnMoving() {
    AreaTool::StateOnMoving();
    // With isToolEnable set, the opening and the frame are left to DelayOnMoving.
    if (isToolEnable) return;
    BeginOpening();
    defaultMouse().DrawFrame();
}

void LipTool::DelayOnMoving(bool Limit) {
    AreaTool::DelayOnMoving(Limit);
    BeginOpening();
    defaultMouse().DrawFrame();
    HoldWithHand(Hand::Left, addDot, "leftwork");
    PointNewHint(MouseObj->Position());
}

void LipTool::LipstickEnableEnd() {
    isEnable = false;
    HideLeftHand();
}

// Registered on its own as well, so a clip can free the left hand without clearing isEnable.
void LipTool::HideLeftHand() {
    ReleaseHand(Hand::Left);
}

void LipTool::StateOnUsed() {
    AreaTool::StateOnUsed();
    HideFrames();
    Customer().StartTool();
}

}  // namespace tools

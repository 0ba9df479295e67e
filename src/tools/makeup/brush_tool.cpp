/*
 * Moves the box between two parents: the animator while the tool is assembled and opens, and the
 * customer once the pen leaves it. LipstickEnableEnd makes that change, and PackUp reverses it
 * before the tool is reset.
 */
#include "tools/makeup/brush_tool.h"

#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"

namespace tools {

void BrushTool::Describe(Schema<BrushTool>& schema) {
    schema.Extends<AnimatedTool>();
    schema.Required("pen", &BrushTool::pen);
    schema.Required("box", &BrushTool::box);
    schema.Method("LipstickEnableEnd", &BrushTool::LipstickEnableEnd);
}

void BrushTool::OnFrame() {
    if (isCanDrag && State() == ToolState::Using) Working();
    PaceOpening();
}

void BrushTool::Assemble() {
    RestartToolAni();
    SetLayer(SortingLayer::UI);
    TakeUpBox();
}

void BrushTool::StateOnMoving() {
    AreaTool::StateOnMoving();
    HoldBoxOrOpen();
}

void BrushTool::DelayOnMoving(bool Limit) {
    AreaTool::DelayOnMoving(Limit);
    TakePen();
}

void BrushTool::TakePen() {
    HoldWithHand(Hand::Right, rightHandDot, "work");
    BeginOpening();
}

void BrushTool::LipstickEnableEnd() {
    box->SetLocalPosition({});
    LeaveBox();
}

void BrushTool::LeaveBox() {
    isEnable = false;
    box->SetParent(Customer().GetNode());
    // Only the brush is carried from here.
    if (!std::exchange(boxIsDown_, true)) SetDownOnTable(*box, true);
}

void BrushTool::TakeUpBox() {
    // The flag pairs each setting down with one taking up, so a call with the box already in hand
    // only parents it again.
    if (std::exchange(boxIsDown_, false)) SetDownOnTable(*box, false);
    box->SetParent(ToolAni->GetNode());
}

void BrushTool::Complete(const Dirt_Face& area) {
    // Being active is what closes an area for IsOpen. It must come before the search below, or the
    // last area would still count as open and the tool would not end.
    area.Dirt->SetActive(true);
    area.HideFrame();
    if (FirstOpenArea() == nullptr) Start(DelayEndWork());
}

void BrushTool::PackUp() {
    TakeUpBox();
    box->SetLocalPosition({});
    // Only with the box back under the animator does the reset close it.
    AreaTool::StateOnUsed();
    pen->SetActive(false);
}

void BrushTool::StateOnUsed() {
    PackUp();
    ReleaseHand(Hand::Left);
    Customer().StartTool();
    ReleaseHand(Hand::Right);
}

}  // namespace tools

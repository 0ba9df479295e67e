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
    box->SetParent(ToolAni->GetNode());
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
    // Left on the table, the box is drawn as the things there are: only the brush is carried from here.
    SetSpriteLayer(*box, SortingLayer::Tool);
}

void BrushTool::Complete(const Dirt_Face& area) {
    area.Dirt->SetActive(true);
    area.HideFrame();
    if (FirstOpenArea() == nullptr) Start(DelayEndWork());
}

void BrushTool::PackUp() {
    box->SetParent(ToolAni->GetNode());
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

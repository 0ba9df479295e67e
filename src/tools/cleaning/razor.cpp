/*
 * Stages the razor's pick-up as a chain of callbacks: the right hand takes the tool, the left hand
 * pulls the cap off, and only then does shaving begin. The shaving itself runs in ShavingTool,
 * which drags the node from Handle() and asks GetStroke how to work an area. The end of the work
 * sends the handle back to the rest position noted at creation, and OnReset restores handle, cap
 * and trigger point.
 */
#include "tools/cleaning/razor.h"

#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

/// This razor fades its areas' sprites out; the others fade them in.
constexpr int kFadingRazorId = 4008;
constexpr Vec3 kCapOn{0, 0.66F, 0};
constexpr Vec3 kCapOff{-1.501F, 2.87F, 0};
constexpr float kCapSeconds = 1;
constexpr Vec3 kHandleLift{0, 0, -3};
constexpr float kHomeSeconds = 1;

}  // namespace

void Razor::Describe(Schema<Razor>& schema) {
    schema.Extends<ShavingTool>();
    schema.Required("cap", &Razor::cap);
    schema.Required("tuo", &Razor::tuo);
    schema.Required("tuoLeft", &Razor::tuoLeft);
    schema.Required("tuoSprite", &Razor::tuoSprite);
    schema.Optional("range", &Razor::range);
}

ShavingTool::Stroke Razor::GetStroke() const {
    return {"rightC", &SourceBase::Rub, ToolId == kFadingRazorId ? GradientType::Fading : GradientType::FadeIn};
}

void Razor::StateOnUsing() {
    if (triggerTrans) ShavingTool::StateOnUsing();
}

void Razor::PickUp() {
    // isPauseMove is set again here and stays set until OnCapOff, so the chain always starts
    // capped and paused.
    MyReset();
    HoldWithHand(Hand::Right, rightHandDot, "work");
    Sequence_Take(GetNode(), true, {this, [this] { PullCapOff(); }});
}

void Razor::PullCapOff() {
    RequestGameView();
    HoldWithHand(Hand::Left, leftHandDot, "catchholdof");
    StartTween(*this, MoveLocalTo(cap, kCapOff, kCapSeconds).Then([this] { OnCapOff(); }));
}

void Razor::OnCapOff() {
    // The lift is added to where the handle stands: from a local z of 0 it goes to -3, with x and
    // y kept.
    tuo->SetLocalPosition(tuo->LocalPosition() + kHandleLift);
    SendHand(Hand::Right, tuoLeft);
    cap->SetActive(false);
    isPauseMove = false;
    ReleaseHand(Hand::Left);
    BeginShaving();
}

void Razor::OnCreate() {
    // Before the base, whose Disable resets the tool.
    tuoRest_ = tuo->LocalPosition();
    ShavingTool::OnCreate();
}

void Razor::StateOnUsed() {
    ShavingTool::StateOnUsed();
    // The handle was dragged away from the tool, so it goes home as well.
    StartTween(*this, MoveLocalTo(tuo, tuoRest_, kHomeSeconds));
    // ShavingTool measures its reach from this node. OnReset switches it on again for another
    // round.
    trigger_point->SetActive(false);
    ReleaseHand(Hand::Right);
    ReleaseHand(Hand::Left);
    Customer().StartTool();
}

void Razor::OnReset() {
    ShavingTool::OnReset();
    tuo->SetLocalPosition(tuoRest_);
    trigger_point->SetActive(true);
    MyReset();
}

void Razor::MyReset() {
    cap->SetLocalPosition(kCapOn);
    cap->SetActive(true);
    isPauseMove = true;
}

}  // namespace tools

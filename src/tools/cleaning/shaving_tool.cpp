/*
 * Carries a shaving tool from its pick-up through a list of areas to its end. A press or a click
 * enters Moving, where the derived PickUp plays its own opening and BeginShaving then shows the
 * first open area. From there OnDrag passes each unfinished area in reach to Shave, which adds
 * progress and updates the bar. Whenever an area is finished, WaitTime points at the next one or,
 * with none left, sets Used.
 */
#include "tools/cleaning/shaving_tool.h"

#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/camera_control.h"
#include "core/rig/touch_operating_system.h"
#include "engine/scene/schema.h"

namespace tools {

void ShavingTool::Describe(Schema<ShavingTool>& schema) {
    schema.Extends<ToolTemp>();
    schema.Required("trigger_point", &ShavingTool::trigger_point);
}

void ShavingTool::Check(ContentCheck& check) const {
    check.Require(rightHandDot || leftHandDot, "a shaving tool needs a hand dot");
    check.Require(static_cast<bool>(Handle().Get<TouchOperatingSystem>()), "its handle needs a TouchOperatingSystem");
    const Ref<RoleItem> customer = GetNode().GetInParents<RoleItem>();
    // The areas belong to the customer, so a tool that is not placed under one, or whose customer
    // has no spritePath, skips the checks on them.
    if (!customer || !customer->spritePath) return;
    const Refs<Node>& areas = customer->spritePath->mustache;
    check.Require(!areas.empty(), "the customer's mustache list is empty");
    for (const Ref<Node>& area : areas)
        check.Require(static_cast<bool>(area->Get<Eyebrow>()), area->Name() + " has no Eyebrow");
}

void ShavingTool::StateOnReady() {
    ToolTemp::StateOnReady();
    triggerEb_.clear();
    for (const Ref<Node>& area : CustomerParts().mustache) triggerEb_.emplace_back(area->Get<Eyebrow>())->OnReset();
}

void ShavingTool::OnPress() {
    if (State() == ToolState::Ready && !isEnable && !isToolEnable) SetState(ToolState::Moving);
}

void ShavingTool::DelayClickTool() {
    // A press may have picked it up already, and the pick-up must not start over.
    if (State() == ToolState::Ready) ToolTemp::DelayClickTool();
}

void ShavingTool::StateOnMoving() {
    // With a trigger point set, the point is cleared and dragging resumes without PickUp, which
    // for the razor would put the cap back on.
    if (triggerTrans) {
        triggerTrans = nullptr;
        isPauseMove = false;
        return;
    }
    ToolTemp::StateOnMoving();
    PickUp();
}

void ShavingTool::BeginShaving() {
    SetLayer(SortingLayer::UI);
    const Ref<Eyebrow> area = FirstOpenArea();
    if (!area) return;
    PointNewHint(area->GetNode().Position());
    area->DrawFrame();
}

void ShavingTool::RequestGameView() {
    if (IsVideoLayout()) ActionTool::CameraAction().Camera_SetCameraData(kGameView);
}

void ShavingTool::SetTouchOperating(bool workable) {
    touchOperating = Handle().Get<TouchOperatingSystem>();
    AllowDrag(workable);
}

void ShavingTool::OnDrag() {
    constexpr float kHintClearance = 1;
    if (!isCanDrag || (State() != ToolState::Moving && State() != ToolState::Using)) return;
    // Updated before the early return, so that a blocked drag also stops the handle from following
    // the finger.
    SetTouchOperating(!IsDragBlocked());
    if (IsDragBlocked()) return;
    if (tipHand && tipHand->IsInPlace() && Distance(tipHand->GetNode(), Handle()) < kHintClearance) HideHint();
    if (State() != ToolState::Moving) return;
    // Reach is measured from trigger_point and not from the handle. With a range of 1, an area at
    // 0.9 is worked and one at exactly 1 is not, and several areas can advance in the same call.
    for (const Ref<Eyebrow>& area : triggerEb_) {
        if (!area->isSuc && Distance(area->GetNode(), *trigger_point) < range) Shave(*area);
    }
}

void ShavingTool::Shave(Eyebrow& area) {
    const Stroke stroke = GetStroke();
    if (_animator->StateName() != stroke.state) PlayingHandAnimaotr(stroke.state);
    // The flag stays set until the clip's callback clears it, so continuous dragging does not
    // stack the sound on itself.
    if (!std::exchange(isPlayingSound_, true)) {
        SourceBase& sounds = *SourceBase::instance;
        sounds.PlayingAudioClip(sounds.*stroke.sound, 1, {this, [this] { isPlayingSound_ = false; }});
    }
    if (area.AddProgress(false, stroke.gradient)) {
        OnAreaDone(area);
        PlayingHandAnimaotr("Idle");
        area.HideFrame();
        Start(WaitTime());
    }
    // Sums run over all areas, finished ones included. Two areas with a proTime of 2, one at 2 and
    // one at 1, give 3 of 4: a share of 0.75, at which the razor's tuoSprite has an alpha of 0.25.
    float cur = 0;
    float tutol = 0;
    for (const Ref<Eyebrow>& each : triggerEb_) {
        cur += each->CompletionProgress;
        tutol += each->proTime;
    }
    OnProgress(cur / tutol);
    ActionTool::UIAction().UI_AddBar(cur, tutol, static_cast<int>(triggerEb_.size()));
}

Ref<Eyebrow> ShavingTool::FirstOpenArea() const {
    const auto open = std::ranges::find_if(triggerEb_, [](auto area) { return !area->isSuc; });
    return open == triggerEb_.end() ? nullptr : *open;
}

Routine ShavingTool::WaitTime() {
    if (const Ref<Eyebrow> next = FirstOpenArea()) {
        MoveHint(next->GetNode().Position());
        next->DrawFrame();
        co_return;
    }
    // The frame's wait lets the Shave that finished the last area report the full bar before the
    // tool ends. Another WaitTime may set Used meanwhile, hence the test after it.
    co_await NextFrame();
    if (State() != ToolState::Used) SetState(ToolState::Used);
}

}  // namespace tools

#include "tools/cleaning/eye_mask_patch.h"

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "core/tools/dirt_add_script.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr int kNoseStripId = 4002;
constexpr float kBeatSeconds = 0.5F;
constexpr float kGlideRate = 5;
constexpr float kBoxDepth = -2;
constexpr int kPasteRise = 10;

bool IsStuck(const Ref<Eyebrow>& area) {
    return area->addObj->GetNode().IsActive();
}

/// The frame round a stuck patch, to tap it: the area's own went with the area as the patch stuck.
Ref<DrawDashedLine> PeelFrame(const Ref<Eyebrow>& area) {
    return area->addObj->GetNode().Get<DrawDashedLine>();
}

}  // namespace

void EyeMaskPatch::Describe(Schema<EyeMaskPatch>& schema) {
    schema.Extends<CarryingTool>();
    schema.Required("ToolItem", &EyeMaskPatch::ToolItem);
    schema.Required("rightDot", &EyeMaskPatch::rightDot);
    schema.Optional("paste", &EyeMaskPatch::paste);
}

void EyeMaskPatch::Check(ContentCheck& check) const {
    CarryingTool::Check(check);
    const RoleSpritePath& parts = *GetNode().GetInParents<RoleItem>()->spritePath;
    const Refs<Node>& areas = IsNoseStrip() ? parts.nosedirt : parts.eyedirt;
    check.Require(!areas.empty() && areas.size() == ToolItem.size() && areas.size() == rightDot.size(),
                  "each patch needs its area and its hand dot");
    for (const Ref<Node>& area : areas) {
        const Ref<Eyebrow> target = area->Get<Eyebrow>();
        if (!check.Require(target && target->addObj, area->Name() + " needs an Eyebrow with an addObj")) continue;
        // The area hides as its patch sticks.
        check.Require(!target->addObj->GetNode().IsUnder(*area), "the patch of " + area->Name() + " lies under it");
        check.Require(static_cast<bool>(PeelFrame(target)), "the patch of " + area->Name() + " needs a frame to tap");
    }
    ToolAni->RequireEvents(check, {"LipstickEnableEnd"});
    if (IsNoseStrip()) return;
    for (const Ref<Animator>& patch : ToolItem) patch->RequireEvents(check, {"EyelashEnableEnd"});
}

bool EyeMaskPatch::IsNoseStrip() const {
    return ToolId == kNoseStripId;
}

void EyeMaskPatch::StateOnReady() {
    Box->SetParent(ToolAni->GetNode());
    CarryingTool::StateOnReady();
    showItem_.clear();
    for (const Ref<Node>& area : IsNoseStrip() ? CustomerParts().nosedirt : CustomerParts().eyedirt) {
        showItem_.push_back(area->Get<Eyebrow>());
    }
}

void EyeMaskPatch::StateOnMoving() {
    CarryingTool::StateOnMoving();
    if (isToolEnable) HoldWithHand(Hand::Left, leftHandDot, "leftwork");
}

void EyeMaskPatch::DelayOnMoving(bool Limit) {
    CarryingTool::DelayOnMoving(Limit);
    isEnable = true;
    ToolAni->SetTrigger("Enable");
    HoldWithHand(Hand::Right, rightHandDot, "work");
}

void EyeMaskPatch::ToolEnableEnd() {
    isEnable = false;
    controlState_ = ControlState::place;
    if (IsNoseStrip()) {
        ReleaseHand(Hand::Left);
        HoldWithHand(Hand::Right, rightDot.at(0), "work");
    }
    // The open box or strip now waits in hand for the first drag, which is when it would show its target: show the
    // target of the first patch now.
    const auto first = std::ranges::find_if(ToolItem, [](auto patch) { return patch->GetNode().IsActive(); });
    if (first != ToolItem.end()) PointNewHint(showItem_.at(first - ToolItem.begin())->GetNode().Position());
}

void EyeMaskPatch::pasteAddLayer() const {
    if (paste) paste->order += kPasteRise;
}

void EyeMaskPatch::StateOnUsing() {
    CarryingTool::StateOnUsing();
    Start(IEDelayUsing());
}

std::optional<std::size_t> EyeMaskPatch::TakeNextPatch() {
    const auto next = std::ranges::find_if(ToolItem, [](auto patch) { return patch->GetNode().IsActive(); });
    if (next == ToolItem.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(next - ToolItem.begin());
    lensAni_ = *next;
    Node& patch = lensAni_->GetNode();
    SnapTo(patch.Position());
    patch.SetParent(ToolAni->GetNode());
    patch.SetPosition({Vec2(patch.Position()), kCarryDepth});
    target_ = showItem_.at(index);
    isToolEnable = true;
    return index;
}

Routine EyeMaskPatch::IEDelayUsing() {
    if (!TakeNextPatch()) co_return;
    Box->SetParent(Customer().GetNode());
    Box->SetPosition({Vec2(Box->Position()), kBoxDepth});
    PlaySound(&SourceBase::PaperUnplug);
    if (IsNoseStrip()) {
        EnableEnd();
    } else {
        co_await LiftOut(rightDot.at(0));
    }
    isCanDrag = true;
}

Routine EyeMaskPatch::LiftOut(Ref<Node> dot) {
    HoldWithHand(Hand::Right, dot, "work");
    co_await Seconds(kBeatSeconds);
    lensAni_->SetTrigger("Work");
}

void EyeMaskPatch::EnableEnd() {
    isToolEnable = false;
    SourceBase::instance->PlayTearPaperSound(SourceBase::kAnyClip);
    // The hint has stood on the target since the tool opened; a new one would set out from below the face again.
    if (Hint()) {
        MoveHint(target_->GetNode().Position());
    } else {
        PointNewHint(target_->GetNode().Position());
    }
    target_->DrawFrame();
    Start(GlideOntoTool(lensAni_->GetNode(), kGlideRate));
    VibrationController::instance->Impact();
}

void EyeMaskPatch::OnFrame() {
    CarryingTool::OnFrame();
    if (!isCanDrag || State() != ToolState::Using) return;
    if (controlState_ == ControlState::place && target_ && !IsStuck(target_) && IsWithin(target_->GetNode(), kReach))
        Stick();
    for (const Ref<Animator>& patch : ToolItem) patch->speed = Global<Input>().IsPointerHeld() ? 1 : 0;
}

void EyeMaskPatch::Stick() {
    VibrationController::instance->Impact();
    target_->addObj->GetNode().SetActive(true);
    target_->HideFrame();
    lensAni_->GetNode().SetActive(false);
    ReleaseHand(Hand::Right);
    target_->isSuc = true;
    target_->GetNode().SetActive(false);
    Start(DelayEndWork());
    PlaySound(&SourceBase::StickOn);
}

Routine EyeMaskPatch::DelayEndWork() {
    co_await Seconds(kBeatSeconds);
    if (controlState_ == ControlState::place) {
        // The tool goes to the box for the next patch, as for the first, so that the patch is where a person reaches
        // for it, and not wherever the last one was stuck.
        if (const auto index = TakeNextPatch()) {
            MoveHint(target_->GetNode().Position());
            co_await LiftOut(rightDot.at(*index));
            co_return;
        }
        isCanDrag = false;
        ReleaseHand(Hand::Left);
        // Let go of, the box lies on the table like the tools in the tray, and is not held up any more.
        SetSpriteLayer(*Box, SortingLayer::Tool);
        controlState_ = ControlState::remove;
        SetColliderEnabled(false);
    }
    if (ArmStuckPatches()) co_return;

    controlState_ = ControlState::suc;
    co_await Seconds(kBeatSeconds);
    Box->SetParent(ToolAni->GetNode());
    Box->SetLocalPose({{}, {}, Box->LocalScale()});
    if (State() == ToolState::Using) SetState(ToolState::Used);
}

bool EyeMaskPatch::ArmStuckPatches() {
    for (const Ref<Eyebrow>& area : showItem_) {
        if (!IsStuck(area)) continue;
        PeelFrame(area)->DrawLine();
        tipHand->SetToolTip(area->addObj->GetNode().Position(), true);
        area->addObj->EnableRemove(true, {this, [this] { EnableRemoveItem(); }}, {this, [this] { EndRemoveItem(); }});
    }
    return std::ranges::any_of(showItem_, IsStuck);
}

void EyeMaskPatch::EnableRemoveItem() const {
    // The hand that peels covers the patch; the hint comes back on the next one once this one is off.
    HideHint();
    for (const Ref<Eyebrow>& area : showItem_) {
        if (!IsStuck(area)) continue;
        // All were armed, so the one that can't be peeled is the one that is being peeled.
        area->addObj->CanBePeeled() ? area->addObj->EnableRemove(false, {}, {}) : PeelFrame(area)->OnHide();
    }
}

void EyeMaskPatch::EndRemoveItem() {
    VibrationController::instance->Impact();
    Start(DelayEndWork());
}

}  // namespace tools

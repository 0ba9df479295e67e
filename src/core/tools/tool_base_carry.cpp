// How a tool moves: under the finger, and in its glides.
#include "core/rig/camera_restricted_area.h"
#include "core/rig/input_unified.h"
#include "core/rig/touch_operating_system.h"
#include "core/tools/tool_base.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"

namespace core {
namespace {

constexpr float kHintClearance = 1;
/// Farther than this, a hint that made way comes back; between the two it stays as it is.
constexpr float kHintReturn = 1.5F;

constexpr float kScreenMargin = 10;
constexpr Vec2 kAboveFinger{0, 1};
constexpr Rect kGlideBox{{-15, -7}, {-3, -2}};
/// The whole-face cushion opens upwards, and would cover the face from the usual height.
constexpr int kTallToolId = 30066;
constexpr float kTallToolTop = -4;

struct Glide {
    float rate;
    float arrival;
};
constexpr Glide kToFinger{20, 0.3F};
/// Farther than this from the finger when it may follow it again, a tool first comes back to the finger.
constexpr float kFingerReach = 1.5F;
constexpr Glide kToTarget{5, 0.1F};
constexpr Glide kToScale{10, 0.1F};
constexpr float kSecondsBeforeGlide = 0.5F;

bool IsCarried(ToolState state) {
    return state == ToolState::Moving || state == ToolState::Using;
}

}  // namespace

void ToolBase::OnPress() {
    followPending_ = false;
    if (IsCarried(state_) && !EasyMode) SetActiveIfSet(toolRange, true);
}

void ToolBase::OnRelease() {
    if (!EasyMode) SetActiveIfSet(toolRange, false);
    // Let go of short of it, the tool waits for the player, and the hint says where to take it.
    ShowHintAgain();
}

void ToolBase::OnAfterFrame() {
    // A panel that comes up over the table, as the palette, would hide a tool that still waits there or that is let go
    // of over it: the tool comes up into sight, unless a finger on the world holds it there.
    const bool held = Global<Input>().IsPointerHeld() && !InputUnified::IsOverUI();
    if (!IsCarried(state_) || EasyMode || isToolEnable || IeDelayMove || held) return;
    if (CameraRestrictedArea::IsCovered(Position())) Start(ComeIntoSight());
}

void ToolBase::OnDrag() {
    if ((EasyMode && !isCanDrag) || !IsCarried(state_)) return;
    const bool blocked = (state_ == ToolState::Using && !isCanDrag) || IsDragBlocked();
    // Dragging moves the tool by as much as the finger moves, so a finger that moved on while the tool could not follow
    // would carry it at a distance for the rest of the hold. The tool comes back to the finger first.
    const bool comesToFinger =
        !blocked && std::exchange(followPending_, false) && Distance(Position(), FingerOnScreen()) > kFingerReach;
    AllowDrag(!blocked && !comesToFinger);
    if (comesToFinger) Start(CatchUpWithFinger());
    if (blocked) followPending_ = true;
    if (blocked || comesToFinger) return;
    HintMakesWayFor(GetNode());
    if (state_ == ToolState::Moving && IsWithin(*triggerTrans, JudgeFloat)) SetState(ToolState::Using);
}

void ToolBase::HintMakesWayFor(const Node& carried) const {
    if (!tipHand || !tipHand->IsInPlace()) return;
    const float apart = Distance(carried, tipHand->GetNode());
    if (apart < kHintClearance) {
        HintMakesWay();
    } else if (apart >= kHintReturn) {
        ShowHintAgain();
    }
}

void ToolBase::AllowDrag(bool allowed) {
    if (!touchOperating) return;
    touchOperating->SwitchingState(allowed ? OperationStatus::workable : OperationStatus::unallowable);
}

Vec2 ToolBase::LimitGlide(Vec2 target) const {
    const float top = ToolId == kTallToolId ? kTallToolTop : kGlideBox.max.y;
    return {std::clamp(target.x, kGlideBox.min.x, kGlideBox.max.x), std::clamp(target.y, kGlideBox.min.y, top)};
}

Vec2 FingerOnScreen() {
    const Vec2 farCorner = Vec2(Global<Screen>().size) - kScreenMargin;
    return Camera::Main()->ScreenToWorld(glm::clamp(Global<Input>().PointerPosition(), Vec2(kScreenMargin), farCorner));
}

Vec2 ToolBase::PlaceAboveFinger() {
    return CameraRestrictedArea::KeepAtRest(FingerOnScreen() + kAboveFinger);
}

bool ToolBase::GlideStep(Vec2 target, float rate, float arrival) {
    if (Distance(Position(), target) <= arrival) return false;
    SnapTo(Lerp(Position(), target, kFixedStep * rate));
    return true;
}

Routine ToolBase::MoveTarget(bool Limit) {
    IeDelayMove = true;
    Vec2 target = FingerOnScreen() + kAboveFinger;
    if (Limit) {
        LogInfo("限制");
        target = LimitGlide(target);
    }
    // A finger at the top of the screen, or lifted there, must not take the tool under the buttons or out of view.
    target = CameraRestrictedArea::KeepAtRest(target);
    while (GlideStep(target, kToFinger.rate, kToFinger.arrival)) co_await FixedStep();
    IeDelayMove = false;
}

Routine ToolBase::CatchUpWithFinger() {
    IeDelayMove = true;
    // The finger may still be moving: the tool heads for where it is at each step. A tool that reaches its work on the
    // way and stops there to work stays: pulled on, it would sit off the spot, working at nothing, and hold still
    // there.
    while (IsCarried(state_) && !isPauseMove && GlideStep(PlaceAboveFinger(), kToFinger.rate, kToFinger.arrival)) {
        co_await FixedStep();
    }
    IeDelayMove = false;
}

Routine ToolBase::ComeIntoSight() {
    IeDelayMove = true;
    const Vec2 target = CameraRestrictedArea::KeepAtRest(Position());
    while (IsCarried(state_) && GlideStep(target, kToFinger.rate, kToFinger.arrival)) co_await FixedStep();
    IeDelayMove = false;
}

Routine ToolBase::MoveToTargetPoint(Vec2 target, Callback<> callback) {
    co_await Seconds(kSecondsBeforeGlide);
    // Two glides would pull against each other for ever, and one that outlived the tool would wake it again.
    const int glide = ++latestGlide_;
    // So would a finger that drags the tool elsewhere.
    IeDelayMove = true;
    while (IsCarried(state_) && GlideStep(target, kToTarget.rate, kToTarget.arrival)) {
        co_await FixedStep();
        if (glide != latestGlide_) co_return;
    }
    IeDelayMove = false;
    if (!IsCarried(state_)) co_return;
    callback();
    if (state_ == ToolState::Moving) SetState(ToolState::Using);
}

Routine ToolBase::ScaToTar(Vec3 tarSca) {
    Node& node = GetNode();
    while (glm::distance(node.LocalScale(), tarSca) > kToScale.arrival) {
        node.SetLocalScale(Lerp(node.LocalScale(), tarSca, kFixedStep * kToScale.rate));
        co_await FixedStep();
    }
}

Vec2 ToolBase::GetWorldToScreenSize(const Node& obj) const {
    const Rect around = Rect::Around(obj.Position(), obj.Get<SpriteRenderer>()->Bounds().Size());
    const Camera& camera = *Camera::Main();
    return camera.WorldToScreen(around.max) - camera.WorldToScreen(around.min);
}

Vec2 ToolBase::ReadScreenPositionTextureColor(Vec2 screenPoint, Vec2 picPosition, Vec2 picSize,
                                              const Texture& texture) const {
    const Vec2 texels = texture.Size();
    const Vec2 p = (screenPoint - (picPosition - picSize / 2.0F)) * (texels.x / picSize.x);
    return p.x > 0 && p.x < texels.x && p.y > 0 && p.y < texels.y ? p : Vec2{};
}

}  // namespace core

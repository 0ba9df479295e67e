#include "tools/hairstyle/scissor.h"

#include "core/events/action_tool.h"
#include "core/rig/draw_dashed_line.h"
#include "core/rig/input_unified.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

using namespace core;

/// The skeleton's hair dots by what is cut at them. The fringe takes three snips, and the spare dot is passed over.
enum Dot { kLeft, kRight, kFringeFirst, kFringeSecond, kFringeLast, kSpare, kTop };

// The lower blade's draw orders.
constexpr int kOrderAtRest = 16;
constexpr int kOrderBehindSide = 30;
constexpr int kOrderBehindTop = 31;
constexpr int kOrderCutting = 33;

// In the world.
constexpr Vec3 kBesideLeft{-1.98F, 0, 10};
constexpr Vec3 kBesideRight{4.11F, 4.983F, 10};
constexpr float kLeftAngle = -13;
constexpr float kRightAngle = 124;

constexpr float kCloseUpSize = 5;
constexpr float kCutEnd = 0.98F;
constexpr Vec3 kFringeTilt{5, 0, 0};
constexpr float kFloor = -1;
constexpr float kDropSeconds = 1;
constexpr float kEndSeconds = 2;

}  // namespace

void Scissor::Describe(Schema<Scissor>& schema) {
    schema.Extends<SkeletonTool>();
    schema.Required("downSprite", &Scissor::downSprite);
}

void Scissor::Check(ContentCheck& check) const {
    SkeletonTool::Check(check);
    RequireStates(check, {"work", "idle"});
    check.Require(static_cast<bool>(GetNode().Find("body/dot_Hand")), "the scissors need a child body/dot_Hand");
    const Ref<CharacterSkeleton> skeleton = FindSkeleton();
    if (!skeleton) return;
    const auto last = std::ssize(skeleton->hairDots) - 1;
    check.Require(last >= kLeft && last != kFringeFirst && last != kFringeSecond,
                  "hairDots can't be empty or end in the middle of the fringe");
    for (const Ref<Node>& part :
         {skeleton->leftHairTrans, skeleton->rightHairTrans, skeleton->downHairTrans, skeleton->topHairTrans}) {
        check.Require(static_cast<bool>(part->GetInChildren<DrawDashedLine>()), part->Name() + " needs a dashed frame");
    }
}

Refs<Node> Scissor::Goals() const {
    return State() == ToolState::Moving ? Refs<Node>{triggerTrans} : Refs<Node>();
}

void Scissor::OnReset() {
    SkeletonTool::OnReset();
    awaitsTouch_ = false;
    downSprite->layer = SortingLayer::Tool;
    downSprite->order = kOrderAtRest;
    Turn({});
    GlideHome(Hand::Right);
}

void Scissor::StateOnReady() {
    SkeletonTool::StateOnReady();
    FindDot();
}

bool Scissor::FindDot() {
    const CharacterSkeleton& skeleton = Skeleton();
    if (dotCount >= std::ssize(skeleton.hairDots)) return false;
    if (dotCount == kRight) DrawFrame(*skeleton.rightHairTrans);
    if (dotCount >= kFringeFirst && dotCount <= kSpare) DrawFrame(*skeleton.downHairTrans);
    if (dotCount == kTop) DrawFrame(*skeleton.topHairTrans);
    triggerTrans = skeleton.hairDots[static_cast<std::size_t>(dotCount)];
    return true;
}

void Scissor::StateOnMoving() {
    if (isPauseMove) return;
    SkeletonTool::StateOnMoving();
    Grasp(Hand::Right, handDot);
    awaitsTouch_ = true;
    // A finger that went down before the shears came out has gone on elsewhere, as to the frame already: they wait in
    // the hand for the next touch rather than jump to that finger, blades clear of the spot that it may be on.
    heldFromBefore_ = InputUnified::IsTouching() && !InputUnified::GetMouseDown();
    if (InputUnified::IsTouching() && !heldFromBefore_) Lift();
}

// The shears follow the finger while the hand wiggles them and turns them to their slant, as the other tools taken
// from the tray do.
void Scissor::Lift() {
    awaitsTouch_ = false;
    isCanDrag = true;
    const auto slant = [this] {
        Turn(kSlant);
        DrawFrame(*Skeleton().leftHairTrans);
        PointAtDot();
    };
    Sequence_Take(GetNode(), true, {this, slant});
}

// The frame takes in a whole lock, but the shears cut only at one spot of it: the hint shows which.
void Scissor::PointAtDot() {
    HintAtOnce(triggerTrans->Position());
}

void Scissor::OnDrag() {
    if (InputUnified::GetMouseDown()) heldFromBefore_ = false;
    if (awaitsTouch_ && !heldFromBefore_) Lift();
    ToolTemp::OnDrag();  // NOLINT(bugprone-parent-virtual-call): the template's drag, not a held tool's
}

void Scissor::StateOnUsing() {
    HideHint();
    downSprite->layer = SortingLayer::Default;
    downSprite->order = kOrderCutting;
    Start(DoWork());
}

Routine Scissor::DoWork() {
    co_await NextFrame();
    co_await Approach();
    PlayingHandAnimaotr("work");
    PlayHand(Hand::Right, "trim");
    const auto cut = _animator->Take();
    do {
        co_await EndOfFrame();
    } while (_animator->Take() == cut && _animator->NormalizedTime() < kCutEnd);
    PlayingHandAnimaotr("idle");
    FinishCut();

    ++dotCount;
    if (FindDot()) {
        SetState(ToolState::Moving);
        isPauseMove = false;
        PointAtDot();
        co_return;
    }
    SetState(ToolState::Used);
    co_await Seconds(kEndSeconds);
    StartNextTool();
}

Routine Scissor::Approach() {
    const CharacterSkeleton& skeleton = Skeleton();
    if (dotCount == kLeft) {
        HideFrame(*skeleton.leftHairTrans);
        co_await MoveBeside({1, 1, 0, 0}, kBesideLeft, kLeftAngle);
    } else if (dotCount == kRight) {
        HideFrame(*skeleton.rightHairTrans);
        co_await MoveBeside({0, 1, 1, 0}, kBesideRight, kRightAngle);
    } else if (dotCount == kFringeLast) {
        HideFrame(*skeleton.downHairTrans);
    } else if (dotCount == kTop) {
        HideFrame(*skeleton.topHairTrans);
        downSprite->order = kOrderBehindTop;
    }
}

Routine Scissor::MoveBeside(Vec4 anchors, Vec3 position, float degrees) {
    constexpr float kMoveSeconds = 0.5F;
    constexpr float kSwingSeconds = 1;
    RequestCloseUp(kCloseUpSize, Position());
    Skeleton().SetPos(anchors, false);
    StartTween(*this,
               MoveTo(GetNode(), position, kMoveSeconds).With(TurnTo(GetNode(), {0, 0, degrees}, kSwingSeconds)));
    co_await Seconds(kSwingSeconds);
    downSprite->order = kOrderBehindSide;
}

void Scissor::FinishCut() {
    const CharacterSkeleton& skeleton = Skeleton();
    if (dotCount == kLeft) {
        FindTagCamera();
        Drop(skeleton.leftHairTrans, kFloor);
    } else if (dotCount == kRight) {
        FindTagCamera();
        Drop(skeleton.rightHairTrans, kFloor);
        Turn(kSlant);
    } else if (dotCount == kFringeFirst || dotCount == kFringeSecond) {
        const Ref<Node> next = skeleton.hairDots.at(static_cast<std::size_t>(dotCount) + 1);
        StartTween(*this, TurnTo(next, triggerTrans->Rotation() + kFringeTilt, kTurnSeconds));
    } else if (dotCount == kFringeLast) {
        Drop(skeleton.downHairTrans, kFloor);
        dotCount = kSpare;
    } else if (dotCount == kTop) {
        Drop(skeleton.topHairTrans, 0);
    }
}

void Scissor::Drop(Ref<Node> part, float height) {
    const Motion fall = RiseBy(part, height - part->LocalPosition().y, kDropSeconds).Easing(Ease::InQuad);
    StartTween(*this, fall.Then([part] { part->SetActive(false); }));
}

void Scissor::StateOnUsed() {
    OnReset();
    SkeletonTool::StateOnUsed();
}

}  // namespace tools

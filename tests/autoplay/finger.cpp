#include "autoplay/finger.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"

namespace autoplay {
namespace {

constexpr int kFinger = 0;
constexpr float kUnitsPerSecond = 4.5F;
constexpr float kTapSeconds = 0.08F;
constexpr float kSecondsBetweenPresses = 0.3F;
/// How long the finger keeps still when what it carries doesn't follow.
constexpr float kHesitationSeconds = 0.25F;
constexpr float kCloseEnough = 0.01F;
/// As a share of the screen's width.
constexpr float kScreenMargin = 0.02F;

bool IsOnScreen(Vec2 point) {
    const Vec2 size = Global<Screen>().size;
    return Rect{Vec2(size.x * kScreenMargin), size - size.x * kScreenMargin}.Contains(point);
}

bool PressReaches(Vec2 point, Ref<Node> node) {
    const std::optional<Hit> hit = Global<Pointer>().Pick(point);
    return IsOnScreen(point) && (node ? hit && hit->node == node : !hit || !hit->isWidget);
}

/// The nearest spot, on a spiral out from the node, where a press would reach it and could move on by `room`.
std::optional<Vec2> FindSpot(const Intent& intent, Vec2 room) {
    constexpr int kTries = 300;
    constexpr float kGoldenAngle = 2.39996F;
    const Vec2 size = Global<Screen>().size;
    const Ref<Node> near = intent.tip ? intent.tip : intent.grab;
    const Vec2 centre = near ? Camera::Main()->WorldToScreen(near->Position()) : Vec2(size.x / 2, size.y / 3);
    for (int i = 0; i < kTries; ++i) {
        const float radius = size.x * static_cast<float>(i) / kTries;
        const float angle = kGoldenAngle * static_cast<float>(i);
        const Vec2 spot = centre + radius * Vec2(std::cos(angle), std::sin(angle));
        if (PressReaches(spot, intent.grab) && PressReaches(spot + room, nullptr)) return spot;
    }
    return std::nullopt;
}

/// A press at the very edge of a panel would have to be given up again at the first step towards it.
std::optional<Vec2> FindSpot(const Intent& intent) {
    constexpr float kRoomToCarry = 1.5F;
    if (intent.kind == Intent::Kind::Carry) {
        const Camera& camera = *Camera::Main();
        const Vec2 tip = intent.tip->Position();
        const Vec2 room = camera.WorldToScreen(MoveTowards(tip, intent.goal, kRoomToCarry)) - camera.WorldToScreen(tip);
        if (const auto spot = FindSpot(intent, room)) return spot;
    }
    return FindSpot(intent, {});
}

}  // namespace

void Finger::Press(Vec2 screenPoint) {
    Lift();
    down_ = true;
    position_ = screenPoint;
    sinceChange_ = 0;
    tipBefore_.reset();
    Global<Input>().Report(kFinger, TouchPhase::Began, position_);
}

void Finger::MoveTo(Vec2 screenPoint) {
    position_ = screenPoint;
    if (down_) Global<Input>().Report(kFinger, TouchPhase::Held, position_);
}

void Finger::Lift() {
    if (!std::exchange(down_, false)) return;
    sinceChange_ = 0;
    Global<Input>().Report(kFinger, TouchPhase::Ended, position_);
}

void Finger::Follow(const Intent& intent, float seconds) {
    sinceChange_ += seconds;
    if (!down_) return Reach(intent);
    if (sinceChange_ < kTapSeconds) return;

    const bool wantsToStay = intent.kind == Intent::Kind::Hold || intent.kind == Intent::Kind::Carry;
    const bool holdsIt = !intent.grab || Global<Pointer>().Captured() == intent.grab;
    if (!wantsToStay || !holdsIt || !PressReaches(position_, nullptr)) return Lift();
    if (intent.kind == Intent::Kind::Carry) Steer(intent, seconds);
}

void Finger::Reach(const Intent& intent) {
    if (intent.kind == Intent::Kind::Rest || sinceChange_ < kSecondsBetweenPresses) return;
    if (const auto spot = intent.screenPoint ? intent.screenPoint : FindSpot(intent)) {
        Press(*spot);
    } else {
        sinceChange_ = 0;
    }
}

// Like a person, it watches the tip rather than its own finger, so it copes with any offset between the two.
void Finger::Steer(const Intent& intent, float seconds) {
    const Vec2 tip = intent.tip->Position();
    hesitation_ -= seconds;
    if (std::exchange(tipBefore_, std::nullopt) == tip) hesitation_ = kHesitationSeconds;
    if (hesitation_ > 0 || Distance(tip, intent.goal) < kCloseEnough) return;

    const Camera& camera = *Camera::Main();
    const Vec2 next = MoveTowards(tip, intent.goal, kUnitsPerSecond * seconds);
    MoveTo(position_ + camera.WorldToScreen(next) - camera.WorldToScreen(tip));
    tipBefore_ = tip;
}

}  // namespace autoplay

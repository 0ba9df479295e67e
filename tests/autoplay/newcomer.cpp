#include "autoplay/newcomer.h"

#include <fmt/format.h>

#include "autoplay/prompt.h"
#include "core/data/game_data.h"
#include "engine/scene/clock.h"

namespace autoplay {
namespace {

// A hand and an eye: all lengths are shares of the screen's width.
constexpr float kAimError = 0.025F;
constexpr float kShortestReaction = 0.3F;
constexpr float kLongestReaction = 0.5F;
constexpr float kWidthsPerSecond = 1.2F;
constexpr float kOnTheSpot = 0.03F;
constexpr float kLiftsPerSecond = 0.04F;
constexpr float kLiftSeconds = 0.3F;
constexpr float kRubHalf = 0.06F;
/// Nothing says what to do for this long, and the newcomer is lost.
constexpr float kLostSeconds = 3;
constexpr float kReadSeconds = 1.5F;
constexpr float kWorkSeconds = 1.6F;
constexpr float kTapAgainSeconds = 0.8F;
constexpr float kRubSeconds = 5;
constexpr float kEdge = 0.02F;

// What the detectors allow.
constexpr float kFullBarSeconds = 1;
constexpr float kHintGoneSeconds = 3;
constexpr float kReachedHint = 0.15F;
constexpr int kDeadPresses = 3;
constexpr float kPressLooksAfter = 0.6F;
constexpr float kFarFromFinger = 1.0F / 6;
constexpr float kFarSeconds = 0.5F;
constexpr int kRefusals = 3;
constexpr float kDropLooksAfter = 1;
constexpr double kSlowToolSeconds = 45;
constexpr double kStallSeconds = 120;
constexpr double kSlowerThanCareful = 2;
constexpr float kTravel = 0.02F;

/// Game seconds that the careful player takes at 540x960 and 60 fps, seed 1: the barbershop, then levels 1 to 14.
constexpr std::array<double, 15> kCarefulSeconds{120, 138, 142, 145, 143, 137, 147, 141,
                                                 149, 146, 141, 149, 146, 150, 164};

bool Near(Vec2 a, Vec2 b, float reach) {
    return Distance(a, b) <= reach;
}

}  // namespace

double CarefulSeconds(int level) {
    return kCarefulSeconds.at(static_cast<std::size_t>(level));
}

Newcomer::Newcomer(Launched& game, std::function<void()> beforeLook)
    : game_(game), beforeLook_(std::move(beforeLook)), random_(game.settings.seed) {}

double Newcomer::Now() const {
    return Global<Clock>().now;
}

NewcomerReport Newcomer::PlayLevel() {
    const auto isLoaded = [] { return static_cast<bool>(TrayHolder()); };
    while (!isLoaded()) PlayFrame();
    const int level = core::GameData::lvId();
    report_ = {.level = game_.settings.scene.empty() ? level + 1 : 0};
    levelStart_ = lastChange_ = Now();
    toolSeconds_.clear();
    const int lostBefore = lostTotal_;
    for (const Ref<core::RoleItem> holder = TrayHolder(); holder;) PlayFrame();
    while (!isLoaded()) PlayFrame();
    report_.seconds = Now() - levelStart_;
    report_.lost = lostTotal_ - lostBefore;
    for (const auto& [tool, seconds] : toolSeconds_) {
        if (seconds > report_.slowestSeconds) report_ = {report_.level, report_.seconds, tool, seconds, report_.lost};
    }
    return report_;
}

void Newcomer::PlayUntil(const std::function<bool()>& done, double seconds) {
    const double until = Now() + seconds;
    while (!done()) {
        if (Now() > until) throw std::runtime_error(fmt::format("newcomer: not done within {:.0f} s", seconds));
        PlayFrame();
    }
}

void Newcomer::PlayFrame() {
    if (beforeLook_) beforeLook_();
    before_ = std::move(view_);
    view_ = LookAtScreen();
    const float seconds = FrameTime();
    Watch();
    untilDecision_ -= seconds;
    if (untilDecision_ <= 0) {
        Decide();
        untilDecision_ = random_.Float(kShortestReaction, kLongestReaction);
    }
    Act(seconds);
    planAge_ += seconds;
    game_.Step(seconds);
}

// Everything that it notices on every frame, whatever it is doing.
void Newcomer::Watch() {
    TrackHint();
    if (view_.title != title_) {
        if (!title_.empty()) toolSeconds_[title_] += Now() - titleSince_;
        title_ = view_.title;
        titleSince_ = lastChange_ = Now();
        deadPresses_ = refusals_ = 0;
    }
    if (view_.bar != before_.bar || view_.hint.has_value() != before_.hint.has_value()) lastChange_ = Now();
    if (view_.bar && before_.bar && *view_.bar > *before_.bar) {
        barGrew_ = Now();
        if (plan_.tried >= 0) worked_ = plan_.tried;
    }
    CheckBar();
    CheckPresses();
    CheckHintLoss();
    CheckCarry();
    CheckDrop();
    CheckTime();
}

// It either rests and blinks where it points, or travels from one spot to another, maybe to and fro.
void Newcomer::TrackHint() {
    if (!view_.hint) {
        hint_ = {};
        return;
    }
    const Vec2 tip = view_.hint->tip;
    hint_.tips.emplace_back(Now(), tip);
    while (hint_.tips.size() > 2 && hint_.tips.front().first < Now() - 0.25) hint_.tips.pop_front();
    const bool moving = !Near(hint_.tips.front().second, tip, kTravel * Width());
    if (moving && !hint_.travelling) {
        if (hint_.restsAt) hint_.shuttles = true;
        hint_.from = hint_.tips.front().second;
        hint_.restsAt.reset();
    }
    if (!moving && (hint_.travelling || !hint_.restsAt)) hint_.restsAt = tip;
    if (!moving && view_.hint->pressing) hint_.pressesAt = tip;
    hint_.travelling = moving;
}

void Newcomer::Decide() {
    std::optional<Plan> next = Answer();
    if (!next) next = Cue();
    if (next) {
        idle_ = 0;
        return Adopt(*next);
    }
    // The bar grows: whatever the hand does, it works, so it goes on, rubbing where it is.
    if (view_.bar && Now() - barGrew_ < kWorkSeconds && !view_.heldItem.empty()) {
        idle_ = 0;
        if (plan_.act == Act::Rub) return;
        const Vec2 held = HeldRect()->Centre();
        return Adopt({.act = Act::Rub,
                      .point = held,
                      .area = Rect::Around(held, Vec2(kRubHalf * Width())),
                      .why = "rub where the bar grows"});
    }
    idle_ += kLongestReaction;
    if (idle_ < kLostSeconds) {
        // Still looking: what the hand was doing goes on a while.
        const float lasts = plan_.act == Act::Rub ? kRubSeconds : kWorkSeconds;
        if (plan_.act == Act::Tap || planAge_ > lasts) Adopt({});
        return;
    }
    if (!view_.title.empty()) ++lostTotal_;
    idle_ = 0;
    Adopt(Repertoire(), true);
}

// A plan that goes on from the one before keeps its age and its aim.
void Newcomer::Adopt(const Plan& next, bool afresh) {
    const bool same = next.act == plan_.act && Near(next.point, plan_.point, kOnTheSpot * Width());
    // A tap that changed nothing is tried again, after a while.
    const bool again = same && next.act == Act::Tap && tapped_ && planAge_ > next.seconds + kTapAgainSeconds;
    if (!same || afresh || again) {
        tapped_ = false;
        planAge_ = 0;
        atGoal_ = 0;
        aimError_ = Vec2(random_.Float(-1, 1), random_.Float(-1, 1)) * kAimError * Width();
    }
    const float age = planAge_;
    plan_ = next;
    planAge_ = age;
}

// Panels, dialogs, cards, the story and discs, which ask a question with their buttons.
std::optional<Newcomer::Plan> Newcomer::Answer() {
    const auto tap = [](const SeenButton& button, std::string why) {
        return Plan{.act = Act::Tap, .point = button.centre, .why = std::move(why)};
    };
    if (view_.panel || view_.title.empty()) {
        const bool watch = game_.settings.ads == Ads::watch;
        for (const char* part : {"accept", "Accept", "同意"}) {
            if (const SeenButton* button = view_.Button(part)) return tap(*button, "accept");
        }
        if (watch) {
            if (const SeenButton* button = view_.Button("video")) return tap(*button, "watch");
        }
        for (const char* part : {"next", "Next", "close", "cross"}) {
            if (const SeenButton* button = view_.Button(part)) return tap(*button, part);
        }
    }
    if (!view_.discItems.empty()) {
        if (!discChoice_ || *discChoice_ >= view_.discItems.size()) discChoice_ = random_.Index(view_.discItems.size());
        return Plan{.act = Act::Tap, .point = view_.discItems[*discChoice_].Centre(), .why = "disc"};
    }
    discChoice_.reset();
    if (view_.bubble) {
        return Plan{.act = Act::Tap, .point = view_.bubble->Centre(), .seconds = kReadSeconds, .why = "story"};
    }
    return std::nullopt;
}

// What the screen points at: the hint hand, then a frame, then a button that finishes the work.
std::optional<Newcomer::Plan> Newcomer::Cue() {
    const bool holds = !view_.heldItem.empty();
    if (view_.hint && !hint_.travelling && hint_.restsAt) {
        if (hint_.shuttles && hint_.pressesAt && holds) {
            return Plan{.act = Act::Drag, .point = *hint_.pressesAt, .why = "follow the hint"};
        }
        if (holds) return Plan{.act = Act::Drag, .point = view_.hint->tip, .why = "hint"};
        return Plan{.act = Act::Hold, .point = view_.hint->tip, .seconds = kWorkSeconds, .why = "hint press"};
    }
    if (view_.hint && hint_.travelling) return Plan{.act = plan_.act, .point = plan_.point, .why = "watch the hint"};
    if (!view_.frames.empty() && holds) {
        const Vec2 held = HeldRect()->Centre();
        const auto nearest = std::ranges::min_element(
            view_.frames, {}, [&](const Rect& frame) { return Distance(frame.Centre(), held); });
        if (!nearest->Contains(held)) return Plan{.act = Act::Drag, .point = nearest->Centre(), .why = "frame"};
        return Plan{.act = Act::Rub, .point = nearest->Centre(), .area = *nearest, .why = "rub the frame"};
    }
    if (const SeenButton* done = view_.Button("check")) {
        if (view_.frames.empty() || planAge_ > kWorkSeconds) return Plan{.act = Act::Tap, .point = done->centre};
    }
    return std::nullopt;
}

// What people try when nothing on the screen says what to do, whatever the tool.
Newcomer::Plan Newcomer::Repertoire() {
    const std::optional<Vec2> held = HeldAt();
    const int tries = 5;
    // What worked the last time comes first.
    if (worked_) repertoire_ = *std::exchange(worked_, std::nullopt);
    for (int i = 0; i < tries; ++i) {
        const int tried = repertoire_++ % tries;
        if (std::optional<Plan> plan = Try(tried, held)) {
            plan->tried = tried;
            return *plan;
        }
    }
    return {.act = Act::Tap, .point = view_.size * Vec2(0.5F, 0.55F), .why = "tap the middle"};
}

std::optional<Newcomer::Plan> Newcomer::Try(int tried, std::optional<Vec2> held) {
    {
        switch (tried) {
            case 0:
                if (held)
                    return Plan{.act = Act::Hold, .point = *held, .seconds = kWorkSeconds, .why = "press the tool"};
                break;
            case 1: {
                if (!held) break;
                if (!view_.frames.empty()) {
                    const auto nearest = std::ranges::min_element(
                        view_.frames, {}, [&](const Rect& frame) { return Distance(frame.Centre(), *held); });
                    return Plan{.act = Act::Drag, .point = nearest->Centre(), .why = "to the frame"};
                }
                if (view_.face) return Plan{.act = Act::Drag, .point = view_.face->Centre(), .why = "to the face"};
                break;
            }
            case 2: {
                if (!held) break;
                const std::optional<Rect> area = !view_.frames.empty() ? view_.frames.front() : view_.customer;
                if (area) {
                    return Plan{
                        .act = Act::Rub, .point = area->Centre(), .area = *area, .seconds = kRubSeconds, .why = "rub"};
                }
                break;
            }
            case 3:
                if (hint_.from && hint_.restsAt) {
                    return Plan{.act = Act::Drag, .point = *hint_.restsAt, .why = "follow the hint"};
                }
                break;
            default:
                if (view_.hint) return Plan{.act = Act::Tap, .point = view_.hint->tip, .why = "tap what blinks"};
                if (!view_.frames.empty()) {
                    return Plan{.act = Act::Tap, .point = view_.frames.front().Centre(), .why = "tap the frame"};
                }
                break;
        }
    }
    return std::nullopt;
}

// While it carries a thing, the eye stays on that one; else on what is lifted furthest from the tray.
std::optional<Rect> Newcomer::HeldRect() const {
    return view_.Held(finger_.IsDown() && lastHeld_ ? lastHeld_ : std::nullopt);
}

std::optional<Vec2> Newcomer::HeldAt() const {
    const std::optional<Rect> thing = HeldRect();
    return thing ? std::optional(thing->Centre()) : std::nullopt;
}

Vec2 Newcomer::Aim(Vec2 point) {
    return point + aimError_;
}

void Newcomer::PressAt(Vec2 point) {
    const Vec2 inside = glm::clamp(point, Vec2(2), view_.size - 2.0F);
    finger_.Press(inside);
    presses_.push_back(inside);
}

void Newcomer::Release() {
    if (!finger_.IsDown()) return;
    finger_.Lift();
}

void Newcomer::Act(float seconds) {
    if (lifted_ > 0) {
        lifted_ -= seconds;
        return;
    }
    switch (plan_.act) {
        case Act::Rest:
            return Release();
        case Act::Tap:
            if (finger_.IsDown()) return Release();
            if (tapped_ || planAge_ < plan_.seconds) return;
            tapped_ = true;
            PressAt(Aim(plan_.point));
            pendingPress_ = Press{finger_.Position(), before_.Fingerprint(), Now()};
            return;
        case Act::Hold:
            if (!finger_.IsDown() && planAge_ < plan_.seconds) {
                PressAt(Aim(plan_.point));
                pendingPress_ = Press{finger_.Position(), before_.Fingerprint(), Now()};
            }
            if (planAge_ >= plan_.seconds) Release();
            return;
        case Act::Drag:
            return Drag(seconds);
        case Act::Rub:
            return Rub(seconds);
    }
}

// Brings the held item, where it is seen, to the point, by moving the finger as much as the item has still to go.
void Newcomer::Drag(float seconds) {
    const std::optional<Vec2> held = HeldAt();
    if (!held) return Release();
    if (!finger_.IsDown()) {
        PressAt(*held);
        heldStill_ = 0;
        return;
    }
    if (random_.Float(0, 1) < kLiftsPerSecond * seconds) {
        Release();
        lifted_ = kLiftSeconds;
        return;
    }
    const Vec2 goal = Aim(plan_.point);
    if (Near(*held, goal, kOnTheSpot * Width())) {
        // There: it waits a moment, then lets go, as one would put a thing down.
        atGoal_ += seconds;
        if (atGoal_ > kWorkSeconds) {
            drop_ = std::pair(*held, Now());
            Release();
            plan_ = {};
        }
        return;
    }
    const Vec2 step = goal - *held;
    MoveFinger(step, seconds);
}

// At a hand's pace, and never off the glass.
void Newcomer::MoveFinger(Vec2 step, float seconds) {
    const float most = kWidthsPerSecond * Width() * seconds;
    const Vec2 to = finger_.Position() + (glm::length(step) > most ? glm::normalize(step) * most : step);
    finger_.MoveTo(glm::clamp(to, Vec2(kEdge * Width()), view_.size - kEdge * Width()));
}

void Newcomer::Rub(float seconds) {
    const std::optional<Vec2> held = HeldAt();
    if (!held) return Release();
    if (!finger_.IsDown()) return PressAt(*held);
    const float half = std::max(plan_.area.Size().x / 2, kRubHalf * Width());
    rubbing_ += seconds;
    const float phase = std::sin(rubbing_ * 5);
    const float row = std::sin(rubbing_ * 1.3F) * plan_.area.Size().y / 2;
    const Vec2 goal = plan_.area.Centre() + Vec2(phase * half, row);
    const Vec2 step = goal - *held;
    MoveFinger(step, seconds);
}

// 1. A full bar, and nothing says what is left to do.
void Newcomer::CheckBar() {
    const bool full = view_.bar && *view_.bar >= 0.999F;
    const bool showsMore = view_.hint || !view_.frames.empty() || view_.Button("check");
    const bool same = view_.title == before_.title && !view_.heldItem.empty();
    barFull_ = full && same && !showsMore ? barFull_ + FrameTime() : 0;
    if (barFull_ > kFullBarSeconds) Fail("the bar reads full, and the tool neither ends nor shows what is left");
}

// 2. Presses where the hint points that change nothing on the screen.
void Newcomer::CheckPresses() {
    if (!pendingPress_ || Now() - pendingPress_->at < kPressLooksAfter) return;
    const Press press = *std::exchange(pendingPress_, std::nullopt);
    if (!view_.hint || !Near(view_.hint->tip, press.point, 2 * kAimError * Width())) return;
    deadPresses_ = view_.Fingerprint() == press.before ? deadPresses_ + 1 : 0;
    if (deadPresses_ >= kDeadPresses) Fail("three presses where the hint points change nothing");
}

// 3. The hint goes while the tool still waits for the player.
void Newcomer::CheckHintLoss() {
    // A hint that goes as the held item reaches it has done its work.
    const std::optional<Vec2> held = HeldAt();
    const bool reached = before_.hint && held && Near(*held, before_.hint->tip, kReachedHint * Width());
    if (before_.hint && !view_.hint && !reached) {
        hintGone_ = 0;
        hintGoneTitle_ = view_.title;
        hintGoneBar_ = view_.bar;
    }
    if (hintGone_ < 0) return;
    const bool waits = !view_.heldItem.empty() && !(view_.bar && *view_.bar >= 0.999F) && view_.title == hintGoneTitle_;
    const bool moved = view_.hint || !view_.frames.empty() || view_.bar != hintGoneBar_ || view_.Button("check");
    if (!waits || moved) {
        hintGone_ = -1;
        return;
    }
    hintGone_ += FrameTime();
    if (hintGone_ > kHintGoneSeconds) Fail("the hint went while the tool still waits");
}

// 4. What the finger carries is drawn far from it.
void Newcomer::CheckCarry() {
    const std::optional<Vec2> held = HeldAt();
    const bool follows = held && lastHeld_ && !Near(*held, *lastHeld_, 0.5F) && finger_.IsDown() &&
                         (plan_.act == Act::Drag || plan_.act == Act::Rub);
    lastHeld_ = held;
    const std::optional<Rect> thing = HeldRect();
    const Vec2 finger = finger_.Position();
    const bool far = thing && Distance(glm::clamp(finger, thing->min, thing->max), finger) > kFarFromFinger * Width();
    // It carries the thing only once the thing has come to it: a tool that is still gliding there is not yet carried.
    if (!finger_.IsDown()) carried_ = false;
    if (thing && !far && finger_.IsDown()) carried_ = true;
    if (follows && carried_ && far) {
        farFromFinger_ += FrameTime();
    } else if (!follows) {
        farFromFinger_ = 0;
    }
    if (farFromFinger_ > kFarSeconds) Fail("the held item is drawn far from the finger that carries it");
}

// 5. An item let go inside the frame that the hint points at, and refused.
void Newcomer::CheckDrop() {
    if (!drop_ || Now() - drop_->second < kDropLooksAfter) return;
    const Vec2 at = std::exchange(drop_, std::nullopt)->first;
    const bool aimed = std::ranges::any_of(before_.frames, [&](const Rect& frame) {
        return frame.Contains(at) && (!before_.hint || frame.Contains(before_.hint->tip));
    });
    const std::optional<Vec2> held = HeldAt();
    const bool refused =
        aimed && held && !Near(*held, at, kOnTheSpot * Width()) && view_.title == title_ && !view_.frames.empty();
    if (!aimed) return;
    refusals_ = refused ? refusals_ + 1 : 0;
    if (refusals_ >= kRefusals) Fail("an item let go inside the frame that the hint points at is refused");
}

void Newcomer::CheckTime() {
    if (!title_.empty() && Now() - titleSince_ + toolSeconds_[title_] > kSlowToolSeconds) {
        Fail(fmt::format("the tool takes more than {:.0f} s", kSlowToolSeconds));
    }
    if (Now() - lastChange_ > kStallSeconds) Fail("stall: nothing changes");
    const double careful = CarefulSeconds(report_.level);
    if (careful > 0 && Now() - levelStart_ > kSlowerThanCareful * careful) {
        Fail(fmt::format("the level takes more than twice the careful player's {:.0f} s", careful));
    }
}

void Newcomer::Fail(const std::string& detector) {
    const std::uint64_t frame = Global<Clock>().frame;
    const std::string title = view_.title.empty() ? "no tool" : view_.title;
    const std::string name = fmt::format("L{}-newcomer-failure-frame{}", report_.level, frame);
    game_.Shoot(name);
    throw std::runtime_error(fmt::format("newcomer: {}; level {}, tool '{}', frame {}, seed {}, doing '{}'{}", detector,
                                         report_.level, title, frame, game_.settings.seed, plan_.why,
                                         game_.settings.shots.empty() ? "" : ", saved as " + name));
}

}  // namespace autoplay

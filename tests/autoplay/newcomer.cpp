#include "autoplay/newcomer.h"

#include <fmt/format.h>

#include <numbers>

#include "autoplay/prompt.h"
#include "core/data/game_data.h"
#include "engine/scene/clock.h"

namespace autoplay {
namespace {

// A hand and an eye: all lengths are shares of the width of the game's picture, as a person judges by what is drawn.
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
/// So long after the screen last changed, what it points at is taken to mean something else.
constexpr double kCueGivesUp = 8;
constexpr float kReadSeconds = 1.5F;
/// A countdown that went down this long ago still runs.
constexpr double kTickSeconds = 1.5;
/// How long a panel's video, or a choice on a disc, is tried for before it is given up.
constexpr double kVideoPatience = 4;
constexpr double kChoicePatience = 4;
constexpr float kWorkSeconds = 1.6F;
constexpr float kTapAgainSeconds = 0.8F;
constexpr float kEdge = 0.02F;
/// Working a spot: small circles about it.
constexpr float kCircle = 0.01F;
constexpr float kCirclesPerSecond = 1.5F;
/// Rubbing: how far apart its rows are, how fast it goes, and how much slower where the bar grows.
constexpr float kRubRows = 0.07F;
constexpr float kRubSpeed = 1.1F;
constexpr float kLingers = 0.3F;
/// A bar that grew this long ago still says that what the hand does works.
constexpr float kWorksSeconds = 0.6F;
/// A carried thing this far from the finger trails behind it, and the hand slows to this share of its pace.
constexpr float kTrails = 0.1F;
constexpr float kWaitingPace = 0.2F;
/// Once the finger has moved this far within so many seconds, one sees whether the thing comes along.
constexpr float kTellsCarrying = 0.03F;
constexpr double kTellsCarryingSeconds = 0.25;
/// A thing taken is waited for at most so long to stir under the finger, by so much.
constexpr double kGraspSeconds = 0.6;
constexpr float kStirs = 0.01F;
/// How far back the eye compares where the hint was.
constexpr double kHintLooks = 0.25;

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
constexpr std::array<double, 15> kCarefulSeconds{120, 137, 134, 136, 134, 137, 138, 121,
                                                 135, 134, 136, 140, 133, 132, 145};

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
    levelStart_ = lastChange_ = newCue_ = Now();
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
        if (game_.settings.trace) Trace();
        untilDecision_ = random_.Float(kShortestReaction, kLongestReaction);
    }
    Act(seconds);
    planAge_ += seconds;
    game_.Step(seconds);
}

// Everything that it notices on every frame, whatever it is doing.
void Newcomer::Watch() {
    TrackHint();
    WatchGrab();
    if (view_.title != title_) {
        if (!title_.empty()) toolSeconds_[title_] += Now() - titleSince_;
        title_ = view_.title;
        titleSince_ = lastChange_ = newCue_ = Now();
        cueSpots_.clear();
        fruitless_.clear();
        letGo_.reset();
        miss_.reset();
        byGrip_ = false;
        deadPresses_ = refusals_ = 0;
    }
    if (view_.bar != before_.bar || view_.hint.has_value() != before_.hint.has_value()) lastChange_ = Now();
    NoteNewCue();
    if (view_.bar && before_.bar && *view_.bar > *before_.bar) {
        barGrew_ = Now();
        if (plan_.tried >= 0) worked_ = plan_.tried;
    }
    if (CountsDown()) countedDown_ = Now();
    NoteMiss();
    CheckBar();
    CheckPresses();
    CheckHintLoss();
    CheckCarry();
    CheckDrop();
    CheckTime();
}

// A hint that comes back to the spot where it was, as it does whenever the tool is let go, says nothing new: only the
// bar moving, coming or going, a hint at another spot or other frames do.
void Newcomer::NoteNewCue() {
    const bool barMoved = view_.bar != before_.bar;
    const bool framesChanged = view_.frames.size() != before_.frames.size();
    const auto seen = [&](Vec2 spot) { return Near(spot, *hint_.restsAt, kReachedHint * Width()); };
    const bool hintMoved = hint_.restsAt && std::ranges::none_of(cueSpots_, seen);
    if (hintMoved) cueSpots_.push_back(*hint_.restsAt);
    if (barMoved || framesChanged || hintMoved) newCue_ = Now();
}

void Newcomer::TrackHint() {
    if (!view_.hint) {
        hint_.tips.clear();
        hint_.travelling = false;
        hint_.restsAt.reset();
        return;
    }
    const Vec2 tip = view_.hint->tip;
    hint_.tips.emplace_back(Now(), tip);
    while (hint_.tips.size() > 2 && hint_.tips.front().first < Now() - kHintLooks) hint_.tips.pop_front();
    const bool moving = !Near(hint_.tips.front().second, tip, kTravel * Width());
    if (moving && !hint_.travelling) {
        hint_.from = hint_.restsAt ? *hint_.restsAt : hint_.tips.front().second;
        hint_.to.reset();
        hint_.restsAt.reset();
    }
    if (!moving && !hint_.restsAt) {
        hint_.restsAt = tip;
        if (hint_.from && !Near(*hint_.from, tip, kOnTheSpot * Width())) hint_.to = tip;
    }
    hint_.travelling = moving;
}

// A number that went down, or one just written where none was: it may be a countdown, until it is seen not to tick.
bool Newcomer::CountsDown() const {
    return std::ranges::any_of(view_.numbers, [&](const SeenNumber& number) {
        const auto there = [&](const SeenNumber& was) {
            return Near(was.rect.Centre(), number.rect.Centre(), kOnTheSpot * Width());
        };
        const auto was = std::ranges::find_if(before_.numbers, there);
        return was == before_.numbers.end() || was->value > number.value;
    });
}

bool Newcomer::Works() const {
    return view_.bar && Now() - barGrew_ < kWorksSeconds;
}

void Newcomer::Decide() {
    const auto elapsed = static_cast<float>(Now() - std::exchange(lastDecision_, Now()));
    std::optional<Plan> next = Answer();
    // While a question is answered, what the hint points at is not being followed, and it keeps its meaning.
    if (next) newCue_ = Now();
    // A cue that has been followed a while to no effect is not understood, and the newcomer tries other things. A
    // hint that kept pointing at one spot is from then on taken to mean nothing there.
    if (Now() - newCue_ >= kCueGivesUp && view_.hint && hint_.restsAt && !Fruitless()) {
        fruitless_.push_back(*hint_.restsAt);
        newCue_ = Now();
    }
    if (!next && Now() - newCue_ < kCueGivesUp) next = Cue();
    if (next) {
        idle_ = 0;
        return Adopt(*next);
    }
    // The bar grows: whatever the hand does works, so it goes on; with the hand still, it rubs where it is.
    if (Works()) {
        idle_ = 0;
        if (plan_.act != Act::Rest || !Holds()) return;
        const Vec2 held = *HeldAt();
        return Adopt(RubOver(Rect::Around(held, Vec2(2 * kRubHalf * Width())), "rub where the bar grows"));
    }
    idle_ += elapsed;
    if (idle_ < kLostSeconds) {
        // Still looking: what the hand was doing goes on a while.
        if (plan_.act == Act::Tap || planAge_ > std::max(plan_.seconds, kWorkSeconds)) Adopt({});
        return;
    }
    if (!view_.title.empty()) ++lostTotal_;
    idle_ = 0;
    Adopt(Repertoire(), true);
}

namespace {

std::string Show(Vec2 point) {
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

std::string Show(const Rect& rect) {
    return fmt::format("[{}-{}]", Show(rect.min), Show(rect.max));
}

template <typename T>
std::string Show(const std::optional<T>& value) {
    return value ? Show(*value) : "-";
}

}  // namespace

// One line a decision: what it saw, and what the hand does next.
void Newcomer::Trace() const {
    std::string held;
    for (const SeenHeld& thing : view_.heldThings) held += fmt::format(" {}@{}", Show(thing.rect), Show(thing.at));
    std::string frames;
    for (const Rect& frame : view_.frames) frames += " " + Show(frame);
    frames += " stains";
    for (const Rect& stain : view_.stains) frames += " " + Show(stain);
    fmt::print(
        stderr,
        "{:.2f} '{}' picture {} bar {} hint {}{} rests {} from {} to {} frames{} held{} finger {}{} | {} {} {}\n",
        Now(), view_.title, view_.picture ? Show(*view_.picture) : "-",
        view_.bar ? fmt::format("{:.3f}", *view_.bar) : "-", view_.hint ? Show(view_.hint->tip) : "-",
        hint_.travelling ? " travelling" : "", Show(hint_.restsAt), Show(hint_.from), Show(hint_.to), frames, held,
        finger_.IsDown() ? "down " : "up ", Show(finger_.Position()), static_cast<int>(plan_.act), plan_.why,
        Show(plan_.point));
}

// A plan that goes on from the one before keeps its age and its aim.
void Newcomer::Adopt(const Plan& next, bool afresh) {
    const bool same = next.act == plan_.act && Near(next.point, plan_.point, kOnTheSpot * Width());
    // What the screen still asks for once it has been done is done again, after a while: a tap or a press that changed
    // nothing, a rub that left something to rub.
    const bool done = next.act == Act::Rub || ((next.act == Act::Tap || next.act == Act::Hold) && tapped_);
    const bool again = same && done && planAge_ > next.seconds + kTapAgainSeconds;
    if (!same || afresh || again) {
        // To take a thing elsewhere, the finger first lets go of what it does not hold.
        const std::optional<SeenHeld> held = view_.Held(finger_.Position());
        const bool holdsNothing = !held || !Near(held->at, finger_.Position(), kFarFromFinger * Width());
        if (next.act == Act::Drag && holdsNothing) Release();
        tapped_ = false;
        planAge_ = 0;
        atGoal_ = 0;
        workedThere_ = false;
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
    // With nothing in hand and no tray, as on the photo at the end, the game waits on its buttons too.
    const bool waits = view_.panel || view_.title.empty() || (!view_.tray && view_.heldThings.empty());
    if (waits) {
        // A video that counts down closes by itself at the end, and one that chose to watch it waits for that.
        const bool watch = game_.settings.ads == Ads::watch;
        if (watch && Now() - countedDown_ < kTickSeconds) return Plan{.why = "watch the countdown"};
        for (const char* part : {"accept", "Accept", "同意"}) {
            if (const SeenButton* button = view_.Button(part)) return tap(*button, "accept");
        }
        // A video that does not start for a while of tapping is not coming, and the other answer is taken.
        if (!watchSince_) watchSince_ = Now();
        const SeenButton* video = view_.Button("video");
        // Only a panel offers a video: the gift beside the title is no question.
        if (watch && view_.panel && video && Now() - *watchSince_ < kVideoPatience) return tap(*video, "watch");
        for (const char* part : {"next", "Next", "play", "close", "cross", "check"}) {
            const SeenButton* button = view_.Button(part);
            if (!button) continue;
            // A choice that brought up a panel, as one that is locked, is not the one to take.
            if (discChoice_) refusedChoices_.push_back(*std::exchange(discChoice_, std::nullopt));
            return tap(*button, part);
        }
    }
    if (!waits) watchSince_.reset();
    if (!view_.discItems.empty()) {
        // A choice that stays on the disc for a while of tapping is not taken, as a locked one whose video does not
        // come: another is tried.
        if (discChoice_ && Now() - discChosen_ > kChoicePatience) {
            refusedChoices_.push_back(*std::exchange(discChoice_, std::nullopt));
        }
        if (!discChoice_ || *discChoice_ >= view_.discItems.size()) {
            discChoice_ = ChooseOnDisc();
            discChosen_ = Now();
        }
        return Plan{.act = Act::Tap, .point = view_.discItems[*discChoice_].Centre(), .why = "disc"};
    }
    discChoice_.reset();
    refusedChoices_.clear();
    if (view_.bubble) {
        return Plan{.act = Act::Tap, .point = view_.bubble->Centre(), .seconds = kReadSeconds, .why = "story"};
    }
    return std::nullopt;
}

// Any of the plates on the disc, but those that were refused while others are left.
std::size_t Newcomer::ChooseOnDisc() {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < view_.discItems.size(); ++i) {
        if (std::ranges::find(refusedChoices_, i) == refusedChoices_.end()) open.push_back(i);
    }
    return open.empty() ? random_.Index(view_.discItems.size()) : open[random_.Index(open.size())];
}

// What the screen points at: the hint hand, then a frame, then a button that finishes the work.
std::optional<Newcomer::Plan> Newcomer::Cue() {
    if (view_.hint && !Fruitless()) return FollowHint();
    if (!view_.frames.empty() && Holds()) {
        const Vec2 held = *HeldAt();
        const Rect frame = *NearestFrame(held);
        // A rub goes over the frame's edges and past them now and then; it goes on.
        const bool rubbing = plan_.act == Act::Rub && Near(plan_.area.Centre(), frame.Centre(), kOnTheSpot * Width());
        if (rubbing) return Plan{plan_};
        if (!frame.Contains(held)) return Plan{.act = Act::Drag, .point = frame.Centre(), .why = "frame"};
        return RubOver(frame, "rub the frame");
    }
    // Dirt left on her is rubbed with whatever is in hand.
    if (!view_.stains.empty() && Holds()) return RubOver(*NearestStain(*HeldAt()), "rub the dirt");
    if (const SeenButton* done = view_.Button("check")) {
        if (view_.frames.empty() || planAge_ > kWorkSeconds) return Plan{.act = Act::Tap, .point = done->centre};
    }
    return std::nullopt;
}

// A hint that travels shows a thing being taken from where it starts to where it ends; one that rests shows where to
// bring what is held, or where to press.
std::optional<Newcomer::Plan> Newcomer::FollowHint() {
    const std::optional<Vec2> goal = hint_.travelling ? hint_.to : hint_.restsAt;
    // Until it has shown a whole journey, the eye follows it and the hand goes on.
    if (!goal) return Plan{plan_};
    if (Holds()) return Plan{.act = Act::Drag, .point = *goal, .seconds = kWorkSeconds, .why = "bring it to the hint"};
    if (hint_.to && Near(*goal, *hint_.to, kOnTheSpot * Width())) {
        return Plan{
            .act = Act::Drag, .point = *goal, .from = hint_.from, .seconds = kWorkSeconds, .why = "follow the hint"};
    }
    return Plan{.act = Act::Hold, .point = *goal, .seconds = kWorkSeconds, .why = "press where it blinks"};
}

bool Newcomer::Fruitless() const {
    const auto there = [&](Vec2 spot) { return view_.hint && Near(spot, view_.hint->tip, kReachedHint * Width()); };
    return std::ranges::any_of(fruitless_, there);
}

std::optional<Rect> Newcomer::NearestStain(Vec2 to) const {
    if (view_.stains.empty()) return std::nullopt;
    return *std::ranges::min_element(view_.stains, {}, [&](const Rect& stain) { return Distance(stain.Centre(), to); });
}

std::optional<Rect> Newcomer::NearestFrame(Vec2 to) const {
    if (view_.frames.empty()) return std::nullopt;
    return *std::ranges::min_element(view_.frames, {}, [&](const Rect& frame) { return Distance(frame.Centre(), to); });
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
    switch (tried) {
        case 0:
            if (held) return Plan{.act = Act::Hold, .point = *held, .seconds = kWorkSeconds, .why = "press the tool"};
            break;
        case 1:
            if (!held) break;
            if (const std::optional<Rect> frame = NearestFrame(*held)) {
                return Plan{.act = Act::Drag, .point = frame->Centre(), .seconds = kWorkSeconds, .why = "to the frame"};
            }
            if (view_.face) {
                return Plan{
                    .act = Act::Drag, .point = view_.face->Centre(), .seconds = kWorkSeconds, .why = "to the face"};
            }
            break;
        case 2: {
            if (!held) break;
            std::optional<Rect> area = NearestStain(*held);
            if (!area) area = !view_.frames.empty() ? view_.frames.front() : view_.customer;
            if (area) return RubOver(*area, "rub");
            break;
        }
        case 3:
            if (hint_.from && hint_.to) {
                return Plan{.act = Act::Drag,
                            .point = *hint_.to,
                            .from = hint_.from,
                            .seconds = kWorkSeconds,
                            .why = "follow the hint"};
            }
            break;
        default:
            if (view_.hint) {
                return Plan{
                    .act = Act::Hold, .point = view_.hint->tip, .seconds = kWorkSeconds, .why = "press what blinks"};
            }
            if (!view_.frames.empty()) {
                return Plan{.act = Act::Tap, .point = view_.frames.front().Centre(), .why = "tap the frame"};
            }
            break;
    }
    return std::nullopt;
}

// While it carries a thing, the eye stays on it; once it let go of one, on that one. Before, while the hint is drawn,
// on the one where it set out, or else on what is lifted furthest from the tray; a thing that the hint rests on, as a
// card held out with what to take from it, is where to go and not what to bring there, as long as something else is
// held.
std::optional<SeenHeld> Newcomer::HeldNow() const {
    if (finger_.IsDown()) {
        // What comes along with the finger is told by where it just was, not by what lies nearest the finger, as the
        // card that the other hand holds out under the fork.
        const bool along = grabbed_ && grabbed_->carries && !grabbed_->seen.empty();
        return view_.Held(along ? grabbed_->seen.back().thing : finger_.Position());
    }
    if (letGo_) return view_.Held(*letGo_);
    const std::optional<Vec2> near = view_.hint && hint_.to ? hint_.from : std::nullopt;
    if (!hint_.restsAt || view_.heldThings.size() < 2) return view_.Held(near);
    ScreenView others;
    others.size = view_.size;
    others.tray = view_.tray;
    std::ranges::copy_if(view_.heldThings, std::back_inserter(others.heldThings),
                         [&](const SeenHeld& thing) { return !thing.rect.Contains(*hint_.restsAt); });
    return others.heldThings.empty() ? view_.Held(near) : others.Held(near);
}

std::optional<Vec2> Newcomer::HeldAt() const {
    const std::optional<SeenHeld> thing = HeldNow();
    return thing ? std::optional(thing->at) : std::nullopt;
}

Vec2 Newcomer::Aim(Vec2 point) const {
    return point + aimError_;
}

void Newcomer::PressAt(Vec2 point) {
    const Vec2 inside = glm::clamp(point, Vec2(2), view_.size - 2.0F);
    finger_.Press(inside);
    presses_.push_back(inside);
}

void Newcomer::Release() {
    if (!finger_.IsDown()) return;
    if (Carries()) letGo_ = HeldAt();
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
            return Hold();
        case Act::Drag:
            return Drag(seconds);
        case Act::Rub:
            return Rub(seconds);
    }
}

// Presses and keeps the finger down, and longer while the bar grows. A finger still down from what it did before is
// lifted first, to press anew where it has to.
void Newcomer::Hold() {
    if (finger_.IsDown() && !tapped_) return Release();
    const bool longer = planAge_ < plan_.seconds || Works();
    if (!finger_.IsDown() && longer && !tapped_) {
        tapped_ = true;
        PressAt(Aim(plan_.point));
        pendingPress_ = Press{finger_.Position(), before_.Fingerprint(), Now()};
    }
    if (!longer) Release();
}

// Brings the held item, where it is seen, to the point, by moving the finger as much as the item has still to go. With
// nothing held yet, the finger goes down where the hint set out and heads for where it went.
void Newcomer::Drag(float seconds) {
    const std::optional<Vec2> held = HeldAt();
    if (!finger_.IsDown()) {
        if (held) {
            PressAt(*held);
        } else if (plan_.from) {
            PressAt(Aim(*plan_.from));
        }
        grabbed_ = Grab{.pressedOn = held, .since = Now()};
        return;
    }
    // A finger that went down on the thing before, as a press held on, has taken it already: the eye watches whether it
    // comes along from here.
    if (!grabbed_) grabbed_ = Grab{.pressedOn = held, .since = Now() - kGraspSeconds};
    if (Grasping()) return;
    if (random_.Float(0, 1) < kLiftsPerSecond * seconds) {
        Release();
        lifted_ = kLiftSeconds;
        return;
    }
    const Vec2 goal = Aim(plan_.point);
    const Vec2 at = Carries() ? Steered() : finger_.Position();
    if (Near(at, goal, kOnTheSpot * Width())) {
        // There: it works the spot a moment, in small circles, then lets go, as one would put a thing down.
        atGoal_ += seconds;
        workedThere_ = workedThere_ || Works();
        if (atGoal_ > plan_.seconds && !Works()) {
            // Only a thing that came along is let go there; a finger alone puts nothing down, and a tool that made the
            // bar grow there was working, not being put down.
            if (Carries() && !workedThere_) {
                drop_ = std::pair(at, Now());
                // Only a thing put down where the hint rests can have been brought there by the wrong end; a hint that
                // went on elsewhere as it was brought took it, and points at the next thing.
                if (hint_.restsAt && Near(at, *hint_.restsAt, kReachedHint * Width())) {
                    miss_ = std::pair(*hint_.restsAt, Now());
                }
            }
            Release();
            plan_ = {};
            return;
        }
        const float turn = atGoal_ * kCirclesPerSecond * 2 * std::numbers::pi_v<float>;
        return MoveFinger(goal + Vec2(std::cos(turn), std::sin(turn)) * kCircle * Width() - at, seconds);
    }
    // A thing that trails behind is waited for, as an eye on it would have the hand do.
    const bool trails = Carries() && !Near(at, finger_.Position(), kTrails * Width());
    MoveFinger(goal - at, trails ? seconds * kWaitingPace : seconds);
}

// Every frame while the finger is down: whether the thing that it took hold of comes along. What does not move with
// the finger is not being carried, and the finger no longer steers by it; what moves off from a finger that stays,
// as a hand going back to the tray, goes its own way.
void Newcomer::WatchGrab() {
    const std::optional<Vec2> held = HeldAt();
    if (!finger_.IsDown()) grabbed_.reset();
    if (!grabbed_ || !held) return;
    auto& seen = grabbed_->seen;
    seen.push_back({Now(), finger_.Position(), *held});
    while (seen.size() > 2 && seen.front().at < Now() - kTellsCarryingSeconds) seen.pop_front();
    const Vec2 fingerWent = seen.back().finger - seen.front().finger;
    const Vec2 thingWent = seen.back().thing - seen.front().thing;
    const bool fingerMoved = glm::length(fingerWent) > kTellsCarrying * Width();
    if (fingerMoved) grabbed_->carries = Distance(thingWent, fingerWent) < glm::length(fingerWent) / 2;
    grabbed_->follows =
        glm::dot(thingWent, finger_.Position() - *held) >= 0 || (fingerMoved && glm::dot(thingWent, fingerWent) > 0);
}

// A hand that takes a thing keeps still until the thing stirs under it, as it is picked up, or a moment has gone by.
bool Newcomer::Grasping() const {
    if (!grabbed_ || Now() - grabbed_->since > kGraspSeconds) return false;
    const std::optional<Vec2> held = HeldAt();
    return !held || !grabbed_->pressedOn || Near(*held, *grabbed_->pressedOn, kStirs * Width());
}

// The point of the carried thing that is brought where it has to go: where it works, or where the hand holds it. A
// thing marked where it works is brought there by the mark.
Vec2 Newcomer::Steered() const {
    const std::optional<SeenHeld> thing = HeldNow();
    return byGrip_ && thing->grip && !thing->marked ? *thing->grip : thing->at;
}

// A thing put down where the hint rests, with the hint resting there still a moment later, was not brought there
// right: the next time the other point of it is brought there, as a hanger by its hook rather than by the dress.
void Newcomer::NoteMiss() {
    if (!miss_ || Now() - miss_->second < kDropLooksAfter) return;
    const Vec2 spot = std::exchange(miss_, std::nullopt)->first;
    if (hint_.restsAt && Near(*hint_.restsAt, spot, kOnTheSpot * Width()) && Now() - barGrew_ > kDropLooksAfter) {
        byGrip_ = !byGrip_;
    }
}

bool Newcomer::Carries() const {
    return HeldAt() && grabbed_ && grabbed_->carries;
}

// At a hand's pace, and never off the glass.
void Newcomer::MoveFinger(Vec2 step, float seconds) {
    const float most = kWidthsPerSecond * Width() * seconds;
    const Vec2 to = finger_.Position() + (glm::length(step) > most ? glm::normalize(step) * most : step);
    finger_.MoveTo(glm::clamp(to, Vec2(kEdge * Width()), view_.size - kEdge * Width()));
}

// Back and forth across the area, row by row, down and up again, as one goes over a face so as to miss no spot; it
// lingers where the bar grows.
void Newcomer::Rub(float seconds) {
    const std::optional<Vec2> held = HeldAt();
    if (!finger_.IsDown()) {
        if (!held) return;
        PressAt(*held);
        grabbed_ = Grab{};
        rubbed_ = 0;
        return;
    }
    if (planAge_ > plan_.seconds && !Works()) return Release();
    rubbed_ += kRubSpeed * Width() * seconds * (Works() ? kLingers : 1);
    const Vec2 goal = Along(RubPath(plan_.area), rubbed_);
    MoveFinger(goal - (Carries() ? *held : finger_.Position()), seconds);
}

std::vector<Vec2> Newcomer::RubPath(const Rect& area) const {
    const float gap = kRubRows * Width();
    const int rows = 1 + static_cast<int>(std::ceil(area.Size().y / gap));
    std::vector<Vec2> path;
    for (int row = 0; row <= rows; ++row) {
        const float y = std::max(area.max.y - static_cast<float>(row) * gap, area.min.y);
        const bool rightward = row % 2 == 0;
        path.emplace_back(rightward ? area.min.x : area.max.x, y);
        path.emplace_back(rightward ? area.max.x : area.min.x, y);
    }
    return path;
}

// The point so far along the path, going back along it once at its end.
Vec2 Newcomer::Along(const std::vector<Vec2>& path, float distance) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    if (length <= 0) return path.front();
    float left = std::fmod(distance, 2 * length);
    if (left > length) left = 2 * length - left;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float step = Distance(path[i - 1], path[i]);
        if (left <= step) return path[i - 1] + (path[i] - path[i - 1]) * (step > 0 ? left / step : 0);
        left -= step;
    }
    return path.back();
}

// A rub lasts once over the area and back.
Newcomer::Plan Newcomer::RubOver(const Rect& area, std::string why) const {
    const std::vector<Vec2> path = RubPath(area);
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return {.act = Act::Rub,
            .point = area.Centre(),
            .area = area,
            .seconds = std::max(kWorkSeconds, 2 * length / (kRubSpeed * Width())),
            .why = std::move(why)};
}

// 1. A full bar, and nothing says what is left to do. A tool that ends shows it, as its hands leave and what it did
// comes out on her: only the time that the screen stands still, but for what the finger carries, leaves one guessing.
void Newcomer::CheckBar() {
    const bool full = view_.bar && *view_.bar >= 0.999F;
    const bool showsMore = view_.hint || !view_.frames.empty() || view_.Button("check");
    const bool same = view_.title == before_.title && Holds();
    const std::optional<SeenHeld> carried = finger_.IsDown() && Carries() ? HeldNow() : std::nullopt;
    const std::size_t print = view_.Fingerprint(carried ? std::optional(carried->rect) : std::nullopt);
    const bool still = print == std::exchange(stillPrint_, print);
    if (!full || !same || showsMore) {
        barFull_ = 0;
    } else if (still) {
        barFull_ += FrameTime();
    }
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
    // A hint that goes as the held item reaches it has done its work, and one that goes as the title changes went
    // with the tool before.
    const std::optional<Vec2> held = HeldAt();
    const bool reached = before_.hint && held && Near(*held, before_.hint->tip, kReachedHint * Width());
    if (before_.hint && !view_.hint && !reached && view_.title == before_.title) {
        hintGone_ = 0;
        hintGoneTitle_ = view_.title;
        hintGoneBar_ = view_.bar;
    }
    if (hintGone_ < 0) return;
    const bool waits = Holds() && !(view_.bar && *view_.bar >= 0.999F) && view_.title == hintGoneTitle_;
    const bool moved = view_.hint || !view_.frames.empty() || view_.bar != hintGoneBar_ || view_.Button("check");
    if (!waits || moved) {
        hintGone_ = -1;
        return;
    }
    hintGone_ += FrameTime();
    if (hintGone_ > kHintGoneSeconds) Fail("the hint went while the tool still waits");
}

// 4. What the finger carries is drawn far from it. It is the distance that counts, and not whether the thing moves: one
// that followed the finger out to the screen's edge and stands there is as far from it as one that still goes.
void Newcomer::CheckCarry() {
    const std::optional<Vec2> held = HeldAt();
    // A thing that shows up elsewhere is another one, not yet carried.
    if (!held || !lastHeld_ || !Near(*held, *lastHeld_, kFarFromFinger * Width())) carried_ = false;
    lastHeld_ = held;
    const std::optional<SeenHeld> thing = HeldNow();
    const Vec2 finger = finger_.Position();
    const bool far =
        thing && Distance(glm::clamp(finger, thing->rect.min, thing->rect.max), finger) > kFarFromFinger * Width();
    // It carries the thing only once the thing has come to it: a tool that is still gliding there is not yet carried.
    if (!finger_.IsDown()) carried_ = false;
    if (thing && !far && finger_.IsDown()) carried_ = true;
    const bool carrying = carried_ && grabbed_ && grabbed_->carries && grabbed_->follows &&
                          (plan_.act == Act::Drag || plan_.act == Act::Rub);
    farFromFinger_ = carrying && far ? farFromFinger_ + FrameTime() : 0;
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

/*
 * Plays a launched game frame by frame. A frame reads what the game waits for, moves the finger,
 * steps the game, and only then looks at the tool and takes the screenshots that are due.
 * `promptAge_` links these steps: it grows with the game's clock, starts over on a new prompt name
 * or a restart, and decides when to look, act, shoot or give up as stalled. `PlayUntil` turns an
 * exception from a frame into a picture and a message with the state of play.
 */
#include "autoplay/player.h"

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "core/flow/level_manager.h"
#include "engine/scene/description.h"
#include "tools/cleaning/shaving_tool.h"

namespace autoplay {
namespace {

/// A shaving tool works its areas while it is carried, and is never Using.
bool IsAtWork(const ToolBase& tool) {
    if (tool.State() == ToolState::Using) return true;
    return dynamic_cast<const tools::ShavingTool*>(&tool) && tool.State() == ToolState::Moving && !tool.IsDragBlocked();
}

constexpr float kThinkSeconds = 1;
constexpr float kReadSeconds = 2.5F;
constexpr float kSlowSeconds = 60;
constexpr int kFramesBetweenGlances = 15;
/// No prompt takes a person this long.
constexpr float kStallSeconds = 180;
constexpr float kSecondsAtWorkBeforeShot = 1.2F;
constexpr float kSecondsBetweenSceneryShots = 2.5F;

// True only in the frame that reaches the mark: 1.1 to 1.2 crosses 1.2, but the next frame, which
// starts at 1.2, does not.
bool Crossed(float before, float after, float mark) {
    return before < mark && after >= mark;
}

}  // namespace

Player::Player(Launched& game) : game_(game), reader_(game.settings), mishaps_(game.settings.seed), restarts_(game) {}

LevelReport Player::PlayLevel() {
    const auto isLoaded = [] { return static_cast<bool>(TrayHolder()); };
    PlayUntil(isLoaded);
    const int level = core::GameData::lvId();
    // A clumsy press on Restart starts the level over.
    while (core::GameData::lvId() == level) {
        const Ref<core::RoleItem> holder = TrayHolder();
        const double start = Global<Clock>().now;
        report_ = {.level = level + 1, .customer = holder->GetNode().Name()};
        portraits_ = 0;
        // `holder` is const, so the wait ends when the reference itself turns empty. The time is
        // taken before the next load, which is therefore not counted.
        PlayUntil([&holder] { return !holder; });
        report_.seconds = Global<Clock>().now - start;
        PlayUntil(isLoaded);
    }
    return report_;
}

void Player::PlayUntil(const std::function<bool()>& done) {
    try {
        while (!done()) PlayFrame();
    } catch (const std::exception& failure) {
        game_.Shoot("failure");
        Fail(failure.what());
    }
}

void Player::PlayFrame() {
    const bool clumsy = game_.settings.style == Style::clumsy;
    const float seconds = clumsy ? mishaps_.StretchFrame(FrameTime()) : FrameTime();
    // Someone who is in no hurry only glances at the screen.
    const bool looksAway =
        promptAge_ + kThinkSeconds < ThinkingTime() && Global<Clock>().frame % kFramesBetweenGlances != 0;
    // Looking away repeats the old name, so `Notice` lets the age run on. A thinking time of 1
    // leaves no room for that (0 + 1 < 1 is false), while one of 60 allows a real look only on
    // every 15th frame until the age reaches 59.
    const Prompt prompt = looksAway ? Prompt{promptName_} : reader_.Read(promptAge_ - ThinkingTime());
    Notice(prompt);
    // A slip on the privacy dialog could refuse it, which ends the game.
    const bool maySlip = clumsy && prompt.name != kPrivacyPrompt;
    if (!maySlip) mishaps_.CutShort(finger_);
    if (!maySlip || !mishaps_.Interfere(finger_, seconds)) {
        finger_.Follow(promptAge_ < ThinkingTime() ? Rest() : prompt.intent, seconds);
    }
    game_.Step(seconds);
    WatchTool();
    TakeShots();
    promptAge_ += Global<Clock>().delta;
    // A restart may bring back a prompt of the same name, which `Notice` would not take for new,
    // so the age is reset here.
    if (restarts_.Pass(seconds)) promptAge_ = 0;
    if (promptAge_ > ThinkingTime() + kStallSeconds) throw std::runtime_error("stall");
}

void Player::Notice(const Prompt& prompt) {
    if (prompt.name == promptName_) return;
    promptName_ = prompt.name;
    promptAge_ = workAge_ = 0;
}

float Player::ThinkingTime() const {
    // Even a slow player skips a video before it is over.
    if (game_.settings.style == Style::slow && promptName_ != kVideoPrompt) return kSlowSeconds;
    return promptName_ == "story" || promptName_ == "end panel" ? kReadSeconds : kThinkSeconds;
}

void Player::WatchTool() {
    if (tool_ && tool_->State() == ToolState::Used) {
        const std::string& name = std::exchange(tool_, nullptr)->GetNode().Name();
        // Brackets go to a tool that reached Used without being seen in any state but Ready
        // before.
        report_.tools.push_back(toolWasCarried_ ? name : "(" + name + ")");
        report_.toolSeconds.push_back(Global<Clock>().now - toolOffered_);
        shots_.emplace(Global<Clock>().now + 0.4, name + " done");
    }
    const Ref<core::RoleItem> holder = TrayHolder();
    if (!tool_ && holder && holder->usedTool() && holder->usedTool()->State() != ToolState::Used) {
        tool_ = holder->usedTool();
        toolWasCarried_ = false;
        toolOffered_ = Global<Clock>().now;
    }
    if (tool_ && tool_->State() != ToolState::Ready) toolWasCarried_ = true;
}

void Player::TakeShots() {
    if (game_.settings.shots.empty()) return;
    TakePortraits();
    const Clock& clock = Global<Clock>();
    const float age = promptAge_ + clock.delta;
    if (promptName_.empty()) {
        // The last multiple of 2.5 up to the age: going from 4.99 to 5.01 gives 5, which is
        // crossed; from 5.01 to 5.03 it is already behind.
        const float mark = std::floor(age / kSecondsBetweenSceneryShots) * kSecondsBetweenSceneryShots;
        if (Crossed(promptAge_, age, mark)) shots_.emplace(clock.now, "scene");
    } else if (Crossed(promptAge_, age, ThinkingTime() - 0.1F)) {
        shots_.emplace(clock.now, promptName_);
    }
    if (tool_ && IsAtWork(*tool_) && finger_.IsDown()) {
        // Adds up over separate touches until the prompt's name changes, with shots at 1.2 and 3.6
        // seconds.
        const float before = std::exchange(workAge_, workAge_ + clock.delta);
        for (const float mark : {kSecondsAtWorkBeforeShot, 3 * kSecondsAtWorkBeforeShot}) {
            if (Crossed(before, workAge_, mark)) shots_.emplace(clock.now, tool_->GetNode().Name() + " at work");
        }
    }
    for (; !shots_.empty() && shots_.begin()->first <= clock.now; shots_.erase(shots_.begin())) {
        game_.Shoot(fmt::format("L{}-{}", core::GameData::lvId() + 1, shots_.begin()->second));
    }
}

// One as her first tool is offered and one as her level is completed, each once her eyes are open.
void Player::TakePortraits() {
    const Ref<core::RoleItem> customer =
        core::LevelManager::instance ? core::LevelManager::instance->roleItem : nullptr;
    if (!customer || portraits_ > 1) return;
    const bool isDue =
        portraits_ == 0 ? static_cast<bool>(customer->usedTool()) : core::LevelManager::instance->VicEffect->IsActive();
    if (!isDue || customer->spritePath->GetNode().Find("Blink/Eyes")->LocalScale().y < 1) return;
    game_.Save(fmt::format("L{}-{}-{}", report_.level, report_.customer, portraits_++ == 0 ? "before" : "after"),
               game_.Portrait(game_.settings.size.y / 2));
}

void Player::Press(std::string_view button) {
    // Lifts the finger for a frame first, so that the press is a new touch even if the finger was
    // down.
    Wait(FrameTime());
    const std::optional<Intent> tap = TapButton(button);
    if (!tap) Fail(fmt::format("there is no button {} to press", button));
    finger_.Press(*tap->screenPoint);
    game_.Step(FrameTime());
    Wait(2 * FrameTime());
}

void Player::Wait(float seconds) {
    finger_.Lift();
    // Rounds to whole frames: at 60 a second, 0.5 gives 30, and less than half a frame gives none.
    // These steps bypass `PlayFrame`, so the prompt's age and the restarts stand still meanwhile.
    for (auto frames = std::lround(seconds / FrameTime()); frames > 0; --frames) game_.Step(FrameTime());
}

void Player::Fail(const std::string& reason) const {
    const std::string tool = tool_ ? fmt::format("{} ({}) is {}", tool_->GetNode().Name(), tool_->Type().name,
                                                 NamesOf(ToolState{}).at(static_cast<std::size_t>(tool_->State())))
                                   : "no tool is current";
    throw std::runtime_error(fmt::format("{}; level {}, prompt '{}', {}, seed {}", reason, core::GameData::lvId() + 1,
                                         promptName_, tool, game_.settings.seed));
}

}  // namespace autoplay

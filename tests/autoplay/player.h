#pragma once

#include <functional>

#include "autoplay/launched.h"
#include "autoplay/mishaps.h"
#include "autoplay/prompt.h"
#include "autoplay/restarts.h"

namespace autoplay {

struct LevelReport {
    /// From 1.
    int level = 0;
    std::string customer;
    /// In the order of their use; a skipped one is in brackets.
    std::vector<std::string> tools;
    /// For each of them, the seconds from its offer to its finish.
    std::vector<double> toolSeconds;
    double seconds = 0;
};

/// Plays a launched game by touch alone. A stall or a fault throws, naming the tool, its state and the seed.
class Player {
public:
    explicit Player(Launched& game);

    /// Plays up to the end panel and on until the next level has loaded.
    LevelReport PlayLevel();
    void PlayUntil(const std::function<bool()>& done);
    /// Taps the button of this node name, which has to be there to press, and lets the game answer.
    void Press(std::string_view button);
    /// Lets game time pass with the finger up.
    void Wait(float seconds);

    /// What the game is waiting for now.
    const std::string& PromptName() const { return promptName_; }

private:
    void PlayFrame();
    void Notice(const Prompt& prompt);
    void WatchTool();
    void TakeShots();
    void TakePortraits();
    float ThinkingTime() const;
    float FrameTime() const { return 1.0F / static_cast<float>(game_.settings.fps); }
    [[noreturn]] void Fail(const std::string& reason) const;

    Launched& game_;
    PromptReader reader_;
    Finger finger_;
    Mishaps mishaps_;
    Restarts restarts_;
    LevelReport report_;

    std::string promptName_;
    /// Seconds since the prompt came up, and how many of them were spent working with its tool.
    float promptAge_ = 0;
    float workAge_ = 0;
    Ref<ToolBase> tool_;
    bool toolWasCarried_ = false;
    double toolOffered_ = 0;
    int portraits_ = 0;
    /// Frames to be saved: when, on the game's clock, and under what name.
    std::multimap<double, std::string> shots_;
};

}  // namespace autoplay

#pragma once

#include <map>
#include <string>

#include "autoplay/settings.h"
#include "autoplay/tactic.h"

namespace core {
class RoleItem;
}

namespace autoplay {

inline constexpr const char* kPrivacyPrompt = "privacy";
inline constexpr const char* kVideoPrompt = "video";

/// What the game is waiting for, and the player's answer.
struct Prompt {
    /// Stays the same for as long as the game waits for the same thing.
    std::string name;
    Intent intent;
};

/// Whoever holds the trays of the running scene, or none.
Ref<core::RoleItem> TrayHolder();

/// Looks at the screen as a player would and decides what to do next.
class PromptReader {
public:
    explicit PromptReader(const Settings& settings) : ads_(settings.ads), random_(settings.seed) {}

    /// `secondsTried` is how long the player has been answering the current prompt.
    Prompt Read(float secondsTried);

private:
    std::optional<Prompt> ReadVideo();
    std::optional<Prompt> ReadDialog(float secondsTried);
    std::optional<Prompt> ReadDisc(const ToolBase& tool);
    std::optional<Prompt> ReadTool();

    Ads ads_;
    /// Having skipped a video, the player turns down the panel that offered it.
    bool skippedVideo_ = false;
    Random random_;
    Ref<ToolBase> tool_;
    Tactic tactic_;
    Ref<Node> option_;
};

}  // namespace autoplay

#pragma once

#include "core/data/tool_config.h"
#include "engine/scene/signal.h"
#include "engine/vocabulary.h"

namespace core {

/// The player's progress and the tool configuration. It stands in the first scene, reads both on its first frame and
/// lasts from then on; its values belong to the running world.
class GameData final : public Component {
public:
    static constexpr int kLevelCount = 14;
    /// Seconds between two interstitial adverts.
    static constexpr int AdsTime = 180;

    static void Describe(Schema<GameData>& schema);

    /// The current level, from 0.
    static int lvId();
    /// Moves on, from the last level to the first, and stores that.
    static void NextLv();

    static int starNum();
    /// Adds stars, or spends them, and stores the total. False, with no change, if there are too few.
    static bool SetStarNum(int num);

    static ToolConfig& toolConfig() { return Global<ToolConfig>(); }

    /// When the gift pack may next be offered, and when the current offer ends, in the seconds of `Calendar`.
    static double& GiftShowTime();
    static double& GiftEndTime();

private:
    void OnFirstFrame() override;

    /// Raised with the stored level, for a level picker to show.
    Signal<int> onLevelRead;
};

}  // namespace core

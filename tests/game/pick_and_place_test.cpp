#include <gtest/gtest.h>

#include "autoplay/player.h"
#include "core/flow/level_manager.h"
#include "game/play_up_to.h"
#include "tools/makeup/eyelashes.h"

namespace autoplay {
namespace {

using namespace core;

// The player lines up the tweezers' tip with the hint, so the carried strip has to hang from that tip, where the tool
// works, and not off to one side of it.
TEST(Eyelashes, TheCarriedStripHangsFromTheTweezersTip) {
    for (const int level : {1, 2}) {
        Launched game({.firstLevel = level, .size = {540, 960}});
        Player player(game);
        auto& tweezers = dynamic_cast<tools::Eyelashes&>(*PlayUpTo(player, "Eyelashes"));
        const Refs<Node>& lids = CustomerParts().Eyelash;
        ASSERT_EQ(lids.size(), 2U);
        const std::array strips{tweezers.GetNode().Find("Hop/Ani/Box/Strip-l"),
                                tweezers.GetNode().Find("Hop/Ani/Box/Strip-r")};
        for (std::size_t i = 0; i < lids.size(); ++i) {
            Node& strip = *strips.at(i);
            Node& tip = *strip.Find("Lash/Tweezers");
            // Carried: the strip has come to rest on the tool.
            player.PlayUntil([&] {
                return tweezers.Target() == lids.at(i) && tip.IsActive() && tweezers.Hint() &&
                       Distance(tweezers.Hint()->Target(), lids.at(i)->Position()) < 0.1F &&
                       Distance(Vec2(strip.LocalPosition()), {}) < 0.1F;
            });
            EXPECT_LT(Distance(Vec2(tip.Position()), Vec2(tweezers.Position())), 0.15F)
                << "level " << level << ", strip " << i;
            player.PlayUntil([&] { return lids.at(i)->IsActive(); });
        }
    }
}

// The next strip comes out of the box only while a finger is down: until then the hint has to show the eye that is
// still bare, not the one just done.
TEST(Eyelashes, TheHintLeavesTheDoneEyeWhenTheNextStripIsTaken) {
    for (const int level : {1, 2}) {
        Launched game({.firstLevel = level});
        Player player(game);
        auto& tweezers = dynamic_cast<tools::Eyelashes&>(*PlayUpTo(player, "Eyelashes"));
        const Refs<Node>& lids = CustomerParts().Eyelash;
        player.PlayUntil([&] { return tweezers.Target() == lids.at(1); });
        ASSERT_TRUE(tweezers.Hint());
        EXPECT_LT(Distance(tweezers.Hint()->Target(), lids.at(1)->Position()), 0.1F) << "level " << level;
    }
}

}  // namespace
}  // namespace autoplay

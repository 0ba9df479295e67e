#include <gtest/gtest.h>

#include "autoplay/player.h"

namespace autoplay {
namespace {

/// The end panel over the finished customer, which shows everything that was chosen, painted and cut.
Bitmap FinalFrame(std::uint64_t seed) {
    Launched game({.firstLevel = 7, .style = Style::clumsy, .seed = seed, .fps = 30, .size = {270, 480}});
    Player player(game);
    player.PlayUntil([&player] { return player.PromptName() == "end panel"; });
    return game.Screenshot();
}

TEST(Repeat, TheSameSeedGivesTheSameFinalFrame) {
    const Bitmap first = FinalFrame(5);
    EXPECT_FALSE(std::ranges::equal(first.Texels(), FinalFrame(6).Texels()));
    EXPECT_TRUE(std::ranges::equal(first.Texels(), FinalFrame(5).Texels()));
}

}  // namespace
}  // namespace autoplay

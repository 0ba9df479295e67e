/*
 * Plays a level to its reward panel, closes that and checks the comparison of the customer's two
 * looks that follows. The sprites are compared first, then a finger drags the divider between the
 * looks, and last the view is dismissed.
 */
#include <gtest/gtest.h>

#include "autoplay/player.h"
#include "core/tools/compare/compare_utility.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"

namespace {

using namespace core;

/// Where the likeness shows the sprite whose name ends like this, if it does.
std::optional<Vec2> PlaceOf(Node& likeness, std::string_view sprite) {
    for (const auto& shown : likeness.GetAllInChildren<SpriteRenderer>()) {
        // The place is relative to the likeness, so the two looks can be compared though they
        // stand apart. The first match counts, and no match gives nullopt, which the checks below
        // read as not shown.
        if (shown->sprite->name.ends_with(sprite)) return shown->GetNode().Position() - likeness.Position();
    }
    return std::nullopt;
}

TEST(BeforeAfter, ShowsBothLooksInLineAndFollowsOneFinger) {
    autoplay::Launched game({.fps = 20, .size = {540, 960}});
    autoplay::Player player(game);
    player.PlayUntil([&] { return player.PromptName().find("EndRewardPanel") != std::string::npos; });
    player.Wait(1);
    player.Press("Close");
    player.Wait(1);

    Node& compare = *World::Current().Scene().Find("Compare");
    Node& before = *compare.Find("Untouched");
    Node& after = *compare.Find("AfterCamera/Finished");
    EXPECT_TRUE(PlaceOf(before, "/mud-1") && PlaceOf(before, "/outfit-old") && !PlaceOf(before, "/mouth-smile"));
    EXPECT_TRUE(PlaceOf(after, "/mouth-smile") && PlaceOf(after, "/outfit-new") && !PlaceOf(after, "/outfit-old"));
    for (const char* feature : {"/head", "/eyes"}) {
        EXPECT_LT(Distance(PlaceOf(before, feature).value(), PlaceOf(after, feature).value()), 0.01) << feature;
    }

    const Node& line = *compare.Find("Overlay/Card/Divider/Line");
    // Asks for the placement anew at each call, since the divider moves between the checks.
    const auto dividerX = [&line] { return Placement::Of(line)->toScreen.origin.x; };
    const float middle = dividerX();
    const auto touch = [&game](int finger, TouchPhase phase, float x) {
        Global<Input>().Report(finger, phase, {x, 500});
        // At 20 frames a second a step of 0.05 is one frame, and each report gets two of them to
        // take effect.
        for (int frame = 0; frame < 2; ++frame) game.Step(0.05F);
    };
    touch(0, TouchPhase::Began, 300);
    // From 300 to 340 is 40 to the right, and the divider has to move by as much. With a second
    // finger down, the way back to 280 must leave it at those 40.
    touch(0, TouchPhase::Held, 340);
    EXPECT_NEAR(dividerX(), middle + 40, 0.5);
    touch(1, TouchPhase::Began, 100);
    touch(0, TouchPhase::Held, 280);
    EXPECT_NEAR(dividerX(), middle + 40, 0.5) << "two fingers must not move it";
    touch(1, TouchPhase::Ended, 100);
    touch(0, TouchPhase::Ended, 280);

    player.Press("Dismiss");
    EXPECT_FALSE(line.IsActiveInScene());
    // Dismissing also puts the divider back to where it was before the drag.
    EXPECT_NEAR(dividerX(), middle, 0.5);
}

}  // namespace

#include <gtest/gtest.h>

#include "autoplay/player.h"
#include "autoplay/screen_view.h"
#include "core/flow/level_manager.h"
#include "engine/graphics/camera.h"
#include "game/play_up_to.h"
#include "tools/makeup/eyelashes.h"

namespace autoplay {
namespace {

using namespace core;

constexpr float kFrame = 1.0F / 60;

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

// A strip brought over the eye, from below up to the iris or from the side to the brow, goes onto its lid; one held
// beside the eye does not. Each comes in sideways, at its height, so as not to pass over the eye on the way.
TEST(Eyelashes, AStripBroughtAnywhereOverItsEyeGoesOntoTheLid) {
    struct Case {
        Vec2 fromLid;
        bool sticks;
    };
    for (const Case& each : {Case{{0, -0.8F}, true}, Case{{0.2F, 0.6F}, true}, Case{{1.1F, -0.3F}, false}}) {
        Launched game({.firstLevel = 1, .size = {540, 960}});
        Player player(game);
        auto& tweezers = dynamic_cast<tools::Eyelashes&>(*PlayUpTo(player, "Eyelashes"));
        const Ref<Node> lid = CustomerParts().Eyelash.at(0);
        Node& strip = *tweezers.GetNode().Find("Hop/Ani/Box/Strip-l");
        player.PlayUntil([&] { return tweezers.Target() == lid && strip.Find("Lash/Tweezers")->IsActive(); });
        player.Wait(0.2F);
        const Camera& camera = *Camera::Main();
        Finger finger;
        const auto carryTo = [&](Vec2 point) {
            for (int step = 0; step < 30; ++step) {
                const Vec2 way = camera.WorldToScreen(point) - camera.WorldToScreen(tweezers.Position());
                finger.MoveTo(finger.Position() + way / static_cast<float>(30 - step));
                game.Step(kFrame);
            }
        };
        const Vec2 lidAt(lid->Position());
        finger.Press(camera.WorldToScreen(lidAt + Vec2(2, -2.5F)));
        for (float time = 0; time < 3 && Distance(Vec2(strip.LocalPosition()), {}) > 0.01F; time += kFrame) {
            game.Step(kFrame);
        }
        ASSERT_FALSE(lid->IsActive());
        carryTo(lidAt + Vec2(2, each.fromLid.y));
        ASSERT_FALSE(lid->IsActive());
        carryTo(lidAt + each.fromLid);
        for (int frame = 0; frame < 30; ++frame) game.Step(kFrame);
        EXPECT_EQ(lid->IsActive(), each.sticks) << each.fromLid.x << ", " << each.fromLid.y;
        finger.Lift();
    }
}

/// How many hint gloves the frame draws, as a person sees them.
std::size_t GlovesDrawn() {
    const ScreenView view = LookAtScreen();
    return std::ranges::count_if(view.drawn, [](const Drawn& drawn) { return drawn.picture.starts_with("hint/"); });
}

// A strip comes out of the box only while a finger is down. One glove asks for that press, on the bare eye where the
// strip goes, from the moment that the strip is taken: a second glove used to blink on the strip in the box, and it
// rode along under the strip as it was carried, over the lips or the box.
TEST(Eyelashes, OneGloveOnTheBareEyeAsksForThePressThatBringsTheStrip) {
    for (const int level : {1, 2}) {
        Launched game({.firstLevel = level});
        Player player(game);
        auto& tweezers = dynamic_cast<tools::Eyelashes&>(*PlayUpTo(player, "Eyelashes"));
        const Refs<Node>& lids = CustomerParts().Eyelash;
        std::size_t mostGloves = 0;
        int framesOffTheBareEye = 0;
        player.PlayUntil([&] {
            mostGloves = std::max(mostGloves, GlovesDrawn());
            const auto bare = std::ranges::find_if(lids, [](const Ref<Node>& lid) { return !lid->IsActive(); });
            const auto nearer = [&](const Ref<Node>& lid) {
                const Vec2 hinted = tweezers.Hint()->Target();
                return Distance(hinted, lid->Position()) <
                       Distance(hinted, lids.at(lid == lids.at(0) ? 1 : 0)->Position());
            };
            // She moves her head now and then, and the hint stays where it was sent: nearer the one eye than the other.
            if (bare != lids.end() && tweezers.Target() == *bare && (!tweezers.Hint() || !nearer(*bare))) {
                ++framesOffTheBareEye;
            }
            return lids.at(1)->IsActive();
        });
        EXPECT_EQ(mostGloves, 1U) << "level " << level;
        EXPECT_EQ(framesOffTheBareEye, 0) << "level " << level;
    }
}

}  // namespace
}  // namespace autoplay

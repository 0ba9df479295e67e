#include <gtest/gtest.h>

#include "autoplay/finger.h"
#include "autoplay/player.h"
#include "autoplay/screen_view.h"
#include "core/flow/level_manager.h"
#include "core/tools/eyebrow.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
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

// Taken from the tray, the box waits in hand for the press that brings the first strip out. A person who waits to be
// shown what to do is shown it, on the eye where that strip goes, within the rise of the box.
TEST(Eyelashes, TheBoxInHandShowsWhereToPressBeforeAnyPress) {
    constexpr float kRiseSeconds = 1.5F;
    constexpr float kStep = 1.0F / 30;
    Launched game({.firstLevel = 1});
    Player player(game);
    auto& tweezers = dynamic_cast<tools::Eyelashes&>(*PlayUpTo(player, "Eyelashes"));
    player.PlayUntil([&] { return tweezers.State() == ToolState::Moving; });
    for (float waited = 0; waited < kRiseSeconds; waited += kStep) game.Step(kStep);
    ASSERT_EQ(tweezers.State(), ToolState::Moving) << "nobody pressed";
    ASSERT_TRUE(tweezers.Hint() && tweezers.Hint()->GetNode().IsActive());
    EXPECT_EQ(GlovesDrawn(), 1U);
    EXPECT_LT(Distance(tweezers.Hint()->Target(), CustomerParts().Eyelash.front()->Position()), 0.1F);
}

// A finger put down while the serum opens finds the pad far off once it may follow, and the pad glides up to just
// above the finger. When it passes the sallow patch on the way, it stops there to pat: it used to glide on, and then
// stayed above the patch, patting while a finger was down and taking nothing away, with nothing on the screen to say
// why. It pats the patch away whether the finger holds on or lifts and presses again.
TEST(Eyelashes, ThePadThatMeetsTheSallowPatchOnItsWayToTheFingerPatsItAway) {
    constexpr float kFrame = 1.0F / 30;
    for (const bool lifts : {false, true}) {
        SCOPED_TRACE(lifts ? "the finger lifts and presses again" : "the finger holds on");
        Launched game({.firstLevel = 9, .fps = 30, .size = {540, 960}});
        Player player(game);
        auto& bottle = dynamic_cast<tools::Eyelashes&>(*PlayUpTo(player, "Eyelashes"));
        player.PlayUntil([&] { return bottle.State() == ToolState::Moving && bottle.IsDragBlocked(); });
        player.Wait(kFrame);
        const auto run = [&](float seconds) {
            for (float time = 0; time < seconds; time += kFrame) game.Step(kFrame);
        };
        const Ref<Eyebrow> patch = CustomerParts().FaceYellow->Get<Eyebrow>();
        const Camera& camera = *Camera::Main();
        // Just below the patch, so that the pad comes to rest just above it.
        Finger finger;
        finger.Press(camera.WorldToScreen(patch->GetNode().Position() - Vec3(0, 0.3F, 0)));
        for (int frame = 0; frame < 90 && bottle.State() != ToolState::Using; ++frame) {
            finger.MoveTo(finger.Position() + Vec2(frame % 2 == 0 ? 1 : -1, 0));
            game.Step(kFrame);
        }
        run(1);
        if (lifts) {
            finger.Lift();
            run(0.5F);
            finger.Press(Vec2(Global<Screen>().size) / 2.0F);
        }
        run(patch->proTime + 1);
        finger.Lift();
        EXPECT_TRUE(patch->isSuc) << "patted for " << patch->CompletionProgress << " s";
        run(2);
        EXPECT_EQ(bottle.State(), ToolState::Used);
    }
}

}  // namespace
}  // namespace autoplay

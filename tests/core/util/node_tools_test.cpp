/*
 * Checks the node helpers and the touch receiver in a bare test world: the weekly check, the
 * search for hidden nodes, the switching of children, and touches cast through a camera. The touch
 * tests note each event as a word and a rounded world x, so one list shows kind, place and order.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "core/util/one_touch_receiver.h"
#include "core/util/qb_velto_tools.h"
#include "engine/geometry/collider.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "support/test_world.h"

namespace core {
namespace {

using testing::ElementsAre;

/// 2026-12-27, a Sunday, at noon.
constexpr double kSundayNoon = 1798372800;
constexpr double kDay = 86400;

struct NodeTools : support::WorldTest {};

TEST_F(NodeTools, AWeekStartsOnSunday) {
    // Fixes the time zone so that the weekday does not depend on the machine. The C library takes
    // up the change through tzset.
    setenv("TZ", "UTC", 1);
    tzset();
    // Day 0 is a Sunday, days 1 and 6 are the Monday and Saturday after it, and day 7 is the next
    // Sunday. The call gives true while a week goes on and false when one begins.
    for (const auto& [day, sameWeek] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {6, true}, {7, false}}) {
        Global<Calendar>().now = [day] { return kSundayNoon + day * kDay; };
        EXPECT_EQ(QBVeltoTools::IsNextWeek(), sameWeek) << day;
    }
}

TEST_F(NodeTools, FindsHiddenNodesBelowShownOnesOnly) {
    Node& shown = AddNode("Shown");
    Node& hidden = shown.AddChild("Inner").AddChild("Hidden");
    hidden.SetActive(false);
    AddNode("Off").SetActive(false);
    // The first argument names the root and the second is a path below it. A path that leads
    // nowhere gives an empty reference.
    EXPECT_EQ(QBVeltoTools::FindHiddenTransform("Shown", "Inner/Hidden").Get(), &hidden);
    EXPECT_FALSE(QBVeltoTools::FindHiddenTransform("Off", "Inner/Hidden"));
    EXPECT_FALSE(QBVeltoTools::FindHiddenTransform("Shown", "Missing"));

    QBVeltoTools::SetChildObjectState(shown, false);
    EXPECT_FALSE(shown.Find("Inner")->IsActive());
    // An empty reference must be accepted and do nothing.
    QBVeltoTools::SetChildObjectState({}, true);
    const glm::quat turn = QBVeltoTools::GetQuaternionByAxisAndAngle({0, 0, 2}, 180);
    EXPECT_NEAR(turn.w, 0, 1e-6);
    // The axis is used at the length given: half of 180 degrees is 90, so w is cos 90 = 0 and z is
    // 2 * sin 90 = 2. A unit turn needs a unit axis.
    EXPECT_FLOAT_EQ(turn.z, 2);
}

// The collider is 2 wide and centred on x = 3, so a press hits between 2 and 4. The members are
// declared in the order they need, as the receiver is added to the node above it.
struct Touches : support::WorldTest {
    Touches() {
        camera.size = 10;
        node.SetPosition({3, 0, 0});
        node.Add<BoxCollider>().size = {2, 2};
        receiver.onlyOnHit = true;
        for (auto* event : {&receiver.eventWhenTouchDown, &receiver.eventWhenTouchMove, &receiver.eventWhenTouchUp}) {
            const char* kind = event == &receiver.eventWhenTouchDown ? "down"
                               : event == &receiver.eventWhenTouchUp ? "up"
                                                                     : "move";
            event->Add({&receiver, [this, kind](Vec3 at) {
                            heard.push_back(kind + std::string(" ") + std::to_string(std::lround(at.x)));
                        }});
        }
    }

    // 1920 pixels over 20 units make 96 pixels a unit, and 540 is the middle of the width, so x =
    // 3 lies at pixel 540 + 288 = 828.
    static void Finger(TouchPhase phase, float worldX) {
        // The camera shows 10 units above and below its centre on 1920 pixels.
        Global<Input>().Report(0, phase, {540 + worldX * 96, 960});
        RunFrames(1);
    }

    Camera& camera = AddNode("Camera").Add<Camera>();
    Node& node = AddNode("Receiver");
    OneTouchReceiver& receiver = node.Add<OneTouchReceiver>();
    std::vector<std::string> heard;
};

TEST_F(Touches, APressCountsOnlyOnItsNodeWhileHoldAndReleaseCountAnywhere) {
    // This press misses the node and is not heard, but its release is. The second press hits, and
    // its hold and release count although x = 0 is off the collider.
    Finger(TouchPhase::Began, -3);
    Finger(TouchPhase::Ended, -3);
    Finger(TouchPhase::Began, 3);
    Finger(TouchPhase::Held, 0);
    Finger(TouchPhase::Ended, 0);
    EXPECT_THAT(heard, ElementsAre("up -3", "down 3", "move 0", "up 0"));
}

}  // namespace
}  // namespace core

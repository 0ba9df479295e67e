#include "core/rig/camera_restricted_area.h"
#include "core/rig/draw_dashed_line.h"
#include "core/rig/touch_operating_system.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/input/input_cover.h"
#include "support/test_world.h"

namespace core {
namespace {

/// The view is 10 by 20 units around the origin, 100 pixels to a unit.
struct Drag : support::WorldTest {
    Drag() {
        Global<Screen>().size = {1000, 2000};
        Node& camera = AddNode("Camera");
        camera.Add<Camera>().size = 10;
        camera.Add<CameraRestrictedArea>();
        drag.SwitchingState(OperationStatus::workable);
        RunFrames(1);
    }

    static void Finger(TouchPhase phase, Vec2 pixel, int finger = 0) {
        Global<Input>().Report(finger, phase, pixel);
        RunFrames(1);
    }

    void ExpectAt(Vec2 place) {
        EXPECT_LT(Distance(tool.Position(), place), 1e-3F) << tool.Position().x << ", " << tool.Position().y;
    }

    Node& tool = AddNode("Tool");
    TouchOperatingSystem& drag = tool.Add<TouchOperatingSystem>();
};

TEST_F(Drag, FollowsOneFingerAndNeverJumpsAfterAPause) {
    Finger(TouchPhase::Began, {100, 100});
    EXPECT_FALSE(drag.SwitchingState(OperationStatus::workable));
    Finger(TouchPhase::Held, {200, 300});
    ExpectAt({1, 2});

    drag.SwitchingState(OperationStatus::unallowable);
    Finger(TouchPhase::Held, {400, 300});
    drag.SwitchingState(OperationStatus::workable);
    Finger(TouchPhase::Held, {450, 300});
    ExpectAt({1, 2});

    Finger(TouchPhase::Began, {900, 900}, 1);
    Finger(TouchPhase::Held, {300, 300});
    ExpectAt({1, 2});
}

TEST_F(Drag, StopsOutsideTheViewAndComesBackOnRelease) {
    tool.SetPosition({4, -8.5F, -3});
    Finger(TouchPhase::Began, {100, 900});
    Finger(TouchPhase::Held, {400, 700});
    Finger(TouchPhase::Held, {600, 600});
    ExpectAt({7, -10.5F});
    Finger(TouchPhase::Held, {500, 600});
    ExpectAt({6, -10.5F});
    // Let go of, it rests a margin inside the side and above the bottom edge.
    Finger(TouchPhase::Ended, {500, 600});
    ExpectAt({3.5F, -8});
    EXPECT_EQ(tool.Position().z, -3);

    // Let go of under the buttons along the top, it rests below them.
    Finger(TouchPhase::Began, {500, 600});
    Finger(TouchPhase::Held, {500, 2600});
    Finger(TouchPhase::Ended, {500, 2600});
    ExpectAt({3.5F, 6});
}

TEST_F(Drag, AFingerThatCameDownOnACoverMovesNothingEvenAfterIt) {
    Node& cover = AddNode("Cover").Add<InputCover>().GetNode();
    Finger(TouchPhase::Began, {100, 100});
    cover.SetActive(false);
    Finger(TouchPhase::Held, {200, 100});
    Finger(TouchPhase::Held, {300, 100});
    Finger(TouchPhase::Ended, {300, 100});
    ExpectAt({0, 0});
    Finger(TouchPhase::Began, {100, 100});
    Finger(TouchPhase::Held, {200, 100});
    ExpectAt({1, 0});
}

// A finger may go down anywhere, and drags from there; but what it carries never stays far from it, whether the finger
// went down away from it or moved on while it could not follow.
TEST_F(Drag, WithAReachAThingFarFromTheFingerComesToItAndThenFollows) {
    struct Case {
        float reach;
        Vec2 down;
        Vec2 comesTo;
    };
    for (const auto& [reach, down, comesTo] : {
             Case{0, {900, 1000}, {0, 0}},  // without a reach, at any distance
             Case{1, {900, 1000}, {3, 0}},  // drawn in to its reach, on the side where it was
             Case{1, {500, 300}, {0, -6}}, Case{1, {560, 1040}, {0, 0}},  // within reach, it keeps its place
         }) {
        tool.SetPosition({0, 0, -3});
        drag.reach = reach;
        Finger(TouchPhase::Began, down);
        for (int i = 0; i < 60; ++i) Finger(TouchPhase::Held, down);
        ExpectAt(comesTo);
        EXPECT_EQ(tool.Position().z, -3);
        Finger(TouchPhase::Held, down + Vec2(-100, 0));
        ExpectAt(comesTo + Vec2(-1, 0));
        Finger(TouchPhase::Ended, down + Vec2(-100, 0));
    }

    // One that could not follow for a while is drawn in once it may.
    tool.SetPosition({0, 0, -3});
    Finger(TouchPhase::Began, {500, 1000});
    drag.SwitchingState(OperationStatus::unallowable);
    Finger(TouchPhase::Held, {500, 1400});
    drag.SwitchingState(OperationStatus::workable);
    for (int i = 0; i < 60; ++i) Finger(TouchPhase::Held, {500, 1400});
    ExpectAt({0, 3});
}

using DashedFrame = support::WorldTest;

TEST_F(DashedFrame, GoesRoundTheRectangleWithAMarginAndReusesItsLine) {
    Node& node = AddNode("Area");
    auto& frame = node.Add<DrawDashedLine>();
    const ScopeMonitoring::Rectangle area({-1, 0.5F}, {1, 0.5F}, {-1, -0.5F}, {1, -0.5F});
    frame.SetLine(area);
    frame.OnHide();
    EXPECT_FALSE(frame.IsShown());
    frame.SetLine(area);
    EXPECT_TRUE(frame.IsShown());
    ASSERT_EQ(node.Children().size(), 1U);

    const LineRenderer& line = *node.GetInChildren<LineRenderer>();
    ASSERT_EQ(line.points.size(), 34U);
    const std::map<std::size_t, Vec2> expected{{0, {-1.2F, 0.7F}},  {1, {1.08F, 0.7F}},  {6, {1.2F, 0.7F}},
                                               {7, {1.2F, 0.686F}}, {17, {1.2F, -0.7F}}, {28, {-1.2F, -0.7F}}};
    for (const auto& [index, point] : expected) EXPECT_LT(Distance(line.points[index], point), 1e-4F) << index;
    RunFor(1);
    EXPECT_NEAR(line.offset, 0.5F, 1e-3F);

    EXPECT_TRUE(area.IsPointInRectangle({1, 0}));
    EXPECT_FALSE(area.IsPointInRectangle({0, 0.6F}));
    EXPECT_FALSE(area.IsPointInRectangle({-1.1F, 0}));
}

}  // namespace
}  // namespace core

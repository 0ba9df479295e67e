/*
 * Feeds touches into Input, runs frames and checks which node Pointer picks and which hooks get
 * called. Pad stands in for both colliders and widgets, and its letters let a whole gesture be
 * compared as a short word.
 */
#include "engine/input/pointer.h"

#include "engine/input/input.h"
#include "support/test_world.h"

namespace engine {
namespace {

/// Covers the screen left of `right`, and spells its hooks as p, d and r.
class Pad final : public HitArea {
public:
    std::optional<Hit> HitTest(Vec2 point) const override {
        return point.x < right ? std::optional(Hit{GetNode(), isWidget, rank}) : std::nullopt;
    }

    float right = 100;
    bool isWidget = false;
    float rank = 0;
    std::string hooks;

private:
    void OnPress() override { hooks += 'p'; }
    void OnDrag() override { hooks += 'd'; }
    void OnRelease() override { hooks += 'r'; }
};

class PointerTest : public support::WorldTest {
protected:
    Input& input = Global<Input>();
    Pad& pad = AddNode("Pad").Add<Pad>();
};

TEST_F(PointerTest, ThePressedNodeKeepsTheHoldWhereverItGoesAndASecondFingerChangesNothing) {
    input.Report(0, TouchPhase::Began, {50, 0});
    RunFrames(2);
    input.Report(0, TouchPhase::Held, {500, 0});
    input.Report(1, TouchPhase::Began, {60, 0});
    RunFrames(1);
    input.Report(1, TouchPhase::Ended, {60, 0});
    RunFrames(1);
    EXPECT_EQ(input.PointerPosition().x, 500);
    input.ReleaseAll();
    RunFrames(3);
    // Finger 0 moves once, yet there are four drags, as many as the frames of the hold; the second
    // finger, though on the pad, adds no p.
    EXPECT_EQ(pad.hooks, "pddddr");
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(PointerTest, TwoTapsWithinOneFrameAreBothSeen) {
    for (int tap = 0; tap < 2; ++tap) {
        input.Report(0, TouchPhase::Began, {50, 0});
        input.Report(0, TouchPhase::Ended, {50, 0});
    }
    RunFrames(5);
    // Both taps are over before the first frame, so their hooks can only come from stored touch
    // changes, not from the state of the finger.
    EXPECT_EQ(pad.hooks, "pdrpdr");
}

TEST_F(PointerTest, AWidgetComesBeforeTheNearestCollider) {
    pad.rank = 5;
    AddNode("Farther").Add<Pad>().right = 200;
    auto& widget = AddNode("Widget").Add<Pad>();
    widget.isWidget = true;
    widget.right = 20;

    const auto nameAt = [](float x) { return Global<Pointer>().Pick({x, 0})->node->Name(); };
    // Widget has rank 0 against Pad's 5 and still wins. Between Pad and Farther, neither of them a
    // widget, the higher rank decides.
    EXPECT_EQ(nameAt(10), "Widget");
    EXPECT_EQ(nameAt(50), "Pad");
    EXPECT_EQ(nameAt(150), "Farther");
    widget.GetNode().SetActive(false);
    EXPECT_EQ(nameAt(10), "Pad");
}

}  // namespace
}  // namespace engine

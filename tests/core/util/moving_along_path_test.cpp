/*
 * Sends a walker along a few points and checks the places it visits and how often its end event
 * fires. The speed is so high that a segment is covered within one frame, so the track shows only
 * the points themselves.
 */
#include <gmock/gmock.h>

#include "core/util/moving_along_path.h"
#include "support/test_world.h"

namespace core {
namespace {

using testing::ElementsAre;

constexpr Vec3 kA{0, 0, 0};
constexpr Vec3 kB{1, 0, 0};
constexpr Vec3 kC{1, 2, 0};

struct Path : support::WorldTest {
    // The node is off while its component is filled in, because moveWhenStart sets the walk going
    // once the node is switched on. Points added later could come too late.
    MovingAlongPath& Walker(std::vector<Vec3> points, bool reverse, bool loop) {
        Node& node = AddNode("Walker");
        node.SetActive(false);
        auto& path = node.Add<MovingAlongPath>();
        path.points = std::move(points);
        path.reverse = reverse;
        path.loop = loop;
        path.moveWhenStart = true;
        path.speed = 1000;
        path.eventAtEnd.Add({&path, [this] { ++ends; }});
        node.SetActive(true);
        return path;
    }

    /// The places where the walker stood after each frame, each once in a row.
    std::vector<Vec3> Track(const MovingAlongPath& path, int frames) {
        std::vector<Vec3> places;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const Vec3 at = path.GetNode().Position();
            if (places.empty() || places.back() != at) places.push_back(at);
        }
        return places;
    }

    int ends = 0;
};

TEST_F(Path, ThereAndBackWalksToTheEndAndReturnsOnce) {
    const MovingAlongPath& path = Walker({kA, kB, kC}, true, false);
    // The track opens with kB because the first frame already leaves kA. Thirty frames are more
    // than the trip needs, so a second round or a second end event would show.
    EXPECT_THAT(Track(path, 30), ElementsAre(kB, kC, kB, kA));
    EXPECT_EQ(ends, 1);
}

TEST_F(Path, AClosedLoopComesBackToItsStartAndGoesOn) {
    const MovingAlongPath& path = Walker({kA, kB, kC}, false, true);
    // From kC the walker goes straight back to kA, and a loop never reports an end.
    EXPECT_THAT(Track(path, 16), ElementsAre(kB, kC, kA, kB, kC, kA, kB, kC));
    EXPECT_EQ(ends, 0);
}

TEST_F(Path, OnePointOrASegmentOfNoLengthDoesNotHoldUpTheFrames) {
    const MovingAlongPath& single = Walker({kB}, false, true);
    // No distance has to be covered here, so a walk that went on until some was used up would
    // never leave its frame. Reaching frame 50 shows that each frame returned.
    const MovingAlongPath& still = Walker({kC, kC}, true, true);
    RunFrames(50);
    EXPECT_EQ(Global<Clock>().frame, 50U);
    EXPECT_EQ(still.GetNode().Position(), kC);
    EXPECT_EQ(single.GetNode().Position(), kB);
}

}  // namespace
}  // namespace core

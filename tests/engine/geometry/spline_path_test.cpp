/*
 * Checks that a path runs through its nodes, clamps distances outside its length to the ends, and
 * finds positions by length travelled.
 */
#include "engine/geometry/spline_path.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SplinePath, PassesThroughItsNodesAtAnEvenPace) {
    SplinePath path({{0, 0}, {1, 1}, {4, 0}});
    path.SetScale(1, {3, 3});
    EXPECT_FLOAT_EQ(path.CurveLength(0) + path.CurveLength(1), path.Length());
    EXPECT_LT(Distance(path.At(path.CurveLength(0)).position, {1, 1}), 1e-4F);
    EXPECT_NEAR(path.At(path.CurveLength(0)).scale.y, 3, 1e-4F);
    EXPECT_EQ(path.At(-1).position, Vec2(0, 0));
    EXPECT_LT(Distance(path.At(99).position, {4, 0}), 1e-4F);
    for (float along = 0.2F; along < path.Length(); along += 0.2F) {
        // The straight distance falls slightly short of the 0.2 travelled along a bend, hence the
        // tolerance.
        EXPECT_NEAR(Distance(path.At(along - 0.2F).position, path.At(along).position), 0.2F, 0.005F);
    }
}

}  // namespace
}  // namespace engine

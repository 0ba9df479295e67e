/*
 * Samples the eases from InSine to InOutBounce for jumps, and checks that names read from text
 * give the expected curves and that an unknown name throws.
 */
#include "engine/animation/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Ease EaseNamed(const char* name) {
    Ease ease{};
    ReadPlain(ease, name);
    return ease;
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    constexpr int kSamples = 2000;
    for (int ease = static_cast<int>(Ease::InSine); ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (int i = 0; i < kSamples; ++i) {
            const auto at = [&](int n) { return Eased(static_cast<Ease>(ease), static_cast<float>(n) / kSamples); };
            // An even run from 0 to 1 climbs 0.0005 a step, so 0.01 leaves room for steep curves,
            // up to a slope of 20.
            ASSERT_NEAR(at(i), at(i + 1), 0.01) << "ease " << ease << " at " << i;
        }
    }
}

TEST(Ease, NamesMatchTheirCurves) {
    EXPECT_EQ(EaseNamed("InOutBounce"), Ease::InOutBounce);
    EXPECT_GT(Eased(EaseNamed("OutBack"), 0.6F), 1.05F);
    EXPECT_FLOAT_EQ(Eased(EaseNamed("InQuad"), 0.5F), 0.25F);
    EXPECT_ANY_THROW(EaseNamed("Back"));
}

}  // namespace
}  // namespace engine

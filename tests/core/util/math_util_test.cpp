/*
 * Pins down number formatting, angle arithmetic, random orders and the classing of screens with
 * worked inputs. Functions that need only their arguments use plain TEST. Those that shuffle, pick
 * or read the screen use the Maths fixture, which sets up the test world.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "core/util/math_util.h"
#include "core/util/qb_velto_tools.h"
#include "engine/input/input.h"
#include "support/test_world.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

struct Maths : support::WorldTest {};

TEST(MathUtil, WritesLongNumbersShort) {
    // Each suffix stands for a further factor of 1000: aa is 10^15, and hh, seven steps on, is
    // 10^36, so 1e38 reads 100.00hh. Below 1000 the flag decides whether two decimals are kept.
    // Negative numbers are never shortened here, only grouped by commas.
    const std::vector<std::tuple<float, bool, std::string>> cases{
        {1234567, false, "1.23M"}, {999, false, "999"},     {5.5F, true, "5.50"},     {2.5e9F, false, "2.50B"},
        {1500, false, "1.50K"},    {12345, true, "12.35K"}, {3e15F, false, "3.00aa"}, {1e38F, false, "100.00hh"},
        {-1234, false, "-1,234"},  {-2.25F, true, "-2.25"}, {0, false, "0"},
    };
    for (const auto& [number, isTime, text] : cases)
        EXPECT_EQ(MathUtil::ReadLongNumber(number, isTime), text) << number;
}

TEST(MathUtil, FoldsAndMeasuresAngles) {
    // 270 folds to 360 - 270 = 90 and loses its direction, while -90 keeps its sign.
    EXPECT_EQ(MathUtil::GetSmallAngle(270), 90);
    EXPECT_EQ(MathUtil::GetSmallAngle(-90), -90);
    EXPECT_EQ(MathUtil::GetSmallAngle(400), 40);
    EXPECT_FLOAT_EQ(MathUtil::CalculateAngleBetweenTwoVectors({1, 0, 0}, {0, 1, 0}), 90);
    EXPECT_FLOAT_EQ(MathUtil::CalculateAngleBetweenTwoVectors({0, 1, 0}, {1, 0, 0}), -90);
    // The two vectors lie at about 179.43 and -179.43 degrees. Their plain difference is -358.85,
    // which has to wrap round to 1.146.
    EXPECT_THAT(MathUtil::CalculateAngleBetweenTwoVectors({-1, 0.01F, 0}, {-1, -0.01F, 0}), FloatNear(1.146F, 1e-3F));
    EXPECT_FLOAT_EQ(MathUtil::CalculateAngleBetweenTwoVectors({1, 0, 0}, {-1, 0, 0}), 180);
    EXPECT_FLOAT_EQ(MathUtil::AngleBetween2Vectors({1, 0, 0}, {0, 0, 2}), 90);
}

TEST(MathUtil, TheAngleBetweenParallelVectorsIsZero) {
    // Rounding can push the cosine of parallel vectors just above 1, where acos gives NaN. Uneven
    // components make such rounding likely.
    for (const Vec3 v : {Vec3(0.1F, 0.2F, 0.3F), Vec3(3, 7, 11), Vec3(1e-3F, 5, 0)}) {
        const float angle = MathUtil::AngleBetween2Vectors(v, v * 3.0F);
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_THAT(angle, FloatNear(0, 0.05F));
    }
    EXPECT_FLOAT_EQ(MathUtil::AngleBetween2Vectors({1, 1, 0}, {-2, -2, 0}), 180);
    // A vector of no length has no direction, and the answer is 0 rather than a division by zero.
    EXPECT_EQ(MathUtil::AngleBetween2Vectors({}, {1, 0, 0}), 0);
}

TEST(MathUtil, ClampsAnglesRoundTheCircleAsItAlwaysHas) {
    EXPECT_EQ(MathUtil::ClampAngle(50, 10, 90), 50);
    EXPECT_EQ(MathUtil::ClampAngle(5, 10, 90), 10);
    EXPECT_EQ(MathUtil::ClampAngle(120, 10, 90), 90);
    // The range runs from 300 through 360 to 30. -20 is the same direction as 340, which lies
    // inside and comes back in that form.
    EXPECT_EQ(MathUtil::ClampAngle(-20, 300, 30), 340);
    EXPECT_EQ(MathUtil::ClampAngle(370, 0, 45), 10);
}

TEST(MathUtil, TurnsAVectorClockwise) {
    const Vec2 turned = MathUtil::GetVectorFromAnotherVectorAndAngle({1, 0}, 90);
    // The cosine of 90 degrees is not exactly 0 in floating point, hence the tolerance.
    EXPECT_THAT(turned.x, FloatNear(0, 1e-6F));
    EXPECT_THAT(turned.y, FloatNear(-1, 1e-6F));
}

TEST_F(Maths, ShufflesEveryNumberOnceAndPicksEveryEnumValue) {
    EXPECT_THAT(MathUtil::RandomOrderElement(1), ElementsAre(0));
    EXPECT_TRUE(MathUtil::RandomOrderElement(0).empty());
    std::vector<int> order = MathUtil::RandomOrderElement(50);
    // Two shuffles of 50 numbers agree once in 50! tries, so a match means that the order is not
    // random.
    EXPECT_NE(order, MathUtil::RandomOrderElement(50));
    std::ranges::sort(order);
    std::vector<int> all(50);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(order, all);

    std::set<IPhoneDeviceType> seen;
    // A hundred draws miss one of three equally likely values with a chance below 1 in 10^17.
    for (int i = 0; i < 100; ++i) seen.insert(MathUtil::GetRandomEnum<IPhoneDeviceType>());
    EXPECT_EQ(seen.size(), 3U);
}

TEST_F(Maths, ClassesScreensByTheirShape) {
    // The long side over the short one decides: about 1.33, 1.78 and 2.17. The last size is given
    // in landscape, so the order of the sides must not matter.
    const std::vector<std::pair<Int2, IPhoneDeviceType>> screens{{{1536, 2048}, IPhoneDeviceType::IPad},
                                                                 {{1080, 1920}, IPhoneDeviceType::IPhone},
                                                                 {{2340, 1080}, IPhoneDeviceType::IPhoneX}};
    for (const auto& [size, type] : screens) {
        Global<Screen>().size = size;
        EXPECT_EQ(QBVeltoTools::GetDeviceType(), type) << size.x;
    }
    // A ratio of 1.65 gives the value halfway between the two arguments.
    Global<Screen>().size = {1000, 1650};
    EXPECT_FLOAT_EQ(QBVeltoTools::GetScreenCorrectValue(10, 20), 15);
}

}  // namespace
}  // namespace core

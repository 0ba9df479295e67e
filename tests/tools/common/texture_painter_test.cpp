/*
 * Feeds made-up pixel counts to the progress measurement under three rule sets, checking that the
 * pass threshold and the total sent to the progress bar are the same number.
 */
#include "tools/common/texture_painter.h"

#include "core/events/action_tool.h"
#include "support/test_world.h"
#include "tools/makeup/air_cushion.h"
#include "tools/makeup/diy_lipstick.h"

namespace tools {
namespace {

class Meter final : public ToolBase, public TexturePainter {
public:
    // ToolBase is listed first among the bases, so it is already constructed when *this is passed
    // on here.
    explicit Meter(const PainterRules& rules) : TexturePainter(*this, rules) {}

    bool IsEnough(int finished, int visible) const {
        // Two sprites, so that it is their sums that count.
        std::vector<PixelsInfo> stains;
        stains.emplace_back(nullptr, nullptr);
        stains.emplace_back(nullptr, nullptr);
        // With 899 of 1000, the first sprite is full at 899 of 899 and the second adds 101
        // unpainted pixels.
        stains[0].AllFilling = stains[0].currentFilling = finished;
        stains[1].AllFilling = visible - finished;
        return MeasureProgress(stains);
    }
};

using TexturePainterTest = support::WorldTest;

TEST_F(TexturePainterTest, EachToolIsSatisfiedExactlyWhenItsBarIsFull) {
    float barTotal = 0;
    ActionTool::UIAction().UI_AddBar = {world.Scene(), [&barTotal](float, float total, int) { barTotal = total; }};
    for (const auto& [rules, needed] :
         {std::pair{PainterRules{}, 900}, {airCushion::kPainting, 850}, {DiyLipstick::kPainting, 800}}) {
        // Each needed count is out of 1000 visible pixels, so 850 means 85 percent.
        const Meter meter(rules);
        EXPECT_FALSE(meter.IsEnough(needed - 1, 1000)) << needed;
        EXPECT_TRUE(meter.IsEnough(needed, 1000)) << needed;
        EXPECT_FLOAT_EQ(barTotal, static_cast<float>(needed));
        // Both sums are zero here, so a plain "painted >= required share" comparison would hold as
        // 0 >= 0.
        EXPECT_FALSE(meter.IsEnough(0, 0)) << "nothing to paint is never complete";
    }
}

}  // namespace
}  // namespace tools

#pragma once

#include "core/flow/flat_iron_hair_point.h"
#include "core/flow/hair_color.h"
#include "tools/hairstyle/dye_tool.h"

namespace tools {

/// The dye comb: it carries each blob to its spot on the hair, then combs a row of points through.
class HairDyeCream final : public DyeTool {
public:
    static void Describe(Schema<HairDyeCream>& schema);

    Ref<ColorDisc> StyleDisc() const override { return colorDisc; }
    void EnableEnd() override;
    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnScooped() override;

    void OnStyleChosen();
    void CarryLiquid();
    void Comb();
    void CombPoint(FlatIronHairPoint& point);
    /// Each of these is false when there is none left to point at.
    bool HintAtNextBlob() const;
    bool HintAtNextPoint() const;

    Ref<ColorDisc> colorDisc;
    /// Marked as dyed at the end.
    Refs<HairColor> ShowHair;

    Refs<FlatIronHairPoint> hairPoints_;
    /// The point being combed.
    Ref<FlatIronHairPoint> nearhc_;
};

}  // namespace tools

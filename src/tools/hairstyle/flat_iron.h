#pragma once

#include "core/flow/flat_iron_hair_point.h"
#include "core/tools/animated_tool.h"

namespace tools {

/// Is passed over a row of hair points, after which the style chosen on its disc replaces the old hair.
class flatIron final : public AnimatedTool {
public:
    static void Describe(Schema<flatIron>& schema);

    Ref<ColorDisc> StyleDisc() const override { return colorDisc; }
    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;
    void StateOnUsed() override;

    void OnBandRemoved();
    void AskForStyle();
    void OnStyleChosen();
    void Working();
    Routine DelayEndWork();
    /// The old hair, which sways while the iron is near.
    Animator& SwayingHair() const;
    /// Whether a point lies within reach of the plates, anywhere from the hinge to their far end.
    bool Irons(const Node& point) const;

    Ref<ColorDisc> colorDisc;
    Ref<SpriteRenderer> downSprite;
    /// The ends of the plates: the hinge, and the far end of the plates.
    Ref<Node> platesRoot;
    Ref<Node> platesTip;

    Refs<Node> showHairObj_;
    Refs<Node> hideHairObj_;
    Refs<FlatIronHairPoint> points_;
};

}  // namespace tools

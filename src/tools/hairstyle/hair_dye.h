#pragma once

#include "tools/common/skeleton_tool.h"

namespace tools {

/// A bowl, a bottle and a brush. The hands mix the dye by themselves; the player then brushes it on spot by spot.
class HairDye final : public SkeletonTool {
public:
    static void Describe(Schema<HairDye>& schema);
    void Check(ContentCheck& check) const override;

    Refs<Node> Goals() const override;

private:
    void OnCreate() override;
    void OnDrag() override;
    void OnRelease() override {}
    void StateOnMoving() override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override;

    /// Plays the whole preparation and then calls `back`.
    void ReadyAnim(const Callback<>& back);
    Motion TakeBowl();
    Motion Pour();
    Motion Stir();
    void Take(core::Hand hand, Node& thing, Ref<Node> dot);
    /// Sends the hint to the bare spot nearest the brush's tip.
    void PointAtSpot();
    Routine Used();

    /// The portion that travels from the bottle to the brush.
    Node& Dollop() const { return *tagArr.at(0); }
    /// The dye that gathers in the bowl.
    Node& Pool() const { return *tagArr.at(1); }

    Ref<Node> bowl;
    Ref<Node> bowl_leftHand;
    Ref<Node> oil;
    Ref<Node> oil_leftHand;
    Ref<Node> oil_rightHand;
    Ref<Node> brush;
    Ref<Node> brush_rightHand;
    Refs<Node> tagArr;
    /// The spots on the hair, disabled until the brush reaches them.
    Refs<SpriteRenderer> targetArr;
    Refs<Node> starEffects;

    // Where the bowl, the bottle and the brush stand on the tray.
    Vec3 blp{};
    Vec3 olp{};
    Vec3 slp{};
    Tween ready;
};

}  // namespace tools

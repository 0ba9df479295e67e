#pragma once

#include "engine/slicing/sliceable.h"
#include "tools/hairstyle/cutting_tool.h"

namespace tools {

/// Scissors that travel along whatever path the player draws, and cut the chosen hairstyle there. They work on clones
/// of its sprites, so that Reset can bring the whole style back.
class DiyScissors final : public CuttingTool {
public:
    static void Describe(Schema<DiyScissors>& schema);
    void Check(ContentCheck& check) const override;

    /// The scissors are travelling, and no new cut starts.
    bool MoveScissor = false;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override;

    void CloneHair();
    void HideHairObj();
    void RestoreHair();
    /// The hint draws a path across the hair, over and over.
    void ShowHowToCut();
    Routine StartMoveScissors();
    Routine Follow(std::vector<Vec2> path);
    Routine ReturnHome();
    /// One fixed step of the way to the point and round to the angle.
    void StepTowards(Vec2 point, float degrees, float turnRate);
    void Done();

    /// The chosen style's sprites, which are never cut themselves.
    Refs<Sliceable> hairObj;
    /// Holds their clones.
    Ref<Node> SlicerObjParent;
    /// Suggests where to cut.
    Ref<Node> hairLine;
    /// Some of the style has come off since it was last whole.
    bool hairCut_ = false;
};

}  // namespace tools

#pragma once

#include "core/tools/tool_temp.h"
#include "tools/cleaning/example_growing_root.h"

namespace tools {

/// One pimple, with its strands somewhere below it.
struct SqueezeAcneClass {
    static void Describe(Schema<SqueezeAcneClass>& schema);

    Ref<Node> Acne;
    Ref<Node> Acne_leftHand;
    Ref<Node> Acne_rightHand;
    /// Pulses the two hand points with "HandDotSca".
    Ref<ClipPlayer> HandAni;
};

/// The two hands squeeze one pimple after another, for as long as a finger is down anywhere. Nothing is carried.
class SqueezeAcne final : public ToolTemp {
public:
    static void Describe(Schema<SqueezeAcne>& schema);

    void Check(ContentCheck& check) const override;

private:
    void OnCreate() override {}
    void StateOnDisable() override {}
    void StateOnReady() override;
    void StateOnMoving() override {}
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override {}

    Routine SqueezingState();
    Routine Working(Ref<Node> pimple);
    Routine Extrude(Ref<ExampleGrowingRoot> strand);
    void Pulse(bool touching) const;
    void ReportProgress() const;

    std::vector<SqueezeAcneClass> squeezeAcneClasses;

    /// The strands of the current pimple.
    Refs<ExampleGrowingRoot> examples_;
    bool strandIsOut_ = false;
};

}  // namespace tools

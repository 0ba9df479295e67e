#pragma once

#include "core/tools/animated_tool.h"

namespace tools {

/// What the tools share that bring small items from a box to the face, one at a time.
class CarryingTool : public AnimatedTool {
public:
    static void Describe(Schema<CarryingTool>& schema);

protected:
    /// How near an item or a target the tool has to come.
    static constexpr float kReach = 0.5F;

    void OnFrame() override { ReadyOnDebugKey(); }
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsed() override;

    /// Puts the item under the animated part and eases it to that part's origin.
    Routine GlideOntoTool(Ref<Node> item, float rate);

    Ref<Node> Box;
};

}  // namespace tools

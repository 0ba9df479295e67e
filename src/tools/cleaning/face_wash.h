#pragma once

#include "tools/common/spot_tool.h"

namespace tools {

/// A bottle that is dabbed once on the cheek at the side of the hand that holds it.
class FaceWash final : public SpotTool {
public:
    static void Describe(Schema<FaceWash>& schema);
    void Check(ContentCheck& check) const override;

private:
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsing() override;
    void StateOnUsed() override;

    core::Hand HoldingHand() const { return rightHandDot ? core::Hand::Right : core::Hand::Left; }
    Ref<Node> Cheek(const core::CharacterSkeleton& skeleton) const;

    /// Where the hand holds the bottle while it dabs.
    Ref<Node> dianDot;
};

}  // namespace tools

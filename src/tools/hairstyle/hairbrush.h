#pragma once

#include "tools/common/spot_tool.h"

namespace tools {

/// A brush that is carried to each of the skeleton's eyebrows and rubs it smooth.
class Hairbrush final : public SpotTool {
public:
    static void Describe(Schema<Hairbrush>& schema);
    void Check(ContentCheck& check) const override;

private:
    void OnRelease() override {}
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override;
    void PlayDabSound() override;
    Routine LeaveMark() override;

    void ChangeSprite(bool str);

    /// Its look on the tray and in the hand.
    Ref<Node> straight;
    Ref<Node> bend;
};

}  // namespace tools

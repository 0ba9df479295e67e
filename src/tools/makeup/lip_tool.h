#pragma once

#include "tools/common/area_tool.h"

namespace tools {

/// What both lipsticks share: the bare mouth as their one area, and a cap that the left hand pulls off.
class LipTool : public AreaTool {
public:
    static void Describe(Schema<LipTool>& schema);

    void LipstickEnableEnd();
    void HideLeftHand();

    void Check(ContentCheck& check) const override;

protected:
    LipTool() : AreaTool({.gradient = GradientType::FadeIn}) {}

    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsed() override;

    const Dirt_Face& defaultMouse() const { return areas.at(0); }

    /// The made-up mouth.
    Ref<Node> MouseObj;

private:
    /// Where the left hand takes the cap.
    Ref<Node> addDot;
};

}  // namespace tools

#pragma once

#include "tools/common/spot_tool.h"

namespace tools {

/// A tube that is uncapped and dabbed on the skeleton's two foam points. It clears the growths under `parent`.
class AcneCream final : public SpotTool {
public:
    static void Describe(Schema<AcneCream>& schema);
    void Check(ContentCheck& check) const override;

private:
    void OnFirstFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override;
    /// No dab while the cap is on.
    void TestTrigger() override;
    bool Taking() const override { return SpotTool::Taking() || !uncapped_; }
    Routine LeaveMark() override;
    /// The pimple under the spot, which carries its frame.
    Ref<Node> FramedPart(Ref<Node> spot) const override;

    /// Puts the cap back.
    void MyReset();
    void GraspCap();
    void PullCapOff();

    Ref<Node> cap;
    /// The cap's local position on the tube, and once it is pulled off.
    Vec3 dlp{-0.44F, 1.5F, 0};
    Vec3 mlp{-0.97F, 2.87F, 0};
    Ref<Node> parent;
    /// The holders of the strands under `parent`.
    Refs<Node> args;
    Tween pull_;
    /// The tube follows the finger while the other hand uncaps it, and dabs only once the cap is off.
    bool uncapped_ = false;
};

}  // namespace tools

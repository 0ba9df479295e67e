#pragma once

#include "tools/common/carrying_tool.h"

namespace core {
class DrawDashedLine;
}

namespace tools {

/// An eyelid that gets a crease. Showing its node shows the tape for a second, and then the crease.
class EyeWhite final : public Component {
public:
    static void Describe(Schema<EyeWhite>& schema);

    void HideFrame() const;

    bool isSuc = false;

private:
    void OnEnable() override { Start(Set()); }
    Routine Set();

    Ref<Node> tape;
    Ref<Node> EyeWhiteObj;
    Ref<DrawDashedLine> dashedLine;
};

/// Takes tapes from their box and presses one onto each eyelid.
class EyelidTape final : public CarryingTool {
public:
    static void Describe(Schema<EyelidTape>& schema);

    // Animation events: the tape is off its sheet; it is on the eyelid.
    void EyelidTapeGet();
    void EyelidTapeWork();

    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;

    void PressTape();
    void TakeTape();
    void HintAtOpenEyelid() const;
    Routine DelayEndWork();

    Refs<Node> tapes;
    /// Where the left hand holds the box.
    Ref<Node> boxTran;

    Refs<EyeWhite> showWhite_;
    Ref<EyeWhite> chooseWhite_;
    Ref<Node> tape_;
    bool isGetTapes_ = false;
    /// A taking or pressing clip runs.
    bool working_ = false;
};

}  // namespace tools

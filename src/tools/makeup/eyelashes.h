#pragma once

#include "core/tools/eyebrow.h"
#include "tools/common/carrying_tool.h"

namespace tools {

/// Tweezers that bring each strip of lashes to its own eyelid. With the id 4009 it is a bottle instead, whose one
/// applicator dabs the customer's sallow patch away.
class Eyelashes final : public CarryingTool {
public:
    static void Describe(Schema<Eyelashes>& schema);

    // Animation events: a strip is out of the box; the bottle's cover comes off; the bottle is open.
    void EyelashEnableEnd();
    void OrOpenCover() const;
    void OrEnableEnd();

    /// Where the carried item belongs.
    Ref<Node> Target() const { return tarEyelash_; }
    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;
    void StateOnUsed() override;

    bool IsBottle() const;
    /// Makes the first item that is left the carried one. False when there is none.
    bool TakeNextItem();
    Routine TakeFirstItem();
    Routine PullStripOut(Ref<Node> dot);
    void PlaceStrip();
    void Dab();
    Routine DelayEndWork();

    /// For each strip, in the order of the targets: its animator, its tweezers and where the right hand holds them.
    Refs<Animator> ToolLenses;
    Refs<Node> Eyelashestweezers;
    Refs<Node> rightDot;
    // The bottle's parts.
    Ref<Node> cover;
    Ref<Node> bottle;
    Ref<Node> powderPuff;

    Refs<Node> showLenses_;
    std::size_t item_ = 0;
    Ref<Animator> lensAni_;
    Ref<Node> tarEyelash_;
    Ref<Eyebrow> tarDirt_;
};

}  // namespace tools

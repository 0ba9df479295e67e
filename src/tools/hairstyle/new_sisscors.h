#pragma once

#include "core/flow/role_sprite_path.h"
#include "tools/hairstyle/cutting_tool.h"

namespace tools {

/// Scissors that are carried from one marked point to the next. A piece drops when all its points are cut.
class NewSisscors final : public CuttingTool {
public:
    static void Describe(Schema<NewSisscors>& schema);

    /// An animation event: the blades have closed.
    void ScissorsClick();

    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override;

    void Working();
    Routine DelayEndWork();
    void ReportProgress() const;
    /// The uncut points of the pieces that still hang.
    Refs<Node> OpenPoints() const;
    Animator& HairAnimator() const { return *tarTotalHair_->Get<Animator>(); }

    Attribution attribution = Attribution::None;
    Ref<SpriteRenderer> downSprite;
    /// The finished hair replaces the whole hair at the end.
    bool isHairHeadband = false;

    std::vector<CutHairObjClass> hairObj_;
    Ref<Node> tarTotalHair_;
    Ref<Node> tarTotalHairEnd_;
    Ref<Node> tarPoint_;
};

}  // namespace tools

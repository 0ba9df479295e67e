#pragma once

#include "core/data/tool_records.h"
#include "tools/hairstyle/broken_hair.h"
#include "tools/hairstyle/cutting_tool.h"

namespace tools {

/// Scissors whose cutting clip runs while a finger is down. Its events drop the hair piece by piece.
class scissors final : public CuttingTool {
public:
    static void Describe(Schema<scissors>& schema);

    // Animation events: a piece is through, and the blades bite into the middle one.
    void ScissorsClick();
    void ScissorsCut() const;

    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override;

    Routine DelayEndWork();
    BrokenHair& Piece(std::size_t index) const { return *hairObj_.at(kFirstPiece + index)->Get<BrokenHair>(); }
    void SwayHair(bool sway) const { hairObj_.at(kWholeHair)->Get<Animator>()->SetBool("Work", sway); }

    Attribution attribution = Attribution::None;
    /// The lower blade, which passes behind the hair.
    Ref<SpriteRenderer> downSprite;
    Ref<Node> hairLine;

    Refs<Node> hairObj_;
    /// Where the blades cut, which the cutting clip moves from lock to lock.
    Ref<Node> bite_;
    std::size_t clickTime_ = 0;
};

}  // namespace tools

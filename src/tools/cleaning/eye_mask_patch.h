#pragma once

#include "core/tools/eyebrow.h"
#include "tools/common/carrying_tool.h"

namespace tools {

enum class ControlState { none, place, remove, suc };

/// Patches that are carried from their box to under the eyes, and then tapped to peel them off one at a time.
/// With the id 4002 it is a single strip for the nose.
class EyeMaskPatch final : public CarryingTool {
public:
    static void Describe(Schema<EyeMaskPatch>& schema);

    // Animation events: the box is open; a patch is out of it; the paste comes to the front.
    void ToolEnableEnd();
    void EnableEnd();
    void pasteAddLayer() const;

    ControlState controlState() const { return controlState_; }
    const Refs<Eyebrow>& ShowItem() const { return showItem_; }
    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;

    bool IsNoseStrip() const;
    /// Goes to the first patch that is left in the box, makes it the carried one, and gives its index.
    std::optional<std::size_t> TakeNextPatch();
    Routine LiftOut(Ref<Node> dot);
    Routine IEDelayUsing();
    void Stick();
    Routine DelayEndWork();
    /// False when none is left on the face.
    bool ArmStuckPatches();
    void EnableRemoveItem() const;
    void EndRemoveItem();

    /// The patches in the box, in the order of their areas, and where the right hand holds each.
    Refs<Animator> ToolItem;
    Refs<Node> rightDot;
    Ref<SpriteRenderer> paste;

    ControlState controlState_ = ControlState::none;
    Refs<Eyebrow> showItem_;
    Ref<Animator> lensAni_;
    Ref<Eyebrow> target_;
};

}  // namespace tools

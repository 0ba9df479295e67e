#pragma once

#include "tools/cleaning/remove_item.h"

namespace tools {

/// A box of patches. The hands open it, and the player drags one patch onto each spot.
class AcnePatch final : public ToolTemp {
public:
    static void Describe(Schema<AcnePatch>& schema);

    /// The patch that is being placed, or none.
    Ref<AcnePatchItem> Current() const { return index_ < childen_.size() ? childen_[index_] : nullptr; }
    void Check(ContentCheck& check) const override;

private:
    void OnFirstFrame() override { childen_ = GetNode().GetAllInChildren<AcnePatchItem>(); }
    void OnDrag() override;
    /// A patch let go of short of its spot waits for the finger, and the hint says where it goes.
    void OnRelease() override { ShowHintAgain(); }

    void StateOnReady() override;
    void DelayClickTool() override;
    void StateOnMoving() override;
    void StateOnUsing() override;
    void StateOnUsed() override;

    bool HasWorkLeft() const { return index_ < std::min(childen_.size(), examples.size()); }
    void Open();
    void OnOpened();
    void Stick(Node& patch);
    void FetchNext();
    Routine DelayHide();

    /// The spots. One that is hidden has its patch.
    Refs<Node> examples;

    Refs<AcnePatchItem> childen_;
    std::size_t index_ = 0;
};

}  // namespace tools

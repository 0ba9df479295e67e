#pragma once

#include "core/ui/modal_panel.h"
#include "engine/ui/image.h"

namespace core {

/// Asks whether a locked item, whose turn has come, is to be unlocked or skipped.
class UnlockPanel : public ModalPanel {
public:
    static void Describe(Schema<UnlockPanel>& schema);

    /// Null hides the picture.
    void ShowPicture(std::shared_ptr<Sprite> sprite);

    Ref<Image> image;
};

/// Tells the waiting tool the answer.
class UnlockToolPanel final : public UnlockPanel {
public:
    int ToolId = 0;

private:
    void Grant() override;
    void Decline() override;
};

/// Tells the waiting clothing item the answer.
class UnlockClothingPanel final : public UnlockPanel {
public:
    std::string ClothingId;

private:
    void Grant() override;
    void Decline() override;
};

}  // namespace core

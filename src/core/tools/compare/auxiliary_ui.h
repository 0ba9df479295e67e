#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/vocabulary.h"

namespace core {

/// The overlay of the before/after view: two pictures, one over the other, parted by a divider that a finger drags.
class AuxiliaryUI final : public Component {
public:
    static void Describe(Schema<AuxiliaryUI>& schema);

    void OnReset();
    void ShowAndHide(bool show);
    /// A null texture leaves that picture as it is.
    void SetRaw(std::shared_ptr<Texture> before, std::shared_ptr<Texture> after);
    /// Puts the divider between the left edge, 0, and the right one, 1.
    void SetValue(float value);
    void MouseEnter() { _bygoneRaw->GetNode().SetActive(true); }
    void MouseExit() { _bygoneRaw->GetNode().SetActive(false); }

    static constexpr float kMiddle = 0.5F;

    bool isOpen = false;
    /// Keeps counting beyond the edges.
    float fillValue = kMiddle;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    Ref<RawImage> _bygoneRaw;
    Ref<RawImage> _nowadayRaw;
    Ref<Image> _mask;
    Ref<ScrollBar> _scrollbar;
    Ref<Button> _closeBut;
    /// The divider moves by pixels × frame time × `speed`.
    float speed = 1;
    /// In place of `speed`, which suits one screen at one frame rate: the divider moves exactly as far as the finger.
    bool keepsPace = false;
};

}  // namespace core

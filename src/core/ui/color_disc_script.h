#pragma once

#include "core/ui/ui_color_item.h"
#include "engine/scene/callback.h"

namespace core {

/// The colour palette of the game panel. A painting tool opens it, and hides its node again when it is done.
class ColorDiscScript final : public Component {
public:
    static void Describe(Schema<ColorDiscScript>& schema);

    /// `GetColor` receives every colour chosen from now on; the eraser's is clear.
    void ShowDisc(Callback<Color> GetColor, bool eraser);
    void ChooseColor(Color color);
    /// Whether its own pointer shows, asking for a colour: the tool's hint hand waits meanwhile, so that one hand
    /// points at a time.
    bool IsPointing() const { return TipsObj->GetNode().IsActiveInScene() && TipsObj->IsEnabled(); }

    void LoadLockedColors();
    /// Both unlock a random locked swatch and return it, or nothing when none is locked.
    Ref<UIColorItem> RandomUnlockItemColor();
    Ref<Node> RandomUnlockColor();

    Refs<UIColorItem> ColorGroundImage;
    Refs<UIColorItem> LockedColors;
    Ref<UIColorItem> eraserImage;
    Color _Color{1, 0, 0, 1};

private:
    void OnFirstFrame() override { GetNode().SetActive(false); }
    void OnFrame() override;
    void OnDisable() override;
    void HideMarkers();

    Ref<Image> TipsObj;
    std::vector<std::shared_ptr<Sprite>> TipsSprite;
    float tipsTime = 0;
    std::size_t tipsId = 0;
    float pointerLeft_ = 0;
    float fingerRests_ = 0;
    Ref<Node> HideObj;
    Callback<Color> callBack;
};

}  // namespace core

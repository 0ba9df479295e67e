#pragma once

#include "engine/ui/image.h"
#include "engine/vocabulary.h"

namespace core {

class ColorDiscScript;

/// One swatch of the palette: a button with the children "choose", "Image", "video" and "Locked".
class UIColorItem final : public Component {
public:
    static void Describe(Schema<UIColorItem>& schema);

    Color Paint() const;
    void ShowMarker(bool shown);
    /// For good: the unlock is stored.
    void UnlockColor();
    /// Reads the stored state.
    void SetUnlockState();

    int ColorNumber = 0;
    bool eraser = false;
    bool isUnlock = false;

private:
    void OnCreate() override;
    void Click();
    void VideoCallBack(bool isSuccess);
    void ShowLock();
    std::string PreferenceKey() const;

    Ref<ColorDiscScript> discScript;
};

}  // namespace core

/*
 * Handles one colour on the palette. A click on a free colour chooses it, while a click on a
 * locked one plays a video that unlocks it first. The unlocked state is kept in the preferences
 * and mirrored in `isUnlock`, from which the lock marks are drawn.
 */
#include "core/ui/ui_color_item.h"

#include "core/services/kivo_sdk.h"
#include "core/ui/color_disc_script.h"
#include "core/ui/video_effect.h"
#include "engine/scene/schema.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"

namespace core {

void UIColorItem::Describe(Schema<UIColorItem>& schema) {
    schema.Required("discScript", &UIColorItem::discScript);
    schema.Optional("ColorNumber", &UIColorItem::ColorNumber);
    schema.Optional("eraser", &UIColorItem::eraser);
}

Color UIColorItem::Paint() const {
    // The children are found by name, here and below, so renaming them in the scene breaks the
    // lookup.
    return GetNode().Find("Image")->Get<Image>()->color;
}

void UIColorItem::ShowMarker(bool shown) {
    GetNode().Find("choose")->SetActive(shown);
}

void UIColorItem::UnlockColor() {
    Global<Preferences>().SetInt(PreferenceKey(), 1);
    isUnlock = true;
    ShowLock();
}

void UIColorItem::SetUnlockState() {
    // An eraser has no lock: it is not looked up in the preferences, and `Click` lets it through
    // whatever `isUnlock` says.
    if (eraser) return;
    isUnlock = Global<Preferences>().GetInt(PreferenceKey()) == 1;
    ShowLock();
}

void UIColorItem::OnCreate() {
    // The copy on show in a reward panel has lost its button.
    if (const auto but = GetNode().Get<Button>()) but->onClick.Add({this, [this] { Click(); }});
}

void UIColorItem::Click() {
    if (!isUnlock && !eraser) {
        KivoSDK::PlayVideoAds({this, [this](bool isSuccess) { VideoCallBack(isSuccess); }}, "");
        return;
    }
    discScript->ChooseColor(Paint());
    ShowMarker(true);
}

void UIColorItem::VideoCallBack(bool isSuccess) {
    if (!isSuccess) return;
    UnlockColor();
    // Takes the colour out of the draw, so that it is not given away again as a reward.
    std::erase(discScript->LockedColors, this);
    // Now that `isUnlock` is set, this chooses the colour. Before `UnlockColor` it would start
    // another video.
    Click();
    ShowVideoEffect();
}

void UIColorItem::ShowLock() {
    SetAllActive({GetNode().Find("video"), GetNode().Find("Locked")}, !isUnlock);
}

std::string UIColorItem::PreferenceKey() const {
    // The number ties a colour to its saved state, so changing it loses the unlock, and two
    // colours with the same number share one.
    return "ColorNumber" + std::to_string(ColorNumber);
}

}  // namespace core

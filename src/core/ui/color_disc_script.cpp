#include "core/ui/color_disc_script.h"

#include <array>

#include "core/rig/camera_restricted_area.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "engine/ui/placement.h"

namespace core {
namespace {

constexpr std::array kFreeSwatches{4, 5, 8};
constexpr float kHintPictureSeconds = 1;
/// The pointer taps once, and then the tool's own hint shows again.
constexpr float kPointerSeconds = 2 * kHintPictureSeconds;
/// A finger up for this long rests, and is not just taking hold again.
constexpr float kRestingSeconds = 0.6F;

}  // namespace

void ColorDiscScript::Describe(Schema<ColorDiscScript>& schema) {
    schema.Required("TipsObj", &ColorDiscScript::TipsObj);
    schema.Required("TipsSprite", &ColorDiscScript::TipsSprite);
    schema.Required("ColorGroundImage", &ColorDiscScript::ColorGroundImage);
    schema.Required("eraserImage", &ColorDiscScript::eraserImage);
    schema.Required("HideObj", &ColorDiscScript::HideObj);
}

void ColorDiscScript::ShowDisc(Callback<Color> GetColor, bool eraser) {
    TipsObj->GetNode().SetActive(true);
    pointerLeft_ = kPointerSeconds;
    fingerRests_ = 0;
    GetNode().SetActive(true);
    HideMarkers();
    callBack = std::move(GetColor);
    eraserImage->GetNode().SetActive(eraser);
    HideObj->SetActive(!eraser);
}

void ColorDiscScript::ChooseColor(Color color) {
    TipsObj->GetNode().SetActive(false);
    HideMarkers();
    _Color = color;
    callBack(color);
}

void ColorDiscScript::LoadLockedColors() {
    LockedColors.clear();
    for (const auto& swatch : ColorGroundImage) {
        if (std::ranges::count(kFreeSwatches, swatch->ColorNumber) > 0) swatch->UnlockColor();
        swatch->SetUnlockState();
        if (!swatch->isUnlock) LockedColors.push_back(swatch);
    }
}

Ref<UIColorItem> ColorDiscScript::RandomUnlockItemColor() {
    if (LockedColors.empty()) return nullptr;
    const auto swatch = LockedColors[Global<Random>().Index(LockedColors.size())];
    swatch->UnlockColor();
    std::erase(LockedColors, swatch);
    return swatch;
}

Ref<Node> ColorDiscScript::RandomUnlockColor() {
    const auto swatch = RandomUnlockItemColor();
    return swatch ? &swatch->GetNode() : nullptr;
}

void ColorDiscScript::OnFrame() {
    // The palette lies over the table and whatever is on it: a tool waits above it.
    if (const auto placement = Placement::Of(GetNode())) {
        CameraRestrictedArea::CoverBottom(placement->OnScreen(placement->rect).max.y);
    }
    if (!TipsObj->GetNode().IsActive()) return;
    const Input& input = Global<Input>();
    // A player who goes on without a colour, pressing anywhere off the palette, has read it.
    if (input.WasPointerPressed() && !Global<Pointer>().IsOverWidget(input.PointerPosition())) {
        TipsObj->GetNode().SetActive(false);
        return;
    }
    // While a finger carries the tool or paints, and as it lifts for a moment to take hold again, the tool's hint leads
    // it and the pointer waits. Once the finger rests, the pointer asks for a colour once, and then leaves the tool's
    // hint to show where to paint.
    fingerRests_ = input.IsPointerHeld() ? 0 : fingerRests_ + DeltaTime();
    TipsObj->SetEnabled(fingerRests_ >= kRestingSeconds);
    if (!TipsObj->IsEnabled()) return;
    pointerLeft_ -= DeltaTime();
    if (pointerLeft_ <= 0) {
        TipsObj->GetNode().SetActive(false);
        return;
    }
    if (TipsSprite.empty()) return;
    if (tipsTime > 0) {
        tipsTime -= DeltaTime();
        return;
    }
    TipsObj->sprite = TipsSprite[tipsId];
    tipsId = (tipsId + 1) % TipsSprite.size();
    tipsTime = kHintPictureSeconds;
}

void ColorDiscScript::OnDisable() {
    CameraRestrictedArea::CoverBottom(0);
}

void ColorDiscScript::HideMarkers() {
    for (const auto& swatch : ColorGroundImage) swatch->ShowMarker(false);
    eraserImage->ShowMarker(false);
}

}  // namespace core

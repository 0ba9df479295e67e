#include "core/ui/color_disc_script.h"

#include <array>

#include "core/rig/camera_restricted_area.h"
#include "engine/scene/schema.h"
#include "engine/ui/placement.h"

namespace core {
namespace {

constexpr std::array kFreeSwatches{4, 5, 8};
constexpr float kHintPictureSeconds = 1;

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
    if (!TipsObj->GetNode().IsActive() || TipsSprite.empty()) return;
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

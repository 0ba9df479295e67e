/*
 * Wipes between a before and an after picture as the player drags. OnAfterFrame adds the pointer's
 * movement to fillValue, and the next OnFrame copies that to the mask and the scrollbar. Hiding
 * the view returns all three to the middle, so it opens there again.
 */
#include "core/tools/compare/auxiliary_ui.h"

#include "core/rig/input_unified.h"
#include "core/tools/compare/compare_utility.h"
#include "engine/scene/schema.h"

namespace core {

void AuxiliaryUI::Describe(Schema<AuxiliaryUI>& schema) {
    schema.Required("_bygoneRaw", &AuxiliaryUI::_bygoneRaw);
    schema.Required("_nowadayRaw", &AuxiliaryUI::_nowadayRaw);
    schema.Required("_mask", &AuxiliaryUI::_mask);
    schema.Required("_scrollbar", &AuxiliaryUI::_scrollbar);
    schema.Optional("_closeBut", &AuxiliaryUI::_closeBut);
    schema.Optional("speed", &AuxiliaryUI::speed);
    schema.Optional("keepsPace", &AuxiliaryUI::keepsPace);
    schema.Method("MouseEnter", &AuxiliaryUI::MouseEnter);
    schema.Method("MouseExit", &AuxiliaryUI::MouseExit);
}

void AuxiliaryUI::OnReset() {
    ShowAndHide(false);
}

void AuxiliaryUI::ShowAndHide(bool show) {
    GetNode().SetActive(show);
    isOpen = show;
    if (show) return;
    fillValue = kMiddle;
    SetValue(kMiddle);
}

// A null picture leaves the present one in place, so either side can be replaced alone.
void AuxiliaryUI::SetRaw(std::shared_ptr<Texture> before, std::shared_ptr<Texture> after) {
    if (before) _bygoneRaw->texture = std::move(before);
    if (after) _nowadayRaw->texture = std::move(after);
}

void AuxiliaryUI::SetValue(float value) {
    _mask->fillAmount = Clamp01(value);
    _scrollbar->SetValue(value);
}

void AuxiliaryUI::OnCreate() {
    if (_closeBut) _closeBut->onClick.Add({this, [] { CompareUtility::OnAuxiliary(false); }});
}

void AuxiliaryUI::OnFrame() {
    if (isOpen) SetValue(fillValue);
}

void AuxiliaryUI::OnAfterFrame() {
    if (!isOpen || !InputUnified::IsTouching() || InputUnified::InputCount() != 1) return;
    const float movement = InputUnified::MouseDelta().x;
    if (!keepsPace) {
        fillValue += movement * DeltaTime() * speed;
    } else if (const auto picture = Placement::Of(_mask->GetNode())) {
        // Dividing by the picture's width in pixels keeps the edge under the finger: at 400 units
        // and a pixelScale of 2, a drag of 200 pixels adds 0.25.
        fillValue += movement / (picture->rect.Size().x * picture->pixelScale);
    }
}

}  // namespace core

/*
 * Feeds the before/after overlay with pictures and routes the static callbacks to one view. On
 * creation the view binds the callbacks, sorts its child cameras into the two static slots and
 * hands their pictures to the overlay. Later calls either aim the cameras and pass their pictures
 * on again, or pass two given pictures straight to the overlay. A missing camera or overlay is
 * skipped.
 */
#include "core/tools/compare/compare_utility.h"

#include "engine/scene/schema.h"

namespace core {
namespace {

void SwitchCameras(bool on) {
    for (const auto& camera : {CompareUtility::bygone_camera, CompareUtility::nowaday_camera}) {
        if (camera) camera->GetNode().SetActive(on);
    }
}

CompareUtility::Picture PictureOf(Ref<AuxiliaryCamera> camera) {
    // Null for a missing camera makes the overlay keep the picture it has on that side.
    return camera ? camera->Picture() : nullptr;
}

}  // namespace

constexpr auto NamesOf(CompareUtility::CompareType /*unused*/) {
    return std::array{"none", "screenCapture", "instantiateClone"};
}

void CompareUtility::Describe(Schema<CompareUtility>& schema) {
    schema.Required("i_CompareType", &CompareUtility::i_CompareType);
}

CompareUtility::Picture CompareUtility::TextureToTexture2D(Renderer& renderer, Texture& texture) {
    return std::make_shared<Texture>(renderer.ReadPixels(texture));
}

void CompareUtility::OnCreate() {
    OnAuxiliary = {this, std::bind_front(&CompareUtility::ShowAndHide, this)};
    DoSetAuxiliaryObject = {this, std::bind_front(&CompareUtility::SetAuxiliaryObject, this)};
    DoSetAuxiliarySprite = {this, std::bind_front(&CompareUtility::SetAuxiliarySprite, this)};

    // If two children share a type, the later one in the list takes the slot. A type with no child
    // leaves its static slot unwritten.
    for (const auto& camera : GetNode().GetAllInChildren<AuxiliaryCamera>()) {
        (camera->auxiliaryType == AuxiliaryType::bygone ? bygone_camera : nowaday_camera) = camera;
    }
    // The cameras are switched off as a pair; a single one stays as it is.
    if (bygone_camera && nowaday_camera) SwitchCameras(false);

    _auxiliaryUI = GetNode().GetInChildren<AuxiliaryUI>();
    if (_auxiliaryUI) _auxiliaryUI->OnReset();
    ShowCameraPictures();
}

void CompareUtility::ShowAndHide(bool show) {
    if (!_auxiliaryUI) return;
    _auxiliaryUI->ShowAndHide(show);
    if (i_CompareType == CompareType::instantiateClone) SwitchCameras(true);
}

void CompareUtility::SetAuxiliaryObject(Vec3 before, Vec3 after) {
    if (bygone_camera) bygone_camera->LookAt(before);
    if (nowaday_camera) nowaday_camera->LookAt(after);
    ShowCameraPictures();
}

void CompareUtility::SetAuxiliarySprite(Picture before, Picture after) {
    if (!_auxiliaryUI) return;
    _auxiliaryUI->SetRaw(std::move(before), std::move(after));
    // A given pair starts with the divider at 0.5, wherever the last drag left it; aiming the
    // cameras leaves the divider alone.
    _auxiliaryUI->SetValue(AuxiliaryUI::kMiddle);
}

void CompareUtility::ShowCameraPictures() {
    if (_auxiliaryUI) _auxiliaryUI->SetRaw(PictureOf(bygone_camera), PictureOf(nowaday_camera));
}

}  // namespace core

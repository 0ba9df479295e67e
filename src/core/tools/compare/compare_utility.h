#pragma once

#include "core/tools/compare/auxiliary_camera.h"
#include "core/tools/compare/auxiliary_ui.h"

namespace core {

/// The before/after view. It finds its two cameras and its overlay among its children; the one created last answers
/// the static callbacks.
class CompareUtility final : public Component {
public:
    enum class CompareType { none, screenCapture, instantiateClone };
    using Picture = std::shared_ptr<Texture>;

    static void Describe(Schema<CompareUtility>& schema);
    /// A readable copy of any texture, a camera's too.
    static Picture TextureToTexture2D(Renderer& renderer, Texture& texture);

    /// Shows or hides the view.
    static inline Callback<bool> OnAuxiliary;
    /// Points the cameras at two places, or shows two given pictures: before, then after.
    static inline Callback<Vec3, Vec3> DoSetAuxiliaryObject;
    static inline Callback<Picture, Picture> DoSetAuxiliarySprite;

    static inline Ref<AuxiliaryCamera> bygone_camera;
    static inline Ref<AuxiliaryCamera> nowaday_camera;

private:
    void OnCreate() override;
    void ShowAndHide(bool show);
    void SetAuxiliaryObject(Vec3 before, Vec3 after);
    void SetAuxiliarySprite(Picture before, Picture after);
    void ShowCameraPictures();

    CompareType i_CompareType = CompareType::none;
    Ref<AuxiliaryUI> _auxiliaryUI;
};

}  // namespace core

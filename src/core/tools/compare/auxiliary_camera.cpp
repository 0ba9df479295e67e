#include "core/tools/compare/auxiliary_camera.h"

#include "engine/graphics/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace core {
namespace {

constexpr Vec3 kStandBack{0, 0, -10};

}  // namespace

constexpr auto NamesOf(AuxiliaryType /*unused*/) {
    return std::array{"bygone", "nowaday"};
}

void AuxiliaryCamera::Describe(Schema<AuxiliaryCamera>& schema) {
    schema.Required("auxiliaryType", &AuxiliaryCamera::auxiliaryType);
    schema.Required("renderTexture", &AuxiliaryCamera::renderTexture);
}

void AuxiliaryCamera::Check(ContentCheck& check) const {
    check.Require(renderTexture.x >= 1 && renderTexture.y >= 1, "a render texture needs a width and a height");
}

void AuxiliaryCamera::LookAt(Vec3 subject) {
    GetNode().Get<Camera>()->size = Camera::Main()->size;
    GetNode().SetPosition(subject + kStandBack);
    GetNode().SetActive(true);
}

const std::shared_ptr<Texture>& AuxiliaryCamera::Picture() {
    if (picture_) return picture_;
    // The picture is shown on a card of the interface, which shrinks with the screen. The picture shrinks with it,
    // keeping as many texels to each of the card's pixels: more would not show, and would make the customer drawn
    // into it send the full-size copies of her pictures to the device.
    const float scale = std::min(1.0F, Canvas::ScreenPlacement().pixelScale);
    const Int2 size = glm::max(Int2(glm::round(renderTexture * scale)), Int2(1));
    picture_ = Texture::MakeTarget(size.x, size.y);
    return picture_;
}

void AuxiliaryCamera::OnCreate() {
    GetNode().Get<Camera>()->target.texture = Picture();
}

}  // namespace core

#include "core/tools/compare/auxiliary_camera.h"

#include "engine/scene/schema.h"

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

void AuxiliaryCamera::LookAt(Vec3 subject) {
    GetNode().Get<Camera>()->size = Camera::Main()->size;
    GetNode().SetPosition(subject + kStandBack);
    GetNode().SetActive(true);
}

void AuxiliaryCamera::OnCreate() {
    GetNode().Get<Camera>()->target = renderTexture;
}

}  // namespace core

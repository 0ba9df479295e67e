#pragma once

#include "engine/graphics/camera.h"
#include "engine/vocabulary.h"

namespace core {

/// Which of the two pictures: before the makeover, or after it.
enum class AuxiliaryType { bygone, nowaday };

/// Makes the camera on its node draw one of the two pictures.
class AuxiliaryCamera final : public Component {
public:
    static void Describe(Schema<AuxiliaryCamera>& schema);
    void Check(ContentCheck& check) const override;

    /// Switches the camera on, looking at `subject` with the main camera's size.
    void LookAt(Vec3 subject);

    /// What the camera draws into, made when first asked for.
    const std::shared_ptr<Texture>& Picture();

    AuxiliaryType auxiliaryType = AuxiliaryType::bygone;
    /// The picture's size in texels on a screen of the canvas's reference size; a smaller screen makes it smaller.
    Vec2 renderTexture{0.0F};

private:
    void OnCreate() override;

    std::shared_ptr<Texture> picture_;
};

}  // namespace core

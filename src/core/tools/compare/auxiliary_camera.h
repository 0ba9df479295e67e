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

    /// Switches the camera on, looking at `subject` with the main camera's size.
    void LookAt(Vec3 subject);

    AuxiliaryType auxiliaryType = AuxiliaryType::bygone;
    RenderTexture renderTexture;

private:
    void OnCreate() override;
};

}  // namespace core

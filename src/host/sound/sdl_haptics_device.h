#pragma once

#include <memory>

#include "engine/audio/haptics_device.h"
#include "host/sdl_subsystem.h"

struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): SDL's own name for it.

namespace host {

/// Taps with the first motor that can rumble. Most computers have none, and then nothing happens.
class SdlHapticsDevice final : public engine::HapticsDevice {
public:
    SdlHapticsDevice();

    void Open() override;
    void Close() override;
    void LightTap() override;

private:
    SdlSubsystem haptics_;
    std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> motor_;
};

}  // namespace host

/*
 * Holds the first haptic device that both opens and accepts simple rumble, until Close lets it go;
 * with none held, a tap does nothing.
 */
#include "host/sound/sdl_haptics_device.h"

#include <SDL.h>

namespace host {
namespace {

constexpr float kTapStrength = 0.3F;
constexpr Uint32 kTapMilliseconds = 20;

}  // namespace

SdlHapticsDevice::SdlHapticsDevice() : haptics_(SDL_INIT_HAPTIC), motor_(nullptr, SDL_HapticClose) {}

void SdlHapticsDevice::Open() {
    for (int index = 0; !motor_ && index < SDL_NumHaptics(); ++index) {
        motor_.reset(SDL_HapticOpen(index));
        // A device that opens but cannot rumble is closed here, so the loop moves on to the next
        // index.
        if (motor_ && SDL_HapticRumbleInit(motor_.get()) != 0) motor_.reset();
    }
}

void SdlHapticsDevice::Close() {
    motor_.reset();
}

void SdlHapticsDevice::LightTap() {
    if (motor_) SDL_HapticRumblePlay(motor_.get(), kTapStrength, kTapMilliseconds);
}

}  // namespace host

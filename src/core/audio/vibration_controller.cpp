/*
 * Sends light taps to the haptics device, with `StillDevice` standing in when none is registered.
 */
#include "core/audio/vibration_controller.h"

#include "engine/audio/haptics_device.h"
#include "engine/storage/preferences.h"

namespace core {
namespace {

HapticsDevice& Motor() {
    auto* device = FindGlobal<HapticsDevice>();
    return device != nullptr ? *device : Global<StillDevice>();
}

}  // namespace

void VibrationController::Impact() const {
    if (vibrate) Motor().LightTap();
}

void VibrationController::OnCreate() {
    instance = this;
    // The preference is stored the other way round, 0 for on, and is read once, at creation.
    vibrate = Global<Preferences>().GetInt("vibrate") == 0;
    Motor().Open();
}

void VibrationController::OnDestroy() {
    Motor().Close();
}

}  // namespace core

/*
 * Changes which services and advert types are selected, and tells the listeners only of real
 * changes.
 */
#include "sdk/config/sdk_config_data.h"

namespace sdk {

void SDKUnitState::SetSelected(bool value) {
    if (value == selected_) return;
    selected_ = value;
    onSelectedChange(sdkType, selected_);
}

// Turning off `Full` in "FullVideo" leaves "Video". Listeners get the service's own flag, not the
// type.
void SDKUnitState::SetTypeSelected(AdsType type, bool value) {
    if (value == typeSelected(type)) return;
    const std::string name = NameOf(type);
    if (value) {
        typeSelectds += name;
    } else {
        while (typeSelected(type)) typeSelectds.erase(typeSelectds.find(name), name.size());
    }
    onSelectedChange(sdkType, selected_);
}

}  // namespace sdk

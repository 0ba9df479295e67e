#include "sdk/register.h"

#include "engine/scene/schema.h"
#include "sdk/ads/velto_ads_managers.h"
#include "sdk/analytics/quorra_sdk_manager.h"
#include "sdk/binding/sdk_binding.h"
#include "sdk/debug/test_sdk.h"

namespace sdk {

void RegisterComponents(engine::Registry& registry) {
    // One line a component, or one call a folder.
    registry.Add<SDKBinding>();
    registry.Add<VeltoAdsInitSDKManager, VeltoAdsBannerSDKManager, VeltoAdsFullSDKManager, VeltoAdsVideoSDKManager>();
    registry.Add<QuorraSDKManager>();
    registry.Add<TestSDK>();
}

}  // namespace sdk

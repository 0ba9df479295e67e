/*
 * Makes the host's own components known to the registry, including the card on which the local
 * network shows its adverts.
 */
#include "host/register.h"

#include "engine/scene/schema.h"
#include "host/net/curl_http.h"
#include "host/services/local_ad_network.h"
#include "host/services/local_analytics.h"
#include "host/services/local_privacy_dialog.h"

namespace host {

void RegisterComponents(engine::Registry& registry) {
    registry.Add<LocalAdNetwork, AdCard, LocalAnalytics, LocalPrivacyDialog, CurlHttp>();
}

}  // namespace host

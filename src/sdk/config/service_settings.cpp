/*
 * Declares the content fields of the service settings and loads them on first use into the global
 * slot, where later calls find them.
 */
#include "sdk/config/service_settings.h"

#include "engine/scene/schema.h"

namespace sdk {

void ServiceSettings::Describe(Schema<ServiceSettings>& schema) {
    schema.Required("adsGameId", &ServiceSettings::adsGameId);
    schema.Required("analyticsAppKey", &ServiceSettings::analyticsAppKey);
    schema.Required("policyHost", &ServiceSettings::policyHost);
    schema.Required("englishTermsUrl", &ServiceSettings::englishTermsUrl);
    schema.Required("backendHost", &ServiceSettings::backendHost);
    schema.Required("uploadHost", &ServiceSettings::uploadHost);
    schema.Required("gameCode", &ServiceSettings::gameCode);
    schema.Required("testAccountId", &ServiceSettings::testAccountId);
    schema.Required("testNickname", &ServiceSettings::testNickname);
    schema.Required("testShareLink", &ServiceSettings::testShareLink);
}

const ServiceSettings& ServiceSettings::Current() {
    // Settings provided beforehand win, because the file is read only while the slot is empty.
    // Others must therefore be provided before the first call.
    if (FindGlobal<ServiceSettings>() == nullptr) {
        Provide(std::make_shared<ServiceSettings>(ReadData<ServiceSettings>("Configs/Services")));
    }
    return Global<ServiceSettings>();
}

}  // namespace sdk

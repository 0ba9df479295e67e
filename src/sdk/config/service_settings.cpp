#include "sdk/config/service_settings.h"

#include "engine/scene/schema.h"

namespace sdk {

void ServiceSettings::Describe(Schema<ServiceSettings>& schema) {
    schema.Required("adsGameId", &ServiceSettings::adsGameId);
    schema.Required("analyticsAppKey", &ServiceSettings::analyticsAppKey);
    schema.Required("policyHost", &ServiceSettings::policyHost);
    schema.Required("englishTermsUrl", &ServiceSettings::englishTermsUrl);
}

const ServiceSettings& ServiceSettings::Current() {
    if (FindGlobal<ServiceSettings>() == nullptr) {
        Provide(std::make_shared<ServiceSettings>(ReadData<ServiceSettings>("Configs/Services")));
    }
    return Global<ServiceSettings>();
}

}  // namespace sdk

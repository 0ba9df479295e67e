#pragma once

#include <string>

#include "engine/vocabulary.h"

namespace sdk {

/// The identifiers, keys and addresses of outside services. content/config/Services.yaml explains each.
struct ServiceSettings {
    static void Describe(Schema<ServiceSettings>& schema);
    /// Read from the pack on first use, unless others were provided.
    static const ServiceSettings& Current();

    std::string adsGameId;
    std::string analyticsAppKey;
    std::string policyHost;
    std::string englishTermsUrl;
};

}  // namespace sdk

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
    /// The backend's address and the image server's, each with its scheme. Empty ones make every request fail.
    std::string backendHost;
    std::string uploadHost;
    std::string gameCode;
    // What the debug panel sends.
    std::string testAccountId;
    std::string testNickname;
    std::string testShareLink;
};

}  // namespace sdk

#pragma once

#include <string>

#include "engine/vocabulary.h"

namespace sdk {

struct PolicyRequest {
    std::string message;
    std::string firstCaption;
    std::string secondCaption;
    /// When false, the dialog shows its own English for the three texts above.
    bool isChinese = false;
    std::string firstLink;
    std::string secondLink;
};

/// The host's privacy dialog.
class PrivacyPlugin : public Component {
public:
    /// The node that gets the answer.
    static constexpr const char* kReceiver = "ZandorSdk.SDKUtility";

    static inline Ref<PrivacyPlugin> instance;

    /// Shows the dialog, and in a later frame sends "AgreePolicy" or "DisagreePolicy" to `kReceiver`.
    virtual void _PolicyDialog(const PolicyRequest& request) = 0;

private:
    void OnEnable() final { instance = this; }
};

}  // namespace sdk

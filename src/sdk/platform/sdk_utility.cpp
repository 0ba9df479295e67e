/*
 * Opens the host's privacy dialog and passes the player's answer on to listeners. The answer comes
 * back in a later frame as a method name, which the schema maps to AgreePolicy or DisagreePolicy.
 * Tracking and sharing follow the same pattern: a request stores its callback, and a method called
 * by name runs it.
 */
#include "sdk/platform/sdk_utility.h"

#include "engine/runtime/system_language.h"
#include "sdk/config/sdk_config_reader.h"
#include "sdk/config/service_settings.h"
#include "sdk/platform/privacy_plugin.h"

namespace sdk {
namespace {

constexpr const char* kOpening = "我们依据个保法以及最新监管要求对《Lumora隐私政策》进行了更新，您可以通过查询";
constexpr const char* kManual = "《用户手册》";
constexpr const char* kAgreement = "《隐私协议》";
constexpr const char* kClosing =
    "快速了解我们如何收集、处理和保护您的个人信息。\n\r  "
    "在您同意隐私政策后，我们将进行集成SDK的初始化工作，会收集您的IDFA、MAC地址，"
    "以保障App正常数据统计和安全风控。\n\r  "
    "为了方便您查阅，在您同意隐私协议后，您可以在设置-隐私协议中再进行相应版本内容";

/// The Chinese page lists the services in use.
std::string ChinesePolicyLink() {
    std::string link =
        "https://" + ServiceSettings::Current().policyHost + "/policy/PrivacyPolicyWeb/index.html?game=Lumora&channel=";
    // Before the configuration is read, the channel stays empty. Afterwards each selected service
    // adds its name and a bar, as in "A|B|".
    if (const auto& config = SDKConfigReader::curConfigData()) {
        for (const SDKUnitState& entry : config->allState) {
            if (entry.selected()) link += entry.sdkName + "|";
        }
    }
    return link;
}

}  // namespace

void SDKUtility::Describe(Schema<SDKUtility>& schema) {
    // PrivacyPlugin sends these first two names as text, so renaming one here alone would lose the
    // answer.
    schema.Method("AgreePolicy", &SDKUtility::AgreePolicy);
    schema.Method("DisagreePolicy", &SDKUtility::DisagreePolicy);
    schema.Method("GetAuthorizationStatus", &SDKUtility::GetAuthorizationStatus);
    schema.Method("OnShareResult", &SDKUtility::OnShareResult);
}

void SDKUtility::ShowPolicy(PolicyListener listener) {
    const bool isChinese = Global<SystemLanguage>().name.starts_with("Chinese");
    const std::string link = isChinese ? ChinesePolicyLink() : ServiceSettings::Current().englishTermsUrl;
    DebugOfZD::Log("隐私链接：" + link);
    const std::string message = std::string(kOpening) + kManual + "和" + kAgreement + kClosing;
    // Needs a PrivacyPlugin that has been enabled, as that is what sets `instance`.
    PrivacyPlugin::instance->_PolicyDialog({message, kManual, kAgreement, isChinese, link, link});
    // Adding the listener after opening is in time, since the answer comes in a later frame. An
    // empty listener leaves the earlier ones in place.
    if (listener) {
        _policyListener = {};
        AddPolicyListener(std::move(listener));
    }
}

void SDKUtility::AgreePolicy() const {
    _policyListener(true, "同意隐私协议内容，请继续游戏");
}

void SDKUtility::DisagreePolicy() const {
    _policyListener(false, "用户不同意隐私协议内容，游戏将自动关闭");
}

void SDKUtility::RequestTrackingAuthorizationWithCompletionHandler(Callback<int> getResult) {
    DebugOfZD::Log("RequestTrackingAuthorizationWithCompletionHandler");
    Instance().getAuthorizationStatusAction = std::move(getResult);
}

void SDKUtility::Share(Callback<bool> callback, const std::string& /*text*/, const std::string& /*url*/,
                       const std::string& /*imageData*/) {
    // An empty callback keeps the previous one.
    if (callback) _shareListener = std::move(callback);
}

}  // namespace sdk

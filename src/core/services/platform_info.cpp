#include "core/services/platform_info.h"

#include "engine/scene/schema.h"
#include "sdk/binding/sdk_binding.h"
#include "sdk/platform/sdk_utility.h"

namespace core {

void PlatformInfo::Describe(Schema<PlatformInfo>& schema) {
    schema.Optional("QQ", &PlatformInfo::QQ);
    schema.Required("policyBtn", &PlatformInfo::policyBtn);
}

void PlatformInfo::OnFirstFrame() {
    SetActiveIfSet(QQ, false);
    policyBtn->onClick.Add({this, [this] { ButtonClick(); }});
}

void PlatformInfo::ButtonClick() {
    const auto answer = [](bool accepted, const std::string& /*message*/) {
        if (accepted) {
            sdk::DebugOfZD::Log("点击弹出隐私协议弹窗");
        } else {
            // A refusal that quits must also be kept: the next launch asks again rather than start the managers.
            sdk::SDKBinding::WithdrawConsent();
            World::Current().RequestQuit();
        }
    };
    sdk::SDKUtility::Instance().ShowPolicy({this, answer});
}

}  // namespace core

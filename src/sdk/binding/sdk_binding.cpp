// The binding's start-up. What it passes on to the managers is in sdk_binding_facade.cpp.

#include "sdk/binding/sdk_binding.h"

#include "engine/storage/preferences.h"
#include "sdk/backend/qb_thread_loom.h"
#include "sdk/config/sdk_factory.h"
#include "sdk/config/service_settings.h"
#include "sdk/platform/sdk_utility.h"

namespace sdk {
namespace {

// Holds 1 once the player has accepted. A refusal stores nothing, so the next launch asks again.
constexpr const char* kConsentKey = "__ZD_POLICY__";

/// Fills an empty slot. False when it was taken, or when there is no such class.
template <class Manager>
bool Create(Ref<Manager>& slot, const std::string& stem) {
    // A taken slot keeps its manager, so InitSDKByConfig can run again without creating or
    // starting one twice.
    if (slot) return false;
    slot = SDKFactory::CreateVeltoInstance<Manager>(SDKFactory::GetSDKClassName(stem), true);
    return static_cast<bool>(slot);
}

template <class Manager>
void CreateAndStart(Ref<Manager>& slot, const SDKUnitState& entry) {
    if (Create(slot, entry.sdkName)) slot->Initial(entry.sdkInfo);
}

}  // namespace

void SDKBinding::Describe(Schema<SDKBinding>& schema) {
    schema.Optional("ShowPolicy", &SDKBinding::ShowPolicy);
}

void SDKBinding::Check(ContentCheck& /*check*/) const {
    // Reading the settings reports a mistake in them.
    ServiceSettings::Current();
}

void SDKBinding::OnCreate() {
    // A second instance takes its whole node with it. It must return before the lines below, or it
    // would read the configuration again and add the helper nodes twice.
    if (_Instance && _Instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    _Instance = this;
    World::Current().KeepAcrossScenes(GetNode());
    // Has to come before InitSDKByConfig, which takes the list of services from here.
    SDKConfigReader::curConfigData() = SDKConfigReader::ReadConfigData(SDKChannelType::channel);
    AddScriptsToScene<SDKUtility>(true);
    AddScriptsToScene<QBThreadLoom>(true);

    // Managers wait for OnPolicyAnswer only when the dialog is on and no acceptance is stored.
    // With the dialog off they are created at once and nothing is stored.
    if (ShowPolicy && Global<Preferences>().GetInt(kConsentKey) != 1) {
        SDKUtility::Instance().ShowPolicy({this, [this](bool accepted, const auto&) { OnPolicyAnswer(accepted); }});
    } else {
        InitSDKByConfig();
    }
}

void SDKBinding::OnPolicyAnswer(bool accepted) {
    if (accepted) {
        Global<Preferences>().SetInt(kConsentKey, 1);
        InitSDKByConfig();
    } else {
        World::Current().RequestQuit();
    }
}

void SDKBinding::WithdrawConsent() {
    // Touches only the stored answer; managers that already exist go on running.
    Global<Preferences>().Remove(kConsentKey);
}

void SDKBinding::InitSDKByConfig() {
    const auto& config = SDKConfigReader::curConfigData();
    if (!config) {
        LogError("聚合配置文件SDKConfig.json读取失败！");
        return;
    }
    for (const SDKUnitState& entry : config->allState) {
        if (!entry.selected()) continue;
        switch (entry.sdkTheme) {
            case SDKPackageTheme::Analystic:
                CreateAndStart(analysticSDKDic[entry.sdkName], entry);
                break;
            case SDKPackageTheme::Ads:
                CreateAdsManagers(entry);
                break;
            case SDKPackageTheme::Feedback:
                CreateAndStart(feedbackManager, entry);
                break;
            case SDKPackageTheme::Leaderboard:
                CreateAndStart(gameCenterManager, entry);
                break;
            case SDKPackageTheme::Monment:
                if (Create(monmentManager, entry.sdkName)) monmentManager->Initial({});
                break;
            default:
                LogError("SDKPackageTheme不存在该类型");
        }
    }
    // The `[]` above leaves an empty slot when the class doesn't exist. ForEach in the facade
    // dereferences each entry and takes a non-empty map as success, so such slots must go.
    std::erase_if(analysticSDKDic, [](const auto& named) { return !named.second; });
}

void SDKBinding::CreateAdsManagers(const SDKUnitState& entry) {
    // Read before the loop, which may fill this very slot.
    const bool wasStarted = static_cast<bool>(AdsManagers[AdsType::Init]);
    for (std::size_t i = 0; i < NamesOf(AdsType{}).size(); ++i) {
        const auto type = static_cast<AdsType>(i);
        // Creates a manager for each type, selected or not: "VeltoAds" and `Video` give the stem
        // "VeltoAdsVideo". When several networks are selected, the first in the list that has a
        // class for a type keeps that slot.
        Create(AdsManagers[type], entry.sdkName + NameOf(type));
    }
    const Ref<IAdsManager> starter = AdsManagers[AdsType::Init];
    if (wasStarted || !starter) return;
    // The answer may come after the caller's loop has ended, so `entry` is captured by copy. A
    // failed start is only logged, and the other types are started all the same.
    starter->Initial({this, [this, entry](bool success, const std::string& message) {
                          if (!success) DebugOfZD::LogError("广告sdk初始化失败：" + message);
                          StartAdsManagers(entry);
                      }});
}

void SDKBinding::StartAdsManagers(const SDKUnitState& entry) const {
    for (const auto& [type, manager] : AdsManagers) {
        // `Init` was started by CreateAdsManagers. With "FullVideo" selected, `Full` and `Video`
        // start, while a banner manager stays created but not started.
        if (type != AdsType::Init && manager && entry.typeSelected(type)) manager->Initial({});
    }
}

}  // namespace sdk

// What the binding passes on to its managers and to the platform.

#include <fmt/chrono.h>

#include "engine/graphics/png.h"
#include "engine/storage/preferences.h"
#include "sdk/binding/sdk_binding.h"
#include "sdk/platform/base64.h"
#include "sdk/platform/sdk_utility.h"

namespace sdk {
namespace {

// Stores the day of the first checkNewUser call as eight digits: year, month, day.
constexpr const char* kFirstDayKey = "ZDNewUser";

// Calls `work` on each manager in the order of their names and is false only for an empty map. It
// dereferences without a check, so the map must hold no empty slots; InitSDKByConfig removes them.
template <class Managers, class Work>
bool ForEach(const Managers& managers, Work work) {
    for (const auto& [name, manager] : managers) work(*manager);
    return !managers.empty();
}

}  // namespace

// Looks up with `find`, so asking adds no slot. The result is null both for a type without an
// entry and for an entry whose class didn't exist.
Ref<IAdsManager> SDKBinding::FindAds(AdsType type) const {
    const auto found = AdsManagers.find(type);
    return found == AdsManagers.end() ? nullptr : found->second;
}

// For callers that have no message of their own. Play uses FindAds instead, so that a missing
// manager is logged once.
Ref<IAdsManager> SDKBinding::GetAdsWithType(AdsType type) const {
    const Ref<IAdsManager> manager = FindAds(type);
    if (!manager) DebugOfZD::LogError("广告类型：" + NameOf(type) + " 对应平台配置文件缺失");
    return manager;
}

// A listener that comes before the manager exists is dropped, not kept for later, so add it after
// the managers are created.
void SDKBinding::AdsAddListener(AdsType type, IAdsManager::Listener callback) const {
    if (const auto manager = GetAdsWithType(type)) manager->AddListener(std::move(callback));
}

void SDKBinding::AdsRemoveListener(AdsType type, const Object* owner) const {
    if (const auto manager = GetAdsWithType(type)) manager->RemoveListener(owner);
}

bool SDKBinding::Play(AdsType type, IAdsManager::Answer callback, const std::string& args,
                      std::string_view missing) const {
    if (const auto manager = FindAds(type)) {
        manager->Play(std::move(callback), args);
    } else {
        DebugOfZD::LogError(missing);
    }
    // Says nothing about the advert. A caller that waits for `callback` should ask GetAdsWithType
    // first, since without a manager the callback is dropped.
    return true;
}

// Each has its own line for a missing manager, the interstitial's with two blanks.

bool SDKBinding::PlayVideo(IAdsManager::Answer callback, const std::string& args) const {
    return Play(AdsType::Video, std::move(callback), args, "广告类型：Video 对应平台配置文件缺失");
}

bool SDKBinding::PlayFull(IAdsManager::Answer callback, const std::string& args) const {
    return Play(AdsType::Full, std::move(callback), args, "广告类型：Full  对应平台配置文件缺失");
}

// `Inter` has a slot and a manager of its own, apart from `Full`.
bool SDKBinding::PlayInter(IAdsManager::Answer callback, const std::string& args) const {
    return Play(AdsType::Inter, std::move(callback), args, "广告类型：Inter 对应平台配置文件缺失");
}

bool SDKBinding::ShowBanner() const {
    return Play(AdsType::Banner, {}, "", "广告类型：Banner 对应平台配置文件缺失");
}

void SDKBinding::HideBanner() const {
    if (const auto manager = GetAdsWithType(AdsType::Banner)) manager->Hide({});
}

// Each analytics manager gets the event: with Quorra and Bugly both created, it is counted once in
// each.
bool SDKBinding::Analystic_EventCount(const std::string& eventID) const {
    return ForEach(analysticSDKDic, [&](auto& manager) { manager.EventCount(eventID); });
}

bool SDKBinding::Analystic_EventCount(const std::string& eventID, const std::string& label) const {
    return ForEach(analysticSDKDic, [&](auto& manager) { manager.EventCount(eventID, label); });
}

bool SDKBinding::Analystic_EventCount(const std::string& eventID, const EventValues& eventValues) const {
    return ForEach(analysticSDKDic, [&](auto& manager) { manager.EventCount(eventID, eventValues); });
}

bool SDKBinding::Analystic_PlayerLevel(int level) const {
    return ForEach(analysticSDKDic, [&](auto& manager) { manager.PlayerLevel(level); });
}

// The result tells whether a manager exists, not whether the board was really shown. SubmitScores
// and the feedback calls work the same way.
bool SDKBinding::ShowLeaderBoard() const {
    if (gameCenterManager) gameCenterManager->ShowLeaderBoard();
    return static_cast<bool>(gameCenterManager);
}

bool SDKBinding::SubmitScores(const std::string& LeaderBoardID, std::int64_t scores) const {
    if (gameCenterManager) gameCenterManager->SubmitScores(LeaderBoardID, scores);
    return static_cast<bool>(gameCenterManager);
}

bool SDKBinding::ShowFeedback() const {
    if (feedbackManager) feedbackManager->ShowFeedback();
    return static_cast<bool>(feedbackManager);
}

// When this is false, `callback` has been dropped and won't be called, so the caller must handle
// that case itself.
bool SDKBinding::GetUnreadCount(Callback<int> callback) const {
    if (feedbackManager) feedbackManager->getUnreadCount(std::move(callback));
    return static_cast<bool>(feedbackManager);
}

// Without a manager this and the other community calls do nothing, and neither log nor report it.
void SDKBinding::ShowRealName() const {
    if (monmentManager) monmentManager->ShowRealName();
}

void SDKBinding::ShowMonment() const {
    if (monmentManager) monmentManager->ShowMonment();
}

void SDKBinding::CloseMonment() const {
    if (monmentManager) monmentManager->CloseMonment();
}

void SDKBinding::FetchNotification() const {
    if (monmentManager) monmentManager->FetchNotification();
}

void SDKBinding::ShowLogin() const {
    if (monmentManager) monmentManager->ShowLogin();
}

// As with adverts, a listener added before the manager exists is lost, but here without a log
// line.
void SDKBinding::MonmAddListener(IMonmentManager::Listener callback) const {
    if (monmentManager) monmentManager->AddListener(std::move(callback));
}

void SDKBinding::MonmRemoveListener(const Object* owner) const {
    if (monmentManager) monmentManager->RemoveListener(owner);
}

// The result is true whatever comes of the request.
bool SDKBinding::ReviewInApp() {
    SDKUtility::RateInApp();
    return true;
}

bool SDKBinding::isNotchScreen() {
    return SDKUtility::isNotchScreen();
}

// The picture travels as Base64 text of a PNG, and as an empty string when `image` is null. It is
// encoded during this call, so the bitmap isn't needed afterwards.
bool SDKBinding::Share(Callback<bool> callback, const std::string& text, const std::string& link, const Bitmap* image) {
    SDKUtility::Instance().Share(std::move(callback), text, link, image == nullptr ? "" : Base64(EncodePng(*image)));
    return true;
}

// The first call stores the day, reports the event and is true. Later calls on that day are true
// without a second report, and from the next day on the result is false.
bool SDKBinding::checkNewUser() const {
    const auto now = static_cast<std::time_t>(Global<Calendar>().now());
    // The day is taken in local time, so it changes at the player's midnight, not at that of UTC.
    const std::string today = fmt::format("{:%Y%m%d}", fmt::localtime(now));
    auto& preferences = Global<Preferences>();
    const std::string firstDay = preferences.GetString(kFirstDayKey);
    if (!firstDay.empty()) return firstDay == today;
    // The day is stored even when there is no analytics manager to take the event, and the event
    // isn't sent again. Call this only once the managers exist.
    preferences.SetString(kFirstDayKey, today);
    Analystic_EventCount("um_user_register");
    return true;
}

}  // namespace sdk

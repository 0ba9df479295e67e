// What each key of the panel does, row by row.

#include <fmt/format.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/assets/pack.h"
#include "engine/base/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "sdk/backend/http_utils.h"
#include "sdk/backend/qb_thread_loom.h"
#include "sdk/backend/sdk_service.h"
#include "sdk/binding/debug_of_zd.h"
#include "sdk/binding/sdk_binding.h"
#include "sdk/config/service_settings.h"
#include "sdk/debug/price_curve.h"
#include "sdk/debug/test_sdk.h"
#include "sdk/platform/sdk_utility.h"

namespace sdk {
namespace {

// The upload and both ranking queries share this name, so that they concern the same ranking.
constexpr const char* kRankName = "normal";
// Appended directly to the upload host. The path brings its own slash, so a host that ends in one
// would give a double slash.
constexpr const char* kUploadPath = "/app/v1/upload/image";
/// The picture that "UploadImage" sends: the game's icon, written to the data folder first.
constexpr const char* kTestPicture = "app/icon";
constexpr const char* kTestPictureFile = "debug-upload.png";

const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

SDKBinding& Binding() {
    return SDKBinding::Instance();
}

SDKService& Service() {
    return SDKService::Instance();
}

std::filesystem::path TestPictureFile() {
    const std::filesystem::path& folder = Global<DataFolder>().path;
    // The data folder's path may be empty, in which case the system's temporary folder takes the
    // picture.
    std::filesystem::path file = (folder.empty() ? std::filesystem::temp_directory_path() : folder) / kTestPictureFile;
    // The upload takes a file path, so the picture has to leave the pack first. It is written anew
    // on each call, which makes a file left from an earlier press harmless.
    ReplaceFile(file, Global<Assets>().GetPack()->Read(AssetKind::Picture, kTestPicture));
    return file;
}

}  // namespace

void TestSDK::AddKeys() {
    // The actions here only change flags. GUIButton calls ShowState after them, and that is what
    // makes the panel vanish on this press.
    GUIButton(2, kLastColumn, "隐藏", [] { GetFlags().HIDE = true; });
    GUIButton(3, kLastColumn, "跳过广告", [] { GetFlags().SKIP_ADS = !GetFlags().SKIP_ADS; });
    GUIButton(4, kLastColumn, "日志", [] { GetFlags().USE_SDK_LOG = !GetFlags().USE_SDK_LOG; });
    AddAdvertKeys();
    AddPlatformKeys();
    AddBackendKeys();
    AddAccountKeys();
    AddMomentKeys();
}

// Plays an advert of this type, passing `args` on to its manager, and does nothing if there is no
// such manager. The callback keeps `successLine` as a bare pointer until the advert ends, so pass
// a string literal and not the text of a temporary string.
void TestSDK::Advert(AdsType type, const std::string& args, const char* successLine) const {
    const Ref<IAdsManager> manager = Binding().GetAdsWithType(type);
    if (!manager) return;
    manager->Play({this,
                   [successLine](bool success) {
                       if (success) DebugOfZD::Log(successLine);
                   }},
                  args);
}

void TestSDK::AddAdvertKeys() {
    GUIButton(2, 1, "视频", [this] {
        Advert(AdsType::Video, "传入场景字符串，比如结束界面的视频，比如商店的视频",
               "视频播放成功回调,和以前一样只在奖励成功时回调");
        // A second way to hear of the same video: Play reports to the callback given in Advert,
        // while this listener hears the binding's events and picks out a successful OnAdsComplete.
        Binding().AdsAddListener(AdsType::Video, {this, [](AdsEventType event, bool success) {
                                                      if (event == AdsEventType::OnAdsComplete && success)
                                                          DebugOfZD::Log("视频播放完成成功回调");
                                                  }});
    });
    GUIButton(2, 2, "全屏视频", [this] {
        Advert(AdsType::Full, "传入场景，比如结束界面的全屏视频，比如商店的全屏视频", "全屏视频播放成功回调");
    });
    GUIButton(2, 3, "插屏",
              [this] { Advert(AdsType::Inter, "传入场景，比如结束界面的插屏，比如商店的插屏", "插屏播放成功回调"); });
    GUIButton(2, 4, "显示banner", [] {
        if (const Ref<IAdsManager> banner = Binding().GetAdsWithType(AdsType::Banner)) banner->Play({}, "");
    });
    GUIButton(2, 5, "隐藏banner", [] {
        if (const Ref<IAdsManager> banner = Binding().GetAdsWithType(AdsType::Banner)) banner->Hide({});
    });
    // Plays a video with an empty callback and no scene text, so unlike the "视频" key it logs no
    // success line through Advert.
    GUIButton(4, 4, "公用测试", [] {
        if (const Ref<IAdsManager> video = Binding().GetAdsWithType(AdsType::Video)) video->Play({}, "");
    });
}

void TestSDK::AddPlatformKeys() {
    GUIButton(3, 1, "Feedback", [] { DebugOfZD::LogError(TrueOrFalse(Binding().ShowFeedback())); });
    GUIButton(3, 3, "评论", [] { DebugOfZD::LogError(TrueOrFalse(SDKBinding::ReviewInApp())); });
    GUIButton(3, 4, "分享", [this] {
        // The log shows what Share returns at once. A result that comes later goes to the empty
        // callback and leaves no trace here.
        const bool shared = SDKBinding::Share({this, [](bool) {}}, "这是一个分享测试",
                                              ServiceSettings::Current().testShareLink, nullptr);
        DebugOfZD::LogError(TrueOrFalse(shared));
    });
    // The listener does nothing, yet it counts as given: ShowPolicy drops all earlier listeners
    // for it, so after this key they no longer hear the player's answer.
    GUIButton(3, 5, "隐私弹窗", [this] { SDKUtility::Instance().ShowPolicy({this, [](bool, const std::string&) {}}); });
    GUIButton(4, 1, "Quorra统计", [] {
        DebugOfZD::LogError(TrueOrFalse(Binding().Analystic_PlayerLevel(1)));
        // Runs the whole price curve within the click, overwriting the stored price and level.
        madecoffee();
    });
    // Clears all preferences, the stored price and level of PriceCurve among them.
    GUIButton(4, 2, "删Preferences", [] { Global<Preferences>().Clear(); });
    GUIButton(4, 3, "LeaderBoard", [] { DebugOfZD::LogError(TrueOrFalse(Binding().ShowLeaderBoard())); });
}

void TestSDK::AddBackendKeys() {
    GUIButton(5, 1, "时间(服务器)", [this] {
        // The reply is written to the label whether or not the request succeeded, so a failure's
        // text can be read on the panel too. The time line in the log appears on success only.
        Service().getServerTime({this, [this](bool success, const std::string& reply) {
                                     if (success) DebugOfZD::LogError("时间" + reply);
                                     Write(reply);
                                 }});
    });
    GUIButton(5, 2, "上传排行数据", [this] {
        Service().uploadRankInfo("DEBUG", 1, 11.2F, kRankName, {this, [](bool, const std::string&) {}});
    });
    GUIButton(5, 3, "今日排行", [this] {
        Service().TodayRank({this, [this](bool, const std::string& reply) { Write(reply); }}, kRankName);
    });
    GUIButton(5, 4, "总排行", [this] {
        Service().TotalRank({this, [this](bool, const std::string& reply) { Write(reply); }}, kRankName);
    });
    GUIButton(5, 5, "UploadImage", [this] { UploadImage(); });
}

void TestSDK::UploadImage() {
    const std::string url = ServiceSettings::Current().uploadHost + kUploadPath;
    HttpUtils::AsyncUploadFile(url, TestPictureFile(), kTestPictureFile,
                               HttpUtils::UploadReply{this, [this](bool, const std::string& reply) {
                                                          // Write changes a label, so the result is queued for
                                                          // the main thread instead of being written here.
                                                          // Without a loom there is no way to get there, and
                                                          // the result is dropped.
                                                          QBThreadLoom* loom = QBThreadLoom::Current();
                                                          if (loom == nullptr) return;
                                                          // The queued work runs later, when the panel may be
                                                          // gone. It therefore holds a reference that it can
                                                          // test, not a bare `this`.
                                                          const Ref<TestSDK> self = this;
                                                          loom->QueueOnMainThread([self, reply] {
                                                              if (self) self->Write("result:" + reply);
                                                          });
                                                      }});
}

void TestSDK::AddAccountKeys() {
    GUIButton(6, 1, "游客登录", [this] {
        Service().loginWithGuest({this, [this](bool success, const std::string& reply) {
                                      LogInfo(fmt::format(" 游客登录结果：{},msg:{}", TrueOrFalse(success), reply));
                                      Write(reply);
                                  }});
    });
    GUIButton(6, 2, "第三方登录", [this] {
        const ServiceSettings& settings = ServiceSettings::Current();
        // The account and nickname are the settings' test values, looked up at the press. The
        // reply captures only `this`, so it doesn't depend on the local `settings`.
        Service().loginWithPlatform(
            "QQ", settings.testAccountId, settings.testNickname, "",
            {this, [this](bool success, const std::string& reply) {
                 LogInfo(fmt::format(" 第三方登录结果：{},msg:{}", TrueOrFalse(success), reply));
                 Write(reply);
             }});
    });
    GUIButton(6, 3, "获取存档", [this] {
        // This reply carries a numeric code where the other account keys get a bool, so it is
        // logged as a number.
        Service().getGameRecord({this, [this](int code, const std::string& reply) {
                                     LogInfo(fmt::format("获取游戏记录：{},msg:{}", code, reply));
                                     Write(reply);
                                 }});
    });
    GUIButton(6, 4, "上传存档", [this] {
        // Sends two fixed strings, whatever the game's own record holds.
        Service().uploadAllRecord("{1111}", "1111111111",
                                  {this, [this](bool success, const std::string& reply) {
                                       LogInfo(fmt::format("上传游戏记录：{},msg:{}", TrueOrFalse(success), reply));
                                       Write(reply);
                                   }});
    });
}

void TestSDK::AddMomentKeys() {
    // Makes a key's action from a method of the binding. The action copies `this` and the method
    // pointer, so it stays valid after this function and its helper are gone. Only const methods
    // without arguments or result fit the pointer's type.
    const auto withListener = [this](void (SDKBinding::*show)() const) {
        return [this, show] {
            // Registered before the method is called, so that an event raised during the call
            // already has a listener.
            Binding().MonmAddListener({this, [](MonmEventType, int, const std::string&) {}});
            (Binding().*show)();
        };
    };
    // Row 7 is kLastRow, to which Measure fits the gaps. A further row needs that constant raised,
    // or its keys may fall below the panel.
    GUIButton(7, 1, "实名弹窗", withListener(&SDKBinding::ShowRealName));
    GUIButton(7, 2, "打开动态圈", withListener(&SDKBinding::ShowMonment));
    GUIButton(7, 3, "获取动态圈消息数", withListener(&SDKBinding::FetchNotification));
    GUIButton(7, 4, "显示动态圈登录", withListener(&SDKBinding::ShowLogin));
}

void TestSDK::madecoffee() {
    // Starting over makes each press log the same curve. The 749 steps leave level 750 stored and
    // a price of about 58482: 60, plus 3 a step, plus a fifth of each level from 1 to 749.
    PriceCurve::Restart();
    for (int step = 0; step < PriceCurve::kSteps; ++step) PriceCurve::ResultCoffee();
}

}  // namespace sdk

/*
 * Registers the device with the backend, logs a player in, and then exchanges game records and
 * rankings for that account. The calls build on each other through fields: startRegister fills
 * _zdUdid, the logins send it and fill _zdAccount, and the record and rank calls send that
 * account. Requests go out as forms through HttpUtils, whose callback brings a code, 0 for
 * success, and a text. Registration and guest login are tried again after a failure, by way of
 * QBThreadLoom's delayed queue; the other calls report their first result.
 */
#include "sdk/backend/sdk_service.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "sdk/backend/http_utils.h"
#include "sdk/backend/qb_thread_loom.h"
#include "sdk/binding/debug_of_zd.h"
#include "sdk/config/service_settings.h"
#include "sdk/platform/device.h"

namespace sdk {
namespace {

// Sent as mobileType by registration, both logins and the rank calls.
constexpr const char* kPlatform = "android";

// Host and path are joined with nothing in between, so one of them has to bring the slash.
std::string Url(const char* path) {
    return ServiceSettings::Current().backendHost + path;
}

// Looked up for each request and not kept, so requests follow the settings current at that moment.
const std::string& GameCode() {
    return ServiceSettings::Current().gameCode;
}

/// The named members of a success's content, as texts; nothing when the content is no object or lacks one.
std::optional<std::vector<std::string>> Members(const std::string& content, std::initializer_list<const char*> names) {
    const auto object = nlohmann::json::parse(content, nullptr, false);
    // Content that is not JSON parses to a discarded value, which is no object either, so both
    // cases end here.
    if (!object.is_object()) return std::nullopt;
    std::vector<std::string> texts;
    for (const char* name : names) {
        const auto member = object.find(name);
        // A null counts as missing, but an empty string is accepted.
        if (member == object.end() || member->is_null()) return std::nullopt;
        // An id may come as a string or as a number: "42" and 42 both give the text 42. The texts
        // keep the order of `names`, and callers pick them by position.
        texts.push_back(member->is_string() ? member->get<std::string>() : member->dump());
    }
    return texts;
}

std::string LacksMembers(const std::string& content) {
    return "the backend's answer lacks what it should hold: " + content;
}

/// Answers whether the code is 0, with the reply's text.
HttpUtils::Reply Plain(const SDKService& owner, const char* logLine, SDKService::Back back) {
    // Only the pointer logLine is kept until the reply comes, so it has to outlive the request, as
    // the literals passed here do. Null means that the reply is not logged. With a line given,
    // failures are logged as well as successes.
    return {&owner, [logLine, back = std::move(back)](int code, const std::string& json) {
                if (logLine != nullptr) DebugOfZD::Log(logLine + json);
                back(code == 0, json);
            }};
}

}  // namespace

void SDKService::OnCreate() {
    _TimeOutCount = 0;
    // Has to run before the first registration or guest login, which send the fields filled here.
    getDeviceInfo();
}

void SDKService::getDeviceInfo() {
    const Device& device = Global<Device>();
    // One identifier fills all three fields, so registration sends the same value as imei,
    // androidId and address.
    _uniqueIdentifier1 = _uniqueIdentifier2 = _uniqueIdentifier3 = device.uniqueIdentifier;
    _deviceName = device.name;
}

int SDKService::GetVersionCode() {
    return Global<Device>().versionCode;
}

void SDKService::getServerTime(Back back) {
    HttpUtils::AsyncHttpGet(Url(ZDSERVER_URL_TIME), {}, {},
                            {this, [back = std::move(back)](int code, const std::string& json) {
                                 DebugOfZD::Log("获取服务器时间：" + json);
                                 QBThreadLoom* loom = QBThreadLoom::Current();
                                 if (loom == nullptr) return;
                                 // The answer is passed on from the loom's queue, not from inside
                                 // the HTTP callback. The text is copied into the action, because
                                 // `json` is a reference that belongs to the callback now running.
                                 loom->QueueOnMainThread([back, code, json] { back(code == 0, json); });
                             }});
}

void SDKService::registerMobile(Back back) {
    const std::string url = Url(ZDSERVER_URL_REGISTER);
    DebugOfZD::Log("Zandorsdk:注册手机=>" + url);
    const Pairs params{{"imei", _uniqueIdentifier1},
                       {"androidId", _uniqueIdentifier2},
                       {"address", _uniqueIdentifier3},
                       {"mobileType", kPlatform},
                       {"gameCode", GameCode()}};
    // Ends in one of three ways: a failed code goes to Retry, a success without zdUdid is answered
    // as a failure with no further attempt, and a complete one is stored and answered with the id.
    HttpUtils::AsyncHttpPost(url, params, {}, {this, [this, back = std::move(back)](int code, const std::string& json) {
                                                   if (code != 0) {
                                                       // `back` goes along to the next attempt, so the
                                                       // caller hears of the final result and not of the
                                                       // failures in between.
                                                       return Retry("Zandorsdk:注册手机调用异常:", json, back,
                                                                    &SDKService::registerMobile);
                                                   }
                                                   DebugOfZD::Log("Zandorsdk:注册手机:" + json);
                                                   const auto members = Members(json, {"zdUdid"});
                                                   if (!members) return back(false, LacksMembers(json));
                                                   _zdUdid = members->at(0);
                                                   // Kept across launches, so that startRegister finds
                                                   // it next time and needs no request.
                                                   Global<Preferences>().SetString(kUdidKey, _zdUdid);
                                                   back(true, _zdUdid);
                                               }});
}

void SDKService::startRegister(Back back) {
    const std::string stored = Global<Preferences>().GetString(kUdidKey);
    // An empty text means that no id has been stored yet. Otherwise `back` is called before this
    // method returns, without asking the backend.
    if (stored.empty()) return registerMobile(std::move(back));
    _zdUdid = stored;
    back(true, stored);
}

// Sends _zdUdid, so startRegister has to have succeeded first. The device's name serves as the
// guest's name.
void SDKService::loginWithGuest(Back back) {
    const std::string url = Url(ZDSERVER_URL_LOGIN);
    DebugOfZD::Log("Zandorsdk:游客登录=>" + url);
    const Pairs params{{"zdUdid", _zdUdid},
                       {"platformType", "guest"},
                       {"nikename", _deviceName},
                       {"mobileType", kPlatform},
                       {"gameCode", GameCode()}};
    HttpUtils::AsyncHttpPost(url, params, {}, {this, [this, back = std::move(back)](int code, const std::string& json) {
                                                   if (code != 0) {
                                                       return Retry("Zandorsdk:游客登录调用异常:", json, back,
                                                                    &SDKService::loginWithGuest);
                                                   }
                                                   DebugOfZD::Log("Zandorsdk:游客登录:" + json);
                                                   const auto members = Members(json, {"zdAccount", "nikename"});
                                                   if (!members) return back(false, LacksMembers(json));
                                                   // The fields are set only once both members are
                                                   // known to be there, so an incomplete answer leaves
                                                   // the earlier account and name in place.
                                                   _zdAccount = members->at(0);
                                                   _zdNikename = members->at(1);
                                                   back(true, _zdAccount);
                                               }});
}

// Schedules `again` with the same `back`, or gives up and answers with the last failure. It reads
// the loom's clock, so it has to run on the main thread, where the HTTP answers arrive. The count
// is one field, shared by registration and guest login.
void SDKService::Retry(const char* failureLine, const std::string& json, Back back, Operation again) {
    DebugOfZD::Log(failureLine + json);
    QBThreadLoom* loom = QBThreadLoom::Current();
    if (_TimeOutCount >= kMaxRetries || loom == nullptr) {
        // Giving up clears the count, so that a later call starts with its full number of retries.
        _TimeOutCount = 0;
        return back(false, json);
    }
    // Counted before the delay is worked out, so the first retry waits one step, the second two,
    // and so on. A count of 0 would give no delay and run in the next frame.
    ++_TimeOutCount;
    const Ref<SDKService> self = this;
    loom->QueueOnMainThread(
        [self, back = std::move(back), again] {
            // The service may be gone by the time the delay is over, so the action holds a Ref and
            // tests it, where a plain `this` could dangle.
            if (self) (self.Get()->*again)(back);
        },
        static_cast<float>(_TimeOutCount) * kRetryStepSeconds);
}

// Differs from the guest login in that the caller supplies the identity and a failure is answered
// at once, with no retry.
void SDKService::loginWithPlatform(const std::string& platform, const std::string& userId, const std::string& name,
                                   const std::string& head, Back back) {
    const std::string url = Url(ZDSERVER_URL_LOGIN);
    DebugOfZD::Log("Zandorsdk:平台登录=>" + url);
    const Pairs params{{"zdUdid", _zdUdid}, {"platformType", platform}, {"platformAccount", userId}, {"nikename", name},
                       {"head", head},      {"mobileType", kPlatform},  {"gameCode", GameCode()}};
    HttpUtils::AsyncHttpPost(url, params, {},
                             {this, [this, back = std::move(back)](int code, const std::string& json) {
                                  if (code != 0) {
                                      DebugOfZD::Log("Zandorsdk:平台登录调用异常:" + json);
                                      return back(false, json);
                                  }
                                  DebugOfZD::Log("Zandorsdk:平台登录:" + json);
                                  // All three members are required: an answer without `head`
                                  // counts as a failed login and changes no field.
                                  const auto members = Members(json, {"zdAccount", "nikename", "head"});
                                  if (!members) return back(false, LacksMembers(json));
                                  _zdAccount = members->at(0);
                                  _zdNikename = members->at(1);
                                  _zdHeadUrl = members->at(2);
                                  back(true, _zdAccount);
                              }});
}

void SDKService::getGameRecord(CodeBack back) {
    const Pairs params{{"zdAccount", _zdAccount}, {"gameCode", GameCode()}};
    HttpUtils::AsyncHttpGet(Url(ZDSERVER_URL_RECORD), params, {},
                            {this, [back = std::move(back)](int code, const std::string& json) {
                                 DebugOfZD::Log("Zandorsdk:获取游戏记录:" + json);
                                 // Passes the code itself and not just success, so the caller can
                                 // tell a transport failure, kTransportFailure, from a refusal by
                                 // the backend.
                                 back(code, json);
                             }});
}

void SDKService::uploadAllRecord(const std::string& gameData, const std::string& timeStamp, Back back) {
    // Goes to the same path as uploadOneRecord, but carries the whole record in one field where
    // that one sends a key and a value. The time stamp is the caller's text, sent as it is.
    const Pairs params{
        {"zdAccount", _zdAccount}, {"gameCode", GameCode()}, {"record", gameData}, {"timeStamp", timeStamp}};
    HttpUtils::AsyncHttpPost(Url(ZDSERVER_URL_RECORD), params, {},
                             Plain(*this, "Zandorsdk:上传游戏记录:", std::move(back)));
}

void SDKService::uploadOneRecord(const std::string& itemKey, const std::string& itemValue, const std::string& timeStamp,
                                 Back back) {
    const Pairs params{{"zdAccount", _zdAccount},
                       {"gameCode", GameCode()},
                       {"itemKey", itemKey},
                       {"itemValue", itemValue},
                       {"timeStamp", timeStamp}};
    HttpUtils::AsyncHttpPost(Url(ZDSERVER_URL_RECORD), params, {},
                             Plain(*this, "Zandorsdk:更新单个记录:", std::move(back)));
}

void SDKService::modifyName(const std::string& name, Back back) {
    // Names the device by _zdUdid and not the account, so it relies on registration and not on a
    // login.
    const Pairs params{{"nikename", name}, {"gameCode", GameCode()}, {"zdUdid", _zdUdid}};
    HttpUtils::AsyncHttpPost(Url(ZDSERVER_URL_MODIFYNAME), params, {}, Plain(*this, nullptr, std::move(back)));
}

bool SDKService::HasAccount() const {
    // The account is empty until a login succeeds. The rank calls test this first and send nothing
    // without it.
    if (!_zdAccount.empty()) return true;
    DebugOfZD::Log("登录不成功，account不存在");
    return false;
}

void SDKService::uploadRankInfo(const std::string& name, int headID, float score, const std::string& rankName,
                                Back back) {
    if (!HasAccount()) return;
    const std::string url = Url(ZDSERVER_URL_UPLOADRANK);
    DebugOfZD::Log("Zandorsdk:上传排行信息=>" + url);
    // fmt writes a point whatever the locale, and the shortest digits that read back as the same float.
    const Pairs params{{"zdUdid", _zdAccount},  {"userHead", std::to_string(headID)},    {"userName", name},
                       {"rankName", rankName},  {"userScore", fmt::format("{}", score)}, {"mobileType", kPlatform},
                       {"gameCode", GameCode()}};
    HttpUtils::AsyncHttpPost(url, params, {}, Plain(*this, nullptr, std::move(back)));
}

void SDKService::TotalRank(Back back, const std::string& rankName) {
    // Both rankings use the same request and differ only in path and log line.
    Rank("Zandorsdk:获取总排行=>", ZDSERVER_URL_TOTALRANK, std::move(back), rankName);
}

void SDKService::TodayRank(Back back, const std::string& rankName) {
    Rank("Zandorsdk:获取当日排行=>", ZDSERVER_URL_TODAYRANK, std::move(back), rankName);
}

void SDKService::Rank(const char* logLine, const char* path, Back back, const std::string& rankName) {
    if (!HasAccount()) return;
    const std::string url = Url(path);
    DebugOfZD::Log(logLine + url);
    const Pairs params{
        {"zdUdid", _zdAccount}, {"rankName", rankName}, {"mobileType", kPlatform}, {"gameCode", GameCode()}};
    // The null log line keeps the reply out of the log; only the address is logged, above.
    HttpUtils::AsyncHttpGet(url, params, {}, Plain(*this, nullptr, std::move(back)));
}

void SDKService::AddGame() {
    const std::string url = Url(ZDSERVER_URL_ADDGAME);
    DebugOfZD::Log("Zandorsdk:添加游戏=>" + url);
    // With no parameters the form's body is empty. Nobody waits for the result, so the reply is
    // logged whatever its code.
    HttpUtils::AsyncHttpPost(url, {}, {}, {this, [](int /*code*/, const std::string& json) {
                                               DebugOfZD::Log("Zandorsdk:添加游戏<=" + json);
                                           }});
}

}  // namespace sdk

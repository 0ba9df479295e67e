#pragma once

#include <string>

#include "sdk/binding/singleton.h"

namespace sdk {

/// The client of the makers' backend: the device's registration, logins, game records, the player's name, rankings
/// and the server's time. Each call is one request, answered on the main thread.
///
/// Registration and the guest login try again after a failure, waiting 10 seconds more each time, on a count that
/// they share. The rank calls need an account, and without one send nothing and never answer.
class SDKService final : public Singleton<SDKService> {
public:
    /// Success, and the text of the answer or of the reason.
    using Back = Callback<bool, const std::string&>;
    using CodeBack = Callback<int, const std::string&>;

    static constexpr const char* kUdidKey = "_ZANDOR_UDID_";
    static constexpr int kMaxRetries = 7;
    static constexpr float kRetryStepSeconds = 10;

    static constexpr const char* ZDSERVER_URL_TIME = "/app/v1/game/gettime";
    static constexpr const char* ZDSERVER_URL_ADDGAME = "/app/v1/web/game/add";
    static constexpr const char* ZDSERVER_URL_REGISTER = "/app/v1/mobile/register";
    static constexpr const char* ZDSERVER_URL_LOGIN = "/app/v1/member/register";
    static constexpr const char* ZDSERVER_URL_MODIFYNAME = "/app/v1/member/modifyname";
    static constexpr const char* ZDSERVER_URL_UPLOADRANK = "/app/v1/rank/upload";
    static constexpr const char* ZDSERVER_URL_TOTALRANK = "/app/v1/rank/total";
    static constexpr const char* ZDSERVER_URL_TODAYRANK = "/app/v1/rank/today";
    static constexpr const char* ZDSERVER_URL_CRASHREPORT = "/app/v1/crash/report";
    static constexpr const char* ZDSERVER_URL_RECORD = "/app/v1/member/record";

    void getServerTime(Back back);
    void registerMobile(Back back);
    /// Answers at once with a stored device id, and registers only without one.
    void startRegister(Back back);
    void loginWithGuest(Back back);
    void loginWithPlatform(const std::string& platform, const std::string& userId, const std::string& name,
                           const std::string& head, Back back);
    void getGameRecord(CodeBack back);
    void uploadAllRecord(const std::string& gameData, const std::string& timeStamp, Back back);
    void uploadOneRecord(const std::string& itemKey, const std::string& itemValue, const std::string& timeStamp,
                         Back back);
    void modifyName(const std::string& name, Back back);
    void uploadRankInfo(const std::string& name, int headID, float score, const std::string& rankName, Back back);
    void TotalRank(Back back, const std::string& rankName);
    void TodayRank(Back back, const std::string& rankName);
    void AddGame();

    void getDeviceInfo();
    static int GetVersionCode();

    std::string _zdAccount;
    std::string _zdHeadUrl;
    std::string _zdNikename;

private:
    using Operation = void (SDKService::*)(Back);

    void OnCreate() override;
    void Retry(const char* failureLine, const std::string& json, Back back, Operation again);
    bool HasAccount() const;
    void Rank(const char* logLine, const char* path, Back back, const std::string& rankName);

    std::string _zdUdid;
    int _TimeOutCount = 0;
    std::string _uniqueIdentifier1;
    std::string _uniqueIdentifier2;
    std::string _uniqueIdentifier3;
    std::string _deviceName = "默认";
};

}  // namespace sdk

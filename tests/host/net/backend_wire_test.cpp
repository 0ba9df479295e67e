// The backend client and the host's HTTP against a real server on loopback: what goes over the wire, and how each
// kind of failure comes back.

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <locale>

#include "engine/storage/preferences.h"
#include "host/net/curl_http.h"
#include "sdk/backend/http_utils.h"
#include "sdk/backend/qb_thread_loom.h"
#include "sdk/backend/sdk_service.h"
#include "sdk/config/service_settings.h"
#include "sdk/platform/device.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace host {
namespace {

using sdk::HttpReply;
using sdk::HttpUtils;
using sdk::SDKService;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using Pairs = LoopbackServer::Pairs;

/// A decimal comma, which a score must not take on.
struct CommaPoint final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class Wire : public support::WorldTest {
protected:
    Wire() {
        engine::Provide(std::make_shared<sdk::ServiceSettings>(
            sdk::ServiceSettings{.backendHost = server.Address(), .gameCode = "42"}));
        engine::Provide(std::make_shared<sdk::Device>(sdk::Device{.uniqueIdentifier = "dev-1", .name = "Box"}));
        sdk::QBThreadLoom::Initialize();
    }

    /// Runs frames until `done`, for no more than `seconds` of the machine's time. Gives the longest frame in ms.
    double RunUntil(const std::function<bool()>& done, double seconds = 10) {
        using Wall = std::chrono::steady_clock;
        const auto end = Wall::now() + std::chrono::duration<double>(seconds);
        double longest = 0;
        while (!done() && Wall::now() < end) {
            const auto start = Wall::now();
            RunFrames(1);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(Wall::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(done()) << "no answer in time";
        return longest;
    }

    engine::Callback<const HttpReply&> Keep(std::optional<HttpReply>& into) {
        return {&http, [&into](const HttpReply& reply) { into = reply; }};
    }

    LoopbackServer server;
    CurlHttp& http = AddNode("Http").Add<CurlHttp>();
};

/// A port on loopback at which nobody listens.
int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

struct Endpoint {
    std::string name;
    std::function<void(SDKService&, SDKService::Back)> call;
    std::string method;
    std::string path;
    Pairs params;
    std::string reply;
    /// What the callback gets, or "" for an operation that does not answer.
    std::string result;
};

TEST_F(Wire, EveryEndpointSendsItsPairsInOrderAndAnswersFromTheReply) {
    const std::locale before = std::locale::global(std::locale(std::locale(), new CommaPoint));
    const std::string udid = R"({"code": 0, "content": {"zdUdid": "U-1"}})";
    const std::string done = R"({"code": 0, "content": "done"})";
    const std::vector<Endpoint> endpoints{
        {"registerMobile",
         [](auto& s, auto back) { s.registerMobile(back); },
         "POST",
         "/app/v1/mobile/register",
         {{"imei", "dev-1"},
          {"androidId", "dev-1"},
          {"address", "dev-1"},
          {"mobileType", "android"},
          {"gameCode", "42"}},
         udid,
         "true U-1"},
        {"loginWithGuest",
         [](auto& s, auto back) { s.loginWithGuest(back); },
         "POST",
         "/app/v1/member/register",
         {{"zdUdid", "U-1"},
          {"platformType", "guest"},
          {"nikename", "Box"},
          {"mobileType", "android"},
          {"gameCode", "42"}},
         R"({"code": 0, "content": {"zdAccount": "A-1", "nikename": "Box"}})",
         "true A-1"},
        {"loginWithPlatform",
         [](auto& s, auto back) { s.loginWithPlatform("QQ", "q=1", "Tom&admin=1", "", back); },
         "POST",
         "/app/v1/member/register",
         {{"zdUdid", "U-1"},
          {"platformType", "QQ"},
          {"platformAccount", "q=1"},
          {"nikename", "Tom&admin=1"},
          {"head", ""},
          {"mobileType", "android"},
          {"gameCode", "42"}},
         R"({"code": 0, "content": {"zdAccount": "A-2", "nikename": "Tom", "head": "h.png"}})",
         "true A-2"},
        {"getGameRecord",
         [](auto& s, auto back) {
             s.getGameRecord({&s, [back](int code, const std::string& text) { back(code == 5, text); }});
         },
         "GET",
         "/app/v1/member/record",
         {{"zdAccount", "A-2"}, {"gameCode", "42"}},
         R"({"code": 5, "msg": "no record"})",
         "true no record"},
        {"uploadAllRecord",
         [](auto& s, auto back) { s.uploadAllRecord("{1111}", "1111111111", back); },
         "POST",
         "/app/v1/member/record",
         {{"zdAccount", "A-2"}, {"gameCode", "42"}, {"record", "{1111}"}, {"timeStamp", "1111111111"}},
         done,
         "true done"},
        {"uploadOneRecord",
         [](auto& s, auto back) { s.uploadOneRecord("stars", "12", "9", back); },
         "POST",
         "/app/v1/member/record",
         {{"zdAccount", "A-2"}, {"gameCode", "42"}, {"itemKey", "stars"}, {"itemValue", "12"}, {"timeStamp", "9"}},
         R"({"code": 1, "msg": "stale"})",
         "false stale"},
        {"modifyName",
         [](auto& s, auto back) { s.modifyName("名 字", back); },
         "POST",
         "/app/v1/member/modifyname",
         {{"nikename", "名 字"}, {"gameCode", "42"}, {"zdUdid", "U-1"}},
         done,
         "true done"},
        {"uploadRankInfo",
         [](auto& s, auto back) { s.uploadRankInfo("DEBUG", 1, 11.2F, "normal", back); },
         "POST",
         "/app/v1/rank/upload",
         {{"zdUdid", "A-2"},
          {"userHead", "1"},
          {"userName", "DEBUG"},
          {"rankName", "normal"},
          {"userScore", "11.2"},
          {"mobileType", "android"},
          {"gameCode", "42"}},
         done,
         "true done"},
        {"TotalRank",
         [](auto& s, auto back) { s.TotalRank(back, "normal"); },
         "GET",
         "/app/v1/rank/total",
         {{"zdUdid", "A-2"}, {"rankName", "normal"}, {"mobileType", "android"}, {"gameCode", "42"}},
         R"({"code": 0, "content": [{"n": 1}]})",
         R"(true [{"n":1}])"},
        {"TodayRank",
         [](auto& s, auto back) { s.TodayRank(back, "normal"); },
         "GET",
         "/app/v1/rank/today",
         {{"zdUdid", "A-2"}, {"rankName", "normal"}, {"mobileType", "android"}, {"gameCode", "42"}},
         R"({"code": 0, "content": []})",
         "true []"},
        {"getServerTime",
         [](auto& s, auto back) { s.getServerTime(back); },
         "GET",
         "/app/v1/game/gettime",
         {},
         R"({"code": 0, "content": 1700000000})",
         "true 1700000000"},
        {"AddGame", [](auto& s, auto /*back*/) { s.AddGame(); }, "POST", "/app/v1/web/game/add", {}, done, ""},
    };

    SDKService& service = SDKService::Instance();
    for (const Endpoint& endpoint : endpoints) {
        SCOPED_TRACE(endpoint.name);
        const std::size_t before = server.Arrivals().size();
        server.Answer(endpoint.path, {.body = endpoint.reply});
        std::vector<std::string> results;
        endpoint.call(service, {&http, [&results](bool success, const std::string& text) {
                                    results.push_back((success ? "true " : "false ") + text);
                                }});
        RunUntil([&] { return server.Arrivals().size() > before && (endpoint.result.empty() || !results.empty()); });
        RunFrames(3);
        const auto arrivals = server.Arrivals();
        ASSERT_EQ(arrivals.size(), before + 1);
        EXPECT_EQ(arrivals.back().method, endpoint.method);
        EXPECT_EQ(arrivals.back().path, endpoint.path);
        EXPECT_EQ(arrivals.back().params, endpoint.params);
        EXPECT_EQ(results, endpoint.result.empty() ? std::vector<std::string>{} : std::vector{endpoint.result});
    }
    EXPECT_EQ(engine::Global<engine::Preferences>().GetString(SDKService::kUdidKey), "U-1");
    std::locale::global(before);
}

TEST_F(Wire, AnUploadArrivesAsTheSameBytesUnderItsName) {
    const support::TempFolder folder;
    std::string bytes = "\x89PNG\r\n\x1a\n";
    for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i * 7);
    bytes += "\r\n--\r\n";
    std::ofstream(folder.Path() / "shot.png", std::ios::binary) << bytes;
    server.Answer("/app/v1/upload/image", {.body = R"({"code": 0, "content": "stored"})"});

    std::optional<std::pair<bool, std::string>> answer;
    HttpUtils::AsyncUploadFile(server.Address() + "/app/v1/upload/image", folder.Path() / "shot.png", "shot.png",
                               HttpUtils::UploadReply{&http, [&answer](bool success, const std::string& text) {
                                                          answer.emplace(success, text);
                                                      }});
    RunUntil([&] { return answer.has_value(); });
    EXPECT_EQ(*answer, std::pair(true, std::string("stored")));

    std::string waited;
    HttpUtils::AsyncUploadFile(server.Address() + "/app/v1/upload/image", folder.Path() / "shot.png", "a\"b.png",
                               [&waited](const std::string& text) { waited = text; });
    EXPECT_THAT(waited, HasSubstr("stored"));

    const auto arrivals = server.Arrivals();
    ASSERT_EQ(arrivals.size(), 2U);
    for (const auto& arrival : arrivals) {
        ASSERT_EQ(arrival.files.count("file"), 1U);
        EXPECT_EQ(arrival.files.at("file").second, bytes);
    }
    EXPECT_EQ(arrivals[0].files.at("file").first, "shot.png");
}

TEST_F(Wire, EachFailureIsAnsweredOnceWithCode4000) {
    const int closedPort = ClosedPort();
    server.Answer("/error", {.body = R"({"code": 0, "content": "x"})", .status = 503});
    server.Answer("/garbage", {.body = "<html>proxy</html>"});
    server.Answer("/huge", {.body = std::string(std::size_t{5} << 20U, ' ') + "{}"});
    server.Answer("/elsewhere", {.status = 302, .location = "file:///etc/passwd"});
    const std::vector<std::pair<std::string, std::string>> cases{
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", "connect"},
        {server.Address() + "/error", "503"},
        {server.Address() + "/garbage", "not the backend's reply"},
        {server.Address() + "/huge", "longer than"},
        {server.Address() + "/elsewhere", "file"},
    };
    std::vector<std::pair<int, std::string>> answers(cases.size(), {0, ""});
    std::vector<int> counts(cases.size(), 0);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        HttpUtils::AsyncHttpGet(cases[i].first, {}, {}, {&http, [&, i](int code, const std::string& text) {
                                                             answers[i] = {code, text};
                                                             ++counts[i];
                                                         }});
    }
    RunUntil([&] { return std::ranges::count(counts, 0) == 0; });
    RunFrames(5);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_EQ(counts[i], 1);
        EXPECT_EQ(answers[i].first, HttpUtils::kTransportFailure);
        EXPECT_THAT(answers[i].second, HasSubstr(cases[i].second));
    }
}

TEST_F(Wire, AStalledReplyTimesOutWhileTheFramesGoOn) {
    server.Answer("/slow", {.body = "{}", .delayMs = 1500});
    std::optional<HttpReply> reply;
    http.Send({.url = server.Address() + "/slow", .timeoutSeconds = 0.5F}, Keep(reply));
    const double longestFrameMs = RunUntil([&] { return reply.has_value(); });
    EXPECT_THAT(reply->error, HasSubstr("timed out"));
    EXPECT_LT(longestFrameMs, 50);
}

TEST_F(Wire, ARequestStillUnderWayWhenTheGameQuitsIsDroppedUnanswered) {
    server.Answer("/slow", {.body = R"({"code": 0})", .delayMs = 300});
    std::optional<HttpReply> reply;
    http.Send({.url = server.Address() + "/slow"}, Keep(reply));
    RunUntil([&] { return !server.Arrivals().empty(); });
    EXPECT_EQ(http.InFlight(), 1U);
    http.GetNode().Destroy();
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    RunFrames(2);
    EXPECT_FALSE(reply.has_value());
}

}  // namespace
}  // namespace host

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "scripted_http.h"
#include "sdk/backend/sdk_service.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kRefusal = R"({"code": 7, "msg": "busy"})";

struct Service : support::BackendTest {
    SDKService& service = SDKService::Instance();
    std::vector<std::pair<bool, std::string>> answers;

    SDKService::Back Record() {
        return {&http, [this](bool success, const std::string& text) { answers.emplace_back(success, text); }};
    }

    /// Answers each request as it comes with the next of `bodies`, the last one over and over, for `seconds`.
    /// Gives the times of the requests.
    std::vector<double> AnswerInTurn(const std::vector<std::string>& bodies, float seconds) {
        std::vector<double> times;
        for (float waited = 0; waited < seconds; waited += kFrame) {
            RunFrames(1);
            while (!http.sent.empty()) {
                times.push_back(http.sent.front().time);
                // The new time is already in `times`, so the count is one ahead of the index: with
                // three bodies, requests 1 to 4 get bodies 0, 1, 2 and 2. `bodies` must not be
                // empty, or the index would wrap.
                http.Answer(bodies[std::min(times.size(), bodies.size()) - 1]);
            }
        }
        return times;
    }

    static std::vector<long> Waits(const std::vector<double>& times) {
        std::vector<long> waits;
        // Requests leave on frame steps of a fiftieth of a second, so a gap is rounded to whole
        // seconds. Fewer than two times give no waits.
        for (std::size_t i = 1; i < times.size(); ++i) waits.push_back(std::lround(times[i] - times[i - 1]));
        return waits;
    }
};

TEST_F(Service, RegistrationTriesEightTimesWithGrowingWaitsAndThenFails) {
    service.registerMobile(Record());
    // The seven waits add up to 280 seconds. A ninth try after 80 more would come at 360, inside
    // the 400, so its absence is proved too.
    EXPECT_THAT(Waits(AnswerInTurn({kRefusal}, 400)), ElementsAre(10, 20, 30, 40, 50, 60, 70));
    EXPECT_THAT(answers, ElementsAre(std::pair(false, std::string("busy"))));

    // The count was set back, so a new call waits 10 seconds again.
    service.registerMobile(Record());
    // Long enough for the 10-second wait, too short for a 20-second one after it.
    EXPECT_THAT(Waits(AnswerInTurn({kRefusal}, 15)), ElementsAre(10));
}

TEST_F(Service, TheGuestLoginContinuesTheCountThatRegistrationLeft) {
    service.registerMobile(Record());
    // Two refusals leave the count at two, and the success doesn't set it back, which is why the
    // login's waits start at 30.
    EXPECT_THAT(Waits(AnswerInTurn({kRefusal, kRefusal, R"({"code": 0, "content": {"zdUdid": "U1"}})"}, 100)),
                ElementsAre(10, 20));
    EXPECT_EQ(Global<Preferences>().GetString(SDKService::kUdidKey), "U1");

    service.loginWithGuest(Record());
    EXPECT_THAT(Waits(AnswerInTurn(
                    {kRefusal, kRefusal, R"({"code": 0, "content": {"zdAccount": "A1", "nikename": "N"}})"}, 100)),
                ElementsAre(30, 40));
    EXPECT_THAT(http.sent, testing::IsEmpty());
    EXPECT_THAT(answers, ElementsAre(std::pair(true, std::string("U1")), std::pair(true, std::string("A1"))));
    EXPECT_EQ(service._zdNikename, "N");
}

TEST_F(Service, AStoredDeviceIdAnswersAtOnceAndSendsNothing) {
    Global<Preferences>().SetString(SDKService::kUdidKey, "kept");
    service.startRegister(Record());
    EXPECT_THAT(answers, ElementsAre(std::pair(true, std::string("kept"))));
    EXPECT_EQ(http.count, 0);
}

TEST_F(Service, RanksNeedAnAccountAndWithoutOneStaySilent) {
    service.uploadRankInfo("DEBUG", 1, 11.2F, "normal", Record());
    service.TotalRank(Record(), "normal");
    service.TodayRank(Record(), "normal");
    RunFrames(3);
    EXPECT_EQ(http.count, 0);
    EXPECT_TRUE(answers.empty());
}

TEST_F(Service, ASuccessThatLacksWhatItShouldHoldIsOneFailure) {
    for (const char* content : {R"("just text")", R"({"zdAccount": "A"})", "null"}) {
        answers.clear();
        service.loginWithPlatform("QQ", "id", "name", "", Record());
        http.Answer(std::string(R"({"code": 0, "content": )") + content + "}");
        // The first retry would come after 10 seconds, so 100 are enough to show it in
        // `http.count`.
        RunFor(100);
        EXPECT_EQ(http.count, 1) << content;
        ASSERT_EQ(answers.size(), 1U) << content;
        EXPECT_FALSE(answers[0].first);
        http.count = 0;
    }
    // The second body did carry an account, but an incomplete reply must leave none behind.
    EXPECT_EQ(service._zdAccount, "");
}

TEST_F(Service, TheServerTimeComesThroughTheLoomAndIsTrueOnlyForCodeZero) {
    service.getServerTime(Record());
    service.getServerTime(Record());
    http.Answer(R"({"code": 0, "content": 1700000000})");
    http.Answer(R"({"code": 2, "msg": "down"})");
    // Both replies are in, yet the callbacks wait for the next frame and then run in order.
    EXPECT_TRUE(answers.empty());
    RunFrames(1);
    EXPECT_THAT(answers,
                ElementsAre(std::pair(true, std::string("1700000000")), std::pair(false, std::string("down"))));
}

TEST_F(Service, WithNoAddressSetEveryRequestFailsAtOnceWithCode4000) {
    Provide(std::make_shared<ServiceSettings>());
    int code = 0;
    service.getGameRecord({&http, [&code](int given, const std::string&) { code = given; }});
    service.modifyName("x", Record());
    EXPECT_EQ(code, 4000);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_THAT(answers[0].second, HasSubstr("not an http or https address"));
    EXPECT_EQ(http.count, 0);
}

}  // namespace
}  // namespace sdk

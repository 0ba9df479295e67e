#include <gmock/gmock.h>

#include <fstream>

#include "scripted_http.h"
#include "sdk/backend/form.h"
#include "sdk/backend/http_utils.h"
#include "support/temp_folder.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

struct Http : support::BackendTest {
    struct Answer {
        int code;
        std::string value;
    };

    HttpUtils::Reply Record() {
        return {&http, [this](int code, const std::string& value) { answers.push_back({code, value}); }};
    }

    std::vector<Answer> answers;
};

TEST(Form, EncodesNamesAndValuesSoThatNoneAddsAParameter) {
    EXPECT_EQ(HttpUtils::GetDicStringFormat({{"a", "1"}, {"b", "x y"}}), "a=1&b=x%20y");
    EXPECT_EQ(HttpUtils::GetDicStringFormat({{"nikename", "Tom&admin=1"}, {"k=v", "名"}}),
              "nikename=Tom%26admin%3D1&k%3Dv=%E5%90%8D");
    EXPECT_EQ(HttpUtils::GetDicStringFormat({}), "");
}

TEST(Form, TheBoundaryIsNotInTheFileAndTheNameStaysInItsHeader) {
    const std::string file = "\r\n--10\r\n-- 11 12 13";
    const Multipart form("a\"\r\nX-Evil: 1\\.png", file, 0x10);
    EXPECT_EQ(form.boundary, "14");
    EXPECT_EQ(form.contentType, "multipart/form-data;charset=utf-8;boundary=14");
    EXPECT_EQ(form.body,
              "\r\n--14\r\nContent-Disposition:form-data;name=\"file\";filename=\"a\\\"X-Evil: 1\\\\.png\"\r\n"
              "Content-Type:application/octet-stream\r\n\r\n" +
                  file + "\r\n--14--\r\n");
}

TEST_F(Http, AGetCarriesItsQueryAndHeadersAndAPostItsForm) {
    HttpUtils::AsyncHttpGet("http://h/a", {}, {{"X-Token", "t\r\nInjected: 1"}}, Record());
    HttpUtils::AsyncHttpGet("http://h/b", {{"q", "1 2"}}, {{"Content-Type", "text/plain"}}, Record());
    HttpUtils::AsyncHttpPost("http://h/c", {{"a", "&"}}, {}, Record());
    ASSERT_EQ(http.sent.size(), 3U);
    const HttpRequest& bare = http.sent[0].request;
    EXPECT_EQ(bare.url, "http://h/a");
    EXPECT_THAT(bare.headers,
                ElementsAre(Pair("Content-Type", "text/html;charset=UTF-8"), Pair("X-Token", "tInjected: 1")));
    EXPECT_EQ(bare.timeoutSeconds, 100);
    EXPECT_EQ(http.sent[1].request.url, "http://h/b?q=1%202");
    EXPECT_THAT(http.sent[1].request.headers.back(), Pair("Content-Type", "text/plain"));
    const HttpRequest& post = http.sent[2].request;
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body, "a=%26");
    EXPECT_THAT(post.headers, ElementsAre(Pair("Content-Type", "application/x-www-form-urlencoded")));
}

TEST_F(Http, EachReplyIsAnsweredOnceByTheBackendsRule) {
    const std::vector<std::pair<std::string, long>> replies{
        {R"({"code": 0, "msg": "ok", "content": {"t": 1}})", 200},
        {R"({"code": "3", "msg": "no such player", "content": null})", 200},
        {R"({"code": 0, "content": "12:00"})", 200},
        {R"({"code": 0.5})", 200},
        {R"({"msg": "no code"})", 200},
        {"<html>gateway</html>", 200},
        {R"({"code": 0})", 500},
    };
    for (std::size_t i = 0; i < replies.size(); ++i) HttpUtils::AsyncHttpGet("http://h/", {}, {}, Record());
    for (const auto& [body, status] : replies) http.Answer(body, status);
    ASSERT_EQ(answers.size(), replies.size());
    EXPECT_EQ(answers[0].code, 0);
    EXPECT_EQ(answers[0].value, R"({"t":1})");
    EXPECT_EQ(answers[1].code, 3);
    EXPECT_EQ(answers[1].value, "no such player");
    EXPECT_EQ(answers[2].value, "12:00");
    for (std::size_t i = 3; i < answers.size(); ++i) EXPECT_EQ(answers[i].code, HttpUtils::kTransportFailure) << i;
    EXPECT_THAT(answers[6].value, HasSubstr("500"));
}

TEST_F(Http, AnUploadSucceedsOnlyOnACodeWrittenAsZero) {
    const support::TempFolder folder;
    const auto file = folder.Path() / "shot.png";
    std::ofstream(file, std::ios::binary) << "png";
    const std::vector<std::pair<std::string, std::pair<bool, std::string>>> replies{
        {R"({"code": 0, "msg": "m", "content": "stored"})", {true, "stored"}},
        {R"({"code": "0", "msg": "m", "content": "stored"})", {true, "stored"}},
        {R"({"code": "00", "msg": "m", "content": "stored"})", {false, "m"}},
        {R"({"code": "-0", "msg": "m", "content": "stored"})", {false, "m"}},
        {R"({"code": 5, "msg": "too big", "content": null})", {false, "too big"}},
    };
    std::vector<std::pair<bool, std::string>> uploads;
    for (std::size_t i = 0; i < replies.size(); ++i) {
        HttpUtils::AsyncUploadFile("http://h/up", file, "shot.png",
                                   HttpUtils::UploadReply{&http, [&uploads](bool success, const std::string& text) {
                                                              uploads.emplace_back(success, text);
                                                          }});
    }
    for (const auto& [body, expected] : replies) http.Answer(body);
    ASSERT_EQ(uploads.size(), replies.size());
    for (std::size_t i = 0; i < replies.size(); ++i) EXPECT_EQ(uploads[i], replies[i].second) << replies[i].first;
}

TEST_F(Http, AnAddressThatIsNotHttpFailsAtOnceWithoutSending) {
    for (const char* url : {"", "/app/v1/game/gettime", "file:///etc/passwd", "ftp://h/", "gopher://h"}) {
        HttpUtils::AsyncHttpPost(url, {{"a", "1"}}, {}, Record());
    }
    EXPECT_EQ(http.count, 0);
    ASSERT_EQ(answers.size(), 5U);
    for (const Answer& answer : answers) EXPECT_EQ(answer.code, HttpUtils::kTransportFailure);
}

TEST_F(Http, WithNoTransportARequestStillFailsAtOnce) {
    http.GetNode().Destroy();
    RunFrames(1);
    HttpUtils::AsyncHttpGet("http://h/", {}, {}, {&world.Scene(), [this](int code, const std::string& value) {
                                                      answers.push_back({code, value});
                                                  }});
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].code, HttpUtils::kTransportFailure);
}

TEST_F(Http, AGuidHasItsUsualFormAndIsNewEachTime) {
    const std::string guid = HttpUtils::GetGuid();
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(guid, HttpUtils::GetGuid());
    EXPECT_NE(HttpUtils::GuidToLongID(), HttpUtils::GuidToLongID());
    EXPECT_THAT(HttpUtils::GuidTo16String(), testing::MatchesRegex("[0-9a-f]+"));
}

}  // namespace
}  // namespace sdk

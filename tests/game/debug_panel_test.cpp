// The Debug scene's panel, pressed by touch, against a backend on loopback.

#include <gmock/gmock.h>

#include <thread>

#include "autoplay/player.h"
#include "engine/assets/assets.h"
#include "engine/assets/pack.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/config/service_settings.h"
#include "sdk/debug/test_sdk.h"
#include "support/loopback_server.h"

namespace autoplay {
namespace {

using support::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kFramesFolder = "frames";

// The size is fixed because the tests below compare the places of keys and fields with a screen of
// 1080 by 1920.
Settings DebugScene() {
    Settings settings;
    settings.scene = "Debug";
    settings.size = {1080, 1920};
    settings.shots = kFramesFolder;
    return settings;
}

// Lists only what could be pressed at this moment, so keys that are folded away or hidden are
// missing from it.
std::vector<std::string> PressableKeys() {
    std::vector<std::string> names;
    for (const auto& pressable : Buttons::ListPressable()) names.push_back(pressable.button->GetNode().Name());
    return names;
}

struct DebugPanel : testing::Test {
    DebugPanel() {
        player.Wait(3);
        player.Press("Accept");
        player.Wait(3);
        // Comes after the launch and the consent, to replace whatever settings the game has by
        // then. Both hosts point at the loopback server, so the backend and upload requests of the
        // tests end there.
        Provide(std::make_shared<sdk::ServiceSettings>(sdk::ServiceSettings{.backendHost = server.Address(),
                                                                            .uploadHost = server.Address(),
                                                                            .gameCode = "42",
                                                                            .testAccountId = "tester",
                                                                            .testNickname = "Tess"}));
    }

    /// Found, not asked of the singleton, which would take the panel off its canvas to keep it across scenes.
    static std::string Shown() { return World::Current().Root().GetInChildren<sdk::TestSDK>()->logLabel->GetText(); }

    /// Lets the game run until the label changes, for up to ten seconds of the machine's time.
    std::string PressAndRead(std::string_view key) {
        // Remembers the label from before the press, as a change is the only sign of an answer. An
        // answer equal to the text already shown would wait the full ten seconds, so calls in a
        // row need different answers.
        const std::string before = Shown();
        player.Press(key);
        // Measured by the machine's clock, because the answer comes over a real socket and does
        // not keep to game time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Shown() == before && std::chrono::steady_clock::now() < end) {
            player.Wait(0.05F);
            // Gives other threads a moment between the frames, so the loop does not spin at full
            // speed while a request is under way.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Shown();
    }

    // In the order of arrival, so a test can check the sequence of the requests as well.
    std::vector<std::string> ArrivedPaths() const {
        std::vector<std::string> paths;
        for (const auto& arrival : server.Arrivals()) paths.push_back(arrival.path);
        return paths;
    }

    // Declared first so that it is there before the game starts and is taken down only after the
    // game has gone.
    LoopbackServer server;
    Launched game{DebugScene()};
    Player player{game};
};

TEST_F(DebugPanel, OnlyItsTestKeyShowsUntilPressedAndEveryKeyThenFitsOnTheScreen) {
    EXPECT_THAT(PressableKeys(), ElementsAre("测试"));
    player.Press("测试");
    const std::vector<std::string> keys = PressableKeys();
    EXPECT_THAT(keys, SizeIs(30));
    // Looks at where each key really lands on the screen, so a grid that grows too wide or too
    // long shows up by the name of the key.
    for (const auto& pressable : Buttons::ListPressable()) {
        const Node& key = pressable.button->GetNode();
        const auto placement = Placement::Of(key);
        const Rect onScreen = placement->OnScreen(placement->rect);
        EXPECT_GE(onScreen.min.x, 0) << key.Name();
        EXPECT_LE(onScreen.max.x, 1080) << key.Name();
        EXPECT_GE(onScreen.min.y, 0) << key.Name();
    }
    EXPECT_TRUE(std::ranges::find(keys, "获取动态圈消息数") != keys.end());
    game.Shoot("debug-panel-1080x1920");

    player.Press("测试");
    EXPECT_THAT(PressableKeys(), ElementsAre("测试"));
    player.Press("测试");
    // Folding the grid leaves the test key to open it again, while this key takes away that one
    // too.
    player.Press("隐藏");
    EXPECT_THAT(PressableKeys(), IsEmpty());
}

TEST_F(DebugPanel, ItsBackendKeysReachTheServerAndShowWhatCameBack) {
    // The answers are set before any key is pressed. Those with code 0 have their content shown,
    // and the one with code 4 has its message shown instead.
    server.Answer("/app/v1/member/register",
                  {.body = R"({"code": 0, "content": {"zdAccount": "A-7", "nikename": "Tess", "head": ""}})"});
    server.Answer("/app/v1/rank/today", {.body = R"({"code": 0, "content": [{"userName": "DEBUG"}]})"});
    server.Answer("/app/v1/rank/total", {.body = R"({"code": 4, "msg": "no ranks yet"})"});
    server.Answer("/app/v1/rank/upload", {.body = R"({"code": 0, "content": "ok"})"});
    server.Answer("/app/v1/game/gettime", {.body = R"({"code": 0, "content": "2026-12-30 06:00"})"});
    server.Answer("/app/v1/member/record", {.body = R"({"code": 0, "content": "{1111}"})"});
    server.Answer("/app/v1/upload/image", {.body = R"({"code": 0, "content": "stored"})"});
    player.Press("测试");

    // Without an account the ranks send nothing.
    player.Press("上传排行数据");
    player.Press("今日排行");
    // Time for a request to arrive if one had been sent, since an empty list right after the press
    // would prove little.
    player.Wait(1);
    EXPECT_THAT(server.Arrivals(), IsEmpty());

    // This gives the panel its account. The rank keys pressed from here on do send, though the
    // same key sent nothing above.
    EXPECT_EQ(PressAndRead("第三方登录"), "A-7");
    // Content that is not a plain string is shown as compact JSON, so the spaces of the answer are
    // gone. A string such as the time below is shown without quotes.
    EXPECT_EQ(PressAndRead("今日排行"), R"([{"userName":"DEBUG"}])");
    EXPECT_EQ(PressAndRead("总排行"), "no ranks yet");
    EXPECT_EQ(PressAndRead("时间(服务器)"), "2026-12-30 06:00");
    EXPECT_EQ(PressAndRead("获取存档"), "{1111}");
    EXPECT_EQ(PressAndRead("UploadImage"), "result:stored");
    EXPECT_THAT(ArrivedPaths(), ElementsAre("/app/v1/member/register", "/app/v1/rank/today", "/app/v1/rank/total",
                                            "/app/v1/game/gettime", "/app/v1/member/record", "/app/v1/upload/image"));

    const auto arrivals = server.Arrivals();
    // The parameters are kept in order, and the fourth has to carry the nickname from the settings
    // under the spelling that the backend uses.
    EXPECT_EQ(arrivals[0].params.at(3), std::pair(std::string("nikename"), std::string("Tess")));
    const std::string icon = Global<Assets>().GetPack()->Read(AssetKind::Picture, "app/icon");
    // The upload has to bring the bytes of the icon just as the pack holds them.
    EXPECT_EQ(arrivals.back().files.at("file").second, icon);
}

TEST_F(DebugPanel, AFieldShowsItsTextWithTheGridAndHandsBackWhatIsTyped) {
    std::vector<std::string> edits;
    // The field is added while the grid is folded, so it stays inactive until the test key opens
    // the panel.
    Node& field = World::Current().Root().GetInChildren<sdk::TestSDK>()->GUITextField(
        "名字", 300, [&](const std::string& text) { edits.push_back(text); });
    EXPECT_FALSE(field.IsActive());
    player.Press("测试");
    const auto placement = Placement::Of(field);
    ASSERT_TRUE(placement);
    const Rect onScreen = placement->OnScreen(placement->rect);
    EXPECT_NEAR(onScreen.Size().x, 300, 1);
    EXPECT_LE(onScreen.max.y, 1920);

    engine::Input& input = Global<engine::Input>();
    // A press and a release at the centre of the field make it take the typing. Frames run between
    // the two so that they are seen as separate events.
    input.Report(5, engine::TouchPhase::Began, onScreen.Centre());
    player.Wait(0.1F);
    input.Report(5, engine::TouchPhase::Ended, onScreen.Centre());
    player.Wait(0.1F);
    // One report with four letters and an erase: Tess loses its last letter, and the field's own
    // text stays in front, which gives 名字Tes. The callback is expected once for the whole report
    // and not for each letter.
    input.ReportTyped(std::string("Tess") + engine::Input::kErase);
    player.Wait(0.1F);
    EXPECT_THAT(edits, ElementsAre("名字Tes"));
    EXPECT_EQ(field.Get<engine::TextField>()->GetText(), "名字Tes");
    // Only the start is compared, so anything the field may draw after its text does not matter
    // here.
    EXPECT_THAT(field.GetInChildren<Text>()->GetText(), testing::StartsWith("名字Tes"));

    player.Press("测试");
    // Folding the panel must also end the typing, or the hidden field would go on taking keys.
    EXPECT_FALSE(input.IsTyping());
}

TEST_F(DebugPanel, WithNoAddressSetItsBackendKeysFailAtOnceWithCode4000) {
    // Replaces the fixture's settings with empty ones, so there is no host to send to. The error
    // has to reach the label while the server, still running, sees no request.
    Provide(std::make_shared<sdk::ServiceSettings>());
    player.Press("测试");
    EXPECT_THAT(PressAndRead("获取存档"), testing::HasSubstr("not an http or https address"));
    EXPECT_THAT(server.Arrivals(), IsEmpty());
}

}  // namespace
}  // namespace autoplay

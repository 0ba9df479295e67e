/*
 * Plays the story scenes of a launched game by touching the middle of the screen, then checks the
 * text box, the ending, the vlog scene, the gift panel and the camera zoom. The fixtures build on
 * one another: Tale adds touches to FirstLevel, while Vlog and Zoom hand it other launch options.
 * The tests drive the game themselves through Step, Wait and PlayUntil, so what they expect is
 * measured in steps and seconds of play.
 */
#include "core/data/game_data.h"
#include "core/rig/camera_control.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/first_level.h"

namespace autoplay {
namespace {

using namespace core;

struct Tale : FirstLevel {
    using FirstLevel::FirstLevel;

    /// In the middle of the screen, where no widget is.
    void Touch(TouchPhase phase) {
        // Reported before the step, so that this very step sees the touch.
        Global<Input>().Report(0, phase, Vec2(game.settings.size) / 2.0F);
        game.Step(kFixedStep);
    }

    // A tap costs two steps, one with the finger down and one with it lifted; the typing test
    // counts on this.
    void TapScreen() {
        Touch(TouchPhase::Began);
        Touch(TouchPhase::Ended);
    }

    static bool IsEndPanelShown() { return UIManager::instance->EndPanel->IsActive(); }
};

TEST_F(Tale, ALineIsTypedACharacterAStepAndTakesNoTapUntilItHasStoodAMoment) {
    TapScreen();
    const Text& text = *Story().dialogText;
    const std::string line = text.GetText();
    const int shown = text.ShownCharacters();
    for (int taps = 0; taps < 3; ++taps) TapScreen();
    // Three taps of two steps are six steps, at a character a step. A tap that hurried or skipped
    // the line would give another number.
    EXPECT_EQ(text.ShownCharacters(), shown + 6);
    while (text.ShownCharacters() < text.CharacterCount()) game.Step(kFixedStep);
    // The line is complete but has not yet stood for its moment, so this tap must be lost. The one
    // after the wait of 0.6 seconds turns to the next line.
    TapScreen();
    player.Wait(0.6F);
    EXPECT_EQ(text.GetText(), line);
    TapScreen();
    EXPECT_NE(text.GetText(), line);
}

// Both speakers' lines come in the one box below the stylist: the customer's point up to her.
TEST_F(Tale, TheBoxPointsUpToTheCustomerOnlyWhileSheSpeaks) {
    constexpr int kStepsToTypeALine = 400;
    const Text& text = *Story().dialogText;
    std::vector<bool> pointed;
    std::string before;
    for (int line = 0; line < 3; ++line) {
        // Waits for a line that is not empty, differs from the one before and is typed to its end.
        // The limit on steps turns a stalled story into a failed comparison instead of an endless
        // loop.
        for (int step = 0; step < kStepsToTypeALine && (text.CharacterCount() == 0 || text.GetText() == before ||
                                                        text.ShownCharacters() < text.CharacterCount());
             ++step) {
            game.Step(kFixedStep);
        }
        before = text.GetText();
        pointed.push_back(Story().customerTail->IsActiveInScene());
        player.Wait(0.6F);
        TapScreen();
    }
    EXPECT_EQ(pointed, (std::vector<bool>{true, false, true})) << "level 1 has the customer, the stylist, the customer";
}

TEST_F(Tale, TheEndingRunsOnceWaitsWhereAPropAsksAndAwardsStars) {
    Story().PlotGround.at(0).gameObjects.at(0).isClickNext = true;
    player.PlayUntil([] { return static_cast<bool>(Customer().usedTool()); });
    Story().SetState(PlotGameState::End);
    // Asked for twice on purpose: the second request must not start another ending beside the
    // first.
    Story().SetState(PlotGameState::End);
    player.Wait(20);
    // Twenty seconds on there are still no stars, because the ending stands at the prop marked
    // above until the tap below.
    EXPECT_EQ(GameData::starNum(), 0);
    TapScreen();
    player.Wait(20);
    EXPECT_THAT(GameData::starNum(), testing::AllOf(testing::Ge(233), testing::Le(998)));
    EXPECT_TRUE(IsEndPanelShown());
    EXPECT_EQ(Story().CustomerObj->Parent(), Story().poltControl);
    EXPECT_EQ(Story().poltControl->Children().size(), 3U) << "its corner, the customer and one last prop";
}

struct Vlog : Tale {
    Vlog() : Tale({.scene = "Vlog"}) {}
};

TEST_F(Vlog, TheLevelEndsInsideTheViewfinderWithoutStars) {
    player.PlayUntil([] { return UIManager::instance->EndPanel->IsActive(); });
    EXPECT_EQ(GameData::starNum(), 0);
    EXPECT_TRUE(Story().vlogLineAni.at(0)->GetNode().IsActiveInScene());
    EXPECT_EQ(Story().vlogTran->LocalPosition(), Vec3(0));
}

TEST_F(Vlog, TheFirstTrackShowsAnotherLevelsCustomerTalking) {
    Level().StartVlog1(4);
    player.Wait(3);
    EXPECT_EQ(Level().vlog1RoleItem->Name, "Jonas");
    EXPECT_FALSE(Level().plotScript.at(1)->dialogText->GetText().empty());
}

TEST_F(Vlog, TheCarouselSlidesInACopyOfTheCustomerWhoGoesToHerOccasion) {
    player.PlayUntil([] { return Story().State() == PlotGameState::Game; });
    UIManager::instance->ShowVlog(1);
    player.Wait(12);
    EXPECT_NEAR(UIManager::instance->Vlog2->LocalPosition().x, 0, 5);
    EXPECT_TRUE(Level().vlog2RoleItem->ChangeShowObj.at(0)->IsActive());
    // The first object to change shows on the copy but not on the customer, so dressing the one
    // must leave the other as she was.
    EXPECT_FALSE(Customer().ChangeShowObj.at(0)->IsActive());
    EXPECT_NEAR(Level().vlogCamera.at(1)->GetNode().Position().x, Level().vlog2RoleItem->GetNode().Position().x, 0.2);
}

TEST(FirstPlayGift, ComesOnlyAtTheFirstVisitOfItsCustomer) {
    // Outlives both launches, so the second game finds what the first one saved and counts as a
    // later visit.
    const support::TempFolder data;
    Preferences(data.Path()).SetInt("lvId", 4);
    for (const bool isFirst : {true, false}) {
        Launched game({}, data.Path());
        Player(game).PlayUntil([] { return TrayHolder() && FirstLevel::Story().State() == PlotGameState::Game; });
        EXPECT_EQ(UIManager::instance->characterRewards->GetNode().IsActive(), isFirst);
    }
}

// The parameter pairs a screen height with the camera size expected in play at that height.
struct Zoom : Tale, testing::WithParamInterface<std::pair<int, float>> {
    Zoom() : Tale({.size = {1080, GetParam().first}}) {}
};

TEST_P(Zoom, ComesAUnitCloserOnlyWhileAToolIsWorked) {
    const float playSize = GetParam().second;
    const CameraControl& control = *Camera::Main()->GetNode().Get<CameraControl>();
    const float storySize = control.targetOrSize;
    TapScreen();
    EXPECT_EQ(control.targetOrSize, storySize);

    player.PlayUntil([] { return Story().State() == PlotGameState::Game; });
    player.Wait(0.1F);
    Touch(TouchPhase::Began);
    EXPECT_EQ(control.targetOrSize, playSize);
    CameraControl::UsingTool() = true;
    Touch(TouchPhase::Held);
    // One unit off the play size: 10 becomes 9 on the 1920 screen, and 11 becomes 10 on the 2340
    // one.
    EXPECT_EQ(control.targetOrSize, playSize - 1);
    Touch(TouchPhase::Ended);
    player.Wait(8);
    // The target changes at once but the camera's own size follows over time, hence the long wait
    // and the tolerance.
    EXPECT_NEAR(Camera::Main()->size, playSize, 0.01F);
}

INSTANTIATE_TEST_SUITE_P(ScreenHeights, Zoom, testing::Values(std::pair(1920, 10.0F), std::pair(2340, 11.0F)));

}  // namespace
}  // namespace autoplay

/*
 * Drives the in-level panel through the InterfaceTest fixture: the bar, the done button, stages,
 * stars, the palette and the gift offer. Tests call the panel or tap its widgets, let time go by,
 * then read the widgets back. There are two kinds of time: RunFor lets clips play before a tap,
 * while Pass moves the fixture's calendar and runs one frame, and the gift offer follows that
 * calendar.
 */
#include <gmock/gmock.h>

#include "core/ui/interface_test.h"
#include "engine/storage/preferences.h"

namespace core {
namespace {

using GamePanel = InterfaceTest;
using testing::ElementsAre;

TEST_F(GamePanel, TheBarShowsItsShareInSegments) {
    // Two of four fill half the bar, and three segments need two dividing marks.
    hud->AddBar(2, 4, 3);
    EXPECT_EQ(hud->barImage->fillAmount, 0.5F);
    EXPECT_EQ(std::ranges::count_if(hud->barLine, [](const auto& mark) { return mark->IsActive(); }), 2);
    // A total of zero must give a fill of 0, not the NaN of 0 / 0, and the bar stays up. The pair
    // of -1 below is what hides it.
    hud->AddBar(0, 0, 1);
    EXPECT_TRUE(IsShown(hud->barImage));
    EXPECT_EQ(hud->barImage->fillAmount, 0);
    hud->AddBar(-1, -1, 0);
    EXPECT_FALSE(IsShown(hud->barImage));
}

TEST_F(GamePanel, TheDoneButtonRunsOnlyTheLatestRequestAndGoesAway) {
    std::vector<int> ran;
    // The second request replaces the first, so only 2 may run, and the second tap must find no
    // button to press.
    for (const int request : {1, 2}) hud->ShowSucBut({hud, [&ran, request] { ran.push_back(request); }});
    RunFor(kClipSeconds);
    Tap(hud->SucBut);
    Tap(hud->SucBut);
    EXPECT_THAT(ran, ElementsAre(2));
}

TEST_F(GamePanel, ChoosingAStageTicksTheOneBefore) {
    hud->initSchStage(3);
    hud->ChooseStage(0);
    hud->ChooseStage(1);
    // Asking for 3 leaves entry 2 showing, while entry 3 stays at none.
    hud->ChooseStage(3);
    std::vector<scStage> stages;
    for (std::size_t i = 0; i < 4; ++i) stages.push_back(hud->scheduleStages[i]->stage());
    EXPECT_THAT(stages, ElementsAre(scStage::success, scStage::success, scStage::show, scStage::none));
}

TEST_F(GamePanel, StarsCountUpAndAreRightEvenIfTheLevelIsLeftMeanwhile) {
    GameData::SetStarNum(300);
    hud->InitStarNum(true);
    // Stops at the first frame whose text is no longer "0", so that the first step of the count is
    // seen and not only its end. The limit of 1000 keeps a count that never starts from hanging
    // the test.
    for (int frame = 0; frame < 1000 && hud->starText->GetText() == "0"; ++frame) RunFrames(1);
    EXPECT_EQ(hud->starText->GetText(), "9");
    RunFor(3);
    EXPECT_EQ(hud->starText->GetText(), "300");

    // SetStarNum adds to the stars already held: 300 and 300 make 600. No frame runs before the
    // level is left, so LeaveLevel itself has to write the final number.
    GameData::SetStarNum(300);
    hud->InitStarNum(true);
    ui->LeaveLevel();
    EXPECT_EQ(hud->starText->GetText(), "600");
}

TEST_F(GamePanel, ThePaletteSendsFreeColoursAndTheEraserButNoLockedOne) {
    std::vector<Color> sent;
    ColorDiscScript& palette = *hud->colorDisc;
    palette.ShowDisc({hud, [&](Color color) { sent.push_back(color); }}, true);
    RunFor(kClipSeconds);
    // Every swatch is tapped, but only numbers 4, 5 and 8 are free and send their paint. The
    // eraser sends kClear. Swatch numbers start at 1, hence the - 1 below.
    for (const auto& swatch : palette.ColorGroundImage) Tap(swatch);
    Tap(palette.eraserImage);

    const auto paint = [&](std::size_t number) { return palette.ColorGroundImage[number - 1]->Paint(); };
    EXPECT_THAT(sent, ElementsAre(paint(4), paint(5), paint(8), kClear));
}

TEST_F(GamePanel, AWonColourIsStored) {
    const Ref<UIColorItem> won = hud->colorDisc->RandomUnlockItemColor();
    EXPECT_EQ(Global<Preferences>().GetInt("ColorNumber" + std::to_string(won->ColorNumber)), 1);
    // Building the list again must not bring the won colour back.
    hud->colorDisc->LoadLockedColors();
    EXPECT_THAT(hud->colorDisc->LockedColors, testing::Not(testing::Contains(won)));
}

TEST_F(GamePanel, TheGiftIsOfferedForAMinuteAfterEveryTwo) {
    for (int round = 0; round < 2; ++round) {
        Pass(119);
        EXPECT_FALSE(IsShown(hud->GiftPackObj));
        Pass(1);
        EXPECT_TRUE(IsShown(hud->GiftPackObj));
        EXPECT_EQ(hud->GiftPackTimeText->GetText(), "01:00");
        // Of the 60 seconds 5.5 are left, and the clock rounds down to 00:05. The next 5.5 end the
        // offer, and the second round shows that the two minutes then start afresh.
        Pass(54.5);
        EXPECT_EQ(hud->GiftPackTimeText->GetText(), "00:05");
        Pass(5.5);
        EXPECT_FALSE(IsShown(hud->GiftPackObj));
    }
}

TEST_F(GamePanel, AGiftHoldsWhatIsLeftAndThenNoneIsOffered) {
    // The fixture has emptied the other locked lists, so this one colour is all that a gift can
    // hold.
    hud->colorDisc->LockedColors.resize(1);
    Pass(120);
    hud->GiftVideoCallBack(false);
    EXPECT_TRUE(IsShown(hud->GiftPackObj));

    hud->GiftVideoCallBack(true);
    EXPECT_TRUE(IsShown(ui->giftPanel->colorObj[2]));
    EXPECT_EQ(std::ranges::count_if(ui->giftPanel->colorObj, IsShown), 1);
    // With nothing left to give, the time that would bring an offer instead moves the next one 30
    // days ahead of the current calendar time.
    Pass(120);
    EXPECT_FALSE(IsShown(hud->GiftPackObj));
    EXPECT_EQ(GameData::GiftShowTime() - now, 30 * 24 * 3600);
}

}  // namespace
}  // namespace core

/*
 * Opens the modal panels by event or by direct call and checks what they give, in which order they
 * come and what is left when a level ends. Panels asked for together wait in a queue, so the tests
 * run the clip time between steps to let one close and the next open. The fixture empties the
 * locked lists of tools, clothes and disc options, and a test puts back just what a reward may
 * draw from. Volume settings and the fit of texts are checked here too.
 */
#include <gmock/gmock.h>

#include "core/audio/music_base.h"
#include "core/audio/source_base.h"
#include "core/ui/interface_test.h"
#include "engine/ui/slider.h"

namespace core {
namespace {

using Panels = InterfaceTest;
using testing::ElementsAre;

// The indexes of the slots in use. A slot counts as filled when the node that holds its picture is
// switched on.
std::vector<int> FilledSlots(const SlotPanel& panel) {
    std::vector<int> filled;
    for (int i = 0; const auto& slot : panel.colorObj) {
        if (slot->GetNode().Parent()->IsActive()) filled.push_back(i);
        ++i;
    }
    return filled;
}

TEST_F(Panels, AnUnlockPanelAnswersOnceForEachOpening) {
    std::vector<int> answers;
    // A skipped tool is noted as a negative id and an unlocked one as positive, so one list shows
    // both the kind and the order of the answers.
    ActionTool::GameAction().JumpToolAction = {ui, [&](int id) { answers.push_back(-id); }};
    ActionTool::GameAction().UnlockedToolAction = {ui, [&](int id) { answers.push_back(id); }};
    UnlockToolPanel& panel = *ui->unlockToolPanel;

    ActionTool::UIAction().UI_ShowUnlockTool(3010);
    RunFor(kClipSeconds);
    Tap(panel.CloseBut);
    // The panel has already answered, so neither this second tap nor the late video result may add
    // another answer.
    Tap(panel.CloseBut);
    panel.VideoCallBack(true);
    RunFor(kClipSeconds);
    EXPECT_FALSE(IsShown(panel));

    ActionTool::UIAction().UI_ShowUnlockTool(3012);
    RunFor(kClipSeconds);
    // A video that was not watched to its reward leaves the panel open for another try. Then the
    // first success answers, and the repeat and the tap after it count for nothing.
    panel.VideoCallBack(false);
    RunFor(kClipSeconds);
    EXPECT_TRUE(IsShown(panel));
    panel.VideoCallBack(true);
    panel.VideoCallBack(true);
    Tap(panel.CloseBut);
    EXPECT_THAT(answers, ElementsAre(-3010, 3012));
}

TEST_F(Panels, QueuedPanelsOpenOneAtATimeInTheOrderAskedFor) {
    auto& events = ActionTool::UIAction();
    events.UI_ShowUnlockTool(3010);
    events.UI_ShowGiftRewardUI({AnyPicture()});
    // A reward without pictures must not take a turn in the queue, which is why its panel is
    // missing from the order below.
    events.UI_ShowRewardUI({});
    events.UI_NewCharacter();
    events.UI_ShowUnlockClothing("Alba-0");

    const Refs<ModalPanel> order{ui->unlockToolPanel, ui->giftPanel, ui->characterRewards, ui->unlockClothingPanel};
    for (const auto& panel : order) {
        // Twice the clip time covers the last panel closing and the next one opening.
        RunFor(2 * kClipSeconds);
        EXPECT_TRUE(IsShown(panel));
        EXPECT_EQ(std::ranges::count_if(order, IsShown), 1);
        Tap(panel->CloseBut);
    }
    RunFor(kClipSeconds);
    EXPECT_FALSE(IsShown(ui->rewardPanel));
}

TEST_F(Panels, ANewCustomerBringsAToolAndAColourPaintedOnItsTemplate) {
    // With one tool and one colour locked, the draw can have only one outcome. The tool borrows
    // the name of a shipped picture, so that there is something to load for its slot.
    Config().lockedTool = {{.ID = 3010, .toolSprite = {AnyPicture()->name}}};
    const Ref<UIColorItem> last = hud->colorDisc->LockedColors.back();
    hud->colorDisc->LockedColors = {last};
    ui->ShowNewCharacter();

    EXPECT_THAT(FilledSlots(*ui->characterRewards), ElementsAre(0, 3));
    // Reading a texel shows that the colour is in the pixels of the picture itself and is not just
    // a tint on the widget.
    EXPECT_EQ(ui->characterRewards->colorObj[3]->sprite->texture->Pixels().At(80, 80), ToTexel(last->Paint()));
    EXPECT_TRUE(last->isUnlock);
    EXPECT_FALSE(IsShown(ui->characterRewards->MainBut));
}

TEST_F(Panels, TheEndingGivesAColourAndItsVideoOneMoreThing) {
    // Two tools are locked so that a double award would show: the video reports success twice, yet
    // one tool must remain.
    Config().lockedTool = {{.ID = 3010, .toolSprite = {AnyPicture()->name}},
                           {.ID = 3012, .toolSprite = {AnyPicture()->name}}};
    const std::size_t lockedColors = hud->colorDisc->LockedColors.size();
    ui->ShowEndPanel();
    RunFor(3);
    EXPECT_EQ(hud->colorDisc->LockedColors.size(), lockedColors - 1);
    EXPECT_EQ(Buttons::ListPressable().size(), 2U) << "neither the preview nor the end panel may be pressed";

    ui->EndRewardPanel->VideoCallBack(true);
    ui->EndRewardPanel->VideoCallBack(true);
    RunFor(2 * kClipSeconds);
    EXPECT_EQ(Config().lockedTool.size(), 1U);
    EXPECT_TRUE(IsShown(ui->rewardPanel));
    EXPECT_THAT(FilledSlots(*ui->rewardPanel), ElementsAre(0));
}

TEST_F(Panels, LeavingALevelTakesDownWhatItLeftOpenButKeepsRewards) {
    hud->AddBar(1, 2, 1);
    hud->ShowSucBut({});
    hud->ShowScissorBut({}, {});
    hud->colorDisc->ShowDisc({}, true);
    // The gift is asked for last and waits behind two unlock panels. Leaving the level must drop
    // those two and let the gift through.
    ActionTool::UIAction().UI_ShowUnlockTool(3010);
    ActionTool::UIAction().UI_ShowUnlockClothing("Alba-0");
    ui->ShowGiftRewardPanel({AnyPicture()});

    ui->LeaveLevel();
    // The panel is switched on again because its widgets could not show below a hidden parent, and
    // the checks at the end would then prove nothing.
    hud->GetNode().SetActive(true);
    RunFor(kClipSeconds);
    ASSERT_TRUE(IsShown(ui->giftPanel));
    Tap(ui->giftPanel->CloseBut);
    // Gives a panel wrongly kept in the queue the time to appear.
    RunFor(2 * kClipSeconds);
    const Refs<Component> leftovers{hud->barImage,  hud->SucBut,         hud->ScissorOkBtn,
                                    hud->colorDisc, ui->unlockToolPanel, ui->unlockClothingPanel};
    for (const auto& widget : leftovers) EXPECT_FALSE(IsShown(widget)) << widget->GetNode().Path();
}

TEST_F(Panels, TheSettingsSetAndShowVolumeAndMute) {
    // Set before the panel opens, so the slider has to take its value from the source.
    SourceBase::instance->SetVolume(0.25F);
    Tap(*hud->GetNode().Find("OpenSettings"));
    RunFor(kClipSeconds);
    Node& card = *ui->GetNode().Find("SettingsPanel/Card");
    EXPECT_EQ(card.Find("Sound/Volume")->Get<Slider>()->GetValue(), 0.25F);

    // A tap at 0.6 of the track's width sets about that volume. Muting the sound below must leave
    // the music unmuted.
    Tap(*card.Find("Music/Volume/Track"), 0.6F);
    Tap(*card.Find("Sound/Mute"));
    EXPECT_NEAR(MusicBase::instance->Volume(), 0.6, 0.01);
    EXPECT_TRUE(SourceBase::instance->isMute());
    EXPECT_FALSE(MusicBase::instance->isMute());

    Tap(*card.Find("Close"));
    RunFor(kClipSeconds);
    EXPECT_FALSE(card.IsActiveInScene());
}

TEST_F(Panels, EveryTextFitsItsBoxInBothLanguages) {
    // Closed panels are switched on as well, so that their texts are measured too.
    ui->GetNode().ForEach([](Node& node) { node.SetActive(true); });
    for (const char* language : {"English", "Chinese"}) {
        XLocalization::SetLanguage(language);
        // The level text and the tool names are set by calls, so they are written again for each
        // language.
        hud->SetLevelText();
        for (const auto& text : ui->GetNode().GetAllInChildren<Text>()) {
            EXPECT_TRUE(text->Layout(Placement::Of(text->GetNode())->rect.Size()).fits) << text->GetText();
        }
        for (const ToolInfo& tool : Config().toolInfos) {
            hud->SetToolName(tool.ID);
            EXPECT_TRUE(hud->toolText->Layout(Placement::Of(hud->toolText->GetNode())->rect.Size()).fits) << tool._name;
        }
    }
}

}  // namespace
}  // namespace core

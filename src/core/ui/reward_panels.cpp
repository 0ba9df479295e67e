/*
 * Fills the panels that show winnings and pays out what they offer on top for a video. `SetColor`
 * puts the pictures in place, and the `Grant` overrides, called by `ModalPanel` after a watched
 * video, unlock one more item and hand its picture to the reward panel through `ActionTool`.
 */
#include "core/ui/reward_panels.h"

#include "core/data/game_data.h"
#include "core/events/action_tool.h"
#include "core/ui/localization.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout.h"

namespace core {
namespace {

constexpr std::size_t kFirstColorSlot = 2;

bool IsAnyToolLocked() {
    return !GameData::toolConfig().lockedTool.empty();
}

bool IsAnyClothingLocked() {
    return !GameData::toolConfig().lockedClothing.empty();
}

}  // namespace

void SlotPanel::Describe(Schema<SlotPanel>& schema) {
    schema.Extends<ModalPanel>();
    schema.Required("colorObj", &SlotPanel::colorObj);
}

void SlotPanel::SetColor(const Rewards& rewards) {
    // All frames are hidden first, as those of the previous rewards may still be on.
    for (const auto& slot : colorObj) slot->GetNode().Parent()->SetActive(false);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // Items take the slot of their index, colours the one two further on. For an item followed
        // by a colour, the item goes to slot 0 and the colour to 1 + 2 = 3. With four slots, a
        // colour therefore has to be among the first two rewards.
        Image& slot = *colorObj.at(IsColorReward(*rewards[i]) ? i + kFirstColorSlot : i);
        slot.sprite = rewards[i];
        slot.GetNode().Parent()->SetActive(true);
    }
}

void RewardPanel::Describe(Schema<RewardPanel>& schema) {
    schema.Extends<SlotPanel>();
    schema.Optional("GroundObj", &RewardPanel::GroundObj);
}

void NewCharacterRewards::OnOpened() {
    // Checked at each opening, since the last clothing item may have been won in the meantime.
    MainBut->GetNode().SetActive(IsAnyClothingLocked());
}

void NewCharacterRewards::Grant() {
    Rewards rewards;
    WinClothing(rewards);
    ActionTool::UIAction().UI_ShowRewardUI(rewards);
}

void EndingRewardPanel::Describe(Schema<EndingRewardPanel>& schema) {
    schema.Extends<ModalPanel>();
    schema.Required("ColorParent", &EndingRewardPanel::ColorParent);
    schema.Required("Label2", &EndingRewardPanel::Label2);
    schema.Required("CloseText", &EndingRewardPanel::CloseText);
}

void EndingRewardPanel::SetColor(const Node& swatch) {
    // The copy from the previous level has to go, or two swatches would lie on top of each other.
    if (colorObj) colorObj->Destroy();
    colorObj = swatch.CopyTo(*ColorParent);
    colorObj->SetLocalPosition(Vec3(0));
    if (const auto box = colorObj->Get<Box>()) box->anchor = Vec2(0.5F);
    // The copy is for show only, so it must not react to clicks like the swatch on the palette.
    if (const auto button = colorObj->Get<Button>()) button->Destroy();

    const bool moreToWin = IsAnyToolLocked() || IsAnyClothingLocked();
    // These are keys for the text table. This `Get` does not register the node, so the label is
    // only brought up to date by the next `SetColor`.
    CloseText->SetText(XLocalization::Get(moreToWin ? "confirm" : "Next!"));
    SetAllActive({MainBut->GetNode(), Label2->GetNode()}, moreToWin);
}

void EndingRewardPanel::Grant() {
    Rewards rewards;
    // The main button is hidden when neither kind is left, so at least one is expected here.
    if (PickFirstKind(IsAnyToolLocked(), IsAnyClothingLocked())) {
        WinTool(rewards);
    } else {
        WinClothing(rewards);
    }
    ActionTool::UIAction().UI_ShowRewardUI(rewards);
}

}  // namespace core

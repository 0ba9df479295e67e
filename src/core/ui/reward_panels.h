#pragma once

#include "core/ui/modal_panel.h"
#include "core/ui/rewards.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {

/// A panel that shows what was won in four slots: two for items, then two for colours.
class SlotPanel : public ModalPanel {
public:
    static void Describe(Schema<SlotPanel>& schema);

    void SetColor(const Rewards& rewards);

    /// The slots' pictures. Each one's parent is its frame.
    Refs<Image> colorObj;

protected:
    SlotPanel() : ModalPanel("RewardPanelDisable") {}
};

/// Shows won items, or the contents of the gift pack.
class RewardPanel final : public SlotPanel {
public:
    static void Describe(Schema<RewardPanel>& schema);

private:
    void OnOpened() override { SetActiveIfSet(GroundObj, true); }
    void OnDisable() override { SetActiveIfSet(GroundObj, false); }

    Ref<Node> GroundObj;
};

/// Shows the presents of a new kind of customer, and offers a clothing item on top.
class NewCharacterRewards final : public SlotPanel {
    void OnOpened() override;
    void Grant() override;
};

/// Shows the colour won with a level, and offers a tool or a clothing item on top.
class EndingRewardPanel final : public ModalPanel {
public:
    static void Describe(Schema<EndingRewardPanel>& schema);

    void SetColor(const Node& swatch);

private:
    void Grant() override;

    Ref<Node> ColorParent;
    Ref<Node> colorObj;
    Ref<Text> Label2;
    Ref<Text> CloseText;
};

}  // namespace core

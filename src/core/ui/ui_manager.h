#pragma once

#include "core/ui/game_panel.h"
#include "core/ui/reward_panels.h"
#include "core/ui/unlock_panels.h"

namespace core {

/// The root of the interface, which lasts across scenes. It shows the modal panels one at a time.
class UIManager final : public Component {
public:
    static void Describe(Schema<UIManager>& schema);
    static inline Ref<UIManager> instance;

    /// Shows a modal panel now or, while another is open, when its turn comes.
    void ShowPanel(Node& PanelObj);
    /// Also gives a colour away and asks for an interstitial.
    void ShowEndPanel();
    /// Only shows the end panel, with a play button that runs `callBack`.
    void ShowEndPanel(Callback<> callBack);
    void ShowRewardPanel(const Rewards& rewardObj);
    void ShowGiftRewardPanel(const Rewards& rewardObj);
    void ShowNewCharacter();
    void ShowVlog(int VlogNum);

    void NextLevel();
    void RestartLevel();
    /// Hides the game panel, the end panel and all that belongs to the level being left. Rewards stay queued.
    void LeaveLevel();

    Ref<Node> EndPanel;
    Ref<core::gamePanel> gamePanel;
    Ref<UnlockToolPanel> unlockToolPanel;
    Ref<UnlockClothingPanel> unlockClothingPanel;
    Ref<EndingRewardPanel> EndRewardPanel;
    Ref<RewardPanel> rewardPanel;
    Ref<RewardPanel> giftPanel;
    Ref<NewCharacterRewards> characterRewards;
    Ref<Button> nextBut;
    Ref<Button> restartBut;
    Ref<Button> playBut;
    Ref<Node> Vlog1;
    Ref<Node> Vlog2;
    /// Oldest first.
    Refs<Node> DelayShowPanel;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsAnyPanelOpen() const;
    void ShowUnlockTool(int toolId);
    void ShowUnlockClothing(const std::string& clothingId);
    void ShowSlots(SlotPanel& panel, const Rewards& rewards);
    void RevealEndPanel();
    Routine IeVlog(int VlogNum);
};

}  // namespace core

#pragma once

#include "core/ui/color_disc_script.h"
#include "core/ui/rewards.h"
#include "core/ui/schedule_stage.h"
#include "engine/ui/dropdown.h"

namespace core {

/// What lies over a level while it is played. Tools reach it through `ActionTool::UIAction`.
class gamePanel final : public Component {
public:
    static void Describe(Schema<gamePanel>& schema);

    void SetLevelText();
    /// An id below 10, or one that the catalogue lacks, clears the name.
    void SetToolName(int toolId);
    void SetToolNameStr(const std::string& toolName);
    /// Fills the bar to `cur / total`, in `num` segments. (-1, -1) hides it.
    void AddBar(float cur, float total, int num);
    /// Shows the star total: at once, or counting up behind the flying stars.
    void InitStarNum(bool isAdd);

    // A button runs only the action of the latest request.
    void ShowSucBut(Callback<> action);
    void ShowScissorBut(Callback<> OK_action, Callback<> Reset_action);

    void initSchStage(int stageNum);
    void ChooseStage(int stageNum);
    void SuccessStage();

    void ClickGiftPackObj();
    void GiftVideoCallBack(bool isSuccess);

    /// Takes down whatever a level has left on show.
    void Clear();

    Refs<scheduleStage> scheduleStages;
    Ref<Text> toolText;
    Ref<Text> starText;
    Ref<Text> levelText;
    Ref<Node> StarObj;
    Refs<Node> barLine;
    Ref<Node> schedule;
    Ref<Node> barObj;
    Ref<Image> barImage;
    Ref<Dropdown> dropdown;
    Ref<Button> SucBut;
    Ref<Node> ScissorUI;
    Ref<Button> ScissorOkBtn;
    Ref<Button> ScissorResetBtn;
    Ref<ColorDiscScript> colorDisc;
    Ref<Button> GiftPackObj;
    Ref<Text> GiftPackTimeText;
    /// Swatch templates: two for the gift pack, then one for a new customer's present.
    Rewards ColorTexture;

private:
    void OnEnable() override { SetLevelText(); }
    void OnFirstFrame() override;
    void OnFrame() override;

    void InstallHandlers();
    Routine IeAddStar();
    void ShowStars(int count);
    void CountDownGift();
    void OfferGift();
    void WithdrawGift();

    Callback<> lastAction;
    Callback<> lastOkAction;
    Callback<> lastResetAction;
    int shownStars_ = 0;
};

}  // namespace core

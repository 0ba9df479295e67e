#pragma once

#include <string>

#include "core/flow/role_sprite_path.h"

namespace engine {
class ClipPlayer;
}

namespace core {

class Headwear;
class ToolBase;

/// One tray of tools.
struct ToolGroup {
    static void Describe(Schema<ToolGroup>& schema);

    /// Whether every tool is used.
    bool GetGroupSuc() const;

    Ref<Node> groupObj;
    Refs<ToolBase> tools;
};

/// A customer: her trays, what she wears, and the walk that makes one tool after another ready.
class RoleItem : public Component {
public:
    static void Describe(Schema<RoleItem>& schema);

    /// Shows the first tray and, after the opening moves, starts the walk.
    void StartGame();
    /// Goes on to the next unfinished tool, tray or headwear, or ends the level. Every finished tool calls it.
    virtual void StartTool();
    /// The tool that is current in the walk, or none.
    Ref<ToolBase> usedTool() const { return usedTool_; }
    /// The trays of this variant of the customer.
    const std::vector<ToolGroup>& Trays() const { return isVideo ? videoToolGroup : toolGroups; }
    /// Whether `toolGroups` holds a tool with this id.
    bool GetToolById(int id) const;
    void CloseToolGround();

    /// Asks for the first headwear that is still on to be taken off. False if there is none.
    bool StartHeadWearRemove();
    /// Asks for all headwear to be put back, except what is marked last.
    void StartHeadWearPputon();
    /// Once all headwear is back on: asks for the next garment to be taken off, or goes on with the walk.
    void EndHeadWear();
    /// Goes on with the walk unless another garment is being taken off.
    void EndClothing();
    /// Takes the hair band off, if there is one, and then calls `action`.
    void RemoveTheHairBand(Callback<> action = {});

    /// Switches to the finished look of the ending, or back.
    void ChangeObjs(bool show);
    void ShowEffect(Vec3 pos);
    void ShowStarEffect(Vec3 pos);

    bool isVideo = false;
    /// The first part of her swatches' ids.
    std::string Name;
    Ref<RoleSpritePath> spritePath;
    std::vector<ToolGroup> toolGroups;
    std::vector<ToolGroup> videoToolGroup;
    Refs<Headwear> headwears;
    Refs<Headwear> clothings;
    /// Plays "womanturn" before the first tool, while the left hand holds `hairDot`.
    Ref<ClipPlayer> HairAni;
    Ref<Node> hairDot;
    /// The current tray.
    int groupId = 0;
    /// An overlay for the whole screen, which the level shows a copy of.
    Ref<Node> mermaidScreenObj;
    Refs<Node> ChangeShowObj;
    Refs<Node> ChangeHideObj;
    Ref<Node> HairBand;
    Ref<Node> leftBandHandDot;
    Ref<Node> rigthBandHandDot;
    bool StartShowBand = false;
    Ref<Node> effect;
    Ref<Node> starEff;
    Ref<ToolBase> squeezeAcne;

private:
    void Check(ContentCheck& check) const override;
    void OnFirstFrame() override;
    void OnFrame() override;

    const ToolGroup& CurrentTray() const { return Trays().at(static_cast<std::size_t>(groupId)); }
    bool IsPastLastTray() const { return groupId >= std::ssize(Trays()); }
    Routine Open();
    Routine TurnHair();
    Routine Walk();
    Routine ChangeTray();
    Routine DelayShowObj(Ref<Node> hideObj, Ref<Node> showObj);
    void FinishWalk();
    /// The current tray's first tool that is not done, if any.
    Ref<ToolBase> NextTool() const;
    void OfferNextTool();
    /// Whether something has to come off before this tool, and was asked to.
    bool UndressFor(const ToolBase& tool);
    /// Names the outfit's step in the title, as its old clothes begin to come off.
    void NameOutfitStep() const;
    Routine TakeOffHairBand(Callback<> action);

    Ref<ToolBase> usedTool_;
};

/// Trays that stand in a scene without a customer or a story, and start their walk by themselves.
class ToolList final : public RoleItem {
private:
    void OnFirstFrame() override;
};

}  // namespace core

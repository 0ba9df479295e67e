/*
 * Binds a customer's content to its fields, checks that content before play, and holds the actions
 * beside the walk: taking the hair band off, swapping objects and showing effects. Check tests for
 * the clips, nodes and hair entries that the timed routines later use without testing them again,
 * so a routine that needs a new one should get a matching check. The trays, spritePath and groupId
 * are shared with the walk that StartGame and StartTool run.
 */
#include "core/flow/role_item.h"

#include "core/flow/effects.h"
#include "core/flow/level_manager.h"
#include "core/tools/headwear.h"
#include "core/tools/tool_base.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kEffectLifetime = 2;
/// Nearer to the camera than the hair.
constexpr float kLiftedBandDepth = -4;
/// The entry of `ScissorsHair` that shows the hair held by the band.
constexpr std::size_t kBandedHair = 5;

// The last tray is excused from the disable clip because ChangeTray plays that clip on the tray
// being left, and the walk never leaves the last tray for another.
void CheckTray(const ToolGroup& tray, bool isLast, bool isVideo, ContentCheck& check) {
    const std::string& name = tray.groupObj->Name();
    check.Require(!tray.tools.empty(), "the tray " + name + " has no tools");
    const Ref<ClipPlayer> player = tray.groupObj->Get<ClipPlayer>();
    // A tray without a ClipPlayer is reported as lacking the clip, since the player is tested
    // before Has is called on it.
    const auto need = [&](const std::string& clip) {
        check.Require(player && player->Has(clip), "the tray " + name + " needs the clip " + clip);
    };
    if (!isLast) need(isVideo ? "VideoToolGroupDisable" : "ToolGroupDisable");
    if (isVideo) {
        need("VideoToolGroupEnable");
        need("ToolJump");
    }
}

}  // namespace

void ToolGroup::Describe(Schema<ToolGroup>& schema) {
    schema.Required("groupObj", &ToolGroup::groupObj);
    schema.Required("tools", &ToolGroup::tools);
}

// An empty list also gives true, so CheckTray's demand for at least one tool keeps the walk from
// passing straight over a tray.
bool ToolGroup::GetGroupSuc() const {
    return std::ranges::all_of(tools, [](Ref<ToolBase> tool) { return tool->State() == ToolState::Used; });
}

void RoleItem::Describe(Schema<RoleItem>& schema) {
    schema.Optional("isVideo", &RoleItem::isVideo);
    schema.Optional("Name", &RoleItem::Name);
    schema.Optional("spritePath", &RoleItem::spritePath);
    schema.Optional("toolGroups", &RoleItem::toolGroups);
    schema.Optional("videoToolGroup", &RoleItem::videoToolGroup);
    schema.Optional("headwears", &RoleItem::headwears);
    schema.Optional("clothings", &RoleItem::clothings);
    schema.Optional("HairAni", &RoleItem::HairAni);
    schema.Optional("hairDot", &RoleItem::hairDot);
    schema.Optional("mermaidScreenObj", &RoleItem::mermaidScreenObj);
    schema.Optional("ChangeShowObj", &RoleItem::ChangeShowObj);
    schema.Optional("ChangeHideObj", &RoleItem::ChangeHideObj);
    schema.Optional("HairBand", &RoleItem::HairBand);
    schema.Optional("leftBandHandDot", &RoleItem::leftBandHandDot);
    schema.Optional("rigthBandHandDot", &RoleItem::rigthBandHandDot);
    schema.Optional("StartShowBand", &RoleItem::StartShowBand);
    schema.Optional("effect", &RoleItem::effect);
    schema.Optional("starEff", &RoleItem::starEff);
    schema.Optional("squeezeAcne", &RoleItem::squeezeAcne);
}

void RoleItem::Check(ContentCheck& check) const {
    check.Require(!Trays().empty(), isVideo ? "a video customer needs videoToolGroup" : "toolGroups has no trays");
    // Trays() returns a reference to the member list, so comparing addresses finds the last tray.
    // With no trays the loop body doesn't run, and back() isn't called on an empty list.
    for (const ToolGroup& tray : Trays()) CheckTray(tray, &tray == &Trays().back(), isVideo, check);

    // The same fallback as in OnFirstFrame, kept in a local because this method is const and can't
    // fill the field.
    const Ref<RoleSpritePath> parts = spritePath ? spritePath : GetNode().Get<RoleSpritePath>();
    const std::size_t pieces = parts ? parts->ScissorsHair.size() : 0;
    if (HairAni) {
        check.Require(HairAni->Has("womanturn") && hairDot && pieces > 0,
                      "HairAni needs the clip womanturn, a hairDot and an entry of ScissorsHair");
    }
    if (HairBand) {
        const Ref<ClipPlayer> player = HairBand->Get<ClipPlayer>();
        check.Require(player && player->Has("RemoveHairBand"), "HairBand needs the clip RemoveHairBand");
        check.Require(leftBandHandDot && rigthBandHandDot, "HairBand needs leftBandHandDot and rigthBandHandDot");
        // TakeOffHairBand uses entries 0 and 5, so five pieces are too few and six are enough.
        check.Require(pieces > kBandedHair, "HairBand needs six entries of ScissorsHair");
    }
}

// A spritePath given by the content wins; the component on this node is just the fallback.
void RoleItem::OnFirstFrame() {
    if (!spritePath) spritePath = GetNode().Get<RoleSpritePath>();
    groupId = 0;
}

void RoleItem::OnFrame() {
    if (Global<Input>().WasKeyPressed('k')) RemoveTheHairBand();
}

bool RoleItem::GetToolById(int id) const {
    return std::ranges::any_of(toolGroups, [id](const ToolGroup& tray) {
        return std::ranges::any_of(tray.tools, [id](Ref<ToolBase> tool) { return tool->ToolId == id; });
    });
}

void RoleItem::CloseToolGround() {
    for (const ToolGroup& tray : toolGroups) tray.groupObj->SetActive(false);
}

// Without a band, action runs before this call returns. With one, it runs at the end of the
// routine, after waits of 0.5 + 1 + 1 = 2.5 seconds.
void RoleItem::RemoveTheHairBand(Callback<> action) {
    if (HairBand) {
        Start(TakeOffHairBand(std::move(action)));
    } else {
        action();
    }
}

// The callback is taken by value so that it lives in the routine's own frame across the waits.
Routine RoleItem::TakeOffHairBand(Callback<> action) {
    co_await Seconds(0.5F);
    HoldWithHand(Hand::Left, leftBandHandDot, "Idle");
    HoldWithHand(Hand::Right, rigthBandHandDot, "work");
    co_await Seconds(1);
    // Keeps x and y and changes the depth alone, before the clip starts, so that the band is drawn
    // in front of the hair while it comes off.
    HairBand->SetLocalPosition({Vec2(HairBand->LocalPosition()), kLiftedBandDepth});
    HairBand->Get<ClipPlayer>()->Play("RemoveHairBand");
    co_await Seconds(1);
    ReleaseHand(Hand::Left);
    ReleaseHand(Hand::Right);
    // The banded hair gives way to the plain first piece once the clip has had its second to play.
    spritePath->ScissorsHair.at(kBandedHair)->SetActive(false);
    spritePath->ScissorsHair.at(0)->SetActive(true);
    action();
}

void RoleItem::ChangeObjs(bool show) {
    SetAllActive(ChangeShowObj, show);
    SetAllActive(ChangeHideObj, !show);
}

// The original is placed at pos and stays for later calls; the copy is what gets destroyed, so
// repeated calls don't pile copies up.
void RoleItem::ShowEffect(Vec3 pos) {
    if (!effect) return;
    ShowAt(effect, pos);
    // An effect that is already on doesn't start again, so a copy plays it.
    effect->CopyTo(*effect->Parent()).Destroy(kEffectLifetime);
}

void RoleItem::ShowStarEffect(Vec3 pos) {
    RestartAt(starEff, pos);
}

}  // namespace core

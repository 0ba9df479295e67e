/*
 * Offers a set of styles, takes one choice and then lets the waiting tool go on. ShowDisc stores
 * the callback and readies the options; a press reaches ChooseItem directly, or through a watched
 * video if the option is locked. The first choice clears waiting_, which shuts out later ones, and
 * Close marks it, plays the closing clip and runs the callback.
 */
#include "core/tools/color_disc.h"

#include "core/audio/vibration_controller.h"
#include "core/data/game_data.h"
#include "core/flow/level_manager.h"
#include "core/services/kivo_sdk.h"
#include "core/ui/video_effect.h"
#include "engine/animation/clip_player.h"
#include "engine/geometry/collider.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr const char* kCloseClip = "DiscDisable";
constexpr float kBeatSeconds = 0.5F;

}  // namespace

void ColorDiscItem::Describe(Schema<ColorDiscItem>& schema) {
    schema.Required("ColorId", &ColorDiscItem::ColorId);
    schema.Required("cd", &ColorDiscItem::cd);
    schema.Optional("discId", &ColorDiscItem::discId);
    schema.Optional("Locked", &ColorDiscItem::Locked);
    schema.Optional("Choose", &ColorDiscItem::Choose);
}

void ColorDiscItem::Check(ContentCheck& check) const {
    check.Require(GetNode().Get<SpriteRenderer>() && GetNode().Get<BoxCollider>(),
                  "an option needs a sprite and a box collider");
}

// Runs at each opening of the disc, so the badge of the previous one is destroyed before a new
// copy is made. The stored lock state replaces the value from content.
void ColorDiscItem::SetLoacked(const std::string& key) {
    discId = key;
    Locked = GameData::toolConfig().GetDiyDiscIsLocked(discId);
    if (video_) video_->Destroy();
    video_ = Prefab("Prefab/video").CopyTo(GetNode());
    video_->SetLocalPosition({});
    video_->SetActive(Locked);
}

void ColorDiscItem::SetChoosable(bool choosable) {
    GetNode().Get<BoxCollider>()->SetEnabled(choosable);
}

// Without a marker the option keeps its own sprite, as hiding it would leave nothing to see.
void ColorDiscItem::ShowChosen(bool chosen) {
    if (!Choose) return;
    Choose->SetActive(chosen);
    GetNode().Get<SpriteRenderer>()->SetEnabled(!chosen);
}

void ColorDiscItem::OnPress() {
    if (!Locked) return cd->ChooseItem(ColorId, *this);
    KivoSDK::PlayVideoAds({this, [this](bool watched) { OnVideo(watched); }}, "");
}

// The unlock is stored before the choice is offered, so the option stays unlocked even if
// ChooseItem turns it down because another was taken meanwhile. An unfinished video changes
// nothing.
void ColorDiscItem::OnVideo(bool watched) {
    if (!watched) return;
    GameData::toolConfig().UnlockedDiyDisc(discId);
    Locked = false;
    video_->SetActive(false);
    cd->ChooseItem(ColorId, *this);
    ShowVideoEffect();
}

void ColorDisc::Describe(Schema<ColorDisc>& schema) {
    schema.Required("items", &ColorDisc::items);
    schema.Required("DiscAni", &ColorDisc::DiscAni);
    schema.Optional("Color", &ColorDisc::Color);
}

void ColorDisc::Check(ContentCheck& check) const {
    DiscAni->RequireClips(check, {kCloseClip});
    check.Require(std::ranges::any_of(items, [](const auto& item) { return !item->Locked; }),
                  "a disc needs an option that is free");
    // With four colours the ids 0 to 3 pass. An empty Color is allowed for a disc whose colours
    // are not looked up; GetColorById would throw there.
    for (const Ref<ColorDiscItem>& item : items) {
        check.Require(item->ColorId >= 0 && (Color.empty() || item->ColorId < std::ssize(Color)),
                      "an option's ColorId is outside Color");
    }
}

void ColorDisc::ShowDisc(Callback<> endAction, const std::string& toolId) {
    endAction_ = std::move(endAction);
    waiting_ = true;
    GetNode().SetActive(true);
    for (const Ref<ColorDiscItem>& item : items) {
        item->ShowChosen(false);
        item->SetChoosable(true);
        const std::string ownKey = Customer().Name + "-" + toolId + "-" + std::to_string(item->ColorId);
        // A key from content wins. Otherwise customer "Ann", tool "3" and ColorId 2 give
        // "Ann-3-2".
        item->SetLoacked(item->discId.empty() ? ownKey : item->discId);
    }
}

void ColorDisc::ChooseItem(int chooseId, ColorDiscItem& item) {
    // A video can be answered after another option was taken, and must not start the tool a second time.
    if (!std::exchange(waiting_, false)) return;
    VibrationController::instance->Impact();
    chooseItem = item;
    ChooseItemId = chooseId;
    HoldWithHand(Hand::Right, item.GetNode(), "finger");
    for (const Ref<ColorDiscItem>& option : items) option->SetChoosable(false);
    Start(Close());
}

// The marker appears after half a second and the clip starts after one. The callback runs as the
// clip starts, not when it ends.
Routine ColorDisc::Close() {
    co_await Seconds(kBeatSeconds);
    for (const Ref<ColorDiscItem>& item : items) item->ShowChosen(item->ColorId == ChooseItemId);
    co_await Seconds(kBeatSeconds);
    ReleaseHand(Hand::Right);
    DiscAni->Play(kCloseClip);
    endAction_();
}

}  // namespace core

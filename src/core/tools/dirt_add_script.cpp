/*
 * Takes a patch from armed to peeled off. EnableRemove arms it and stores the two callbacks; a
 * press then reports the start and launches the Peel routine. Peel grips the patch, plays the
 * clip, waits for EndEnableTool to clear a flag, slides the patch aside, hides it and reports
 * success.
 */
#include "core/tools/dirt_add_script.h"

#include "core/audio/source_base.h"
#include "core/flow/level_manager.h"
#include "core/rig/camera_control.h"
#include "core/tools/tool_base.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr const char* kEnableClip = "ToolEnable";
constexpr float kArmedDepth = -3;
constexpr float kSecondsToGrip = 0.5F;
constexpr Vec2 kSlide{5, -2};
constexpr float kSlideSpeed = 5;
constexpr float kArrival = 0.2F;

}  // namespace

void DirtAddScript::Describe(Schema<DirtAddScript>& schema) {
    schema.Required("handDot", &DirtAddScript::handDot);
    schema.Method("EndEnableTool", &DirtAddScript::EndEnableTool);
    schema.Method("PlayEnableSound1", &DirtAddScript::PlayEnableSound1);
    schema.Method("PlayEnableSound2", &DirtAddScript::PlayEnableSound2);
}

void DirtAddScript::Check(ContentCheck& check) const {
    const auto player = GetNode().Get<ClipPlayer>();
    // Peel uses the clip player without testing it, and relies on this check.
    check.Require(player && player->Has(kEnableClip), "a patch needs the clip ToolEnable");
}

void DirtAddScript::EnableRemove(bool enable, const Callback<>& enableAction, const Callback<>& sucAction) {
    enableRemove_ = enable;
    if (enableAction) enableAction_ = enableAction;
    if (sucAction) sucAction_ = sucAction;
    // Only the depth changes: a patch at (1, 2) goes to depth -3 when armed and back to 0 when
    // disarmed.
    GetNode().SetLocalPosition({Vec2(GetNode().LocalPosition()), enable ? kArmedDepth : 0});
}

void DirtAddScript::OnPress() {
    if (!CanBePeeled()) return;
    // Both flags are set before the routine starts, so a second press is refused at once. The
    // first falls when the clip ends, the second only after the slide.
    isToolEnable_ = isMove_ = true;
    enableAction_();
    Start(Peel());
}

Routine DirtAddScript::Peel() {
    Node& node = GetNode();
    HoldWithHand(Hand::Right, handDot, "work");
    co_await Seconds(kSecondsToGrip);
    node.Get<ClipPlayer>()->Play(kEnableClip);
    // Only EndEnableTool ends this wait, so the clip has to lead to that call.
    co_await Until([this] { return !isToolEnable_; });

    // The target is taken once, from where the patch lies after the clip. From (1, 1) it is (6,
    // -1), about 5.4 units away; at 5 units a second the slide takes just over a second and stops
    // within 0.2 of it.
    const Vec2 target = Vec2(node.LocalPosition()) + kSlide;
    while (Distance(node.LocalPosition(), target) > kArrival) {
        node.SetLocalPosition({MoveTowards(Vec2(node.LocalPosition()), target, kFixedStep * kSlideSpeed), kArmedDepth});
        co_await FixedStep();
    }
    node.SetActive(false);
    isMove_ = false;
    ReleaseHand(Hand::Right);
    // Reported last, when the patch is hidden and the hand has been let go.
    sucAction_();
}

void DirtAddScript::EndEnableTool() {
    LogInfo("播放启用动画");
    isToolEnable_ = false;
    RequestVideoPreset(kGameView);
}

void DirtAddScript::PlayEnableSound1() {
    PlaySound(&SourceBase::LipstickEnable);
}

void DirtAddScript::PlayEnableSound2() {
    SourceBase::instance->PlayTearPaperSound(SourceBase::kAnyClip);
}

}  // namespace core

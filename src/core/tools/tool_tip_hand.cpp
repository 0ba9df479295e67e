/*
 * Moves a hint hand and swaps its two sprites. The `SetToolTip` calls store the end points and the
 * mode; the frame handler then does the gliding through `Shuttle` and the tapping through `Blink`,
 * which stays off in loop mode because `Shuttle` chooses the sprite by direction there.
 */
#include "core/tools/tool_tip_hand.h"

#include "core/ui/color_disc_script.h"
#include "core/ui/game_panel.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace core {
namespace {

constexpr float kSpeedOut = 8;
constexpr float kSpeedBack = 12;
constexpr float kArrival = 0.1F;
constexpr float kBlinkSeconds = 1;
/// How long a shuttling hand stays lifted where a drag ends, so that the eye sees where it ends.
constexpr float kSecondsAtTheEnd = 0.5F;

}  // namespace

void ToolTipHand::Describe(Schema<ToolTipHand>& schema) {
    schema.Required("TipSprite", &ToolTipHand::TipSprite);
    schema.Required("tipSpr", &ToolTipHand::tipSpr);
    schema.Optional("isShowClick", &ToolTipHand::isShowClick);
}

void ToolTipHand::Check(ContentCheck& check) const {
    check.Require(TipSprite.size() == 2, "TipSprite holds the open and the pressing hand");
}

ToolTipHand& ToolTipHand::Make() {
    return *Prefab("Prefab/ToolTipHand").CopyTo(World::Current().Scene()).Get<ToolTipHand>();
}

void ToolTipHand::SetToolTip(Vec2 target, bool DontMove) {
    // Both ends are the same point, so after arriving the hand goes on shuttling on the spot and
    // seems to rest there.
    originVec_ = tarVec_ = target;
    moveToTar_ = clickMode_ = true;
    isInPlace_ = false;
    GetNode().SetActive(true);
    if (DontMove) GetNode().SetPosition({target, GetNode().Position().z});
}

void ToolTipHand::SetToolTip(Vec2 from, Vec2 to, bool loop) {
    originVec_ = from;
    tarVec_ = to;
    loopMode_ = loop;
    moveToTar_ = true;
    // A shuttling hand shows a drag: it presses on the way out to the target and lifts there.
    if (loop) ShowPressing(true);
}

void ToolTipHand::OnFirstFrame() {
    if (isShowClick) clickMode_ = true;
}

void ToolTipHand::OnFrame() {
    if (!isShowClick) Shuttle();
    if (clickMode_ && !loopMode_) Blink();
}

// After every frame's work, as the palette may open in the very frame.
void ToolTipHand::OnAfterFrame() {
    // Only the renderer is switched. The node's active state is left alone, because `ToolBase`
    // reads it to tell whether a hint was showing before it made way, and a hand covered for by
    // the palette should still count as showing.
    tipSpr->SetEnabled(!IsPalettePointing());
}

bool ToolTipHand::IsPalettePointing() {
    const Ref<UIManager>& ui = UIManager::instance;
    return ui && ui->gamePanel && ui->gamePanel->colorDisc && ui->gamePanel->colorDisc->IsPointing();
}

bool ToolTipHand::StepTowards(Vec2 point, float speed) {
    const Vec3 position = GetNode().Position();
    const Vec2 next = MoveTowards(Vec2(position), point, DeltaTime() * speed);
    GetNode().SetPosition({next, position.z});
    return Distance(next, point) < kArrival;
}

void ToolTipHand::Shuttle() {
    if (pause_ > 0) {
        pause_ -= DeltaTime();
        return;
    }
    if (!(moveToTar_ ? StepTowards(tarVec_, kSpeedOut) : StepTowards(originVec_, kSpeedBack))) return;
    // This and the steps below read `moveToTar_` as the leg just finished, so it is flipped last.
    // In loop mode, arriving at the target lifts the hand and holds it for 0.5 seconds; arriving
    // at the origin presses it and sets off again without a stay.
    if (moveToTar_) isInPlace_ = true;
    if (loopMode_) {
        ShowPressing(!moveToTar_);
        if (moveToTar_) pause_ = kSecondsAtTheEnd;
    }
    moveToTar_ = !moveToTar_;
}

void ToolTipHand::Blink() {
    if (time_ > 0) {
        time_ -= DeltaTime();
        return;
    }
    time_ = kBlinkSeconds;
    ShowPressing(tipSpr->GetSprite() == TipSprite[0]);
}

void ToolTipHand::ShowPressing(bool pressing) {
    tipSpr->SetSprite(TipSprite[pressing ? 1 : 0]);
}

}  // namespace core

#include "tools/makeup/eyebrow_pencil.h"

#include "core/audio/vibration_controller.h"
#include "core/flow/level_manager.h"
#include "core/rig/input_unified.h"
#include "core/tools/color_disc.h"
#include "engine/scene/schema.h"
#include "tools/common/palette.h"
#include "tools/common/style_holders.h"

namespace tools {

void EyebrowPencil::Describe(Schema<EyebrowPencil>& schema) {
    schema.Extends<AnimatedTool>();
    DescribePainter(schema);
    schema.Required("colorDisc", &EyebrowPencil::colorDisc);
    schema.Required("ToolColor", &EyebrowPencil::ToolColor);
}

void EyebrowPencil::Check(ContentCheck& check) const {
    BrowTool::Check(check);
    CheckStyles(check, *colorDisc, colorDisc->Color.size(), "its Color");
    const auto parts = PartsToCheck();
    if (!parts) return;
    for (const Ref<Node>& brow : parts->Eyebrow2) {
        if (const auto styles = brow->Get<DIYHairItem>())
            CheckStyles(check, *colorDisc, styles->diySprite.size(), brow->Name());
    }
}

void EyebrowPencil::OnFrame() {
    ReadyOnDebugKey();
    if (State() != ToolState::Using || InputUnified::IsOverUI()) return;
    if (!EasyMode) {
        Paint();
    } else if (WorkInEitherMode()) {
        EndWork();
    }
}

void EyebrowPencil::StateOnReady() {
    BrowTool::StateOnReady();
    SetColliderEnabled(false);
    OpenDisc(*colorDisc, {this, [this] { OnStyleChosen(); }});
}

void EyebrowPencil::OnStyleChosen() {
    RestartToolAni();
    ResumeAfterDisc();
    SetColor(colorDisc->ChosenColor());
    Refs<SpriteRenderer> stains;
    for (const Ref<Node>& brow : ShowEyebrow) {
        const Ref<DIYHairItem> styles = brow->Get<DIYHairItem>();
        const Ref<DIYHairStainItem> style = styles ? styles->SetSprite(colorDisc->ChooseItemId) : nullptr;
        if (style) stains.insert(stains.end(), style->StainSprite.begin(), style->StainSprite.end());
    }
    Init(NodesOf(stains));
}

void EyebrowPencil::SetColor(Color color) {
    diyColor = color;
    for (const Ref<SpriteRenderer>& part : ToolColor) part->color = color;
    RewindGradient();
}

void EyebrowPencil::OnPrepared() {
    for (const Dirt_Face& area : areas) {
        area.DrawFrame();
        SetActiveIfSet(area.dirtScript->HideObj, false);
    }
    for (const Ref<Node>& brow : ShowEyebrow) {
        if (brow->Get<DIYHairItem>()) brow->SetActive(true);
    }
    Start(OfferPalette());
}

Routine EyebrowPencil::OfferPalette() {
    co_await Until([this] { return State() == ToolState::Using; });
    OpenPalette({this, [this](Color color) { SetColor(color); }}, false);
    ShowDoneButton({this, [this] { OnDone(); }});
}

void EyebrowPencil::DelayOnMoving(bool Limit) {
    BrowTool::DelayOnMoving(Limit);
    SetState(ToolState::Using);
}

void EyebrowPencil::Complete(const Dirt_Face& area) {
    Customer().ShowEffect(area.Dirt->Position());
    VibrationController::instance->Impact();
    BrowTool::Complete(area);
}

void EyebrowPencil::OnDone() {
    isComplete = true;
    SetWorking(false);
    ClosePalette();
    EndWork();
}

void EyebrowPencil::StateOnUsed() {
    // In easy mode the last brow ends the tool, with both still on show.
    ClosePalette();
    HideDoneButton();
    BrowTool::StateOnUsed();
}

}  // namespace tools

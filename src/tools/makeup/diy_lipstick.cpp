#include "tools/makeup/diy_lipstick.h"

#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "core/rig/input_unified.h"
#include "core/tools/color_disc.h"
#include "engine/scene/schema.h"
#include "tools/common/palette.h"
#include "tools/common/style_holders.h"

namespace tools {
namespace {

/// The two painted sprites. The colour goes on the shape, and the gloss counts what has been covered.
constexpr std::size_t kShape = 0;
constexpr std::size_t kGloss = 1;

}  // namespace

void DiyLipstick::Describe(Schema<DiyLipstick>& schema) {
    schema.Extends<LipTool>();
    DescribePainter(schema);
    schema.Required("lipstickColor", &DiyLipstick::lipstickColor);
    schema.Required("colorDisc", &DiyLipstick::colorDisc);
}

void DiyLipstick::Check(ContentCheck& check) const {
    LipTool::Check(check);
    CheckStyles(check, *colorDisc, colorDisc->Color.size(), "its Color");
    const auto parts = PartsToCheck();
    if (!parts || parts->Mouse.size() < 2) return;
    const Ref<DIYLipstickItem> lips = parts->Mouse[1]->Get<DIYLipstickItem>();
    CheckStyles(check, *colorDisc, lips ? lips->diySprite.size() : 0, "the made-up mouth");
}

void DiyLipstick::OnFrame() {
    const bool isStroking = Global<Input>().IsPointerHeld() && !InputUnified::IsOverUI();
    if (State() == ToolState::Using && isCanDrag && isStroking) Paint();
    PaceOpening();
}

void DiyLipstick::StateOnReady() {
    LipTool::StateOnReady();
    SetColliderEnabled(false);
    OpenDisc(*colorDisc, {this, [this] { OnStyleChosen(); }});
}

void DiyLipstick::OnStyleChosen() {
    RestartToolAni();
    SetLayer(SortingLayer::UI);
    if (const auto lips = MouseObj->Get<DIYLipstickItem>()) InitLips(lips->SetSprite(colorDisc->ChooseItemId));
    SetColor(colorDisc->ChosenColor());
    ResumeAfterDisc();
}

void DiyLipstick::InitLips(const Refs<SpriteRenderer>& drawSprite) {
    const Refs<Node> nodes = NodesOf(drawSprite);
    SetAllActive(nodes, false);
    Init(nodes);
    if (pixelsInfos.size() <= kGloss) return;
    const bool fills = smearMode == SmearMode::Fill;
    pixelsInfos[kShape].fillRule = FillRule::Tint;
    pixelsInfos[kShape].preparation = fills ? Preparation::Prime : Preparation::Clear;
    pixelsInfos[kGloss].preparation = fills ? Preparation::Rewind : Preparation::Clear;
}

void DiyLipstick::SetColor(Color color) {
    diyColor = color;
    lipstickColor->color = color;
}

void DiyLipstick::OnRecorded() {
    defaultMouse().Dirt->SetActive(false);
}

void DiyLipstick::OnPrepared() {
    OpenPalette({this, [this](Color color) { SetColor(color); }}, false);
    // The bare lips are hidden by now: the frame goes round the lips that are painted.
    if (const auto frame = MouseObj->Get<DrawDashedLine>()) frame->DrawLine();
}

void DiyLipstick::HideLipsFrame() const {
    if (const auto frame = MouseObj->Get<DrawDashedLine>()) frame->OnHide();
}

// What is left of the last of the lips is a strip here and there, in a cream that is hard to tell from her teeth: once
// the bar is nearly full, the hint shows where most of it lies.
void DiyLipstick::PointAtBareLips(const PixelsInfo& gloss) const {
    constexpr float kNearlyFull = 0.75F;
    constexpr int kParts = 4;
    constexpr float kMovesOn = 0.3F;
    const auto filled = static_cast<float>(gloss.currentFilling);
    if (filled < kNearlyFull * kPainting.CompleteSchedule * static_cast<float>(gloss.AllFilling)) return;
    const Vec2 at = gloss.MostOpenSpot(kParts);
    if (Hint() && Distance(Hint()->Target(), at) > kMovesOn) MoveHint(at);
}

void DiyLipstick::JudgResult() {
    PixelsInfo& gloss = pixelsInfos.at(kGloss);
    if (gloss.isComplete || !gloss.IsRecorded()) return;
    if (!MeasureProgress({&gloss, 1})) return PointAtBareLips(gloss);
    gloss.isComplete = true;
    defaultMouse().Dirt->SetActive(false);
    gloss.Restore();
    // Painted: the button is what is left to press.
    HideLipsFrame();
    ShowDoneButton({this, [this] { OnDone(); }});
}

void DiyLipstick::OnDone() {
    HideLipsFrame();
    isComplete = true;
    SetWorking(false);
    ClosePalette();
    Start(DelayEndWork());
}

}  // namespace tools

#include "tools/makeup/diy_eye_shadow.h"

#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "core/rig/input_unified.h"
#include "core/tools/color_disc.h"
#include "engine/scene/schema.h"
#include "tools/common/palette.h"
#include "tools/common/style_holders.h"

namespace tools {
namespace {

constexpr float kPanReach = 0.5F;
constexpr float kLoadsPerSecond = 2;
constexpr float kStampSeconds = 0.05F;

}  // namespace

void DiyEyeShadow::Describe(Schema<DiyEyeShadow>& schema) {
    schema.Extends<BrushTool>();
    DescribePainter(schema);
    schema.Required("penHeadColor", &DiyEyeShadow::penHeadColor);
    schema.Required("boxColors", &DiyEyeShadow::boxColors);
    schema.Required("BoxDraw", &DiyEyeShadow::BoxDraw);
    schema.Required("colorDisc", &DiyEyeShadow::colorDisc);
}

void DiyEyeShadow::Check(ContentCheck& check) const {
    EyeBrushTool::Check(check);
    check.Require(!boxColors.empty(), "boxColors needs a pan");
    CheckStyles(check, *colorDisc, colorDisc->Color.size(), "its Color");
    const auto parts = PartsToCheck();
    if (!parts) return;
    CheckAreas(check, parts->EyeShadow, "EyeShadow", 2);
    CheckStyles(check, *colorDisc, parts->EyeShadow.size() / 2, "EyeShadow");
}

void DiyEyeShadow::OnFrame() {
    if (State() == ToolState::Using && !EasyMode && !InputUnified::IsOverUI() && RunToolAniWhileHeld()) {
        GetColor ? PickUpColor() : DiyWorking();
    }
    PaceOpening();
}

void DiyEyeShadow::StateOnReady() {
    EyeBrushTool::StateOnReady();
    pen->SetActive(false);
    SetColliderEnabled(false);
    OpenDisc(*colorDisc, {this, [this] { OnStyleChosen(); }});
}

void DiyEyeShadow::OnStyleChosen() {
    SetAreas(CustomerParts().getEyeShadow(colorDisc->chooseItem->ColorId));
    TriggerAtFirstAreaIfEasy();
    Assemble();
    SetColor(colorDisc->ChosenColor());
    InitLids();
    ResumeAfterDisc();
}

void DiyEyeShadow::InitLids() {
    LogInfo("初始化");
    Refs<SpriteRenderer> stains;
    for (const Dirt_Face& area : areas) {
        const Ref<DIYHairStainItem> style = area.Dirt->Get<DIYHairStainItem>();
        if (!style) continue;
        area.Dirt->SetActive(true);
        Customer().ShowEffect(area.Dirt->Position());
        stains.insert(stains.end(), style->StainSprite.begin(), style->StainSprite.end());
    }
    Init(NodesOf(stains));
}

void DiyEyeShadow::SetColor(Color color) {
    diyColor = color;
    penHeadColor->color = color;
}

Routine DiyEyeShadow::OfferPalette() {
    co_await Until([this] { return State() == ToolState::Using; });
    OpenPalette({this, [this](Color color) { SetColor(color); }}, true);
    SetWorking(true);
    ShowDoneButton({this, [this] { OnDone(); }});
}

void DiyEyeShadow::LipstickEnableEnd() {
    PointNewHint(box->Position());
    BoxDraw->DrawLine();
    GetColor = true;
    color_a = 0;
    penHeadColor->color = kClear;
    EyeBrushTool::LipstickEnableEnd();
}

void DiyEyeShadow::PickUpColor() {
    const auto pan =
        std::ranges::find_if(boxColors, [this](auto each) { return IsWithin(each->GetNode(), kPanReach); });
    ToolAni->SetBool("GetColor", pan != boxColors.end());
    if (pan != boxColors.end()) {
        DipInto(**pan);
    } else if (color_a >= 1) {
        GetColor = std::ranges::none_of(areas, [this](const Dirt_Face& area) { return IsInReach(area); });
    }
}

void DiyEyeShadow::DipInto(const SpriteRenderer& pan) {
    color_a += kLoadsPerSecond * DeltaTime();
    SetColor(pan.color.WithAlpha(Clamp01(color_a)));
    if (color_a < 1) return;
    BoxDraw->OnHide();
    MoveHint(areas.at(0).Position());
    for (const Dirt_Face& area : areas) area.DrawFrame();
}

void DiyEyeShadow::DiyWorking() {
    if (_t > 0) {
        _t -= DeltaTime();
        return;
    }
    _t = kStampSeconds;
    if (IsPrepared()) Paint();
}

void DiyEyeShadow::OnDone() {
    isComplete = true;
    SetWorking(false);
    ClosePalette();
    for (const Dirt_Face& area : areas) {
        area.HideFrame();
        if (const Ref<Node> effect = area.dirtScript->effect) {
            effect->SetActive(true);
            Customer().ShowEffect(effect->Position());
        }
    }
    BoxDraw->OnHide();
    Start(DelayEndWork());
}

}  // namespace tools

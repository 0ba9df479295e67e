/*
 * Paints both lids freely with a colour of the player's choice. A style chosen on the disc sets
 * the areas and the painter, and the end of the opening starts the colour phase. While GetColor is
 * set, OnFrame loads the brush from a pan; once a full brush reaches a lid, the same held finger
 * stamps paint instead. The done button, not the bar, ends the work.
 */
#include "tools/makeup/diy_eye_shadow.h"

#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/rig/draw_dashed_line.h"
#include "core/rig/input_unified.h"
#include "core/tools/color_disc.h"
#include "core/tools/tool_tip_hand.h"
#include "engine/scene/schema.h"
#include "tools/common/palette.h"
#include "tools/common/style_holders.h"

namespace tools {
namespace {

constexpr float kPanReach = 0.5F;
// An empty brush is full after half a second on a pan.
constexpr float kLoadsPerSecond = 2;
constexpr float kStampSeconds = 0.05F;
/// The share of a lid's texels with colour on them that makes it painted enough.
constexpr float kEnough = 0.7F;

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
    // The list holds two lids for each style, so eight entries stand for four styles.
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
    // The areas come first, because the easy-mode trigger and InitLids both read them.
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
        // A lid without this component adds nothing to paint, and Painted counts it as done so
        // that it cannot hold up the hint.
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
    // Only the tip is cleared: diyColor keeps the disc's colour until a pan or the palette sets
    // another.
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
        // Only a full brush gets here, so a half-loaded one over a lid still does not paint. When
        // it reaches a lid, GetColor turns false and the pans stop answering.
        GetColor = std::ranges::none_of(areas, [this](const Dirt_Face& area) { return IsInReach(area); });
    }
}

void DiyEyeShadow::DipInto(const SpriteRenderer& pan) {
    color_a += kLoadsPerSecond * DeltaTime();
    // The load may rise past 1 while the brush stays on the pan, so the alpha is clamped. After
    // 0.25 seconds it is 0.5.
    SetColor(pan.color.WithAlpha(Clamp01(color_a)));
    if (color_a < 1) return;
    BoxDraw->OnHide();
    MoveHint(areas.at(0).Position());
    for (const Dirt_Face& area : areas) area.DrawFrame();
}

void DiyEyeShadow::DiyWorking() {
    // Spaces the stamps out. With frames of 0.02 seconds, three frames count 0.05 down to below
    // zero and the fourth stamps.
    if (_t > 0) {
        _t -= DeltaTime();
        return;
    }
    _t = kStampSeconds;
    if (!IsPrepared()) return;
    Paint();
    LeadToUnpaintedLid();
}

float DiyEyeShadow::Painted(const Dirt_Face& lid) const {
    const Ref<DIYHairStainItem> style = lid.Dirt->Get<DIYHairStainItem>();
    if (!style) return 1;
    const Refs<Node> sprites = NodesOf(style->StainSprite);
    int painted = 0;
    int all = 0;
    for (const PixelsInfo& stain : pixelsInfos) {
        // The painter holds the stains of both lids together, so those of the other lid are
        // skipped.
        if (std::ranges::find(sprites, stain.OpSprite) == sprites.end()) continue;
        painted += stain.currentFilling;
        all += stain.AllFilling;
    }
    // A lid with no texels to fill counts as fully painted, which also avoids a division by zero.
    // 300 of 400 texels give 0.75.
    return all == 0 ? 1 : static_cast<float>(painted) / static_cast<float>(all);
}

// The bar shows how much of the lids has colour, and the hint and the frames stay with the lids that still want it.
// Once both have enough, the hint and the frames go and leave the done button, which was there all along, as what is
// left to do: with them still on the lids, a player would go on painting there for ever.
void DiyEyeShadow::LeadToUnpaintedLid() {
    float done = 0;
    const Dirt_Face* next = nullptr;
    for (const Dirt_Face& lid : areas) {
        const float painted = Painted(lid);
        // The cap keeps one lid from paying for the other. Lids at 1.0 and 0.35 give 0.7 + 0.35 =
        // 1.05 of 1.4, so the bar shows 75 percent.
        done += std::min(painted, kEnough);
        if (painted >= kEnough) {
            lid.HideFrame();
        } else if (!next) {
            next = &lid;
        }
    }
    ActionTool::UIAction().UI_AddBar(done, kEnough * static_cast<float>(areas.size()), 0);
    if (!next) return DestroyHint();
    // This runs after each stamp, so the hint is moved only when its target changes.
    if (Hint() && Distance(Hint()->Target(), next->Position()) > 0) MoveHint(next->Position());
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

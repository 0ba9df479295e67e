/*
 * Lets the player paint the customer's hair freely in colours from a palette. Ready sets the first
 * colour and hands the hair's stain sprites to the painter; once the tool is prepared,
 * OfferPalette waits for Using, which OnScooped sets, and then opens the palette and sets isWork.
 * From there OnFrame paints while a finger is down, until the done button packs the tool up and
 * starts the next one.
 */
#include "tools/hairstyle/hair_dye_script.h"

#include "core/flow/level_manager.h"
#include "core/rig/input_unified.h"
#include "core/tools/color_disc.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "tools/common/palette.h"
#include "tools/common/style_holders.h"

namespace tools {
namespace {

constexpr PainterRules kRules{.columnsPerYield = 10,
                              .fillPreparation = Preparation::None,
                              .waitBeforeBrush = 0.5F,
                              .fillRule = FillRule::Tint,
                              .gradientStep = 0.2F};
constexpr float kSecondsToNextTool = 0.5F;
/// Once the finger has painted this long the stroke has made its point, and only the done button is left to say what
/// comes next.
constexpr float kStrokeSeconds = 1.5F;

// Hairs without a DIYHairItem are skipped, so the list may come back empty.
Refs<Node> PaintableHair() {
    Refs<Node> stains;
    for (const Ref<Node>& hair : CustomerParts().getHair(1)) {
        const Ref<DIYHairItem> styles = hair->Get<DIYHairItem>();
        if (styles) std::ranges::copy(NodesOf(styles->controlSprite->StainSprite), std::back_inserter(stains));
    }
    return stains;
}

}  // namespace

// DyeTool comes first in the list of bases, so it is already built when *this is handed to the
// painter.
HairDyeScript::HairDyeScript() : TexturePainter(*this, kRules) {}

void HairDyeScript::Describe(Schema<HairDyeScript>& schema) {
    schema.Extends<DyeTool>();
    DescribePainter(schema);
    schema.Required("colorDisc", &HairDyeScript::colorDisc);
    schema.Required("strokeFrom", &HairDyeScript::strokeFrom);
    schema.Required("strokeTo", &HairDyeScript::strokeTo);
}

void HairDyeScript::Check(ContentCheck& check) const {
    DyeTool::Check(check);
    ToolAni->RequireEvents(check, {"EnableEnd", "combGetLiquid"});
    check.Require(!colorDisc->Color.empty(), "the dye's disc needs its list of colours");
}

void HairDyeScript::StateOnReady() {
    DyeTool::StateOnReady();
    PointNewHint(Position());
    RestartToolAni();
    isWork = isGetLiquid = false;
    SetColor(colorDisc->ChosenColor());
    Init(PaintableHair());
}

// The bowl has gone by now, and the blobs with it: the hint would follow them off the screen.
void HairDyeScript::EnableEnd() {
    DyeTool::EnableEnd();
    ShowStroke();
}

void HairDyeScript::ShowStroke() {
    if (!tipHand) return;
    const Vec2 from(strokeFrom->Position());
    const Vec2 to(strokeTo->Position());
    MoveHint(to);
    // The hand is put at the start after MoveHint was given the end, and keeps its own z.
    tipHand->GetNode().SetPosition({from, tipHand->GetNode().Position().z});
    tipHand->SetToolTip(from, to, true);
    painted_ = 0;
}

void HairDyeScript::OnScooped() {
    SetState(ToolState::Using);
}

void HairDyeScript::OnPrepared() {
    Start(OfferPalette());
}

Routine HairDyeScript::OfferPalette() {
    // The wait tests the state itself, so it does not matter whether the tool is prepared before
    // or after the brush is loaded.
    co_await Until([this] { return State() == ToolState::Using; });
    OpenPalette({this, [this](Color color) { SetColor(color); }}, false);
    isWork = true;
    ShowDoneButton({this, [this] { Done(); }});
}

// Serves both the disc's first colour and each later palette choice; the blobs are tinted to
// match, and the gradient is rewound so that it doesn't carry on from the old colour.
void HairDyeScript::SetColor(Color color) {
    diyColor = color;
    for (const Ref<HairDyeLiquid>& blob : liquidObj) blob->sprite->color = color;
    RewindGradient();
}

void HairDyeScript::OnFrame() {
    // This means only that a pointer is down and not over the UI; whether it is over hair is not
    // tested here.
    const bool touchingHair = Global<Input>().IsPointerHeld() && !InputUnified::IsOverUI();
    if (!isCanDrag || !isWork || State() != ToolState::Using) return;
    // The comb strokes, with its sound and spray, while the finger paints.
    ToolAni->SetBool("Work", touchingHair);
    if (!touchingHair) return;
    Paint();
    // Only time with the finger down counts: one second of painting, a pause and another half
    // second reach the limit.
    painted_ += DeltaTime();
    if (painted_ >= kStrokeSeconds) DestroyHint();
}

void HairDyeScript::Done() {
    // A second press finds isComplete already set and is dropped, so the tool is packed up and the
    // next one started only once.
    if (std::exchange(isComplete, true)) return;
    ToolAni->SetBool("Work", false);
    ClosePalette();
    Start(DelayEndWork());
}

Routine HairDyeScript::DelayEndWork() {
    co_await PackUp();
    co_await Seconds(kSecondsToNextTool);
    Customer().StartTool();
}

}  // namespace tools

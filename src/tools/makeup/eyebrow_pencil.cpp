/*
 * Turns one disc choice into new brows that are finished in one of two ways. OnStyleChosen hands
 * their stain sprites to the painter, and OnPrepared then shows the brows and offers the palette
 * once the tool is in use. Outside easy mode strokes paint the stains, JudgResult measures them
 * and the done button ends the work; in easy mode the areas are worked as in other brow tools, and
 * the last one ends it. The stain counts, the coloured-in flags and the areas all go by the same
 * brow index.
 */
#include "tools/makeup/eyebrow_pencil.h"

#include "core/audio/vibration_controller.h"
#include "core/events/action_tool.h"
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
    // Over the UI neither way of working moves on, so a press on the palette leaves no stroke on a
    // brow behind it.
    if (State() != ToolState::Using || InputUnified::IsOverUI()) return;
    if (!EasyMode) {
        Paint();
    } else if (WorkInEitherMode()) {
        EndWork();
    }
}

void EyebrowPencil::StateOnReady() {
    BrowTool::StateOnReady();
    // With its collider off the pencil can't take a tap meant for the disc.
    SetColliderEnabled(false);
    OpenDisc(*colorDisc, {this, [this] { OnStyleChosen(); }});
}

void EyebrowPencil::OnStyleChosen() {
    RestartToolAni();
    ResumeAfterDisc();
    SetColor(colorDisc->ChosenColor());
    Refs<SpriteRenderer> stains;
    stainsOfBrow_.clear();
    for (const Ref<Node>& brow : ShowEyebrow) {
        const Ref<DIYHairItem> styles = brow->Get<DIYHairItem>();
        const Ref<DIYHairStainItem> style = styles ? styles->SetSprite(colorDisc->ChooseItemId) : nullptr;
        if (style) stains.insert(stains.end(), style->StainSprite.begin(), style->StainSprite.end());
        // A brow without a style still adds a 0, which keeps the indices in line. JudgResult cuts
        // the flat sprite list by these counts: with 3 and 2, the second brow owns sprites 3 and
        // 4.
        stainsOfBrow_.push_back(style ? style->StainSprite.size() : 0);
    }
    colouredIn_.assign(stainsOfBrow_.size(), false);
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
    // The painter may be ready before the pencil is, and done must not be on offer until there is
    // something to end.
    co_await Until([this] { return State() == ToolState::Using; });
    OpenPalette({this, [this](Color color) { SetColor(color); }}, false);
    ShowDoneButton({this, [this] { OnDone(); }});
}

void EyebrowPencil::DelayOnMoving(bool Limit) {
    BrowTool::DelayOnMoving(Limit);
    // This also releases the wait in OfferPalette.
    SetState(ToolState::Using);
}

void EyebrowPencil::Complete(const Dirt_Face& area) {
    Customer().ShowEffect(area.Dirt->Position());
    VibrationController::instance->Impact();
    BrowTool::Complete(area);
}

// Colouring in has no end of its own: the done button ends it. So that a player sees when a brow is finished, its
// frame goes once most of it is in full colour, the hint moves to a brow still to do, and with none left it goes too,
// leaving the bar full beside the done button.
void EyebrowPencil::JudgResult() {
    if (EasyMode || isComplete) return;
    float all = 0;
    float coloured = 0;
    std::size_t first = 0;
    bool changed = false;
    for (std::size_t brow = 0; brow < stainsOfBrow_.size(); ++brow) {
        int browAll = 0;
        int browColoured = 0;
        for (std::size_t i = first; i < first + stainsOfBrow_[brow] && i < pixelsInfos.size(); ++i) {
            browAll += pixelsInfos[i].AllFilling;
            // Capped for each sprite, so that a surplus in one can't stand in for bare texels in
            // another.
            browColoured += std::min(pixelsInfos[i].tinted, pixelsInfos[i].AllFilling);
        }
        first += stainsOfBrow_[brow];
        all += static_cast<float>(browAll);
        // A brow adds at most 85% of its texels, so extra colour on one can't fill the bar for the
        // other. With 1000 texels each and 1000 and 425 coloured, the bar gets 850 + 425 = 1275 of
        // 1700.
        coloured += std::min(static_cast<float>(browColoured), kColouredIn * static_cast<float>(browAll));
        // Without the first test a brow with no stains would count as done, as 0 >= 0.
        const bool done = browAll > 0 && static_cast<float>(browColoured) >= kColouredIn * static_cast<float>(browAll);
        // The flag is never taken back during a style, so a finished brow moves the hint only
        // once.
        if (done && !colouredIn_[brow] && brow < areas.size()) {
            colouredIn_[brow] = true;
            areas[brow].HideFrame();
            changed = true;
        }
    }
    if (all > 0) ActionTool::UIAction().UI_AddBar(coloured, kColouredIn * all, 0);
    if (!changed) return;
    for (std::size_t brow = 0; brow < areas.size(); ++brow) {
        if (brow < colouredIn_.size() && colouredIn_[brow]) continue;
        return MoveHint(areas[brow].Position());
    }
    HideHint();
}

// Measures from the picture's lowest corner and scales to texels. The scale comes from the width
// alone, so picture and texture need the same proportions. For a 200 by 200 picture centred on
// (300, 300) and a texture 100 wide, the point (190, 300) gives (-5, 50), which still counts with
// a pattern 20 wide, as its reach is 10.
Vec2 EyebrowPencil::ReadScreenPositionTextureColor(Vec2 screenPoint, Vec2 picPosition, Vec2 picSize,
                                                   const Texture& texture) const {
    const Vec2 texels = texture.Size();
    const float reach = modelPattern ? modelPattern->Size().x / 2.0F : 0;
    const Vec2 p = (screenPoint - (picPosition - picSize / 2.0F)) * (texels.x / picSize.x);
    const bool within = p.x > -reach && p.x < texels.x + reach && p.y > -reach && p.y < texels.y + reach;
    // The painter takes the origin for a miss.
    return within ? (p == Vec2{} ? Vec2(0.5F) : p) : Vec2{};
}

void EyebrowPencil::OnDone() {
    // From here on JudgResult leaves the bar and the hint alone.
    isComplete = true;
    SetWorking(false);
    ClosePalette();
    EndWork();
}

void EyebrowPencil::StateOnUsed() {
    // In easy mode the last brow ends the tool, with both still on show.
    ClosePalette();
    // OfferPalette shows the button in easy mode too, where the work can end without a press on
    // it.
    HideDoneButton();
    BrowTool::StateOnUsed();
}

}  // namespace tools

/*
 * Lets the player pick a shape before any shaving: the choice is set on the new brows, and only
 * then does the tool go on to the area work of BrowTool, to which it adds an effect at each
 * finished area.
 */
#include "tools/makeup/eyebrow_razor.h"

#include "core/flow/level_manager.h"
#include "core/tools/color_disc.h"
#include "engine/scene/schema.h"
#include "tools/common/style_holders.h"

namespace tools {

void EyebrowRazor::Describe(Schema<EyebrowRazor>& schema) {
    schema.Extends<AnimatedTool>();
    schema.Required("colorDisc", &EyebrowRazor::colorDisc);
}

void EyebrowRazor::Check(ContentCheck& check) const {
    BrowTool::Check(check);
    const auto parts = PartsToCheck();
    if (!parts) return;
    // Brows without styles are left out here, just as OnStyleChosen passes over them.
    for (const Ref<Node>& brow : parts->Eyebrow2) {
        if (const auto styles = brow->Get<DIYEyebrow>())
            CheckStyles(check, *colorDisc, styles->diySprite.size(), brow->Name());
    }
}

void EyebrowRazor::StateOnReady() {
    BrowTool::StateOnReady();
    // Or it would take the taps that are meant for the disc.
    SetColliderEnabled(false);
    OpenDisc(*colorDisc, {this, [this] { OnStyleChosen(); }});
}

void EyebrowRazor::OnStyleChosen() {
    RestartToolAni();
    for (const Ref<Node>& brow : ShowEyebrow) {
        if (const auto styles = brow->Get<DIYEyebrow>()) styles->SetSprite(colorDisc->ChooseItemId);
    }
    // Comes last, so that the brows already have the chosen shape when the work goes on.
    ResumeAfterDisc();
}

void EyebrowRazor::Complete(const Dirt_Face& area) {
    BrowTool::Complete(area);
    Customer().ShowEffect(area.Dirt->Position());
}

}  // namespace tools

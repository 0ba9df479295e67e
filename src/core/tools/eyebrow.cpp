/*
 * Turns the time a tool spends on an area into fading sprites and a finished flag. A tool calls
 * AddProgress or AddCream once a frame; each sets the alphas from the share of time done, adds the
 * frame's time and returns true when the total exceeds proTime. OnReset clears the time and the
 * flag but restores neither alphas nor hidden nodes.
 */
#include "core/tools/eyebrow.h"

#include "core/rig/draw_dashed_line.h"
#include "core/tools/dirt_add_script.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

void SetAlpha(const Refs<SpriteRenderer>& sprites, float alpha) {
    // The colour is replaced by white, so any other tint in it is lost. The clamp matters when
    // work goes on past the end: 2.1 of 2 seconds gives 1.05, shown as 1, and the fade-out's -0.05
    // becomes 0.
    for (const Ref<SpriteRenderer>& sprite : sprites) sprite->color = kWhite.WithAlpha(Clamp01(alpha));
}

}  // namespace

void Eyebrow::Describe(Schema<Eyebrow>& schema) {
    schema.Optional("proTime", &Eyebrow::proTime);
    schema.Optional("effect", &Eyebrow::effect);
    schema.Optional("HideObj", &Eyebrow::HideObj);
    schema.Optional("Synchronous", &Eyebrow::Synchronous);
    schema.Optional("dashedLine", &Eyebrow::dashedLine);
    schema.Optional("sprite", &Eyebrow::sprite);
    schema.Optional("HideSprite", &Eyebrow::HideSprite);
    schema.Optional("addObj", &Eyebrow::addObj);
}

void Eyebrow::Check(ContentCheck& check) const {
    // Progress divides by it.
    check.Require(proTime > 0, "proTime must be above 0");
    check.Require(!Synchronous || !HideObj || HideObj->Get<SpriteRenderer>(), "a Synchronous HideObj needs a sprite");
}

bool Eyebrow::AddProgress(bool AddEffect, GradientType gt) {
    for (const Ref<SpriteRenderer>& shown : sprite) shown->GetNode().SetActive(true);
    // The alphas use the time from before this frame: with 1 of 2 seconds done, both fades stand
    // at 0.5, and the first frame of a fade-in shows 0.
    if (gt == GradientType::FadeIn) SetAlpha(sprite, Progress());
    if (gt == GradientType::Fading) FadeOut(sprite);
    // These fade out whatever the gradient type, even None.
    FadeOut(HideSprite);

    CompletionProgress += DeltaTime();
    if (AddEffect) SetActiveIfSet(effect, true);
    if (CompletionProgress <= proTime) return false;
    SucAdd();
    return true;
}

void Eyebrow::FadeOut(const Refs<SpriteRenderer>& sprites) const {
    if (sprites.empty()) return;
    SetAlpha(sprites, 1 - Progress());
    if (Synchronous && HideObj) SetAlpha({HideObj->Get<SpriteRenderer>()}, 1 - Progress());
}

// Unlike AddProgress, it activates the area's own node, always fades in, and finishes without
// touching the effect or HideObj.
bool Eyebrow::AddCream() {
    if (!sprite.empty()) GetNode().SetActive(true);
    SetAlpha(sprite, Progress());
    CompletionProgress += DeltaTime();
    if (CompletionProgress <= proTime) return false;
    isSuc = true;
    return true;
}

// The counted time isn't raised here, so after a direct call isSuc tells that the area is done,
// while Progress may still be below 1.
void Eyebrow::SucAdd() {
    SetActiveIfSet(effect, true);
    isSuc = true;
    SetActiveIfSet(HideObj, false);
}

void Eyebrow::OnReset() {
    isSuc = false;
    CompletionProgress = 0;
}

void Eyebrow::DrawFrame() const {
    if (dashedLine) dashedLine->DrawLine();
}

void Eyebrow::HideFrame() const {
    if (dashedLine) dashedLine->OnHide();
}

}  // namespace core

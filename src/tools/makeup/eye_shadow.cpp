/*
 * Brushes over areas that StateOnReady takes from the customer: the finished nose for one tool id,
 * eye shadow for the others. The base brush works each area, while this code brings the hint back
 * during use and, for one id, fades the area in as it goes.
 */
#include "tools/makeup/eye_shadow.h"

#include "core/flow/level_manager.h"
#include "engine/scene/reader.h"

namespace tools {
namespace {

/// Its areas are sprites themselves, and fade in too.
constexpr int kPearlToolId = 3007;
constexpr int kNoseToolId = 3009;
constexpr float kHintSeconds = 5;

}  // namespace

void EyeShadow::Check(ContentCheck& check) const {
    EyeBrushTool::Check(check);
    const auto parts = PartsToCheck();
    if (!parts) return;
    if (ToolId != kNoseToolId) {
        CheckAreas(check, parts->EyeShadow, "EyeShadow", 2);
    } else if (check.Require(parts->Nose.size() >= 2, "Nose needs a plain and a finished nose")) {
        CheckAreas(check, parts->getNose(1), "Nose");
    }
}

void EyeShadow::OnFrame() {
    EyeBrushTool::OnFrame();
    if (State() == ToolState::Using) RepeatHint();
}

void EyeShadow::RepeatHint() {
    if (time_ > 0) time_ -= DeltaTime();
    const Dirt_Face* open = FirstOpenArea();
    // While no area is open time_ isn't wound up again, so it stays run out.
    if (time_ > 0 || !tipHand || open == nullptr) return;
    MoveHint(open->Position());
    open->DrawFrame();
    time_ = kHintSeconds;
}

void EyeShadow::StateOnReady() {
    EyeBrushTool::StateOnReady();
    SetAreas(ToolId == kNoseToolId ? CustomerParts().getNose(1) : CustomerParts().getEyeShadow(0));
    TriggerAtFirstAreaIfEasy();
    Assemble();
    pen->SetActive(false);
}

void EyeShadow::DelayOnMoving(bool Limit) {
    EyeBrushTool::DelayOnMoving(Limit);
    // time_ is left alone here, still 0 on a first use, so RepeatHint needn't wait 5 seconds
    // before its first hint.
    if (EasyMode) return;
    PointAtFirstArea();
    time_ = kHintSeconds;
}

void EyeShadow::StateOnUsing() {
    EyeBrushTool::StateOnUsing();
    isCanDrag = !EasyMode;
}

bool EyeShadow::Step(const Dirt_Face& area) {
    if (ToolId == kPearlToolId) {
        // The sprite has to be active to show part of its progress: at 0.4 its alpha is 0.4.
        area.Dirt->SetActive(true);
        area.Dirt->Get<SpriteRenderer>()->color = kWhite.WithAlpha(area.dirtScript->Progress());
    }
    return EyeBrushTool::Step(area);
}

}  // namespace tools

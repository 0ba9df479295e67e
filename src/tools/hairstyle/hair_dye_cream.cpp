/*
 * Runs a dye comb in two stages, both driven from OnFrame once a choice has been made on the disc.
 * While isGetLiquid is set, blobs are scooped up and laid on their own spots; when the last one is
 * placed, isWork takes over and the comb is held over each hair point until that point is
 * finished. Both flags start cleared, so the comb does nothing until EnableEnd arms the first
 * stage. The hint keeps pace, going from blob to spot and then from point to point.
 */
#include "tools/hairstyle/hair_dye_cream.h"

#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/tools/color_disc.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr float kScoopReach = 0.5F;
constexpr float kCombReach = 1;

}  // namespace

void HairDyeCream::Describe(Schema<HairDyeCream>& schema) {
    schema.Extends<DyeTool>();
    schema.Required("colorDisc", &HairDyeCream::colorDisc);
    schema.Optional("ShowHair", &HairDyeCream::ShowHair);
}

void HairDyeCream::Check(ContentCheck& check) const {
    DyeTool::Check(check);
    ToolAni->RequireEvents(check, {"EnableEnd", "combGetLiquid"});
    // The blob's own schema leaves tarTran optional, but the hints here and GetLiquidToTar
    // dereference it.
    for (const auto& blob : liquidObj) check.Require(static_cast<bool>(blob->tarTran), "a blob needs its tarTran");
}

void HairDyeCream::StateOnReady() {
    DyeTool::StateOnReady();
    hairPoints_ = CustomerParts().FlatIronHairPoint;
    SetColliderEnabled(false);
    // It waits at Ready: an opening that began under the disc would be wiped out by the choice.
    OpenDisc(*colorDisc, {this, [this] { OnStyleChosen(); }});
}

void HairDyeCream::OnStyleChosen() {
    RestartToolAni();
    isWork = isGetLiquid = false;
    ResumeAfterDisc();
}

void HairDyeCream::EnableEnd() {
    DyeTool::EnableEnd();
    isGetLiquid = true;
}

// dyeLiquid must be set before this is called, since its spot is read without a test.
void HairDyeCream::OnScooped() {
    MoveHint(dyeLiquid->tarTran->Position());
}

void HairDyeCream::StateOnUsing() {
    DyeTool::StateOnUsing();
    HintAtNextBlob();
}

bool HairDyeCream::HintAtNextBlob() const {
    const auto blob =
        std::ranges::find_if(liquidObj, [](auto each) { return each->state != HairDyeLiquidState::place; });
    if (blob == liquidObj.end()) return false;
    // A blob that is on the comb already has to go to its spot.
    MoveHint((*blob == dyeLiquid ? *dyeLiquid->tarTran : (*blob)->GetNode()).Position());
    return true;
}

bool HairDyeCream::HintAtNextPoint() const {
    const auto point = std::ranges::find_if(hairPoints_, [](auto each) { return !each->isSuc; });
    if (point != hairPoints_.end()) MoveHint((*point)->GetNode().Position());
    return point != hairPoints_.end();
}

void HairDyeCream::OnFrame() {
    if (!isCanDrag || State() != ToolState::Using) return;
    // Laying the last blob sets isWork, so the first combing step can follow in the same frame.
    if (isGetLiquid) CarryLiquid();
    if (isWork) Comb();
}

void HairDyeCream::CarryLiquid() {
    if (!dyeLiquid) {
        for (const Ref<HairDyeLiquid>& blob : liquidObj) {
            if (blob->state != HairDyeLiquidState::show || !IsWithin(blob->GetNode(), kScoopReach)) continue;
            ToolAni->SetTrigger("Get");
            isEnable = true;
            MoveHint(blob->tarTran->Position());
        }
    } else if (dyeLiquid->GetLiquidToTar()) {
        dyeLiquid = nullptr;
        if (HintAtNextBlob()) return;
        HintAtNextPoint();
        isWork = true;
        isGetLiquid = false;
    }
}

void HairDyeCream::Comb() {
    // Points are tried in list order and at most one gains progress in a frame, so with two in
    // reach the earlier is finished first.
    for (const Ref<FlatIronHairPoint>& point : hairPoints_) {
        if (point->isSuc) continue;
        if (IsWithin(point->GetNode(), kCombReach)) return CombPoint(*point);
        // After the comb leaves a point, nearhc_ is cleared first; "Work" goes off at the next
        // unfinished point tested, in this pass or in the next frame's.
        if (!nearhc_) ToolAni->SetBool("Work", false);
        if (nearhc_ == point) nearhc_ = nullptr;
    }
    if (std::ranges::any_of(hairPoints_, [](auto point) { return !point->isSuc; })) return;
    for (const Ref<HairColor>& hair : ShowHair) hair->DyeTheHair = true;
    Start(PackUp());
}

void HairDyeCream::CombPoint(FlatIronHairPoint& point) {
    const bool finished = point.AddProgress();
    ToolAni->SetBool("Work", !finished);
    nearhc_ = finished ? nullptr : &point;
    if (finished) HintAtNextPoint();

    // The bar sums over the whole row: two points with a proTime of 2, one at Progress 1 and the
    // other at 0, report 1 of 4.
    float combed = 0;
    float total = 0;
    for (const Ref<FlatIronHairPoint>& each : hairPoints_) {
        combed += each->Progress;
        total += each->proTime;
    }
    ActionTool::UIAction().UI_AddBar(combed, total, static_cast<int>(hairPoints_.size()));
}

void HairDyeCream::StateOnUsed() {
    DyeTool::StateOnUsed();
    Customer().StartTool();
    CustomerParts().ShowHairBand();
}

}  // namespace tools

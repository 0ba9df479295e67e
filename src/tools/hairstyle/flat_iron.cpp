/*
 * Replaces a customer's hair with a style from the disc once the iron has passed over all the hair
 * points. Getting ready picks the hair to hide and the hair to show, has a worn hair band removed
 * first, and opens the disc; the choice of a style resumes the tool. While dragging is allowed,
 * each frame marks the points within reach of the plates, and when none is open the closing
 * routine swaps the hair and finishes the tool.
 */
#include "tools/hairstyle/flat_iron.h"

#include <algorithm>

#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/tools/color_disc.h"
#include "engine/scene/schema.h"
#include "tools/common/style_holders.h"

namespace tools {
namespace {

/// The iron for which headwear comes off, the dye comb, and the iron that may follow that comb.
constexpr int kHeadwearIronId = 1002;
constexpr int kDyeCombId = 1003;
constexpr int kSecondIronId = 1004;

constexpr std::size_t kHairBandEntry = 5;
constexpr float kPointReach = 1;
constexpr float kSwayReach = 5;
constexpr float kSecondsToLeave = 1;
constexpr float kSecondsToAdmire = 0.5F;

}  // namespace

void flatIron::Describe(Schema<flatIron>& schema) {
    schema.Extends<AnimatedTool>();
    schema.Required("colorDisc", &flatIron::colorDisc);
    schema.Required("downSprite", &flatIron::downSprite);
    schema.Required("platesRoot", &flatIron::platesRoot);
    schema.Required("platesTip", &flatIron::platesTip);
}

void flatIron::Check(ContentCheck& check) const {
    AnimatedTool::Check(check);
    const RoleSpritePath& parts = *GetNode().GetInParents<RoleItem>()->GetNode().GetInChildren<RoleSpritePath>();
    check.Require(parts.ScissorsHair.size() > kHairBandEntry, "the iron needs six entries in ScissorsHair");
    check.Require(!parts.FlatIronHairPoint.empty(), "the iron needs a FlatIronHairPoint");
    check.Require(platesRoot->IsUnder(GetNode()) && platesTip->IsUnder(GetNode()), "the plates' ends are on the iron");
}

void flatIron::StateOnReady() {
    AnimatedTool::StateOnReady();
    const RoleSpritePath& parts = CustomerParts();
    triggerTrans = parts.getHairTriggerPoint(1);
    // If the customer has the dye comb, the second iron replaces hair set 3 with set 2. In every
    // other case set 0 gives way to set 1.
    const bool followsDye = ToolId == kSecondIronId && Customer().GetToolById(kDyeCombId);
    showHairObj_ = parts.getHair(followsDye ? 2 : 1);
    hideHairObj_ = parts.getHair(followsDye ? 3 : 0);
    points_ = parts.FlatIronHairPoint;
    // The points belong to the customer, and a mark left on one would make Working count it as
    // ironed already.
    for (const auto& point : points_) point->isSuc = false;

    // Without an active band the disc opens at once; otherwise OnBandRemoved opens it later.
    if (!parts.getScissorsHair(Attribution::Woman).at(kHairBandEntry)->IsActive()) return AskForStyle();
    isToolEnable = pauseDelay = true;
    Customer().RemoveTheHairBand({this, [this] { OnBandRemoved(); }});
}

void flatIron::OnBandRemoved() {
    isToolEnable = false;
    SetAllActive(CustomerParts().HairStain, true);
    if (ToolId == kSecondIronId) SetAllActive(hideHairObj_, true);
    AskForStyle();
}

void flatIron::AskForStyle() {
    SetColliderEnabled(false);
    OpenDisc(*colorDisc, {this, [this] { OnStyleChosen(); }});
}

void flatIron::OnStyleChosen() {
    RestartToolAni();
    // The style is set here, but DelayEndWork activates these nodes only after the ironing. Hair
    // without a DIYHairItem is skipped.
    for (const Ref<Node>& hair : showHairObj_) {
        if (const auto styles = hair->Get<DIYHairItem>()) styles->SetSprite(colorDisc->ChooseItemId);
    }
    ResumeAfterDisc();
}

void flatIron::StateOnMoving() {
    AnimatedTool::StateOnMoving();
    ToolAni->SetTrigger("Move");
    PointNewHint(points_.at(0)->GetNode().Position());
}

void flatIron::DelayOnMoving(bool Limit) {
    AnimatedTool::DelayOnMoving(Limit);
    SetState(ToolState::Using);
}

// The second iron sways the first entry of the hair to be hidden, the others the second. A shorter
// list makes at throw.
Animator& flatIron::SwayingHair() const {
    return *hideHairObj_.at(ToolId == kSecondIronId ? 0 : 1)->Get<Animator>();
}

void flatIron::StateOnUsing() {
    AnimatedTool::StateOnUsing();
    ToolAni->SetTrigger("Work");
    SwayingHair().SetBool("Work", true);
    for (const Ref<Node>& hair : CustomerParts().SetUIHair) SetSpriteLayer(*hair, SortingLayer::UI);
    isCanDrag = true;
}

void flatIron::OnFrame() {
    ReadyOnDebugKey();
    // DelayEndWork clears this flag, which keeps Working from starting the finish again on later
    // frames.
    if (!isCanDrag) return;
    Working();
    const bool nearHair = IsWithin(*triggerTrans, kSwayReach);
    if (nearHair && ToolAni->GetBool("Work")) ToolAni->SetTrigger("Work");
    SwayingHair().SetBool("Work", nearHair);
}

void flatIron::Working() {
    const auto isOpen = [](const Ref<FlatIronHairPoint>& point) { return !point->isSuc; };
    for (const Ref<FlatIronHairPoint>& point : points_) {
        if (point->isSuc || !Irons(point->GetNode())) continue;
        // Marked before the search below, or the hint could be sent to this same point again.
        point->isSuc = true;
        const auto next = std::ranges::find_if(points_, isOpen);
        next != points_.end() ? MoveHint((*next)->GetNode().Position()) : HideHint();
        point->ShowEffect();
    }
    const auto count = static_cast<int>(points_.size());
    const auto open = static_cast<int>(std::ranges::count_if(points_, isOpen));
    // With five points and two still open, the bar is given 3 out of 5.
    ActionTool::UIAction().UI_AddBar(static_cast<float>(count - open), static_cast<float>(count), count);
    if (open == 0) Start(DelayEndWork());
}

bool flatIron::Irons(const Node& point) const {
    // The player sees the hair pass between the plates and the hand hold the iron by its hinge, while the iron stands
    // where the plates are hottest; a point along the plates, hinge included, is ironed as well as one at their middle.
    const Vec2 root(platesRoot->Position());
    const Vec2 along = Vec2(platesTip->Position()) - root;
    const float length = glm::dot(along, along);
    // Since length is the squared length, the quotient is the share of the way from root to tip.
    // For plates from (0, 0) to (2, 0), a point at (3, 0.5) gives 6 / 4, clamped to 1; it is then
    // 1.12 from the tip and out of reach. A point at (1, 0.5) gives 0.5 and is ironed. Plates of
    // no length are measured from the root.
    const float share =
        length > 0 ? std::clamp(glm::dot(Vec2(point.Position()) - root, along) / length, 0.0F, 1.0F) : 0;
    return Distance(root + share * along, Vec2(point.Position())) < kPointReach;
}

Routine flatIron::DelayEndWork() {
    isCanDrag = false;
    ToolAni->SetTrigger("End");
    RequestDefaultView();
    MoveHandToDefault(true);
    co_await Seconds(kSecondsToLeave);
    SetAllActive(showHairObj_, true);
    SetAllActive(hideHairObj_, false);
    co_await FinishAfter(kSecondsToAdmire);
}

void flatIron::StateOnUsed() {
    AnimatedTool::StateOnUsed();
    GetNode().SetLocalRotation({});
    downSprite->layer = SortingLayer::Tool;
    for (const Ref<Node>& hair : hideHairObj_) {
        // Not every hair node need have a renderer of its own, hence the null test below.
        const auto renderer = hair->Get<SpriteRenderer>();
        if (ToolId == kSecondIronId && renderer) renderer->layer = SortingLayer::Default;
    }
    if (ToolId == kHeadwearIronId) Customer().StartHeadWearPputon();
    Customer().StartTool();
}

}  // namespace tools

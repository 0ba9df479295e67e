#include "tools/hairstyle/diy_scissors.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/schema.h"
#include "engine/slicing/slicer.h"
#include "tools/common/palette.h"
#include "tools/common/style_holders.h"

namespace tools {
namespace {

constexpr float kSecondsBeforeSwap = 0.3F;
constexpr Vec2 kHintFrom{-9, -3};
constexpr Vec2 kHintTo{-2, 0};
constexpr Vec2 kHome{-7, -5};
constexpr float kArrival = 0.1F;
constexpr float kMoveRate = 20;
constexpr float kSteerRate = 5;
constexpr float kSnipSpeed = 2.5F;
constexpr float kHalfTurn = 180;

Slicer& LevelSlicer() {
    return *LevelManager::instance->slicer->Get<Slicer>();
}

}  // namespace

void DiyScissors::Describe(Schema<DiyScissors>& schema) {
    schema.Extends<AnimatedTool>();
    schema.Optional("hairLine", &DiyScissors::hairLine);
    schema.Method("HideHairObj", &DiyScissors::HideHairObj);
    schema.Method("PlayHandAni", &DiyScissors::PlayHandAni);
}

void DiyScissors::Check(ContentCheck& check) const {
    CuttingTool::Check(check);
    ToolAni->RequireParameters(check, {"Move", "Work"});
    check.Require(static_cast<bool>(rightHandDot), "the scissors need a rightHandDot");
    const Ref<RoleItem> customer = GetNode().GetInParents<RoleItem>();
    if (!customer) return;
    const Ref<DIYHairItem> styles = customer->GetNode().GetInChildren<DIYHairItem>();
    if (!check.Require(static_cast<bool>(styles), "the free cut needs a customer with hairstyles")) return;
    const auto canBeCut = [](Ref<SpriteRenderer> look) { return static_cast<bool>(look->GetNode().Get<Sliceable>()); };
    for (const Ref<DIYHairStainItem>& style : styles->diySprite) {
        check.Require(
            std::ranges::all_of(style->FillSprite, canBeCut) && std::ranges::all_of(style->StainSprite, canBeCut),
            "every sprite of " + style->GetNode().Name() + " needs a Sliceable");
    }
}

void DiyScissors::OnReset() {
    CuttingTool::OnReset();
    ReleaseHand(Hand::Right);
}

void DiyScissors::StateOnReady() {
    CuttingTool::StateOnReady();
    const RoleSpritePath& parts = CustomerParts();
    triggerTrans = parts.getHairTriggerPoint(0);
    const DIYHairStainItem& style = *parts.GetHair2()->Get<DIYHairItem>()->controlSprite;
    hairObj.clear();
    for (const auto* looks : {&style.FillSprite, &style.StainSprite}) {
        for (const Ref<SpriteRenderer>& look : *looks) hairObj.push_back(look->GetNode().Get<Sliceable>());
    }
    CloneHair();
    if (parts.hairLine) hairLine = parts.hairLine;
    RestartToolAni();
    CallLater("HideHairObj", kSecondsBeforeSwap);
}

void DiyScissors::CloneHair() {
    for (const Ref<Sliceable>& source : hairObj) {
        if (!SlicerObjParent) SlicerObjParent = source->GetNode().Parent()->AddChild("SlicerObjParent");
        Node& clone = source->GetNode().CopyTo(*SlicerObjParent);
        clone.Get<Sliceable>()->SetEnabled(true);
        clone.SetActive(true);
    }
}

void DiyScissors::HideHairObj() {
    for (const Ref<Sliceable>& source : hairObj) source->GetNode().SetActive(false);
}

void DiyScissors::RestoreHair() {
    if (const Ref<Node> cutHair = std::exchange(SlicerObjParent, nullptr)) {
        cutHair->SetActive(false);
        cutHair->Destroy();
    }
    LogInfo("创建SlicerObjParent");
    CloneHair();
    if (SlicerObjParent) Customer().ShowEffect(SlicerObjParent->Position());
    // The whole style is back, and nothing is cut any more.
    hairCut_ = false;
    HideProgress();
}

void DiyScissors::DelayOnMoving(bool Limit) {
    CuttingTool::DelayOnMoving(Limit);
    SetState(ToolState::Using);
    ShowHowToCut();
}

void DiyScissors::ShowHowToCut() {
    DestroyHint();
    tipHand = ToolTipHand::Make();
    tipHand->SetToolTip(kHintFrom, kHintTo, true);
}

void DiyScissors::StateOnUsing() {
    SetActiveIfSet(hairLine, true);
    LevelSlicer().SetEnabled(true);
    ShowDoneButton({this, [this] { Done(); }});
}

void DiyScissors::OnFrame() {
    ReadyOnDebugKey();
    if (State() == ToolState::Using && !MoveScissor && LevelSlicer().pause) Start(StartMoveScissors());
}

Routine DiyScissors::StartMoveScissors() {
    DestroyHint();
    MoveScissor = true;
    ActionTool::UIAction().UI_ShowScissorBut(Callback<>(), Callback<>(this, [this] { RestoreHair(); }));
    ToolAni->SetBool("Work", true);
    ToolAni->speed = kSnipSpeed;
    // A path drawn while the scissors still glide up to the finger would have the two moves pull against each other
    // for ever, and the scissors would hang in the air with no cut to come.
    co_await Until([this] { return !IeDelayMove; });
    co_await Follow(LevelSlicer().complexPairs);
    ToolAni->SetBool("Work", false);
    // Hair that came off is the work done: the bar says so, and the done button is what is left to press. Paths that
    // took nothing off leave the hair as it was, and the scissors show again how to cut.
    if (LevelSlicer().slicingComplex()) {
        hairCut_ = true;
        ActionTool::UIAction().UI_AddBar(1, 1, 0);
    }
    co_await ReturnHome();
    if (!hairCut_) ShowHowToCut();
    MoveScissor = false;
}

Routine DiyScissors::Follow(std::vector<Vec2> path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        co_await FixedStep();
        const Vec2 aim = path[std::min(i + 1, path.size() - 1)];
        while (Distance(Position(), path[i]) > kArrival) {
            // Unturned, the blades point to the left.
            const Vec2 ahead = aim - Position();
            StepTowards(path[i], glm::degrees(std::atan2(ahead.y, ahead.x)) + kHalfTurn, kSteerRate);
            co_await FixedStep();
        }
    }
}

Routine DiyScissors::ReturnHome() {
    while (Distance(Position(), kHome) > kArrival) {
        StepTowards(kHome, 0, kMoveRate);
        co_await FixedStep();
    }
}

void DiyScissors::StepTowards(Vec2 point, float degrees, float turnRate) {
    Node& node = GetNode();
    const float angle = node.LocalRotation().z;
    node.SetLocalRotation({0, 0, angle + std::remainder(degrees - angle, 2 * kHalfTurn) * kFixedStep * turnRate});
    node.SetPosition({Lerp(Position(), point, kFixedStep * kMoveRate), node.Position().z});
}

void DiyScissors::Done() {
    if (State() != ToolState::Using) return;
    SetState(ToolState::Used);
    UIManager::instance->gamePanel->ScissorUI->SetActive(false);
}

void DiyScissors::StateOnUsed() {
    // A cut that is under way is given up, or it would carry the scissors off the tray again.
    StopRoutines();
    MoveScissor = false;
    GetNode().SetLocalRotation({});
    CuttingTool::StateOnUsed();
    // Left up, the guide would stay on the finished hair into the photo.
    SetActiveIfSet(hairLine, false);
    LevelSlicer().SetEnabled(false);
    Customer().StartTool();
}

}  // namespace tools

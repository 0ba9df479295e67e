#include "tools/makeup/air_cushion.h"

#include "core/audio/source_base.h"
#include "core/audio/vibration_controller.h"
#include "core/flow/level_manager.h"
#include "core/tools/tool_tip_hand.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace tools {
namespace {

/// Lays foundation over the whole face; every other cushion covers blotches.
constexpr int kWholeFaceToolId = 30066;
constexpr int kDips = 3;
constexpr float kPuffArrival = 0.1F;
constexpr int kPatSound = 0;
constexpr int kDipSound = 1;

}  // namespace

void airCushion::Describe(Schema<airCushion>& schema) {
    schema.Extends<AnimatedTool>();
    DescribePainter(schema);
    schema.Required("BoxObj", &airCushion::BoxObj);
    schema.Required("powderPuff", &airCushion::powderPuff);
    schema.Required("Puff", &airCushion::Puff);
    schema.Required("effect", &airCushion::effect);
}

void airCushion::Check(ContentCheck& check) const {
    AreaTool::Check(check);
    check.Require(!effect.empty(), "effect needs an entry to copy at each pat");
    const auto parts = PartsToCheck();
    if (!parts) return;
    if (ToolId == kWholeFaceToolId) return CheckAreas(check, parts->bodyFace, "bodyFace");
    for (const Ref<Node>& blotch : parts->getFaceDirt()) {
        const Ref<Eyebrow> area = blotch->Get<Eyebrow>();
        check.Require(area && area->HideObj && (area->HideObj == blotch || blotch->IsUnder(*area->HideObj)),
                      blotch->Name() + " needs an Eyebrow whose HideObj hides it, or the cushion never ends");
    }
}

void airCushion::OnFrame() {
    ReadyOnDebugKey();
    if (State() == ToolState::Using) RunToolAniWhileHeld();
    PaceOpening();
}

void airCushion::StateOnReady() {
    AreaTool::StateOnReady();
    const Refs<Node> nodes = ToolId == kWholeFaceToolId ? CustomerParts().bodyFace : CustomerParts().getFaceDirt();
    SetAreas(nodes, Dirt_Face::Frame::OnItsNode);
    pointedBlotch_ = 0;
    TakeUpBox();
    PutPuffInBox();
    TriggerAtFirstAreaIfEasy();
    RestartToolAni();
    Init(nodes);
}

void airCushion::TakeUpBox() {
    if (std::exchange(boxIsDown_, false)) SetDownOnTable(*BoxObj, false);
    BoxObj->SetParent(ToolAni->GetNode());
}

void airCushion::PutPuffInBox() {
    powderPuff->SetParent(*BoxObj);
    powderPuff->SetLocalPosition({});
    Puff->SetActive(false);
    powderPuff->SetActive(true);
}

void airCushion::StateOnMoving() {
    AreaTool::StateOnMoving();
    HoldBoxOrOpen();
}

void airCushion::DelayOnMoving(bool Limit) {
    if (!EasyMode) AreaTool::DelayOnMoving(Limit);
    BeginOpening();
    HoldWithHand(Hand::Right, rightHandDot, "finger");
    // In easy mode the puff flies to the blotch by itself, and the blotch's frame shows where it works should a finger
    // drag it away.
    EasyMode ? areas.at(0).DrawFrame() : PointAtFirstArea();
}

void airCushion::PuffDipping() {
    if (++PuffDippingTime >= kDips) {
        if (EasyMode) AreaTool::DelayOnMoving(false);
        isEnable = false;
        powderPuff->SetParent(ToolAni->GetNode());
        BoxObj->SetParent(Customer().GetNode());
        // Only the puff is carried from here.
        if (!std::exchange(boxIsDown_, true)) SetDownOnTable(*BoxObj, true);
        Start(MovePuffToMouse());
        SetState(ToolState::Using);
    }
    SourceBase::instance->PlayPattingFansSound(kDipSound);
}

Routine airCushion::MovePuffToMouse() {
    while (Distance(powderPuff->LocalPosition(), Vec2{}) > kPuffArrival) {
        powderPuff->SetLocalPosition({Lerp(Vec2(powderPuff->LocalPosition()), Vec2{}, DeltaTime()), 0});
        co_await FixedStep();
    }
    Puff->SetActive(true);
    powderPuff->SetActive(false);
    rightHandDot->SetParent(*Puff);
}

void airCushion::StateOnUsing() {
    AreaTool::StateOnUsing();
    SetWorking(true);
}

void airCushion::Work() {
    ShowPatEffect();
    SourceBase::instance->PlayPattingFansSound(kPatSound);
    VibrationController::instance->Impact();
    Paint();
}

void airCushion::ShowPatEffect() const {
    const Node& original = *effect.at(Global<Random>().Index(effect.size()));
    Node& copy = original.CopyTo(World::Current().Scene());
    copy.SetPosition(original.Position());
    copy.SetRotation({});
    copy.SetActive(true);
}

bool airCushion::IsOpen(const Dirt_Face& area) const {
    return ToolId == kWholeFaceToolId ? !area.dirtScript->isSuc : area.Dirt->IsActiveInScene();
}

void airCushion::JudgResult() {
    if (!MeasureProgress(pixelsInfos)) {
        PointAtNextBlotch();
        PointAtBareSkin();
        return;
    }
    if (!std::exchange(isComplete, true)) ShowFinishedFace();
    for (const Dirt_Face& area : areas) area.dirtScript->SucAdd();
    SetWorking(false);
    if (FirstOpenArea() != nullptr) return;
    MoveHandToDefault(true);
    Start(DelayEndWork());
}

bool airCushion::IsCovered(const Dirt_Face& area) const {
    const auto stain = std::ranges::find(pixelsInfos, area.Dirt, &PixelsInfo::OpSprite);
    return stain == pixelsInfos.end() || IsFinished(*stain);
}

// The bar fills only once most of every blotch is patted, so a blotch that is covered gives its hint and its frame to
// the next one: left on it, they would keep the player patting a spot where nothing is left to do.
void airCushion::PointAtNextBlotch() {
    if (ToolId == kWholeFaceToolId || pointedBlotch_ >= areas.size() || !IsCovered(areas[pointedBlotch_])) return;
    const auto next = std::ranges::find_if(areas, [this](const Dirt_Face& area) { return !IsCovered(area); });
    if (next == areas.end()) return;
    areas[pointedBlotch_].HideFrame();
    pointedBlotch_ = static_cast<std::size_t>(next - areas.begin());
    next->DrawFrame();
    if (EasyMode) return Start(MoveToTargetPoint(next->Position()));
    MoveHint(next->Position());
}

// The foundation is pale, and the last of the bar is made of bits of skin here and there: once the bar is nearly full,
// the hint shows where most of what is left lies, which the player could not tell by looking.
void airCushion::PointAtBareSkin() {
    constexpr float kNearlyFull = 0.9F;
    constexpr int kParts = 4;
    constexpr float kMovesOn = 0.5F;
    if (ToolId != kWholeFaceToolId || EasyMode || pixelsInfos.empty()) return;
    float done = 0;
    float all = 0;
    for (const PixelsInfo& stain : pixelsInfos) {
        done += static_cast<float>(stain.currentFilling);
        all += static_cast<float>(stain.AllFilling);
    }
    if (done < kNearlyFull * kPainting.CompleteSchedule * all) return;
    const PixelsInfo& stain = *std::ranges::max_element(
        pixelsInfos, {}, [](const PixelsInfo& each) { return each.AllFilling - each.currentFilling; });
    const Vec2 at = stain.MostOpenSpot(kParts);
    if (Hint() && Distance(Hint()->Target(), at) > kMovesOn) MoveHint(at);
}

void airCushion::ShowFinishedFace() {
    VibrationController::instance->Impact();
    Restore();
    Node& first = *areas.at(0).Dirt;
    if (const Ref<Node> face = first.Find("Face")) {
        first.Get<SpriteRenderer>()->SetEnabled(false);
        face->SetActive(true);
    }
    Customer().ShowEffect(first.Position());
}

void airCushion::StateOnUsed() {
    ReleaseHand(Hand::Left);
    TakeUpBox();
    BoxObj->SetLocalPosition({});
    PutPuffInBox();
    HideFrames();
    AreaTool::StateOnUsed();
    Customer().StartTool();
}

}  // namespace tools

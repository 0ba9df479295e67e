/*
 * Works the same list of areas twice, first with the spoon and then with the finger, and `isHand`
 * tells which pass is on. AreaTool handles the single areas, while OnFrame waits until none is
 * open and then starts the finger pass or packs up. The subclasses choose the list of areas, and
 * ScrubCream also adapts the passes.
 */
#include "tools/cleaning/cream_tool.h"

#include "core/audio/vibration_controller.h"
#include "core/flow/level_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr int kEyeCreamId = 4003;
constexpr int kLipScrubId = 4012;

}  // namespace

void CreamTool::Describe(Schema<CreamTool>& schema) {
    schema.Extends<AreaTool>();
    schema.Required("BoxObj", &CreamTool::BoxObj);
    schema.Required("spoonObj", &CreamTool::spoonObj);
    schema.Required("handTran", &CreamTool::handTran);
}

void CreamTool::Check(ContentCheck& check) const {
    AreaTool::Check(check);
    if (const Ref<RoleSpritePath> parts = PartsToCheck()) CheckAreas(check, AreasOf(*parts), "list of cream areas");
}

void CreamTool::StateOnReady() {
    AreaTool::StateOnReady();
    SetAreas(AreasOf(CustomerParts()));
    // Another tool may have finished these areas already: the shaver leaves the balm's moustache done.
    for (const Dirt_Face& area : areas) area.dirtScript->OnReset();
    BoxObj->SetParent(ToolAni->GetNode());
    RestartToolAni();
}

void CreamTool::StateOnMoving() {
    AreaTool::StateOnMoving();
    if (!isToolEnable) ToolAni->SetTrigger("Move");
}

void CreamTool::DelayOnMoving(bool Limit) {
    AreaTool::DelayOnMoving(Limit);
    isEnable = true;
    ToolAni->SetTrigger("Move");
    PointAtFirstArea();
}

void CreamTool::EnableEnd() {
    // Clearing `isHand` makes each use begin with the spoon, as BeginFingerPass leaves it set.
    isEnable = isHand = false;
    BoxObj->SetLocalPosition({});
    BoxObj->SetParent(Customer().GetNode());
    // By now the spoon is on its way to the finger, but the pot stays on the tray.
    BoxObj->SetPosition(parentTran->ToWorld().Point(defaultPos));
    ReleaseHand(Hand::Left);
}

void CreamTool::OnFrame() {
    ReadyOnDebugKey();
    // With three areas, the third spoonful leaves none open and BeginFingerPass resets all three;
    // when none is open again, `isHand` is set and PackUp runs.
    if (!isCanDrag || State() != ToolState::Using || Working() || FirstOpenArea() != nullptr) return;
    isHand ? Start(PackUp()) : BeginFingerPass();
}

bool CreamTool::Step(const Dirt_Face& area) {
    return isHand ? AreaTool::Step(area) : area.dirtScript->AddCream();
}

void CreamTool::Complete(const Dirt_Face& area) {
    if (isHand) Customer().ShowEffect(area.Dirt->Position());
    // After the last area of a pass there is no next one, and the hint stays where it is.
    if (const Dirt_Face* next = FirstOpenArea()) {
        MoveHint(next->Position());
        next->DrawFrame();
    }
    area.Dirt->SetActive(true);
    area.HideFrame();
}

void CreamTool::BeginFingerPass() {
    isHand = true;
    spoonObj->SetActive(false);
    HoldWithHand(Hand::Right, handTran, "finger");
    for (const Dirt_Face& area : areas) area.dirtScript->OnReset();
}

Routine CreamTool::PackUp() {
    // Cleared before the first wait, so that OnFrame does not start PackUp again.
    isCanDrag = false;
    MoveHandToDefault(true);
    co_await Seconds(kEndSeconds);
    spoonObj->SetActive(false);
    BoxObj->SetParent(ToolAni->GetNode());
    BoxObj->SetLocalPosition({});
    if (State() == ToolState::Using) SetState(ToolState::Used);
}

void CreamTool::StateOnUsed() {
    AreaTool::StateOnUsed();
    Customer().StartTool();
}

void FaceCream::Describe(Schema<FaceCream>& schema) {
    schema.Extends<CreamTool>();
    // The relay doesn't forward this one, so a clip on the tool's own node raises it.
    schema.Method("EnableEnd", &FaceCream::EnableEnd);
}

void FaceCream::Check(ContentCheck& check) const {
    CreamTool::Check(check);
    const Ref<ClipPlayer> clips = GetNode().Get<ClipPlayer>();
    check.Require(static_cast<bool>(clips), "the face cream needs a ClipPlayer on its own node to raise EnableEnd");
    if (clips) clips->RequireEvents(check, {"EnableEnd"});
}

const Refs<Node>& FaceCream::AreasOf(const RoleSpritePath& parts) const {
    return parts.mustache;
}

const Refs<Node>& ScrubCream::AreasOf(const RoleSpritePath& parts) const {
    if (ToolId == kEyeCreamId) return parts.eyedirt;
    // Any id other than the two above gets `DirtCream`.
    return ToolId == kLipScrubId ? parts.MouseDehiscence : parts.DirtCream;
}

void ScrubCream::EnableEnd() {
    // The base call has to come first: it clears `isHand`, which would undo a finger pass already
    // begun.
    CreamTool::EnableEnd();
    // The lip scrub has no spoon pass: the finger takes over from the spoon at once.
    if (ToolId == kLipScrubId) BeginFingerPass();
}

void ScrubCream::BeginFingerPass() {
    CreamTool::BeginFingerPass();
    // The spoon pass left the hint on its last area, so it is brought back to the first, which the
    // base call has just reset.
    MoveHint(areas.at(0).Position());
    areas.at(0).DrawFrame();
}

void ScrubCream::Complete(const Dirt_Face& area) {
    // This is felt in both passes, whereas the effect in the base method belongs to the finger
    // pass alone.
    VibrationController::instance->Impact();
    CreamTool::Complete(area);
}

}  // namespace tools

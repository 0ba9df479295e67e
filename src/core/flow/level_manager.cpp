/*
 * Seats the customer of the current level, moves the hands for the tools and ends the level.
 * OnCreate copies her template and hands over to the story by setting its first script to Loading.
 * Tools come in through the free functions at the end, which reach this component through
 * `instance`. Each hand has one HandMove: SetHandConstraint writes the target into it and MoveHand
 * follows it. The vlog methods use further seats and scripts, with customers of their own.
 */
#include "core/flow/level_manager.h"

#include "core/data/game_data.h"
#include "core/rig/camera_control.h"
#include "core/story/plot_script.h"
#include "core/tools/compare/compare_utility.h"
#include "core/ui/ui_manager.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace core {
namespace {

constexpr float kHandSpeed = 50;
constexpr float kHandArrival = 0.5F;
constexpr int kFewestStars = 233;
constexpr int kMostStars = 998;
constexpr float kEndPanelDelay = 2;
constexpr Vec3 kVlogCameraStart{-5.4F, 2.45F, CameraControl::kDepth};

// The empty reference is still returned, so the log entry comes before whatever the caller does
// with it.
template <class T>
Ref<T> LogIfAbsent(Ref<T> part) {
    if (!part) LogError(" == null ! ?");
    return part;
}

void AwardStars() {
    if (GameData::SetStarNum(Global<Random>().Int(kFewestStars, kMostStars))) {
        UIManager::instance->gamePanel->InitStarNum(true);
    }
}

}  // namespace

void LevelManager::Describe(Schema<LevelManager>& schema) {
    schema.Optional("plotScript", &LevelManager::plotScript);
    schema.Optional("customerTran", &LevelManager::customerTran);
    schema.Optional("vlogCamera", &LevelManager::vlogCamera);
    schema.Optional("roleItem", &LevelManager::roleItem);
    schema.Optional("roleItems", &LevelManager::roleItems);
    schema.Required("VicEffect", &LevelManager::VicEffect);
    schema.Required("VideoEffect", &LevelManager::VideoEffect);
    schema.Optional("slicer", &LevelManager::slicer);
    schema.Optional("characterSkeleton", &LevelManager::characterSkeleton);
    schema.Optional("toolList", &LevelManager::toolList);
    schema.Required("bothHands", &LevelManager::bothHands);
}

void LevelManager::Check(ContentCheck& check) const {
    // Without customers the scene must bring a tool list, which Customer() then falls back on.
    if (roleItems.empty()) {
        check.Require(static_cast<bool>(toolList), "a level scene needs roleItems or a toolList");
        return;
    }
    // StartLevel uses the level id as an index into `roleItems`.
    check.Require(roleItems.size() >= GameData::kLevelCount, "roleItems needs a customer for every level");
    check.Require(!plotScript.empty() && !customerTran.empty(), "a customer needs a plotScript and a customerTran");
}

void LevelManager::OnCreate() {
    // Set first, so that the free functions below already work while StartLevel runs.
    instance = this;
    if (!roleItems.empty()) StartLevel();
}

void LevelManager::OnFrame() {
    if (Global<Input>().WasKeyPressed('s')) AwardStars();
}

void LevelManager::StartLevel() {
    // The copy keeps the template's name, which the lock keys of her clothes are built from.
    Node& customer = roleItems.at(static_cast<std::size_t>(GameData::lvId())).CopyTo(*customerTran.at(0));
    roleItem = customer.Get<RoleItem>();
    LogInfo(roleItem->isVideo ? "True" : "False");
    Camera::Main()->GetNode().Get<CameraControl>()->EnableCamera();

    customer.SetActive(true);
    // A reference to the customer's own field, which from here on names the copy in the scene.
    if (Ref<Node>& overlay = roleItem->mermaidScreenObj) {
        overlay = overlay->CopyTo(World::Current().Scene());
        overlay->SetActive(true);
    }
    UIManager::instance->gamePanel->GetNode().SetActive(true);
    plotScript.at(0)->SetState(PlotGameState::Loading);
}

Ref<CharacterSkeleton> LevelManager::_characterSkeleton() const {
    return LogIfAbsent(characterSkeleton);
}

Ref<BothHands> LevelManager::_bothHands() const {
    return LogIfAbsent(bothHands);
}

Ref<ToolList> LevelManager::_toolList() const {
    return LogIfAbsent(toolList);
}

// `back` belongs to the release animation and not to the journey, so it may run while the hand is
// still on its way home. With a target given it isn't called.
void LevelManager::SetHandConstraint(bool isRight, Ref<Node> target, Callback<> back) {
    const Ref<HandModel> hand = isRight ? bothHands->rightHand : bothHands->leftHand;
    if (!target) {
        hand->PlayingHandAnimaotr(isRight ? "endwork" : "leftendwork", std::move(back));
        target = isRight ? bothHands->right_start_dot : bothHands->left_start_dot;
    }
    HandMove& move = isRight ? right_ : left_;
    move.tarTran = target;
    // One MoveHand runs for each hand. It gets a pointer to the shared HandMove and reads the
    // target anew at each step, so a call during a move only has to change `tarTran`.
    if (!move.isMove) Start(MoveHand(hand, &move));
}

Routine LevelManager::MoveHand(Ref<HandModel> hand, HandMove* move) {
    // Frees the hand from its last node before it is moved.
    hand->SetParentConstraint(nullptr);
    move->isMove = true;
    Node& node = hand->GetNode();
    // A target may be destroyed on the way, and the hand must then be free for the next one.
    while (move->tarTran && glm::distance(node.Position(), move->tarTran->Position()) > kHandArrival) {
        // At 50 units a second, a target 10 units off comes within 0.5 after about 0.19 seconds;
        // the jump after the loop covers the rest.
        node.SetPosition(MoveTowards(node.Position(), move->tarTran->Position(), kHandSpeed * kFixedStep));
        co_await FixedStep();
    }
    move->isMove = false;
    if (move->tarTran) node.SetPosition(move->tarTran->Position());
    // If the target was destroyed, this is empty and the hand stays free where it stopped.
    hand->SetParentConstraint(move->tarTran);
}

void LevelManager::LevelCompleted() {
    VicEffect->SetActive(true);
    AwardStars();
    Start(DelayShowEndPanel());
}

Routine LevelManager::DelayShowEndPanel() {
    CompareUtility::OnAuxiliary(true);
    co_await Seconds(kEndPanelDelay);
    UIManager::instance->ShowEndPanel();
}

void LevelManager::StartVlog1(int lv) {
    Node& customer = roleItems.at(static_cast<std::size_t>(lv)).CopyTo(*customerTran.at(1));
    customer.SetActive(true);
    vlog1RoleItem = customer.Get<RoleItem>();
    plotScript.at(1)->Vlog1Show(lv);
}

void LevelManager::StartVlog2(int lv) {
    vlogCamera.at(1)->GetNode().SetLocalPosition(kVlogCameraStart);
    customerTran.at(2)->SetLocalPosition(PlotScript::kSeatPosition);
    // Copied from the customer in her seat and not from `roleItems`, so `lv` only chooses what the
    // script shows.
    vlog2RoleItem = roleItem->GetNode().CopyTo(*customerTran.at(2)).Get<RoleItem>();
    plotScript.at(2)->Vlog2Show(lv);
}

// Needs a level in the scene. A seated customer comes before the tool list.
RoleItem& Customer() {
    const LevelManager& level = *LevelManager::instance;
    return level.roleItem ? *level.roleItem : *level.toolList;
}

RoleSpritePath& CustomerParts() {
    return *Customer().spritePath;
}

// Unlike Customer(), this may be asked without a level: each reference is tested before it is
// used.
bool IsVideoCustomer() {
    const Ref<LevelManager> level = LevelManager::instance;
    return level && level->roleItem && level->roleItem->isVideo;
}

HandModel& HandOf(Hand hand) {
    const Ref<BothHands> hands = LevelManager::instance->_bothHands();
    return hand == Hand::Right ? *hands->rightHand : *hands->leftHand;
}

void PlayHand(Hand hand, std::string_view state, Callback<> back) {
    HandOf(hand).PlayingHandAnimaotr(state, std::move(back));
}

void SendHand(Hand hand, Ref<Node> target) {
    LevelManager::instance->SetHandConstraint(hand == Hand::Right, target);
}

void HoldWithHand(Hand hand, Ref<Node> dot, std::string_view state) {
    // Doesn't wait for the arrival, so `state` starts while the hand is still moving.
    SendHand(hand, dot);
    PlayHand(hand, state);
}

void ReleaseHand(Hand hand, Callback<> back) {
    LevelManager::instance->SetHandConstraint(hand == Hand::Right, nullptr, std::move(back));
}

}  // namespace core

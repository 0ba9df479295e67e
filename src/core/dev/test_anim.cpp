/*
 * Plays one scripted pass of the left hand over the hair once its scene has started. OnFirstFrame
 * gathers the hand, the anchor and the hair animator through the LevelManager, then Run drives
 * them as a single coroutine. One `t` carries the hand both ways: it runs up to 1 on the way out
 * and down to 0 on the way back. Initialize is independent of this and only sets the level and
 * requests a scene.
 */
#include "core/dev/test_anim.h"

#include <cmath>

#include "core/audio/source_base.h"
#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace core {
namespace {

constexpr const char* kStandInScene = "ManGame";
constexpr const char* kFirstScene = "Loading";
/// Level 3, counted from 0.
constexpr int kStandInLevel = 2;
constexpr float kFirstWait = 1;
constexpr float kHoldAfterTurn = 0.5F;
constexpr float kTurnDone = 0.99F;

}  // namespace

void TestAnim::Describe(Schema<TestAnim>& schema) {
    schema.Required("startTran", &TestAnim::startTran);
}

void TestAnim::Initialize() {
    World& world = World::Current();
    if (world.Scene().Name().find(kStandInScene) == std::string::npos) return;
    Global<Preferences>().SetInt("lvId", kStandInLevel);
    world.RequestScene(kFirstScene);
}

void TestAnim::OnFirstFrame() {
    LevelManager& level = *LevelManager::instance;
    leftHand = level._bothHands()->leftHand;
    const Ref<CharacterSkeleton> skeleton = level._characterSkeleton();
    argTran = *skeleton->hairDot1->Children().at(0);
    hairAnim = skeleton->hairAnim;
    Start(Run({}));
}

Routine TestAnim::Run(Callback<> back) {
    co_await Seconds(kFirstWait);
    leftHand->PlayingHandAnimaotr("dian");
    float t = 0;
    while (t <= 1) {
        co_await FixedStep();
        t += DeltaTime();
        PlaceHand(t);
    }
    PlaySound(&SourceBase::PaperUnplug);
    leftHand->SetParentConstraint(argTran);
    hairAnim->Play("turn");
    // Only the fraction of the time counts: 1.995 gives 0.995 and ends the wait.
    do {
        co_await EndOfFrame();
    } while (hairAnim->NormalizedTime() - std::floor(hairAnim->NormalizedTime()) < kTurnDone);
    hairAnim->Play("Idle");
    co_await Seconds(kHoldAfterTurn);
    leftHand->SetParentConstraint({});
    // The first loop leaves `t` a little above 1, and PlaceHand clamps that, so the way back
    // starts exactly at `argTran`.
    while (t > 0) {
        co_await FixedStep();
        t -= DeltaTime();
        PlaceHand(t);
    }
    co_await NextFrame();
    back();
}

void TestAnim::PlaceHand(float t) const {
    leftHand->GetNode().SetPosition(glm::mix(startTran->Position(), argTran->Position(), std::clamp(t, 0.0F, 1.0F)));
}

}  // namespace core

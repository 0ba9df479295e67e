// The interface manager's carousel of vlog slides.

#include "core/data/game_data.h"
#include "core/flow/level_manager.h"
#include "core/ui/ui_manager.h"

namespace core {
namespace {

constexpr float kSlideWidth = 1080;
constexpr float kSlideSpeed = 300;
constexpr float kArrivalDistance = 5;
constexpr float kPauseBeforeNext = 1;

/// A slide only ever moves left, and comes in again from the right.
Routine MoveVlogToTarget(Ref<Node> slide, Vec2 tarPos) {
    while (Distance(slide->LocalPosition(), tarPos) > kArrivalDistance) {
        const Vec3 moved = slide->LocalPosition() - Vec3(kSlideSpeed * DeltaTime(), 0, 0);
        slide->SetLocalPosition(moved.x <= -kSlideWidth ? Vec3(kSlideWidth, 0, 0) : moved);
        co_await FixedStep();
    }
}

}  // namespace

void UIManager::ShowVlog(int VlogNum) {
    Vlog2->SetActive(true);
    LevelManager::instance->StartVlog2(GameData::lvId());
    Start(IeVlog(VlogNum));
}

Routine UIManager::IeVlog(int VlogNum) {
    for (int slide = 0; slide < VlogNum; ++slide) {
        Start(MoveVlogToTarget(Vlog1, {-kSlideWidth, 0}));
        co_await MoveVlogToTarget(Vlog2, {0, 0});
    }
    co_await Seconds(kPauseBeforeNext);
    nextBut->GetNode().SetActive(true);
}

}  // namespace core

/*
 * Sets a target of 60 frames a second on the first frame, and two seconds later has the
 * ScenesManager load the next scene.
 */
#include "core/flow/loading.h"

#include "core/flow/scenes_manager.h"
#include "engine/input/input.h"

namespace core {
namespace {

constexpr int kFrameRate = 60;
constexpr float kSecondsShown = 2;

Routine StartLevelSoon() {
    co_await Seconds(kSecondsShown);
    ScenesManager::LoadSceneAsync();
}

}  // namespace

void Loading::OnFirstFrame() {
    Global<Screen>().targetFrameRate = kFrameRate;
    Start(StartLevelSoon());
}

}  // namespace core

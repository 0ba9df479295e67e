#include "autoplay/restarts.h"

#include "autoplay/prompt.h"
#include "core/flow/scenes_manager.h"

namespace autoplay {
namespace {

/// About as long as a level, so that any part of one can be hit.
constexpr float kLongestWait = 200;

}  // namespace

Restarts::Restarts(Launched& game) : game_(game), random_(game.settings.seed), left_(game.settings.restarts) {
    PickMoment();
}

bool Restarts::Pass(float seconds) {
    if (left_ <= 0 || !TrayHolder()) return false;
    secondsLeft_ -= seconds;
    if (secondsLeft_ > 0) return false;
    random_.Index(2) == 0 ? core::ScenesManager::LoadSceneAsync() : game_.Relaunch();
    --left_;
    PickMoment();
    return true;
}

void Restarts::PickMoment() {
    secondsLeft_ = random_.Float(0, kLongestWait);
}

}  // namespace autoplay

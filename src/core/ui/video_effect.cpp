/*
 * Switches on the running level's effect node, if there is a level.
 */
#include "core/ui/video_effect.h"

#include "core/flow/level_manager.h"

namespace core {

void ShowVideoEffect() {
    if (const auto level = LevelManager::instance) level->VideoEffect->SetActive(true);
}

}  // namespace core

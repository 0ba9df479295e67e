/*
 * Restarts play by closing the level's interface before requesting the scene that LevelScene
 * names.
 */
#include "core/flow/scenes_manager.h"

#include "core/ui/ui_manager.h"
#include "engine/scene/world.h"

namespace core {

void ScenesManager::LoadSceneAsync() {
    UIManager::instance->LeaveLevel();
    World::Current().RequestScene(Global<LevelScene>().name);
}

}  // namespace core

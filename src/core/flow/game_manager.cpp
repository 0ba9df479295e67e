/*
 * Lets a scene set `isVideo`, which is otherwise false.
 */
#include "core/flow/game_manager.h"

#include "engine/scene/schema.h"

namespace core {

void GameManager::Describe(Schema<GameManager>& schema) {
    schema.Optional("isVideo", &GameManager::isVideo);
}

}  // namespace core

#pragma once

#include <string>

#include "autoplay/player.h"
#include "core/flow/level_manager.h"
#include "engine/scene/description.h"

namespace autoplay {

/// Plays on until a tool of this class is the one in use, and returns it.
inline Ref<core::ToolBase> PlayUpTo(Player& player, const std::string& toolClass) {
    player.PlayUntil([&] {
        return TrayHolder() && core::Customer().usedTool() && core::Customer().usedTool()->Type().name == toolClass;
    });
    return core::Customer().usedTool();
}

}  // namespace autoplay

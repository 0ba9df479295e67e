/*
 * Enters the components of the level, the customer, the hands, the story and the camera rig in the
 * engine's registry. They are passed as template arguments, so a component added here needs its
 * header above as well as its name in a list.
 */
#include "core/flow/register_flow.h"

#include "core/flow/game_manager.h"
#include "core/flow/hair_color.h"
#include "core/flow/level_manager.h"
#include "core/flow/loading.h"
#include "core/rig/camera_control.h"
#include "core/rig/camera_restricted_area.h"
#include "core/rig/draw_dashed_line.h"
#include "core/rig/touch_operating_system.h"
#include "core/story/plot_script.h"
#include "core/story/vlog_feed.h"
#include "engine/scene/schema.h"

namespace core {

void RegisterFlow(Registry& registry) {
    registry.Add<Loading, GameManager, LevelManager, RoleItem, ToolList, PlotScript, VlogFeed>();
    registry.Add<RoleSpritePath, CharacterSkeleton, FlatIronHairPoint, HairColor, HandModel, BothHands>();
    registry.Add<CameraControl, CameraRestrictedArea, TouchOperatingSystem, DrawDashedLine>();
}

}  // namespace core

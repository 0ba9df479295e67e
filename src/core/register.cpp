/*
 * Enters the component types of the core in the registry that the caller passes in.
 * RegisterComponents adds some types itself and hands the same registry to the register functions
 * of the tools, effects, interface and flow, which add their own. A new component therefore
 * belongs either in one of the Add calls here or in the function of its folder, and a new folder
 * function has to be called from here.
 */
#include "core/register.h"

#include "core/audio/audio_script.h"
#include "core/audio/music_base.h"
#include "core/audio/vibration_controller.h"
#include "core/data/game_data.h"
#include "core/dev/shot_video.h"
#include "core/dev/test_anim.h"
#include "core/flow/register_flow.h"
#include "core/services/kivo_sdk.h"
#include "core/services/platform_info.h"
#include "core/tools/compare/compare_utility.h"
#include "core/tools/compare/likeness.h"
#include "core/tools/register_tools.h"
#include "core/ui/effects/register_effects.h"
#include "core/ui/register_ui.h"
#include "core/util/moving_along_path.h"
#include "core/util/one_touch_receiver.h"
#include "core/util/test_image_custom_collideer_rect.h"
#include "engine/scene/schema.h"

namespace core {

void RegisterComponents(engine::Registry& registry) {
    // One line a component, or one call a folder.
    registry.Add<SourceBase, MusicBase, AudioScript, VibrationController>();
    RegisterToolFramework(registry);
    registry.Add<GameData>();
    registry.Add<KivoSDK, PlatformInfo>();
    RegisterEffects(registry);
    RegisterInterface(registry);
    registry.Add<CompareUtility, AuxiliaryCamera, AuxiliaryUI, Likeness>();
    RegisterFlow(registry);
    registry.Add<MovingAlongPath, OneTouchReceiver, TestImageCustomCollideerRect>();
    registry.Add<ShotVideo, TestAnim, InsScript, TestAuxiliary>();
}

}  // namespace core

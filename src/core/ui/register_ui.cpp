/*
 * Adds the interface's component types to the registry it is given, in one call.
 */
#include "core/ui/register_ui.h"

#include "core/ui/localization.h"
#include "core/ui/number_manager.h"
#include "core/ui/sound_settings.h"
#include "core/ui/tips_canvas.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/schema.h"

namespace core {

void RegisterInterface(Registry& registry) {
    // Only types that are used on nodes themselves belong in these lists; the bases `ModalPanel`
    // and `SlotPanel` are left out.
    registry.Add<XLocalize, NumberManager, TipsCanvas, scheduleStage>();
    registry.Add<UIManager, gamePanel, ColorDiscScript, UIColorItem>();
    registry.Add<UnlockToolPanel, UnlockClothingPanel, EndingRewardPanel, RewardPanel, NewCharacterRewards>();
    registry.Add<VolumeSetting, ButtonSound>();
}

}  // namespace core

/*
 * Draws random rewards and collects their pictures. Each draw unlocks its item through the tool
 * settings or the palette and then appends to the caller's list, which stays as it was when
 * nothing was left to unlock.
 */
#include "core/ui/rewards.h"

#include "core/data/game_data.h"
#include "core/flow/level_manager.h"
#include "core/flow/role_item.h"
#include "core/ui/color_disc_script.h"

namespace core {
namespace {

constexpr int kHalfOpaque = 127;

}  // namespace

void WinTool(Rewards& rewards) {
    const auto tool = GameData::toolConfig().GetRanLocked(Global<Random>());
    if (tool && tool->toolSprite) rewards.push_back(tool->toolSprite.Load());
}

void WinClothing(Rewards& rewards) {
    const auto item = GameData::toolConfig().GetRanLockedClothing(Global<Random>());
    if (item && item->sprite) rewards.push_back(item->sprite.Load());
}

void WinDiscOption(Rewards& rewards) {
    const auto level = LevelManager::instance;
    // Outside a level, or with no customer present, the draw is made without a name.
    const std::string customer = level && level->roleItem ? level->roleItem->GetNode().Name() : "";
    const auto option = GameData::toolConfig().GetRanLockedDiyDisc(customer, Global<Random>());
    if (option && option->sprite) rewards.push_back(option->sprite.Load());
}

void WinColor(Rewards& rewards, ColorDiscScript& palette, const std::shared_ptr<Sprite>& swatchTemplate) {
    const auto swatch = palette.RandomUnlockItemColor();
    if (!swatch) return;
    const Texel paint = ToTexel(swatch->Paint());
    Texture& texture = *swatchTemplate->texture;
    for (Texel& texel : texture.Edit(texture.Area()).Texels()) {
        // Only the swatch's solid part takes the paint: a texel with alpha 128 is replaced, one
        // with 127 stays. The template itself is changed, so it shows this colour until it is
        // painted again.
        if (texel.a > kHalfOpaque) texel = paint;
    }
    texture.Apply();
    rewards.push_back(swatchTemplate);
}

bool PickFirstKind(bool firstIsLeft, bool secondIsLeft) {
    // The draw happens only if both are left. If neither is, the answer is false, so callers fall
    // through to the second kind, which then adds nothing.
    return firstIsLeft && (!secondIsLeft || Global<Random>().Int(0, 1) == 0);
}

bool IsColorReward(const Sprite& picture) {
    return picture.name.ends_with("/Color");
}

}  // namespace core

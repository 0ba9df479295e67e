#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/vocabulary.h"

namespace core {

class ColorDiscScript;

/// The pictures of what the player has won.
using Rewards = std::vector<std::shared_ptr<Sprite>>;

// Each of these unlocks one thing at random, if any is locked, and adds its picture, if it has one.
void WinTool(Rewards& rewards);
void WinClothing(Rewards& rewards);
void WinDiscOption(Rewards& rewards);
/// The picture is `swatchTemplate`, repainted in the colour won.
void WinColor(Rewards& rewards, ColorDiscScript& palette, const std::shared_ptr<Sprite>& swatchTemplate);

/// Whether to give the first of two kinds of reward: by even chance when both are left.
bool PickFirstKind(bool firstIsLeft, bool secondIsLeft);

/// Whether the picture is a swatch template, which goes by the name "Color".
bool IsColorReward(const Sprite& picture);

}  // namespace core

#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {

/// For something that is shown in place of the game, such as an advert. While it runs, new touches reach widgets
/// only: `Input` reports no finger and no key to anyone else.
class InputCover final : public Component {
private:
    void OnEnable() override { ++Global<Input>().covers_; }
    void OnDisable() override { --Global<Input>().covers_; }
};

}  // namespace engine

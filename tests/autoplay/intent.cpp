#include "autoplay/intent.h"

#include "engine/ui/button.h"

namespace autoplay {

std::optional<Intent> TapButton(std::string_view name) {
    for (const auto& [button, centre] : Buttons::ListPressable()) {
        if (button->GetNode().Name() == name) return Intent{Intent::Kind::Tap, button->GetNode(), {}, {}, centre};
    }
    return std::nullopt;
}

}  // namespace autoplay

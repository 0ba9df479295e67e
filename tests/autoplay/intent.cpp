/*
 * Finds a pressable button by name and makes a tap at the first match's centre, or nothing.
 */
#include "autoplay/intent.h"

#include "engine/ui/button.h"

namespace autoplay {

std::optional<Intent> TapButton(std::string_view name) {
    const auto found = Buttons::ListPressable(name);
    if (found.empty()) return std::nullopt;
    return Intent{Intent::Kind::Tap, found[0].button->GetNode(), {}, {}, found[0].centre};
}

}  // namespace autoplay

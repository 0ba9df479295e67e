#pragma once

#include <optional>
#include <string_view>

#include "engine/vocabulary.h"

namespace autoplay {

using namespace engine;

/// What the player wants the finger to do in this frame.
struct Intent {
    enum class Kind { Rest, Tap, Hold, Carry };

    Kind kind = Kind::Rest;
    /// The node that the press has to reach. With none, any spot clear of the interface will do.
    Ref<Node> grab;
    /// While carrying, the finger moves so as to bring this node to `goal`.
    Ref<Node> tip;
    /// In the world.
    Vec2 goal{};
    /// For a tap on a widget.
    std::optional<Vec2> screenPoint;
};

/// The finger is up.
inline Intent Rest() {
    return {};
}

inline Intent Tap(Ref<Node> node = nullptr) {
    return {Intent::Kind::Tap, node};
}

/// The finger is down and still.
inline Intent Hold(Ref<Node> node = nullptr) {
    return {Intent::Kind::Hold, node};
}

inline Intent Carry(Ref<Node> grab, Ref<Node> tip, Vec2 goal) {
    return {Intent::Kind::Carry, grab, tip, goal};
}

inline Intent Carry(Node& node, Vec2 goal) {
    return Carry(node, node, goal);
}

/// A tap on the button with this node name, if a finger could press it now.
std::optional<Intent> TapButton(std::string_view name);

}  // namespace autoplay

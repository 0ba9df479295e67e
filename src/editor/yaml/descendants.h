#pragma once

#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace editor {

/// An entry of some node's `children` map.
struct Descendant {
    engine::Value* siblings = nullptr;
    std::string name;
};

/// The shallowest node in or below a `children` map that a key such as `/Ani/Packet` names. Fails at `user` if there
/// is none, or a tie.
Descendant FindDescendant(engine::Value& children, std::string_view path, const engine::Value& user);

}  // namespace editor

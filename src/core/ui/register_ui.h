/*
 * Declares the function that registers the interface's components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace core {

void RegisterInterface(engine::Registry& registry);

}  // namespace core

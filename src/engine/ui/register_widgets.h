/*
 * Declares the function that takes a Registry for widgets to be registered in.
 */
#pragma once

namespace engine {

class Registry;

void RegisterWidgets(Registry& registry);

}  // namespace engine

#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/node.h"

namespace engine {

/// Whether the node has a component with this property. The other two throw a `Fault` when it hasn't.
bool HasProperty(const Node& node, Property property);
PropertyValue GetProperty(const Node& node, Property property);
void SetProperty(Node& node, Property property, const PropertyValue& value);

}  // namespace engine

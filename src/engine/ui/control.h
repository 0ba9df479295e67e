#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A widget that takes the presses on its node's rectangle.
class Control : public Component {
public:
    /// The factor by which it is drawn smaller or larger in answer to the finger. The node's own scale is left to
    /// clips.
    virtual float Squeeze() const { return 1; }
};

}  // namespace engine

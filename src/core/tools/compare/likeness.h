#pragma once

#include <string>

#include "engine/vocabulary.h"

namespace core {

/// Builds a motionless copy of the level's customer, as she looks on this component's first frame, for a camera of the
/// before/after view. It holds only her visible sprites, so two likenesses line up wherever she stood.
class Likeness final : public Component {
public:
    static void Describe(Schema<Likeness>& schema);

private:
    void OnFirstFrame() override;
    void Trace(const Node& original, Node& copy) const;

    /// Takes fresh textures from the pack, out of reach of the tools that paint hers.
    bool untouched_ = false;
    /// The child of her figure that blinks. It is restarted, so that she isn't caught with her eyes shut.
    std::string blink_;
};

}  // namespace core

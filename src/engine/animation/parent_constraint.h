#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Keeps its node on another node's position and rotation without becoming its child.
class ParentConstraint final : public Component {
public:
    static void Describe(Schema<ParentConstraint>& schema);

    /// None lets go, leaving the node where it is.
    Ref<Node> source;

private:
    void OnConstrain() override;
};

}  // namespace engine

#pragma once

#include "engine/vocabulary.h"

namespace tools {

/// Shows the player of a stand-alone tool list where to aim, since its tools send no hint hand and have short reaches.
class AimGuide final : public Component {
public:
    static void Describe(Schema<AimGuide>& schema);

private:
    void OnAfterFrame() override;

    /// One for each goal of the current tool, as far as they go.
    Refs<Node> rings;
    /// Marks the tool's tip while it has goals.
    Ref<Node> tipMark;
    /// Points at anything else that waits for a press.
    Ref<Node> prompt;
};

}  // namespace tools

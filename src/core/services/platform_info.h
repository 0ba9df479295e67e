#pragma once

#include "engine/ui/button.h"
#include "engine/vocabulary.h"

namespace core {

/// The part of the settings panel that opens the privacy dialog again.
class PlatformInfo final : public Component {
public:
    static void Describe(Schema<PlatformInfo>& schema);

    /// A refusal withdraws the stored consent and quits the game.
    void ButtonClick();

private:
    void OnFirstFrame() override;

    /// A contact line that this platform doesn't show.
    Ref<Node> QQ;
    Ref<Button> policyBtn;
};

}  // namespace core

#pragma once

#include "core/tools/animated_tool.h"

namespace tools {

/// What all scissors share: the right hand's grip, and the hands' snipping.
class CuttingTool : public AnimatedTool {
public:
    /// An animation event: the hands snip along.
    void PlayHandAni() const;

protected:
    // The entries of the customer's ScissorsHair list.
    static constexpr std::size_t kWholeHair = 0;
    static constexpr std::size_t kFirstPiece = 2;
    static constexpr std::size_t kFinishedHair = 5;

    static constexpr float kCuttingSpeed = 1.5F;
    static constexpr float kCloseUpSize = 8;

    void StateOnMoving() override;
    /// A video customer keeps her framing.
    static void RequestViewAfterCut();
};

}  // namespace tools

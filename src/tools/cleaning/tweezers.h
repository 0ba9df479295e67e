#pragma once

#include "core/tools/animated_tool.h"

namespace tools {

/// Plucks one nose hair and hands it to the left hand.
class tweezers final : public AnimatedTool {
public:
    static void Describe(Schema<tweezers>& schema);

    /// An animation event: the hair is out.
    void Clamp();
    void Check(ContentCheck& check) const override;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsing() override;
    void StateOnUsed() override;

    void GripHair();
    void SetHand();
    Routine DelayEndWork();

    Ref<SpriteRenderer> downSprite;
    /// Where the left hand takes the hair.
    Ref<Node> TweeDotHand;

    Ref<Node> nose_;
    Ref<Node> hair_;
    bool isClamp_ = false;
    /// The hint shows the hair carried to the hand.
    bool handShow_ = false;
};

}  // namespace tools

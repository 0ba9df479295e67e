#pragma once

#include "core/flow/hand_model.h"

namespace core {

/// The two hands and their homes outside the picture.
class BothHands final : public Component {
public:
    static void Describe(Schema<BothHands>& schema);

    Ref<HandModel> leftHand;
    Ref<HandModel> rightHand;
    Ref<Node> left_start_dot;
    Ref<Node> right_start_dot;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace core

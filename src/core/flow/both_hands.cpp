/*
 * Sorts the hands below this node into a left and a right slot, then places them at their start
 * dots on the first frame. A side without a hand is skipped.
 */
#include "core/flow/both_hands.h"

#include "engine/scene/schema.h"

namespace core {

void BothHands::Describe(Schema<BothHands>& schema) {
    schema.Optional("leftHand", &BothHands::leftHand);
    schema.Optional("rightHand", &BothHands::rightHand);
    schema.Required("left_start_dot", &BothHands::left_start_dot);
    schema.Required("right_start_dot", &BothHands::right_start_dot);
}

void BothHands::OnCreate() {
    for (const Ref<HandModel>& hand : GetNode().GetAllInChildren<HandModel>()) {
        Ref<HandModel>& slot = hand->_originHorizontal() == Hand::Left ? leftHand : rightHand;
        // A slot already filled is kept, so the first hand of a side wins.
        if (!slot) slot = hand;
    }
}

void BothHands::OnFirstFrame() {
    if (leftHand) leftHand->GetNode().SetPosition(left_start_dot->Position());
    if (rightHand) rightHand->GetNode().SetPosition(right_start_dot->Position());
}

}  // namespace core

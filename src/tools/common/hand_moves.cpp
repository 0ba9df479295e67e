/*
 * Starts one tween for each hand and returns at once, without waiting for them to arrive.
 */
#include "tools/common/hand_moves.h"

#include "core/flow/level_manager.h"
#include "engine/animation/tween.h"

namespace tools {

void SlideHandsHome(Component& owner) {
    constexpr float kSeconds = 1;
    const BothHands& hands = *LevelManager::instance->_bothHands();
    for (const Hand hand : {Hand::Right, Hand::Left}) {
        // The constraint goes first, so that the hand is no longer tied to a node when its tween
        // begins.
        HandOf(hand).SetParentConstraint(nullptr);
        const Ref<Node> home = hand == Hand::Right ? hands.right_start_dot : hands.left_start_dot;
        StartTween(owner, MoveTo(HandOf(hand).GetNode(), home->Position(), kSeconds));
    }
}

}  // namespace tools

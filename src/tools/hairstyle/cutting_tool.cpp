/*
 * Plays the hands' trimming poses and requests the camera view for after a cut, for the scissors
 * built on this class.
 */
#include "tools/hairstyle/cutting_tool.h"

#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"

namespace tools {

void CuttingTool::PlayHandAni() const {
    // Each hand takes part only if the tool has a dot for it.
    if (leftHandDot) PlayHand(Hand::Left, "lefttrimwork");
    if (rightHandDot) PlayHand(Hand::Right, "righttrimwork");
}

void CuttingTool::StateOnMoving() {
    AnimatedTool::StateOnMoving();
    ToolAni->SetTrigger("Move");
    HoldWithHand(Hand::Right, rightHandDot, "righttrimwork");
}

void CuttingTool::RequestViewAfterCut() {
    ActionTool::CameraAction().Camera_SetTargetOrSize(0);
    if (!IsVideoCustomer()) ActionTool::CameraAction().Camera_SetTargetPos({});
}

}  // namespace tools

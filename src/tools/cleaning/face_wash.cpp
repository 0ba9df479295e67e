#include "tools/cleaning/face_wash.h"

#include "core/rig/camera_control.h"
#include "engine/scene/schema.h"

namespace tools {

using namespace core;

void FaceWash::Describe(Schema<FaceWash>& schema) {
    schema.Extends<SpotTool>();
    schema.Required("dianDot", &FaceWash::dianDot);
}

void FaceWash::Check(ContentCheck& check) const {
    SpotTool::Check(check);
    check.Require(leftHandDot || rightHandDot, "the face wash needs a hand dot");
    const Ref<CharacterSkeleton> skeleton = FindSkeleton();
    check.Require(skeleton && Cheek(*skeleton), "the face wash needs the acne point on the side of its hand");
}

Ref<Node> FaceWash::Cheek(const CharacterSkeleton& skeleton) const {
    return rightHandDot ? skeleton.acne_right : skeleton.acne_left;
}

void FaceWash::StateOnReady() {
    SpotTool::StateOnReady();
    RequestLayoutPreset(kStudioView);
    triggerTrans = Cheek(Skeleton());
    triggers = {triggerTrans};
    KeepPointing();
}

void FaceWash::StateOnMoving() {
    SpotTool::StateOnMoving();
    // Once the bottle is in hand, the hint and the frame show the spot on the cheek that it goes to.
    // A pick-up that ends after the bottle has reached the spot, or has been put back, points at nothing.
    PickUp(HoldingHand(), rightHandDot ? rightHandDot : leftHandDot, true, {this, [this] {
                                                                                if (State() == ToolState::Moving)
                                                                                    PointAtSpots();
                                                                            }});
}

void FaceWash::StateOnUsing() {
    SpotTool::StateOnUsing();
    StopPointing({triggerTrans});
    HoldWithHand(HoldingHand(), dianDot, "dian_idle");
    Start(WaitTime());
}

void FaceWash::StateOnUsed() {
    SpotTool::StateOnUsed();
    StopPointing({Cheek(Skeleton())});
    Skeleton().ShowEffect(GetNode().Position());
    GlideHome(HoldingHand(), {this, StartNextTool});
}

}  // namespace tools

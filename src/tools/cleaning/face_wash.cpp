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
}

void FaceWash::StateOnMoving() {
    SpotTool::StateOnMoving();
    PickUp(HoldingHand(), rightHandDot ? rightHandDot : leftHandDot, true);
}

void FaceWash::StateOnUsing() {
    SpotTool::StateOnUsing();
    HoldWithHand(HoldingHand(), dianDot, "dian_idle");
    Start(WaitTime());
}

void FaceWash::StateOnUsed() {
    SpotTool::StateOnUsed();
    Skeleton().ShowEffect(GetNode().Position());
    GlideHome(HoldingHand(), {this, StartNextTool});
}

}  // namespace tools

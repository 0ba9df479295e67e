/*
 * Animates cut hair in fixed steps: bones bend one after another while the piece is cut into, then
 * the piece slides off and is hidden. The same turning routine also spins the marker on a cut
 * point.
 */
#include "tools/hairstyle/broken_hair.h"

#include <limits>

#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr float kDropSeconds = 0.2F;
constexpr float kDropSpeed = 3;
constexpr float kLingerSeconds = 0.5F;
constexpr int kBendSteps = 30;
// Over 30 steps this bends a bone by -15 degrees.
constexpr float kBendPerStep = -0.5F;
constexpr float kMarkerTurnPerStep = 1;

Routine Turn(Ref<Node> node, float degreesPerStep, int steps) {
    for (int step = 0; step < steps; ++step) {
        node->SetLocalRotation(node->LocalRotation() + Vec3(0, 0, degreesPerStep));
        co_await FixedStep();
    }
}

}  // namespace

void BrokenHair::Describe(Schema<BrokenHair>& schema) {
    schema.Optional("isUp", &BrokenHair::isUp);
    schema.Optional("hairBone", &BrokenHair::hairBone);
}

void BrokenHair::CutHairBone() {
    // The index moves on with each call, so no bone bends twice and calls past the last bone do
    // nothing.
    if (boneNum_ < hairBone.size()) Start(Turn(hairBone[boneNum_++], kBendPerStep, kBendSteps));
}

Routine BrokenHair::DropHair(float delay) {
    co_await Seconds(delay);
    Node& node = GetNode();
    // At 3 units a second for 0.2 seconds, the piece travels about 0.6 local units.
    for (float dropped = 0; dropped < kDropSeconds;) {
        const Vec3 position = node.LocalPosition();
        node.SetLocalPosition({position.x, position.y + DeltaTime() * (isUp ? kDropSpeed : -kDropSpeed), 0});
        dropped += DeltaTime();
        co_await FixedStep();
    }
    co_await Seconds(kLingerSeconds);
    node.SetActive(false);
}

void VirtualBox::Describe(Schema<VirtualBox>& schema) {
    schema.Optional("DashedLine", &VirtualBox::DashedLine);
}

void VirtualBox::OnEnable() {
    Start(Turn(GetNode(), kMarkerTurnPerStep, std::numeric_limits<int>::max()));
}

}  // namespace tools

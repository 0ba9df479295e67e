#pragma once

#include "engine/vocabulary.h"

namespace engine {
class Animator;
}

namespace core {

/// The anchors and effects of a customer who stands in the scene itself, for the tools of a `ToolList`.
class CharacterSkeleton final : public Component {
public:
    static void Describe(Schema<CharacterSkeleton>& schema);

    /// Puts the hair anchors that `mask` selects (left, top, right, down) at their remembered places, which first
    /// come 5 units nearer to the camera unless `reset`.
    void SetPos(Vec4 mask, bool reset);
    void ShowEffect(Vec3 position);
    void ShowStarEffect(Vec3 position);

    Ref<Node> effect;
    Ref<Node> starEff;
    Ref<Animator> hairAnim;
    Ref<Node> hairDot1;
    /// The cut points, in order.
    Refs<Node> hairDots;
    // Each of these four has a dashed frame below it.
    Ref<Node> topHairTrans;
    Ref<Node> downHairTrans;
    Ref<Node> leftHairTrans;
    Ref<Node> rightHairTrans;
    Vec3 topHairPos{};
    Vec3 downHairPos{};
    Vec3 leftHairPos{};
    Vec3 rightHairPos{};
    Ref<Node> acne_right;
    Ref<Node> acne_left;
    Ref<Node> foam_left;
    Ref<Node> foam_right;
    Ref<Node> eyebrow_left;
    Ref<Node> eyebrow_right;
    Ref<Node> hairOld;
    Ref<Node> hairTrigger;

private:
    void OnCreate() override;
};

}  // namespace core

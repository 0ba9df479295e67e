#pragma once

#include "core/flow/hand_model.h"
#include "engine/animation/animator.h"
#include "engine/vocabulary.h"

namespace core {

/// A fixed test of the left hand and the hair: the hand reaches for the first hair dot, holds it while the hair
/// turns, and goes back to `startTran`.
class TestAnim final : public Component {
public:
    static void Describe(Schema<TestAnim>& schema);

    /// Run once a launch, after its first scene: a first scene whose name has "ManGame" in it stands for the third
    /// level, and hands over to the real first scene.
    static void Initialize();

    Ref<Node> startTran;

private:
    void OnFirstFrame() override;
    Routine Run(Callback<> back);
    void PlaceHand(float t) const;

    Ref<HandModel> leftHand;
    Ref<Animator> hairAnim;
    Ref<Node> argTran;
};

/// Nothing, for scenes that once needed a component here.
class InsScript final : public Component {};

/// Nothing, for scenes that once needed a component here.
class TestAuxiliary final : public Component {};

}  // namespace core

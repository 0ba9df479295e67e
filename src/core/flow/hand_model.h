#pragma once

#include <cstdint>
#include <string_view>

#include "engine/vocabulary.h"

namespace engine {
class Animator;
class ClipPlayer;
class ParentConstraint;
}  // namespace engine

namespace core {

enum class Hand : std::uint8_t { Left, Right };

constexpr auto NamesOf(Hand /*hand*/) {
    return std::array{"Left", "Right"};
}

/// Ends one frame after the animator's state has reached this share of its length, or has been left.
Routine WaitForState(Ref<Animator> animator, float threshold);

/// One of the stylist's two animated hands.
class HandModel final : public Component {
public:
    static void Describe(Schema<HandModel>& schema);

    Hand _originHorizontal() const { return originHorizontal; }
    Ref<Node> dot_fingertip() const { return fingertip; }
    Ref<Node> dot_palm() const { return palm; }

    /// Pins the hand to a node, or frees it, and sets it upright.
    void SetParentConstraint(Ref<Node> arg);
    /// Plays a state or a clip and calls `back` when it has run through. An unknown name does nothing at all.
    void PlayingHandAnimaotr(std::string_view key, Callback<> back = {});

private:
    void Check(ContentCheck& check) const override;
    void OnCreate() override;
    Routine AnimatorBack(Callback<> back, std::string clip);

    Hand originHorizontal = Hand::Left;
    Ref<Node> fingertip;
    Ref<Node> palm;
    Ref<ParentConstraint> _parentConstraint;
    Ref<Animator> _animator;
    Ref<ClipPlayer> _animation;
};

}  // namespace core

/*
 * Plays named animations on a hand and pins it to nodes. OnCreate looks up the parts below the
 * node, and from then on an Animator, if there is one, is used in place of the ClipPlayer.
 * PlayingHandAnimaotr starts the animation and, if a callback is given, leaves AnimatorBack to
 * wait for its end.
 */
#include "core/flow/hand_model.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/parent_constraint.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kClipEnd = 0.99F;
/// What the game asks a hand to play.
constexpr std::array kStates{"Idle",          "work",         "leftwork",  "endwork", "leftendwork", "catchholdof",
                             "righttrimwork", "lefttrimwork", "trim",      "finger",  "click",       "dian",
                             "dian1ci",       "dian_idle",    "extrusion", "Tile"};

}  // namespace

Routine WaitForState(Ref<Animator> animator, float threshold) {
    // A long frame may step over the threshold and into the next state.
    const auto take = animator->Take();
    while (animator->Take() == take && animator->NormalizedTime() < threshold) co_await NextFrame();
    co_await NextFrame();
}

void HandModel::Describe(Schema<HandModel>& schema) {
    schema.Required("originHorizontal", &HandModel::originHorizontal);
    schema.Optional("fingertip", &HandModel::fingertip);
    schema.Optional("palm", &HandModel::palm);
}

void HandModel::Check(ContentCheck& check) const {
    const Ref<Animator> animator = GetNode().GetInChildren<Animator>();
    const Ref<ClipPlayer> player = GetNode().GetInChildren<ClipPlayer>();
    for (const std::string state : kStates) {
        // The same choice as in PlayingHandAnimaotr: with an animator present, a clip that only
        // the player has doesn't count.
        check.Require(animator ? animator->HasState(state) : player && player->Has(state),
                      "the hand can't play " + state);
    }
}

void HandModel::OnCreate() {
    Node& node = GetNode();
    if (!fingertip) fingertip = node.Find("dot_fingertip");
    if (!palm) palm = node.Find("dot_palm");
    _parentConstraint = node.GetInChildren<ParentConstraint>();
    _animator = node.GetInChildren<Animator>();
    _animation = node.GetInChildren<ClipPlayer>();
}

void HandModel::SetParentConstraint(Ref<Node> arg) {
    if (_parentConstraint) _parentConstraint->source = arg;
    // Done when freeing too, so that no tilt from the last source stays.
    GetNode().SetLocalRotation({});
}

void HandModel::PlayingHandAnimaotr(std::string_view key, Callback<> back) {
    // AnimatorBack outlives this call, so it needs a string of its own; the text behind `key` may
    // be gone by then.
    const std::string name(key);
    if (_animator) {
        // Leaves before `back` is started, so a caller waiting for it isn't called.
        if (!_animator->HasState(key)) return;
        _animator->Play(name);
    } else {
        if (!_animation || !_animation->Has(key)) return;
        _animation->Play(name);
    }
    if (back) Start(AnimatorBack(std::move(back), name));
}

Routine HandModel::AnimatorBack(Callback<> back, std::string clip) {
    if (_animator) {
        co_await WaitForState(_animator, kClipEnd);
    } else {
        while (_animation->IsPlaying(clip) && _animation->NormalizedTime() < kClipEnd) co_await NextFrame();
        co_await NextFrame();
    }
    // Reached after an interruption too: another state, or a clip that stopped, ends the wait just
    // as 0.99 does.
    back();
}

}  // namespace core

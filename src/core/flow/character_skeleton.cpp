/*
 * Holds the nodes of a customer that the tools work on, and moves her hair anchors and effects on
 * request. OnCreate notes where the four anchors stand; from then on SetPos works from those notes
 * and not from the nodes, so a move made by anything else is overwritten.
 */
#include "core/flow/character_skeleton.h"

#include "core/flow/effects.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kStepTowardsCamera = 5;

}  // namespace

void CharacterSkeleton::Describe(Schema<CharacterSkeleton>& schema) {
    schema.Optional("effect", &CharacterSkeleton::effect);
    schema.Optional("starEff", &CharacterSkeleton::starEff);
    schema.Optional("hairAnim", &CharacterSkeleton::hairAnim);
    schema.Optional("hairDot1", &CharacterSkeleton::hairDot1);
    schema.Optional("hairDots", &CharacterSkeleton::hairDots);
    schema.Required("topHairTrans", &CharacterSkeleton::topHairTrans);
    schema.Required("downHairTrans", &CharacterSkeleton::downHairTrans);
    schema.Required("leftHairTrans", &CharacterSkeleton::leftHairTrans);
    schema.Required("rightHairTrans", &CharacterSkeleton::rightHairTrans);
    schema.Optional("acne_right", &CharacterSkeleton::acne_right);
    schema.Optional("acne_left", &CharacterSkeleton::acne_left);
    schema.Optional("foam_left", &CharacterSkeleton::foam_left);
    schema.Optional("foam_right", &CharacterSkeleton::foam_right);
    schema.Optional("eyebrow_left", &CharacterSkeleton::eyebrow_left);
    schema.Optional("eyebrow_right", &CharacterSkeleton::eyebrow_right);
    schema.Optional("hairOld", &CharacterSkeleton::hairOld);
    schema.Optional("hairTrigger", &CharacterSkeleton::hairTrigger);
}

void CharacterSkeleton::OnCreate() {
    leftHairPos = leftHairTrans->Position();
    topHairPos = topHairTrans->Position();
    rightHairPos = rightHairTrans->Position();
    downHairPos = downHairTrans->Position();
}

void CharacterSkeleton::SetPos(Vec4 mask, bool reset) {
    // The step is stored in the note, so it adds up: an anchor noted at z 0 goes to -5, then to
    // -10, and a call with `reset` puts it at -10 again, not at 0.
    const auto place = [reset](Node& anchor, Vec3& remembered) {
        if (!reset) remembered.z -= kStepTowardsCamera;
        anchor.SetPosition(remembered);
    };
    // Any value above 0 selects, so (1, 0, 0, 1) places the left and the down anchor.
    if (mask.x > 0) place(*leftHairTrans, leftHairPos);
    if (mask.y > 0) place(*topHairTrans, topHairPos);
    if (mask.z > 0) place(*rightHairTrans, rightHairPos);
    if (mask.w > 0) place(*downHairTrans, downHairPos);
}

void CharacterSkeleton::ShowEffect(Vec3 position) {
    ShowAt(effect, position);
}

void CharacterSkeleton::ShowStarEffect(Vec3 position) {
    RestartAt(starEff, position);
}

}  // namespace core

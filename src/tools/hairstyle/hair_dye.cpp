/*
 * Dyes the hair spot by spot with a brush, after a scripted preparation. Moving starts one chain
 * of motions that takes the bowl, pours from the bottle and stirs with the brush, and the end of
 * the chain sets Using. Dragging then carries the brush, and a spot touched by its tip has its
 * sprite enabled, which is also the record that it is done. When no spot is bare the tool becomes
 * Used, and a closing routine colours the hair, puts the props back and starts the next tool.
 */
#include "tools/hairstyle/hair_dye.h"

#include <algorithm>

#include "core/audio/source_base.h"
#include "core/events/action_tool.h"
#include "core/flow/hair_color.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

using namespace core;

/// As far as the ring drawn round a spot: a tip inside the ring, but further than a fifth of a unit from the spot,
/// used to dye nothing.
constexpr float kReach = 0.4F;
constexpr Vec3 kLift{0, 0, -5};
constexpr float kTakeSeconds = 2;
constexpr float kShort = 0.5F;
constexpr float kLong = 1;

// Local poses during the preparation.
constexpr float kBowlHeight = 2;
constexpr Vec3 kBottleAloft{1.14F, 5.33F, 0};
constexpr Vec3 kDollopPoured{-1.92F, -3.15F, 0};
constexpr Vec3 kDollopInBowl{-0.66F, 2.92F, 0};
constexpr Vec3 kDollopTurn{0, 0, -57.434F};
constexpr Vec3 kBrushInBowl{0.49F, 4.51F, -5};
constexpr Vec3 kBrushTurn{0, 0, 116.31F};
constexpr int kDollopOrder = 6;
constexpr int kStirs = 3;

void Shift(Node& node, Vec3 offset) {
    node.SetLocalPosition(node.LocalPosition() + offset);
}

}  // namespace

void HairDye::Describe(Schema<HairDye>& schema) {
    schema.Extends<SkeletonTool>();
    schema.Required("bowl", &HairDye::bowl);
    schema.Required("bowl_leftHand", &HairDye::bowl_leftHand);
    schema.Required("oil", &HairDye::oil);
    schema.Required("oil_leftHand", &HairDye::oil_leftHand);
    schema.Required("oil_rightHand", &HairDye::oil_rightHand);
    schema.Required("brush", &HairDye::brush);
    schema.Required("brush_rightHand", &HairDye::brush_rightHand);
    schema.Required("tagArr", &HairDye::tagArr);
    schema.Optional("targetArr", &HairDye::targetArr);
    schema.Optional("starEffects", &HairDye::starEffects);
}

void HairDye::Check(ContentCheck& check) const {
    SkeletonTool::Check(check);
    RequireStates(check, {"rightC", "Idle", "scrape"});
    // The size is tested first, so that Dollop and Pool are not called on a list that is too
    // short.
    check.Require(tagArr.size() >= 2 && Dollop().Get<SpriteRenderer>() && Pool().Get<SpriteRenderer>(),
                  "tagArr needs two sprites");
    const Ref<CharacterSkeleton> skeleton = FindSkeleton();
    check.Require(skeleton && skeleton->hairOld && skeleton->GetNode().GetInChildren<HairColor>(),
                  "the dye needs hairOld, and a HairColor below the skeleton");
}

// A spot counts as bare while its sprite is disabled. Outside Using the list is empty, whatever
// the sprites show.
Refs<Node> HairDye::Goals() const {
    Refs<Node> bare;
    for (const Ref<SpriteRenderer>& spot : targetArr) {
        if (State() == ToolState::Using && !spot->IsEnabled()) bare.emplace_back(spot->GetNode());
    }
    return bare;
}

void HairDye::OnCreate() {
    // OnReset returns the props to these saved positions, and the preparation also works out its
    // moves from them, so they must be stored before either runs.
    blp = bowl->LocalPosition();
    olp = oil->LocalPosition();
    slp = brush->LocalPosition();
    SkeletonTool::OnCreate();
}

void HairDye::OnReset() {
    SkeletonTool::OnReset();
    bowl->SetLocalPosition(blp);
    oil->SetLocalPosition(olp);
    brush->SetLocalPosition(slp);
    brush->SetLocalRotation({});
    // Pour fades the pool in, so it has to start out transparent.
    Pool().Get<SpriteRenderer>()->SetColor({1, 1, 1, 0});
    Dollop().SetLocalRotation({});
}

void HairDye::StateOnMoving() {
    SkeletonTool::StateOnMoving();
    ReadyAnim({this, [this] { SetState(ToolState::Using); }});
}

void HairDye::ReadyAnim(const Callback<>& back) {
    // Ends a preparation that is still running, or two chains would move the same props.
    ready.Kill();
    Shift(*bowl, kLift);
    ready = StartTween(*this, TakeBowl().Then(Pour()).Then(Stir()).Then([back] { back(); }));
}

void HairDye::Take(Hand hand, Node& thing, Ref<Node> dot) {
    Sequence_Take(thing, true);
    Grasp(hand, dot);
}

// Building the chain runs none of its lambdas. Steps with side effects sit in lambdas so that they
// happen in their turn; a direct call would act while the chain is still being put together.
Motion HairDye::TakeBowl() {
    return ReachFor(Hand::Left, bowl, kLong)
        .Then([this] {
            Take(Hand::Left, *bowl, bowl_leftHand);
            Shift(*oil, kLift);
        })
        .Then(Delay(kTakeSeconds))
        .Then(RiseBy(bowl, kBowlHeight - blp.y, kShort));
}

Motion HairDye::Pour() {
    return ReachFor(Hand::Right, oil, kLong)
        .Then([this] { Take(Hand::Right, *oil, oil_rightHand); })
        .Then(Delay(kTakeSeconds))
        .Then(MoveLocalTo(oil, kBottleAloft, kShort))
        .Then([this] {
            // The left hand leaves the bowl for the bottle while the dye is poured, and takes the
            // bowl again once the dollop is down.
            Grasp(Hand::Left, oil_leftHand);
            PlaySound(&SourceBase::Unguent);
        })
        .Then(MoveLocalTo(Dollop(), kDollopPoured, kLong))
        .Then([this] {
            Grasp(Hand::Left, bowl_leftHand);
            // From here the dollop's local poses count from the tool's node: kDollopInBowl is
            // measured there, kDollopPoured from the parent it had before.
            Dollop().SetParent(GetNode());
        })
        .Then(FadeTo(Pool(), 1, kShort))
        .With(MoveLocalTo(Dollop(), kDollopInBowl, kShort))
        .With(TurnTo(Dollop(), kDollopTurn, kShort))
        .Then(MoveLocalTo(oil, olp, kShort));
}

Motion HairDye::Stir() {
    return ReachFor(Hand::Right, brush, kShort)
        .Then([this] {
            // Twice the lift, reversed, moves the bottle by +10 in z.
            Shift(*oil, -2.0F * kLift);
            Take(Hand::Right, *brush, brush_rightHand);
        })
        .Then(Delay(kTakeSeconds))
        .Then(MoveLocalTo(brush, kBrushInBowl, kLong))
        .With(TurnTo(brush, kBrushTurn, kLong))
        .Then([this] {
            SourceBase::instance->PlayingAudioClip(SourceBase::instance->Stir, kStirs);
            PlayingHandAnimaotr("rightC");
        })
        .Then(Delay(kTakeSeconds))
        .Then([this] {
            PlayingHandAnimaotr("Idle");
            // With no offset the dollop sits right on trigger_point and follows it until Used
            // takes it back.
            Dollop().SetParent(*trigger_point);
            Dollop().SetLocalPosition({});
            Dollop().Get<SpriteRenderer>()->order = kDollopOrder;
        });
}

void HairDye::StateOnUsing() {
    isCanDrag = true;
    isPauseMove = false;
    triggerTrans = Skeleton().hairTrigger;
    DrawFrame(*Skeleton().hairOld);
    // The bottle is back in the tray, and lies there under the brush in hand.
    SetSpriteLayer(*oil, SortingLayer::Tool);
    PointAtSpot();
}

// The frame takes in the whole hair, and nothing showed that the brush has to touch some spots of it: the hint goes to
// one of them after another.
void HairDye::PointAtSpot() {
    const Refs<Node> bare = Goals();
    // An empty list has no nearest spot, and the iterator dereferenced below would be its end.
    if (bare.empty()) return HideHint();
    const auto nearest =
        std::ranges::min_element(bare, {}, [this](const Ref<Node>& spot) { return Distance(*Tip(), *spot); });
    HintAtOnce((*nearest)->Position());
}

void HairDye::OnDrag() {
    if (!isCanDrag || State() != ToolState::Using || isPauseMove) return;
    brush->SetPosition(FingerPosition());
    // The list is taken before a spot is enabled, so the call that dyes the last spot does not
    // finish the tool; the next call finds none bare and does. A call dyes one spot at most: of
    // two in reach, the second waits for the next call.
    const Refs<Node> bare = Goals();
    const auto reached = std::ranges::find_if(bare, [this](Ref<Node> spot) { return IsTipWithin(*spot, kReach); });
    if (reached != bare.end()) {
        (*reached)->Get<SpriteRenderer>()->SetEnabled(true);
        PlaySound(&SourceBase::Stir);
        PointAtSpot();
    } else if (bare.empty()) {
        // Makes the check at the top turn away further drags while the closing routine plays.
        isPauseMove = true;
        SetState(ToolState::Used);
    }
}

void HairDye::StateOnUsed() {
    HideFrame(*Skeleton().hairOld);
    Start(Used());
}

Routine HairDye::Used() {
    PlayingHandAnimaotr("scrape");
    co_await Seconds(kLong);

    SetAllActive(starEffects, true);
    // Disabled spots count as bare again, so another use begins with all of them to dye.
    for (const Ref<SpriteRenderer>& spot : targetArr) spot->SetEnabled(false);
    // Taken off trigger_point first, so that the dollop belongs to the tool again.
    Dollop().SetParent(GetNode());
    Dollop().SetActive(false);
    const Ref<HairColor> hairColor = Skeleton().GetNode().GetInChildren<HairColor>();
    hairColor->DyeTheHair = true;
    Skeleton().ShowEffect(hairColor->GetNode().Position());
    co_await Seconds(kLong);

    PlayingHandAnimaotr("Idle");
    OnReset();
    GlideHome(Hand::Right);
    GlideHome(Hand::Left);
    // Leaves the hands a second to glide home before the next tool starts.
    co_await Seconds(kLong);
    ActionTool::UIAction().UI_SetToolName(0);
    StartNextTool();
}

}  // namespace tools

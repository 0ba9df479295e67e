#pragma once

#include <string_view>

#include "core/flow/both_hands.h"
#include "core/flow/character_skeleton.h"
#include "core/flow/role_item.h"
#include "engine/scene/prefab.h"

namespace engine {
class Camera;
}

namespace core {

class PlotScript;

/// Runs the level scene: seats the customer, moves the two hands for the tools and completes the level.
class LevelManager final : public Component {
public:
    static void Describe(Schema<LevelManager>& schema);

    static inline Ref<LevelManager> instance;

    // These three log an error when the scene lacks what they return.
    Ref<CharacterSkeleton> _characterSkeleton() const;
    Ref<BothHands> _bothHands() const;
    Ref<ToolList> _toolList() const;

    /// Sends a hand to the target and pins it there; a move under way just takes the new target. With no target the
    /// hand lets go and returns home, and `back` runs once it has let go.
    void SetHandConstraint(bool isRight, Ref<Node> target, Callback<> back = {});
    /// Celebrates, awards the stars and shows the end panel a little later.
    void LevelCompleted();
    /// Replays a level's talk on the second story track, with a fresh customer.
    void StartVlog1(int lv);
    /// Replays a level's ending on the third story track, with a copy of the customer as she is.
    void StartVlog2(int lv);

    /// The level's story, then the two vlog tracks if the scene has them. `customerTran` holds their seats.
    Refs<PlotScript> plotScript;
    Refs<Node> customerTran;
    Refs<Camera> vlogCamera;
    Ref<RoleItem> roleItem;
    Ref<RoleItem> vlog1RoleItem;
    Ref<RoleItem> vlog2RoleItem;
    /// One customer a level; none in a scene that has a `toolList` instead.
    std::vector<Prefab> roleItems;
    Ref<Node> VicEffect;
    Ref<Node> VideoEffect;
    /// The node of the controller that the free-cut scissors use.
    Ref<Node> slicer;
    Ref<CharacterSkeleton> characterSkeleton;
    Ref<ToolList> toolList;
    Ref<BothHands> bothHands;

private:
    struct HandMove {
        Ref<Node> tarTran;
        bool isMove = false;
    };

    void Check(ContentCheck& check) const override;
    void OnCreate() override;
    void OnFrame() override;

    void StartLevel();
    Routine MoveHand(Ref<HandModel> hand, HandMove* move);
    Routine DelayShowEndPanel();

    HandMove left_;
    HandMove right_;
};

// What nearly every tool asks of the level.

/// The customer, or the tool list that stands in for her in a scene of its own.
RoleItem& Customer();
RoleSpritePath& CustomerParts();
/// False when there is no customer.
bool IsVideoCustomer();

HandModel& HandOf(Hand hand);
void PlayHand(Hand hand, std::string_view state, Callback<> back = {});
void SendHand(Hand hand, Ref<Node> target);
/// Sends the hand to `dot` and plays `state`.
void HoldWithHand(Hand hand, Ref<Node> dot, std::string_view state);
/// Lets go and returns home; `back` runs once it has let go.
void ReleaseHand(Hand hand, Callback<> back = {});

}  // namespace core

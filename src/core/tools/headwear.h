#pragma once

#include <optional>
#include <string>

#include "engine/animation/clip_player.h"
#include "engine/vocabulary.h"

namespace engine {
class Animator;
}

namespace core {

class DrawDashedLine;

enum class HeadWearState { none, remove, isRemove, puton, isPuton };

/// A hat or a garment that the player takes off before the tools can work, and may have to put back.
///
/// The customer's walk sets `remove` and `puton`; the item itself reaches `isRemove` and `isPuton`.
class Headwear final : public Component {
public:
    static void Describe(Schema<Headwear>& schema);

    HeadWearState state() const { return headWearState_; }
    /// Does nothing when the state is unchanged.
    void SetState(HeadWearState state);

    void Check(ContentCheck& check) const override;

    /// Put back only at the very end of the level.
    bool isLast = false;
    /// Where it sits when put back, in the world.
    Vec2 tarPos{};
    /// A separate part has yet to be put in place first.
    bool Control = false;
    /// That part, which is also the slot of clothing tool 1.
    Ref<Node> ControlTrans;
    Vec2 controlTarPos{};
    /// A ring on the part's slot, shown while the part is carried: the hint makes way then, and the ring says where
    /// the part goes.
    Ref<Node> controlTarget;
    Ref<DrawDashedLine> drawDashedLine;
    /// The title while it is taken off or put back, a key of the text tables; garments leave it to the outfit's step.
    std::string ToolName;
    /// The hint that shows the way back. Where it has a clip for fitting the part, it shows that drag alone while the
    /// part is loose, and the one that puts it all on after.
    Ref<ClipPlayer> returnWay;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;

    void Reset();
    void Offer();
    void OnTakenOff();
    void OnPutBack();
    void TakeOff();
    void PutBack();
    void DragControl(Vec3 point);
    Routine FlyToFinger();
    void ClearTitle() const;
    void SetJump(bool jump) const;
    void ReleaseGrip() const;

    void EndEnableTool();
    void DelayRemove() { SetState(HeadWearState::remove); }
    void DelayOnMoving() { Start(FlyToFinger()); }
    void PlayEnableSound1() const;
    void PlayEnableSound2() const;

    bool isFish = false;
    /// A garment, which disappears once it is off.
    bool isClothing = false;
    bool isHaveHand = false;
    Ref<Node> rightHandDot;
    Vec3 tarEul{};
    /// The draw order when put back; 0 or less keeps the orders.
    int tarLayer = 0;
    /// How far a drag must pull it to take it off.
    float distance = 3;

    HeadWearState headWearState_ = HeadWearState::none;
    Ref<Animator> ani_;
    Vec2 defaultPos_{};
    /// Where the loose part lies while no finger carries it.
    std::optional<Vec3> partAside_;
    bool carriesPart_ = false;
    bool isFlying_ = false;
    bool isToolEnable_ = false;
};

}  // namespace core

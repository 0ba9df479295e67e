#pragma once

#include "core/flow/level_manager.h"
#include "core/tools/tool_temp.h"

namespace tools {

/// A carried tool for the customer who stands in the scene itself. A press picks it up, letting go puts it back, and
/// it ends through the scene's tool list.
class SkeletonTool : public core::ToolTemp {
public:
    static void Describe(Schema<SkeletonTool>& schema);
    void Check(ContentCheck& check) const override;

    /// The part that has to reach a goal.
    virtual Ref<Node> Tip() const { return trigger_point; }
    /// The places that still wait for the tip; none while the tool is busy with something else.
    virtual Refs<Node> Goals() const = 0;

protected:
    /// How a slanted tool is carried.
    static constexpr Vec3 kSlant{0, 0, 60};
    static constexpr float kTurnSeconds = 0.5F;

    void StateOnDisable() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    void DelayClickTool() override;
    void OnReset() override;

    /// Runs in every frame in which the tool is dragged while Moving.
    virtual void TestTrigger() {}
    /// The hand closes round `dot` and wiggles the tool, then `back` runs. A reset on the way calls it off. The tool
    /// follows the finger from the start: one that stayed in the tray for the wiggle was dragged away from.
    void PickUp(core::Hand hand, Ref<Node> dot, bool right, const Callback<>& back = {});
    /// `step`, unless the tool has been reset or has stopped Moving by the time it is called.
    Callback<> WhileMoving(const Callback<>& step);
    /// Replaces the last turn, which a reset ends too.
    void Turn(Vec3 degrees, const Callback<>& back = {});
    /// Stops following the finger and becomes Using.
    void StartWork();
    /// The hand is still taking the tool from the tray.
    virtual bool Taking() const { return taking_; }
    /// A finger lifted while the hand takes the tool leaves it where it was taken from, and the pick-up goes on.
    void PutBackWhileTaking();
    bool IsTipWithin(const Node& target, float reach) const { return Distance(*Tip(), target) < reach; }

    static void Grasp(core::Hand hand, Ref<Node> dot);
    /// Frees the hand, and plans its way to `target` as that stands when the motion's turn comes.
    static Motion ReachFor(core::Hand hand, Ref<Node> target, float seconds);
    /// The hand lets go and takes a second to get home.
    void GlideHome(core::Hand hand, const Callback<>& back = {});
    static void SnapHome(core::Hand hand);

    static core::CharacterSkeleton& Skeleton() { return *core::LevelManager::instance->_characterSkeleton(); }
    /// For `Check`, which runs with no level: the skeleton in this tool's scene, if any.
    Ref<core::CharacterSkeleton> FindSkeleton() const;
    void RequireStates(ContentCheck& check, std::initializer_list<std::string_view> states) const;

    static void StartNextTool() { core::LevelManager::instance->_toolList()->StartTool(); }
    /// Asks for a camera preset if the scene has the video layout.
    static void RequestLayoutPreset(int preset);
    // These work on the dashed frame at or below a node, if there is one.
    static void DrawFrame(const Node& part);
    static void HideFrame(const Node& part);

private:
    /// A tool in the tray lies under the one in hand, which alone is drawn lifted over the customer and the tray.
    void PutInTray();
    void LiftFromTray();

    int resets_ = 0;
    bool taking_ = false;
    Vec3 takenFrom_{};
    /// The layers that the tool's pictures have out of the tray, while it lies in it.
    std::vector<std::pair<Ref<SpriteRenderer>, SortingLayer>> lifted_;
    Tween turn_;
};

}  // namespace tools

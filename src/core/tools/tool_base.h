#pragma once

#include <string>

#include "core/tools/tool_tip_hand.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/vocabulary.h"

namespace engine {
class ClipPlayer;
class Texture;
}  // namespace engine

namespace core {

class ColorDisc;
class TouchOperatingSystem;

enum class ToolState { Disable, Ready, Moving, Using, Used };

constexpr auto NamesOf(ToolState) {
    return std::array{"Disable", "Ready", "Moving", "Using", "Used"};
}

/// Moves every sprite at or below `top` to a sorting layer.
void SetSpriteLayer(Node& top, SortingLayer layer);
/// Draws the part of a tool that it leaves behind, as a box, as a thing set down on the table, over those in the
/// tray, and no longer like the tool in hand; or takes it up again into the tool.
void SetDownOnTable(Node& top, bool down);

/// Asks for a camera preset if the customer is the video variant.
void RequestVideoPreset(int preset);

/// The finger's place in the world, kept just inside the screen: a finger that runs off its edge, as a mouse leaves the
/// window, must not carry what it holds out of reach.
Vec2 FingerOnScreen();

/// What every tool shares: its five states, the lock, the pick-up, being carried, and the way home.
///
/// The customer's walk makes a tool Ready. It becomes Moving by itself and Using at its trigger point; the tool's own
/// class does the work, makes it Used and calls `StartTool`.
class ToolBase : public Component {
public:
    static void Describe(Schema<ToolBase>& schema);

    ToolState State() const { return state_; }
    /// Runs the state's handler, even when the state is unchanged.
    void SetState(ToolState state);

    Vec2 Position() const { return GetNode().Position(); }
    /// The disc on which the player chooses a style before this tool starts, if it has one.
    virtual Ref<ColorDisc> StyleDisc() const { return nullptr; }
    /// Whether a pick-up or a working clip keeps the tool from following the finger just now.
    bool IsDragBlocked() const { return isEnable || isPauseMove || isToolEnable || IeDelayMove; }
    Ref<ToolTipHand> Hint() const { return tipHand; }

    /// The size of a node's sprite in screen pixels.
    virtual Vec2 GetWorldToScreenSize(const Node& obj) const;
    /// The texel under a screen point, or (0, 0) when the point is outside the picture.
    virtual Vec2 ReadScreenPositionTextureColor(Vec2 screenPoint, Vec2 picPosition, Vec2 picSize,
                                                const Texture& texture) const;

    void Check(ContentCheck& check) const override;

    int ToolId = 0;
    std::string ToolName;
    /// The tool glides to its targets by itself.
    bool EasyMode = false;
    Ref<Node> triggerTrans;

protected:
    /// The world z of a carried tool.
    static constexpr float kCarryDepth = -3;

    void OnCreate() override;
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override;
    void OnAfterFrame() override;

    virtual void StateOnDisable();
    virtual void StateOnReady();
    virtual void DelayClickTool();
    virtual void EasyModeWork() {}
    virtual void StateOnMoving();
    /// The pick-up is over: starts the glide to the finger, or in easy mode to the trigger point.
    virtual void DelayOnMoving(bool Limit);
    virtual void StateOnUsing();
    virtual void StateOnUsed();
    virtual void MoveHandToDefault(bool setParent);
    virtual void OnReset();

    /// Waits, glides to the point, calls back and becomes Using. A later glide or the tool's end cuts it short.
    Routine MoveToTargetPoint(Vec2 target, Callback<> callback = {});
    Routine ScaToTar(Vec3 tarSca);
    /// Waits, then becomes Used if it is still Using.
    Routine FinishAfter(float seconds);

    /// Replaces the hint hand by a new one and sends that to the point.
    void PointNewHint(Vec2 point);
    /// Sends the hint hand to the point, if there is one.
    void MoveHint(Vec2 point) const;
    /// Puts the hint hand on the point at once, if there is one, and otherwise sends a new one there: one that glided
    /// over from the last spot seemed to rest a moment on the spot it was leaving.
    void HintAtOnce(Vec2 point);
    void HideHint() const;
    /// Hides the hint for as long as the tool or the hands need the spot, to be shown again by `ShowHintAgain`.
    void HintMakesWay() const;
    /// Shows the hint again if it only made way for the tool.
    void ShowHintAgain() const;
    /// The hint makes way while what the finger carries, the tool or an item of it, is near it, so as not to hide what
    /// is being placed, and comes back when that moves off.
    void HintMakesWayFor(const Node& carried) const;
    void DestroyHint();

    /// Points a new hint at the disc, opens it and holds the tool at Ready.
    void OpenDisc(ColorDisc& disc, Callback<> chosen);
    /// After the choice: collider on, hint on the tool, and Moving a second later.
    void ResumeAfterDisc();

    bool IsWithin(const Node& target, float reach) const { return Distance(GetNode(), target) < reach; }
    void SnapTo(Vec2 point) { GetNode().SetPosition({point, kCarryDepth}); }
    void SetLayer(SortingLayer layer) { SetSpriteLayer(GetNode(), layer); }
    void SetColliderEnabled(bool enabled);
    /// Switches the drag component on the tool's node, if there is one.
    void AllowDrag(bool allowed);
    /// The developer's key R starts the tool over.
    void ReadyOnDebugKey();
    /// For a tool that passes a state without running its handler.
    void SetStateSilently(ToolState state) { state_ = state; }
    static void HideProgress();

    // Set by content.
    Ref<Node> AdhesiveMark;
    Ref<Node> toolRange;
    /// How near the trigger point the tool starts working.
    float JudgeFloat = 1.5F;
    /// The scale while carried.
    Vec2 useSca{1, 1};
    bool isHaveHand = false;
    Ref<Node> leftHandDot;
    Ref<Node> rightHandDot;

    /// It may be dragged while Using, and in easy mode at all.
    bool isCanDrag = false;
    // Each of these blocks dragging.
    bool isEnable = false;      ///< The tool's own opening runs.
    bool isPauseMove = false;   ///< The tool holds still to work.
    bool isToolEnable = false;  ///< The "ToolEnable" clip runs.
    bool IeDelayMove = false;   ///< A glide runs.
    /// Holds the tool at Ready.
    bool pauseDelay = false;
    /// It has been Ready past its lock.
    bool isControl = false;
    /// It was skipped from its unlock panel.
    bool isJump = false;

    Ref<Node> parentTran;
    Vec2 deVec2Pos{};
    Vec3 defaultPos{};
    Vec3 defaultSca{1};
    Ref<Node> handDot;
    Ref<ClipPlayer> ani;
    Ref<TouchOperatingSystem> touchOperating;
    Ref<ToolTipHand> tipHand;

private:
    void AskToUnlock();
    void FinishSkipped() const;
    /// One step of a glide towards the target, at this share a second; false, with no step, once within `arrival`.
    bool GlideStep(Vec2 target, float rate, float arrival);
    Routine MoveTarget(bool Limit);
    /// Glides to the finger's carrying place, following the finger as it goes; dragging waits for it.
    Routine CatchUpWithFinger();
    /// Glides out from under a panel that covers it.
    Routine ComeIntoSight();
    /// Where a carried tool is held: a little above the finger, so that the finger does not hide it.
    static Vec2 PlaceAboveFinger();
    Vec2 LimitGlide(Vec2 target) const;
    void EndEnableTool();
    void PlayEnableSound1();
    void PlayEnableSound2();

    ToolState state_ = ToolState::Disable;
    bool isLocked_ = false;
    int latestGlide_ = 0;
    /// The hint is hidden only because the tool came near it.
    mutable bool hintMadeWay_ = false;
    /// In this hold, dragging was blocked, and the tool has not followed the finger since.
    bool followPending_ = false;
};

}  // namespace core

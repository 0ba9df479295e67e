#pragma once

#include "core/tools/tool_temp.h"

namespace core {
class DrawDashedLine;
}

namespace tools {

/// Something stuck on the customer. The hands come for it while the player holds it, shake it loose and carry it off.
class RemoveItem : public ToolTemp {
public:
    static void Describe(Schema<RemoveItem>& schema);

    /// Seconds that it has been held, over all presses.
    float Progress() const { return progress_; }
    void Check(ContentCheck& check) const override;

protected:
    void OnCreate() override;
    void OnPress() override;
    void OnDrag() override;

    void StateOnDisable() override {}
    void StateOnReady() override;
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override { StopTaking(); }

    /// Shows the hands this share of the way to the item.
    virtual void Approach(float share);
    void ShowPrompt(bool show) const { SetActiveIfSet(prompt, show); }

    static constexpr Vec3 kInFront{0, 0, -20};
    static constexpr float kLeaveSeconds = 1;

private:
    void MoveLeftHand(float p) const;
    void MoveRightHand(float p) const;

    /// Asks for a press while the item waits, since no hint hand comes for it.
    Ref<Node> prompt;

    Ref<DrawDashedLine> drawDashedLine_;
    float progress_ = 0;
};

/// Takes some further sprites with it.
class RemoveAcne final : public RemoveItem {
public:
    static void Describe(Schema<RemoveAcne>& schema);

private:
    void StateOnUsed() override;

    Refs<SpriteRenderer> removeSprite;
};

class MustacheFoam final : public RemoveItem {};

/// One patch of the acne box, which moves it. On its own it is a removable item that the right hand takes.
class AcnePatchItem final : public RemoveItem {
public:
    static void Describe(Schema<AcnePatchItem>& schema);

    void SetTouchOperating(bool workable);
    /// Where a hand holds it: when it is the first of the box, and when it is a later one.
    Ref<Node> child() const { return child_; }
    Ref<Node> LeftHandDot() const { return leftHandDot; }
    void Check(ContentCheck& check) const override;

private:
    void OnCreate() override;
    void StateOnReady() override;
    void StateOnUsing() override;
    void Approach(float share) override;

    Ref<Node> child_;
};

}  // namespace tools

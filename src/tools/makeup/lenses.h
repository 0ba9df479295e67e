#pragma once

#include "tools/common/carrying_tool.h"

namespace tools {

/// A lens in the case.
class LensesItem final : public Component {
public:
    /// Back to its well.
    void ResetObj() const { GetNode().SetLocalPosition({localPos_, 0}); }

private:
    void OnFirstFrame() override { localPos_ = GetNode().LocalPosition(); }

    Vec2 localPos_{};
};

/// An eye that can wear a lens. Its node is hidden until it does.
class LenseEye final : public Component {
public:
    static void Describe(Schema<LenseEye>& schema);

    void SetEyeSprite(Node& lenseObj);

    /// The lens that was put here last.
    Ref<Node> ToolLense;

private:
    Ref<SpriteRenderer> EyeSprite;
};

/// A fingertip that takes lenses from their case and puts them on the eyes, until the player presses done.
class Lenses final : public CarryingTool {
public:
    static void Describe(Schema<Lenses>& schema);

    void Check(ContentCheck& check) const override;

    Refs<LensesItem> ToolLenses;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;

    Routine MoveLenseToMouse();
    Ref<LensesItem> LensInReach() const;
    void Place(LenseEye& eye);
    void ReturnToCase(LensesItem& lens) const;
    void EndTool();

    Refs<LenseEye> showLenses_;
    Ref<LensesItem> controlLense_;
    bool isGetLense_ = false;
};

}  // namespace tools

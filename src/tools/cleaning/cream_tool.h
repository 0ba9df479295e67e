#pragma once

#include "tools/common/area_tool.h"

namespace tools {

/// A pot of cream, worked in two passes: a spoon lays it on each area, then a finger rubs each one in.
class CreamTool : public AreaTool {
public:
    static void Describe(Schema<CreamTool>& schema);

    /// An animation event: the pot is open and is put down.
    virtual void EnableEnd();
    bool IsFingerPass() const { return isHand; }
    void Check(ContentCheck& check) const override;

protected:
    CreamTool() : AreaTool({.height = 1, .gradient = GradientType::Fading}) {}

    virtual const Refs<Node>& AreasOf(const RoleSpritePath& parts) const = 0;
    virtual void BeginFingerPass();
    void Complete(const Dirt_Face& area) override;

    bool isHand = false;
    Ref<Node> spoonObj;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsed() override;
    bool Step(const Dirt_Face& area) override;

    Routine PackUp();

    Ref<Node> BoxObj;
    /// Where the right hand goes for the finger pass.
    Ref<Node> handTran;
};

/// A cream for the customer's `mustache` areas: in the game, an after-shave balm.
class FaceCream final : public CreamTool {
public:
    static void Describe(Schema<FaceCream>& schema);
    /// The relay doesn't forward its EnableEnd, so a clip on its own node must raise it.
    void Check(ContentCheck& check) const override;

private:
    const Refs<Node>& AreasOf(const RoleSpritePath& parts) const override;
};

/// A scrub for the skin; with the id 4003 a cream for the eyes, and with 4012 a lip scrub that needs no spoon.
class ScrubCream final : public CreamTool {
public:
    void EnableEnd() override;

private:
    const Refs<Node>& AreasOf(const RoleSpritePath& parts) const override;
    void BeginFingerPass() override;
    void Complete(const Dirt_Face& area) override;
};

}  // namespace tools

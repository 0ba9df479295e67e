#pragma once

#include "core/tools/animated_tool.h"
#include "tools/hairstyle/hair_dye_liquid.h"

namespace tools {

/// What the two hair dyes share: a container that the hands open, blobs of dye, and a comb that scoops them up.
class DyeTool : public AnimatedTool {
public:
    static void Describe(Schema<DyeTool>& schema);

    // The events of the opening and scooping clips.
    void ShowLiquid(int id);
    void containerEnd();
    virtual void EnableEnd();
    void combGetLiquid();

    /// The blob on the comb, or none.
    Ref<HairDyeLiquid> CarriedLiquid() const { return dyeLiquid; }

protected:
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;
    void StateOnUsed() override;

    virtual void OnScooped() = 0;
    /// Shows the foam, leaves, packs up and becomes Used.
    Routine PackUp();

    /// In the order in which they are scooped.
    Refs<HairDyeLiquid> liquidObj;
    Ref<HairDyeLiquid> dyeLiquid;
    /// Blobs are being carried.
    bool isGetLiquid = false;
    /// The comb works on the hair.
    bool isWork = false;

private:
    /// Where the right hand goes while the container is opened.
    Ref<Node> rightHandDot1;
    Ref<Node> container;
    Ref<Node> comb;
    Ref<Node> HairFoam;
    Vec3 containerDePos_{};
};

}  // namespace tools

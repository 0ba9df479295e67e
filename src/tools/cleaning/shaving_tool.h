#pragma once

#include "core/audio/source_base.h"
#include "core/tools/eyebrow.h"
#include "core/tools/tool_temp.h"

namespace tools {

/// What the shaver and the razor share: once picked up they are dragged over the customer's `mustache` areas, and work
/// every area in reach without ever leaving Moving.
class ShavingTool : public ToolTemp {
public:
    static void Describe(Schema<ShavingTool>& schema);

    /// What follows the finger.
    virtual Node& Handle() const { return GetNode(); }
    void Check(ContentCheck& check) const override;

protected:
    struct Stroke {
        const char* state;
        AudioClipPtr SourceBase::*sound;
        GradientType gradient;
    };

    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsing() override { Start(WaitTime()); }

    virtual void PickUp() = 0;
    virtual Stroke GetStroke() const = 0;
    virtual void OnAreaDone(const Eyebrow& /*area*/) {}
    virtual void OnProgress(float /*share*/) {}

    /// The pick-up is over: a new hint hand shows the first area.
    void BeginShaving();
    static void RequestGameView();

    float range = 1;

private:
    void OnPress() override;
    void OnDrag() override;
    void OnRelease() override {}
    void DelayClickTool() override;

    void SetTouchOperating(bool workable);
    void Shave(Eyebrow& area);
    Ref<Eyebrow> FirstOpenArea() const;
    Routine WaitTime();

    Refs<Eyebrow> triggerEb_;
    bool isPlayingSound_ = false;
};

}  // namespace tools

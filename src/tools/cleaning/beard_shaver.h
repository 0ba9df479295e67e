#pragma once

#include "tools/cleaning/shaving_tool.h"

namespace tools {

/// An electric shaver, whose head bends into working position when it is picked up.
class BeardShaver final : public ShavingTool {
public:
    static void Describe(Schema<BeardShaver>& schema);

private:
    void StateOnUsed() override;
    void OnReset() override;
    void PickUp() override;
    Stroke GetStroke() const override { return {"scrape", &SourceBase::PaperFrictionFish, GradientType::Fading}; }
    void OnAreaDone(const Eyebrow& area) override;

    void ChangeSprite(bool isStraight) const;

    Ref<Node> straight;
    Ref<Node> bend;
};

}  // namespace tools

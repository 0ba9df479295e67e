#pragma once

#include "tools/makeup/dab_tool.h"

namespace tools {

/// Spreads cream over each blemish, for the puff to rub in.
class Concealer final : public DabTool {
public:
    static void Describe(Schema<Concealer>& schema);

    Concealer() : DabTool(GradientType::FadeIn) {}

    void EnableEnd();

    void Check(ContentCheck& check) const override;

private:
    void StateOnReady() override;
    void DelayOnMoving(bool Limit) override;
    bool Step(const Dirt_Face& area) override { return area.dirtScript->AddCream(); }
    void Complete(const Dirt_Face& area) override;

    Ref<Node> BoxObj;
};

}  // namespace tools

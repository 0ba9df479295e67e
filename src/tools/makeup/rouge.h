#pragma once

#include "tools/makeup/brush_tool.h"

namespace tools {

/// Blush for the cheeks, or powder for the whole face.
class Rouge final : public BrushTool {
public:
    static void Describe(Schema<Rouge>& schema);

    /// Unlike the other boxes, this one stays where the opening left it.
    void EnableEnd() { LeaveBox(); }
    void LipstickEnableEnd() override { EnableEnd(); }

    void Check(ContentCheck& check) const override;

private:
    void StateOnReady() override;
    void StateOnUsed() override;
    const Refs<Node>& TargetsOn(const RoleSpritePath& parts) const;

    /// How far the brush reaches.
    float RoundFloat = 1;
};

}  // namespace tools

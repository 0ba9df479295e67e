#pragma once

#include "engine/vocabulary.h"

namespace core {
class FlatIronHairPoint;
}

namespace tools {

using namespace engine;

/// Fades its node's tint in as some hair points are combed: the lather on a point, or the dye on all the hair.
class CombedFade final : public Component {
public:
    static void Describe(Schema<CombedFade>& schema);

    void Check(ContentCheck& check) const override;

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    Refs<core::FlatIronHairPoint> points;
};

}  // namespace tools

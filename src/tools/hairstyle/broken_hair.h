#pragma once

#include "engine/vocabulary.h"

namespace tools {

/// A piece of hair that sags as it is cut into, and then drops.
class BrokenHair final : public Component {
public:
    static void Describe(Schema<BrokenHair>& schema);

    void CutOut(float delay) { Start(DropHair(delay)); }
    /// Bends the next bone, if one is left.
    void CutHairBone();

private:
    Routine DropHair(float delay);

    /// It is lifted away instead of falling.
    bool isUp = false;
    Refs<Node> hairBone;
    std::size_t boneNum_ = 0;
};

/// The turning marker on a cut point.
class VirtualBox final : public Component {
public:
    static void Describe(Schema<VirtualBox>& schema);

    void SucThis() const { SetActiveIfSet(DashedLine, true); }

private:
    void OnEnable() override;

    /// Shown once the point is cut.
    Ref<Node> DashedLine;
};

}  // namespace tools

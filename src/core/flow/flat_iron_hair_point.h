#pragma once

#include "engine/vocabulary.h"

namespace core {

/// A point of the hair that a tool has to pass over.
class FlatIronHairPoint final : public Component {
public:
    static void Describe(Schema<FlatIronHairPoint>& schema);

    /// Shows the child "Effect", if there is one, with a light tap of the motor.
    void ShowEffect();
    /// Counts this frame's time. True once, when it reaches `proTime`.
    bool AddProgress();

    bool isSuc = false;
    float Progress = 0;
    float proTime = 1;
};

}  // namespace core

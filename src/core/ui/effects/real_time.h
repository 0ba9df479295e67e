#pragma once

#include <string>

#include "engine/vocabulary.h"

namespace core {

/// Runs the particles of its node and of its children on real time, so slowing the game doesn't slow them.
class ParticaleAnimator final : public Component {
public:
    /// The vector in a text such as "(1.5,2,0)". Throws a `ContentError` for any other text.
    static Vec3 Parse(std::string name);

private:
    void OnFirstFrame() override { lastTime = Global<Clock>().realNow; }
    void OnFrame() override;

    double lastTime = 0;
};

/// Puts the animator of its node on real time.
class SetAniUpdate final : public Component {
    void OnFirstFrame() override;
};

}  // namespace core

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autoplay/intent.h"
#include "core/tools/tool_base.h"

namespace autoplay {

using core::ToolBase;
using core::ToolState;

/// How one use of a tool is played. It is asked once a frame while the tool is current, its disc is closed and no
/// panel is open. It may read the scene and remember things, but never changes the game.
using Tactic = std::function<Intent()>;

/// Says how a tool class is played; each file in tactics/ defines a few of these. A class that has none is carried to
/// wherever its hint hand points, as a new player would.
class TacticFor {
public:
    /// `make` gets the tool when it becomes current, and a source for the player's whims.
    TacticFor(std::string toolClass, std::function<Tactic(ToolBase&, Random&)> make);

    static Tactic Make(ToolBase& tool, Random& random);
};

/// Carries the tool to the hint hand's target or, with no hint, to its trigger point.
Intent FollowHint(const ToolBase& tool);

/// Rubs back and forth over some sprites, in rows, and starts again when it has been everywhere.
class Scrub {
public:
    Scrub(const Refs<Node>& sprites, float rowGap);

    /// Where a tip that is now at `tip` should head.
    Vec2 Next(Vec2 tip);
    int Laps() const { return static_cast<int>(next_ / route_.size()); }

private:
    std::vector<Vec2> route_;
    std::size_t next_ = 0;
};

}  // namespace autoplay

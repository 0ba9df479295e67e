#pragma once

#include "core/tools/eyebrow.h"
#include "engine/animation/animator.h"

namespace tools {

/// One target area of a tool, as the tool finds it when it becomes Ready.
struct Dirt_Face {
    /// Where an area keeps its dashed frame.
    enum class Frame : std::uint8_t { None, Named, OnItsNode };

    Dirt_Face(Node& node, Frame frame);

    Vec2 Position() const { return Dirt->Position(); }
    void DrawFrame() const;
    void HideFrame() const;

    Ref<Node> Dirt;
    Ref<Eyebrow> dirtScript;
    Ref<Animator> dirtAni;
    Ref<DrawDashedLine> dashedLine;
};

}  // namespace tools

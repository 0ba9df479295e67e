/*
 * Collects an area's components once, so that tools needn't look them up on every frame.
 */
#include "tools/common/dirt_face.h"

#include "core/rig/draw_dashed_line.h"

namespace tools {

Dirt_Face::Dirt_Face(Node& node, Frame frame)
    : Dirt(node), dirtScript(node.Get<Eyebrow>()), dirtAni(node.Get<Animator>()) {
    // This reads through dirtScript, so the node needs an Eyebrow. Without a frame, dashedLine
    // stays null and DrawFrame and HideFrame do nothing.
    if (frame == Frame::Named) dashedLine = dirtScript->dashedLine;
    if (frame == Frame::OnItsNode) dashedLine = node.Get<DrawDashedLine>();
}

void Dirt_Face::DrawFrame() const {
    if (dashedLine) dashedLine->DrawLine();
}

void Dirt_Face::HideFrame() const {
    if (dashedLine) dashedLine->OnHide();
}

}  // namespace tools

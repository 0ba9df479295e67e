#pragma once

#include "tools/common/skeleton_tool.h"

namespace tools {

/// A board whose edge scrapes the growths under `parent` off the face. They stick to it and go home with it.
class RubbingBoard final : public SkeletonTool {
public:
    static void Describe(Schema<RubbingBoard>& schema);
    void Check(ContentCheck& check) const override;

    Ref<Node> Tip() const override { return findTrans; }
    Refs<Node> Goals() const override { return State() == core::ToolState::Moving ? args : Refs<Node>(); }

private:
    void OnFirstFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void StateOnUsed() override;
    void TestTrigger() override;

    /// The scraping edge.
    Ref<Node> findTrans;
    Ref<Node> parent;
    /// The holders of the strands that are still on the face.
    Refs<Node> args;
};

}  // namespace tools

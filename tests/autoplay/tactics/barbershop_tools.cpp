#include "autoplay/tactic.h"
#include "tools/common/skeleton_tool.h"

namespace autoplay {
namespace {

/// Brings the tool's tip to each of its rings. The finger stays down between them, since lifting it puts the tool back.
Tactic VisitRings(ToolBase& base, Random& /*random*/) {
    return [&tool = dynamic_cast<tools::SkeletonTool&>(base)] {
        const Refs<Node> goals = tool.Goals();
        if (goals.empty()) return Hold(tool.GetNode());
        return Carry(tool.GetNode(), tool.Tip(), goals.front()->Position());
    };
}

const TacticFor kFaceWash("FaceWash", VisitRings);
const TacticFor kRubbingBoard("RubbingBoard", VisitRings);
const TacticFor kAcneCream("AcneCream", VisitRings);
const TacticFor kHairbrush("Hairbrush", VisitRings);
const TacticFor kScissor("Scissor", VisitRings);
const TacticFor kElectricIron("ElectricIron", VisitRings);
const TacticFor kHairDye("HairDye", VisitRings);

}  // namespace
}  // namespace autoplay

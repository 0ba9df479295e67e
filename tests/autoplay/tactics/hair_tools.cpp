#include "autoplay/tactic.h"
#include "tools/hairstyle/hair_dye_cream.h"

namespace autoplay {
namespace {

/// It is the blob that has to reach its spot, and it sits a little off the comb's tip.
Tactic DyeComb(ToolBase& tool, Random& /*random*/) {
    return [&comb = dynamic_cast<tools::HairDyeCream&>(tool)] {
        const Ref<tools::HairDyeLiquid> blob = comb.CarriedLiquid();
        if (!blob || comb.IsDragBlocked()) return FollowHint(comb);
        return Carry(comb.GetNode(), blob->GetNode(), blob->tarTran->Position());
    };
}

const TacticFor kDyeComb("HairDyeCream", DyeComb);

}  // namespace
}  // namespace autoplay

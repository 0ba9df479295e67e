/*
 * Checks how a figure's parts are found by node path or list position, and how a skeleton's
 * anchors move. The tests build small node trees by hand, with names that the lookups depend on,
 * and compare the nodes returned.
 */
#include "core/flow/role_sprite_path.h"

#include <gmock/gmock.h>

#include "core/flow/character_skeleton.h"
#include "engine/base/errors.h"
#include "support/test_world.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Figure = support::WorldTest;

TEST_F(Figure, LookupsFollowTheFixedPathsAndAMissingOneIsAFault) {
    Node& figure = AddNode("Figure");
    auto& parts = figure.Add<RoleSpritePath>();
    Node& hair = figure.AddChild("Hair");
    const Ref<Node> before = hair.AddChild("Hair-1");
    const Ref<Node> piece = before->AddChild("hair-2");
    const Ref<Node> after = hair.AddChild("Hair-2");
    const Ref<Node> trigger = hair.AddChild("TriggerTran");
    parts.EyeShadow = {trigger, piece, before, after};
    parts.ScissorsHair = {after};

    // The piece inside Hair-1 comes before Hair-1 itself. Index 5 has no hair and gives an empty
    // list, while index 2 expects nodes that this tree lacks and throws.
    EXPECT_THAT(parts.getHair(0), ElementsAre(piece, before));
    EXPECT_THAT(parts.getHair(5), IsEmpty());
    EXPECT_THROW(parts.getHair(2), Fault);
    // Eye shadows lie in pairs: index 1 takes entries 2 and 3 of the list.
    EXPECT_THAT(parts.getEyeShadow(1), ElementsAre(before, after));
    EXPECT_EQ(parts.getHairTriggerPoint(7), trigger);
    EXPECT_FALSE(parts.getHairTriggerPoint(1));
    EXPECT_THAT(parts.getScissorsHair(Attribution::Fish), ElementsAre(after));
    EXPECT_THROW(parts.getScissorsHair(Attribution::All), Fault);

    parts.SetRoleState(false);
    EXPECT_TRUE(after->IsActive() && !before->IsActive() && !piece->IsActive());
}

TEST_F(Figure, ASkeletonsAnchorComesNearerWithEveryCallThatIsNoReset) {
    Node& node = AddNode("Skeleton");
    // Kept inactive until the anchors are set, so the component does not wake up without them.
    node.SetActive(false);
    auto& skeleton = node.Add<CharacterSkeleton>();
    skeleton.leftHairTrans = skeleton.rightHairTrans = skeleton.downHairTrans = node.AddChild("Other");
    skeleton.topHairTrans = node.AddChild("Top");
    node.SetActive(true);

    // The 1 in second place moves the top anchor, and the zeros leave the node shared by the other
    // three alone. Two calls bring the top to -10; the reset neither adds to that nor undoes it.
    for (const bool reset : {false, false, true}) skeleton.SetPos({0, 1, 0, 0}, reset);
    EXPECT_EQ(skeleton.topHairTrans->Position().z, -10);
    EXPECT_EQ(skeleton.leftHairTrans->Position().z, 0);
}

}  // namespace
}  // namespace core

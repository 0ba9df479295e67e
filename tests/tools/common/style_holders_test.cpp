/*
 * Checks that the hair and lipstick holders turn on a style only for an id in their list.
 */
#include "tools/common/style_holders.h"

#include "support/test_world.h"

namespace tools {
namespace {

using StyleHolders = support::WorldTest;

TEST_F(StyleHolders, AnIdOutOfRangeChangesNothing) {
    Node& style = AddNode("Style");
    style.AddChild("Gloss").Add<SpriteRenderer>();
    auto& hair = AddNode("Hair").Add<DIYHairItem>();
    auto& lips = AddNode("Lips").Add<DIYLipstickItem>();
    hair.diySprite = {style.Add<DIYHairStainItem>()};
    lips.diySprite = {style.Add<SpriteRenderer>()};
    style.SetActive(false);

    // Each list has one entry, so these are the ids just outside it on both sides.
    for (const int id : {-1, 1}) {
        EXPECT_FALSE(hair.SetSprite(id));
        EXPECT_TRUE(lips.SetSprite(id).empty());
    }
    EXPECT_FALSE(style.IsActive() || hair.controlSprite || lips.controlSprite);

    EXPECT_TRUE(hair.SetSprite(0));
    // The style's own renderer and that of its child Gloss.
    EXPECT_EQ(lips.SetSprite(0).size(), 2U);
    EXPECT_TRUE(style.IsActive());
}

}  // namespace
}  // namespace tools

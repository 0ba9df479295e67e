/*
 * Copies a node tree and checks that references within it lead to the copied parts while those to
 * outside nodes stay as they were. Linked holds references both directly and inside a plain
 * struct, and notes in OnCreate what it could read through them.
 */
#include <gmock/gmock.h>

#include "support/test_world.h"

namespace engine {
namespace {

class Linked;

struct Link {
    static void Describe(Schema<Link>& schema);
    Ref<Linked> to;
};

class Linked final : public Component {
public:
    static void Describe(Schema<Linked>& schema) {
        schema.Optional("nodes", &Linked::nodes);
        schema.Optional("links", &Linked::links);
        schema.Optional("count", &Linked::count);
    }

    Refs<Node> nodes;
    std::vector<Link> links;
    int count = 0;
    int countSeenOnCreation = 0;

private:
    void OnCreate() override { countSeenOnCreation = links.empty() ? 0 : links[0].to->count; }
};

void Link::Describe(Schema<Link>& schema) {
    schema.Required("to", &Link::to);
}

using CopyTest = support::WorldTest;

TEST_F(CopyTest, InnerReferencesPointIntoTheCopyAndAreSetBeforeAnyHook) {
    Node& outside = AddNode("Outside");
    Node& original = AddNode("Original");
    auto& top = original.Add<Linked>();
    auto& inner = original.AddChild("Inner").Add<Linked>();
    inner.count = 7;
    inner.SetEnabled(false);
    top.nodes = {inner.GetNode(), outside};
    top.links = {{inner}};

    Node& copy = original.CopyTo(world.Scene());

    const Linked& copiedTop = *copy.Get<Linked>();
    const Ref<Node> copiedInner = copy.Find("Inner");
    EXPECT_EQ(copiedTop.nodes, (Refs<Node>{copiedInner, outside}));
    EXPECT_EQ(copiedTop.links[0].to, copiedInner->Get<Linked>());
    // The original's links were filled after it was created, and this field is not described, so
    // the 7 can only have been read by the copy's own hook through its copied link.
    EXPECT_EQ(copiedTop.countSeenOnCreation, 7);
    EXPECT_FALSE(copiedInner->Get<Linked>()->IsEnabled());
}

}  // namespace
}  // namespace engine

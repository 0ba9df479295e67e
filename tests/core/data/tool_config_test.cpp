/*
 * Checks the lists of locked tools, clothes and discs: how they are built from flags, looked up by
 * key and emptied by unlocking. WithLocks supplies a small configuration whose lists are already
 * loaded. The random draws use a fixed seed, so a run can be repeated.
 */
#include "core/data/tool_config.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/random.h"

namespace core {
namespace {

using engine::Prefab;

// Tools 2 and 3, the garment Ada-1 and the disc Ada-5-2 are locked. The flags alone do nothing
// until LoadLockedLists has turned them into lists.
ToolConfig WithLocks() {
    ToolConfig config;
    config.toolInfos = {
        {._name = "free", .ID = 1}, {._name = "comb", .ID = 2, .Locked = true}, {.ID = 3, .Locked = true}};
    config.roleItems = {{"Ada", {{1, Prefab("ada#Dress"), true}, {2, Prefab("ada#Comb")}}},
                        {"Jon", {{1, Prefab("jon#Suit")}, {2, Prefab("jon#Comb")}}}};
    config.allDiyDisc = {{"Ada-5-1", false}, {"Ada-5-2", true}};
    config.LoadLockedLists();
    return config;
}

TEST(ToolConfig, LocksFollowTheFlagsUntilUnlocked) {
    ToolConfig config = WithLocks();
    EXPECT_EQ(config.GetToolIsLocked(1), nullptr);
    ASSERT_EQ(config.lockedTool.size(), 2U);
    // A locked tool gets its prefab from the role item with the same ID, here Ada's rather than
    // Jon's. Tool 3 has no such item, so its prefab stays empty.
    EXPECT_EQ(config.GetToolIsLocked(2)->Prefab.Name(), "ada#Comb");
    EXPECT_FALSE(config.GetToolIsLocked(3)->Prefab);
    config.UnlockedTool(2);
    EXPECT_EQ(config.GetToolIsLocked(2), nullptr);
    // Unlocking takes the tool off the locked list but keeps its general entry.
    EXPECT_EQ(config.GetInfos(2)->_name, "comb");

    EXPECT_EQ(config.GetClothingIsLocked("Jon-1"), nullptr);
    EXPECT_NE(config.GetClothingIsLocked("Ada-1"), nullptr);
    config.UnlockedClothing("Ada-1");
    EXPECT_EQ(config.GetClothingIsLocked("Ada-1"), nullptr);

    EXPECT_FALSE(config.GetDiyDiscIsLocked("Ada-5-1"));
    EXPECT_TRUE(config.UnlockedDiyDisc("Ada-5-2"));
    // The result tells whether this call did the unlocking, so a repeat gives false.
    EXPECT_FALSE(config.UnlockedDiyDisc("Ada-5-2"));
    EXPECT_TRUE(config.GetDiyDiscIsHaveById("Ada-5-2"));
}

TEST(ToolConfig, RandomUnlocksEmptyTheListsAndThenGiveNothing) {
    ToolConfig config = WithLocks();
    engine::Random random(1);
    const int first = config.GetRanLocked(random).value().ID;
    // A draw also unlocks what it returns: two locked tools give two different IDs, and the third
    // draw is empty.
    EXPECT_NE(config.GetRanLocked(random).value().ID, first);
    EXPECT_FALSE(config.GetRanLocked(random));
    EXPECT_TRUE(config.GetRanLockedClothing(random));
    EXPECT_FALSE(config.GetRanLockedClothing(random));
    EXPECT_TRUE(config.GetRanLockedDiyDisc("Ada", random));
    EXPECT_FALSE(config.GetRanLockedDiyDisc("Ada", random));
}

TEST(ToolConfig, ARandomSwatchSuitsTheCustomerIfAnyDoes) {
    using Ids = std::set<std::string>;
    // Customer, locked discs, and the discs that may be drawn. In the second case none suits Jon,
    // so any locked one will do; the third names no customer and rules nothing out.
    const std::tuple<std::string, Ids, Ids> cases[] = {
        {"Jon", {"J1-5-2", "A1-5-3", "B2-7-1"}, {"J1-5-2", "B2-7-1"}},
        {"Jon", {"A1-5-3", "M2-5-1"}, {"A1-5-3", "M2-5-1"}},
        {"", {"A1-5-3", "B2-7-1"}, {"A1-5-3", "B2-7-1"}},
    };
    engine::Random random(1);
    for (const auto& [name, locked, expected] : cases) {
        Ids seen;
        // Each round needs a new configuration because the draw unlocks its disc. With two equally
        // likely discs, 50 rounds practically cannot miss one.
        for (int round = 0; round < 50; ++round) {
            ToolConfig config;
            for (const std::string& id : locked) config.lockedDiyDisc.push_back({id, true});
            const std::string id = config.GetRanLockedDiyDisc(name, random).value().ID;
            EXPECT_FALSE(config.GetDiyDiscIsLocked(id));
            seen.insert(id);
        }
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace
}  // namespace core

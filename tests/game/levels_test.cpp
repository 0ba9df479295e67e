/*
 * Plays the levels through to check what each tool does to the customer's picture, what the title
 * says meanwhile, and that no registered tool class goes unplayed. A launched game is driven by a
 * Player, whose PlayUntil carries play on until a condition on the game's own state holds; the
 * checks then read that state, the title text or a portrait. Each level gets a fresh game, so
 * nothing carries over from one to the next. The picture checks need her idle movement stopped
 * first, or it would count as a tool's work.
 */
#include <gmock/gmock.h>

#include <set>

#include "autoplay/player.h"
#include "core/data/game_data.h"
#include "core/flow/level_manager.h"
#include "core/tools/headwear.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"

namespace autoplay {
namespace {

using namespace core;

/// Stops her breathing and blinking.
void HoldStill(Node& figure) {
    figure.Get<ClipPlayer>()->Stop();
    // The blink has a clip player of its own, which stopping the figure's does not reach.
    figure.Find("Blink")->Get<ClipPlayer>()->Stop();
}

// Counts the texels whose largest colour channel difference exceeds the step; alpha is ignored.
// With a step of 12, a green going from 100 to 112 is not counted, and one going to 113 is. Both
// pictures must have the same size, as the index runs over the first one's texels alone.
int CountChanged(const Bitmap& before, const Bitmap& after) {
    constexpr int kVisibleStep = 12;
    int changed = 0;
    for (std::size_t i = 0; i < before.Texels().size(); ++i) {
        const Texel a = before.Texels()[i];
        const Texel b = after.Texels()[i];
        changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kVisibleStep ? 1 : 0;
    }
    return changed;
}

using EachLevel = testing::TestWithParam<int>;

TEST_P(EachLevel, EveryToolIsNamedAtWorkAndChangesThePictureOfTheCustomer) {
    constexpr int kFewestChanged = 25;
    constexpr int kHeight = 300;
    Launched game({.firstLevel = GetParam(), .fps = 30, .size = {180, 320}});
    Player player(game);
    player.PlayUntil([] { return TrayHolder() && Customer().usedTool(); });
    HoldStill(CustomerParts().GetNode());
    player.Wait(0.2F);
    const Bitmap first = game.Portrait(kHeight);
    player.Wait(0.3F);
    // The same threshold serves both ways: idle time must stay under 25 texels, so that a tool
    // reaching 25 has done it by itself.
    ASSERT_LT(CountChanged(first, game.Portrait(kHeight)), kFewestChanged) << "time alone must not count as a change";

    for (const ToolGroup& tray : Customer().Trays()) {
        for (const Ref<ToolBase>& tool : tray.tools) {
            player.PlayUntil([&] { return tool->State() != ToolState::Disable; });
            // Taken as soon as the tool leaves Disable, before it works; any later and part of its
            // effect would already be in the picture.
            const Bitmap before = game.Portrait(kHeight);
            // A tool may pass Using by and be Used already, so the wait accepts any later state,
            // and the title is checked only if Using is really seen.
            player.PlayUntil([&] { return tool->State() >= ToolState::Using; });
            if (tool->State() == ToolState::Using) {
                EXPECT_NE(UIManager::instance->gamePanel->toolText->GetText(), "") << tool->GetNode().Name();
            }
            player.PlayUntil([&] { return tool->State() == ToolState::Used; });
            EXPECT_GE(CountChanged(before, game.Portrait(kHeight)), kFewestChanged) << tool->GetNode().Name();
        }
    }
}

// The old clothes come off as the first part of the outfit's step, and the title says so from then on.
TEST(Levels, TheOutfitsStepIsNamedWhileTheOldClothesComeOff) {
    for (const int level : {1, 2}) {
        Launched game({.firstLevel = level, .fps = 30});
        Player player(game);
        player.PlayUntil([] { return TrayHolder() && Customer().usedTool(); });
        ASSERT_FALSE(Customer().clothings.empty()) << "level " << level;
        player.PlayUntil([] {
            return std::ranges::any_of(Customer().clothings,
                                       [](Ref<Headwear> item) { return item->state() == HeadWearState::remove; });
        });
        EXPECT_EQ(UIManager::instance->gamePanel->toolText->GetText(), "New outfit") << "level " << level;
    }
}

// A hat, tiara or crown that is being taken off or put back has the title to itself: the tiara that went back on after
// the iron was titled as the outfit that waited for it. The outfit's name comes as its old clothes come off.
TEST(Levels, TheTitleNamesTheHeadwearWhileItIsTakenOffOrPutBack) {
    for (const int level : {4, 13, 14}) {
        Launched game({.firstLevel = level, .fps = 30});
        Player player(game);
        player.PlayUntil([] { return TrayHolder() && Customer().usedTool(); });
        ASSERT_FALSE(Customer().headwears.empty()) << "level " << level;
        const auto isIn = [](const Refs<Headwear>& items, HeadWearState state) {
            return std::ranges::any_of(items, [state](Ref<Headwear> item) { return item->state() == state; });
        };
        // These counts keep the test from passing on a level where neither state ever came up.
        int headwearFrames = 0;
        int outfitFrames = 0;
        std::set<std::string> wrongTitles;
        // The condition doubles as an observer: it samples title and states at each call, and ends
        // the play only when VicEffect shows.
        player.PlayUntil([&] {
            const std::string& title = UIManager::instance->gamePanel->toolText->GetText();
            const bool handled =
                isIn(Customer().headwears, HeadWearState::remove) || isIn(Customer().headwears, HeadWearState::puton);
            const bool undressing = isIn(Customer().clothings, HeadWearState::remove);
            headwearFrames += handled ? 1 : 0;
            outfitFrames += undressing ? 1 : 0;
            // Should both happen at once, no title could satisfy the two, so an overlap is
            // reported as well.
            if ((handled && title != "Accessory") || (undressing && title != "New outfit")) wrongTitles.insert(title);
            return LevelManager::instance->VicEffect->IsActive();
        });
        EXPECT_GT(headwearFrames, 0) << "level " << level;
        EXPECT_GT(outfitFrames, 0) << "level " << level;
        EXPECT_THAT(wrongTitles, testing::IsEmpty()) << "level " << level;
    }
}

// The end of Range is exclusive, hence the added one: a count of 3 gives levels 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::Range(1, GameData::kLevelCount + 1));

/// The names of the tool classes on the trays of a level, or of a scene with its own tool list.
std::set<std::string> ToolClassesOf(Settings settings) {
    Launched game(settings);
    Player(game).PlayUntil([] { return static_cast<bool>(TrayHolder()); });
    std::set<std::string> classes;
    for (const Ref<ToolBase>& tool : TrayHolder()->GetNode().GetAllInChildren<ToolBase>()) {
        // Names are copied into strings, so the set outlives the game that ends with this
        // function.
        classes.insert(tool->Type().name);
    }
    return classes;
}

TEST(Levels, EveryToolClassIsPlayedInALevelOrAScene) {
    std::set<std::string> played = ToolClassesOf({.scene = "Barbershop"});
    for (int level = 1; level <= GameData::kLevelCount; ++level) played.merge(ToolClassesOf({.firstLevel = level}));

    const Launched game({});
    std::vector<std::string> unplayed;
    for (const ComponentType* type : Global<Registry>().Types()) {
        const std::unique_ptr<Component> made(type->make());
        // The registry holds components of other kinds too, so one of each type is made and the
        // cast picks out the tools; the unique_ptr frees it at the end of the turn.
        if (dynamic_cast<ToolBase*>(made.get()) && !played.contains(type->name)) unplayed.push_back(type->name);
    }
    EXPECT_THAT(unplayed, testing::IsEmpty()) << "played: " << testing::PrintToString(played);
}

}  // namespace
}  // namespace autoplay

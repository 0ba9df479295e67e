/*
 * Checks how a language table is read, how texts on screen follow the system language, and how
 * NumberManager writes seconds. The fixture packs two tiny tables in memory, so each expected
 * string can be traced to one of their lines.
 */
#include "core/ui/localization.h"

#include "core/ui/number_manager.h"
#include "engine/runtime/system_language.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

namespace core {
namespace {

class Localization : public support::WorldTest {
protected:
    Localization() {
        Provide(std::make_shared<Assets>(Pack::FromEntries({
            {{AssetKind::Text, "Localization/English"}, "heading\n\na = b = c\nlines = x\\ny\na = later\n门 = Door"},
            {{AssetKind::Text, "Localization/Chinese"}, "门 = 大门\n"},
        })));
    }
};

TEST_F(Localization, ReadsATable) {
    XLocalization::SetLanguage("English");
    // Only the first equals sign splits a line, and the first of two lines with the same key wins
    // over "later".
    EXPECT_EQ(XLocalization::Get("a"), "b = c");
    // The table holds a backslash and an n, which reading turns into a real line break.
    EXPECT_EQ(XLocalization::Get("lines"), "x\ny");
    EXPECT_EQ(XLocalization::Get("heading"), "heading");
    // A language without a table gives each key back as its own text.
    XLocalization::SetLanguage("Klingon");
    EXPECT_EQ(XLocalization::Get("a"), "a");
}

TEST_F(Localization, TheSystemLanguageReachesTextsMadeEarlier) {
    auto label = std::make_unique<Node>("Label");
    const Text& text = label->Add<Text>();
    label->Add<XLocalize>().Key = "门";
    world.Scene().Adopt(std::move(label));
    EXPECT_EQ(text.GetText(), "门");

    // Both Chinese scripts share one table, and a system language without a table falls back to
    // English. Each new NumberManager applies the system name, and the label made before it must
    // follow.
    for (const auto& [system, shown] : {std::pair{"ChineseTraditional", "大门"}, {"Japanese", "Door"}}) {
        Global<SystemLanguage>().name = system;
        AddNode("Language").Add<NumberManager>();
        RunFrames(1);
        EXPECT_EQ(text.GetText(), shown);
    }
}

TEST(NumberManager, FormatsSeconds) {
    // 90005 seconds are 25 hours and 5 seconds. Whole days are dropped, which leaves 1h.
    for (const auto& [seconds, text] : {std::pair{"", ""}, {"59", "59s"}, {"61", "1m:1s"}, {"90005", "1h:0m:5s"}}) {
        EXPECT_EQ(NumberManager::formatDateTime(seconds), text);
    }
}

}  // namespace
}  // namespace core

/*
 * Checks the localization tables against the game's data: the keys in use and the keys of both
 * tables are gathered into one set, which each table must then cover. The characters of the texts
 * are looked up in the typeface as well. A game is launched first because the keys are read
 * through its global assets and configuration.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "autoplay/player.h"
#include "core/data/game_data.h"
#include "core/story/plot_config.h"
#include "engine/assets/assets.h"
#include "engine/ui/text/typeface.h"
#include "engine/ui/text/utf8.h"

namespace autoplay {
namespace {

using Keys = std::set<std::string>;

// Splits at the first separator, so a text may contain one but a key may not: "a = b = c" gives
// the key "a" and the text "b = c". Lines without a separator are passed over, and a repeated key
// fails the test.
std::map<std::string, std::string> ReadTable(const std::string& language) {
    const std::string separator = " = ";
    std::map<std::string, std::string> table;
    std::istringstream lines(Global<Assets>().GetPack()->Read(AssetKind::Text, "Localization/" + language));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(separator);
        if (at == std::string::npos) continue;
        EXPECT_TRUE(table.emplace(line.substr(0, at), line.substr(at + separator.size())).second) << "twice: " << line;
    }
    return table;
}

// Walks lists and maps to any depth; other values end the recursion.
void CollectKeys(const Value& value, Keys& keys) {
    if (value.IsList()) {
        for (const Value& item : value.AsList()) CollectKeys(item, keys);
    }
    if (!value.IsMap()) return;
    for (const auto& [name, inner] : value.AsMap()) {
        if (name == "XLocalize") keys.insert(inner.At("Key").AsText());
        if (name == "ToolName") keys.insert(inner.AsText());
        CollectKeys(inner, keys);
    }
}

Keys KeysInUse() {
    // Three keys are given by hand, the rest come from the data.
    Keys keys{"关卡", "confirm", "Next!"};
    const Assets& assets = Global<Assets>();
    for (const AssetKind kind : {AssetKind::Scene, AssetKind::Template}) {
        for (const std::string& name : assets.GetPack()->Names(kind)) CollectKeys(assets.ReadValue(kind, name), keys);
    }
    for (const core::ToolInfo& tool : core::GameData::toolConfig().toolInfos) keys.insert(tool._name);
    for (const core::PlotStage& stage : core::PlotConfig::Load().plotStages) {
        for (const core::PlotInfo& line : stage.plotInfos) keys.insert(line.label);
    }
    return keys;
}

TEST(Texts, EveryKeyIsInBothLanguagesAndTheFontsHaveEveryGlyph) {
    Launched game({});
    Player(game).Wait(1);
    const auto typeface = Global<Assets>().Load<Typeface>("main");
    const std::array tables{ReadTable("English"), ReadTable("Chinese")};
    Keys wanted = KeysInUse();
    for (const auto& table : tables) {
        for (const auto& [key, text] : table) {
            // Keys of the tables themselves are wanted too, so one that a single language has is
            // reported even if nothing uses it. The comparison needs its own loop, after both
            // tables have been added.
            wanted.insert(key);
            for (const char32_t glyph : DecodeUtf8(text)) EXPECT_TRUE(typeface->Has(glyph)) << text;
        }
    }
    for (const auto& table : tables) {
        for (const std::string& key : wanted) EXPECT_TRUE(table.contains(key)) << key;
    }
}

}  // namespace
}  // namespace autoplay

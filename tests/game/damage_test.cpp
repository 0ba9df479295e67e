/*
 * Launches the game on damaged preferences, text tables and channel configuration, and expects
 * each launch to reach the first line of story without an exception. Damaged spoils a text, and
 * the fixture feeds it in either as a preferences file in a temporary folder or as one changed
 * entry in a copy of the shipped pack.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "autoplay/player.h"
#include "engine/assets/pack.h"
#include "engine/base/files.h"

namespace autoplay {
namespace {

using namespace engine;

constexpr int kTries = 12;

/// Cut short, or with a few bytes changed: to anything, or to one that the text has elsewhere and so may still parse.
std::string Damaged(std::string text, Random& random) {
    if (random.Index(3) == 0) return text.substr(0, random.Index(text.size()));
    const bool foreign = random.Index(2) == 0;
    // At least one byte and at most about one in fifty: a text of 1000 bytes gets between 1 and 21
    // changes.
    for (std::size_t changes = 1 + random.Index(1 + text.size() / 50); changes > 0; --changes) {
        const char byte = foreign ? static_cast<char>(random.Int(0, 255)) : text[random.Index(text.size())];
        text[random.Index(text.size())] = byte;
    }
    return text;
}

class Damage : public testing::Test {
protected:
    /// The game has to reach its first line of story and draw it, without a fault.
    static void ExpectPlayable(const std::filesystem::path& folder, const std::shared_ptr<Pack>& pack,
                               const std::string& language = "en") {
        Launched game({.fps = 15, .size = {135, 240}, .language = language}, folder, pack);
        Player player(game);
        // Takes a screenshot too, so that a fault in drawing the story is caught along with one in
        // loading it.
        EXPECT_NO_THROW({
            player.PlayUntil([&player] { return player.PromptName() == "story"; });
            game.Screenshot();
            player.Wait(1);
        });
    }

    void ExpectPlayableWith(const std::string& preferences) {
        SCOPED_TRACE(preferences);
        const support::TempFolder folder;
        // The file has to be in place before the launch, and each call uses a new folder so that
        // nothing carries over from the attempt before.
        ReplaceFile(folder.Path() / "preferences.json", preferences);
        ExpectPlayable(folder.Path(), shipped);
    }

    void ExpectPlayableWithDamaged(const std::string& text, const std::string& language) {
        PackEntries entries;
        // Copies the kinds from 0 up to Font, which relies on Font having the highest number. A
        // kind numbered after it would be left out of the copy.
        for (int number = 0; number <= static_cast<int>(AssetKind::Font); ++number) {
            const auto kind = static_cast<AssetKind>(number);
            for (const std::string& name : shipped->Names(kind)) entries[{kind, name}] = shipped->Read(kind, name);
        }
        for (int attempt = 0; attempt < kTries; ++attempt) {
            SCOPED_TRACE(text + ", attempt " + std::to_string(attempt));
            // Starts from the shipped text each time, so the damage does not pile up over the
            // attempts.
            entries[{AssetKind::Text, text}] = Damaged(shipped->Read(AssetKind::Text, text), random);
            ExpectPlayable({}, Pack::FromEntries(entries), language);
        }
    }

    /// As a player leaves them after a level.
    std::string PlayedPreferences() const {
        // Declared before the game, so the folder outlives it.
        const support::TempFolder folder;
        Launched game({.fps = 15}, folder.Path(), shipped);
        Player(game).PlayLevel();
        return ReadFile(folder.Path() / "preferences.json").value();
    }

    std::shared_ptr<Pack> shipped = ShippedPack();
    // A fixed seed, so the same damage comes back on every run and a failed attempt can be
    // repeated.
    Random random{1};
};

TEST_F(Damage, ToThePreferencesLeavesTheGamePlayable) {
    const std::string played = PlayedPreferences();
    for (int attempt = 0; attempt < kTries; ++attempt) ExpectPlayableWith(Damaged(played, random));
    // Very deep nesting that is never closed, to try how the reader copes with depth and not just
    // with wrong values.
    ExpectPlayableWith(std::string(100000, '['));

    for (const char* absurd : {"-2147483648", "2147483647", "1e38", R"("")", R"("99999-99-99 99:99:99")", "[{}]"}) {
        nlohmann::json values = nlohmann::json::parse(played);
        // Every preference gets the same absurd value at once. The file remains valid JSON, so it
        // gets past the parser and the code that uses the values is put to the test.
        for (nlohmann::json& value : values) value = nlohmann::json::parse(absurd);
        ExpectPlayableWith(values.dump());
    }
}

TEST_F(Damage, ToATextTableLeavesTheGamePlayable) {
    // The language goes with the damaged table, so that the game runs in the language whose texts
    // were spoiled.
    ExpectPlayableWithDamaged("Localization/English", "en");
    ExpectPlayableWithDamaged("Localization/Chinese", "zh");
}

TEST_F(Damage, ToTheChannelConfigurationLeavesTheGamePlayable) {
    ExpectPlayableWithDamaged("Configs/SDKConfig", "en");
}

}  // namespace
}  // namespace autoplay

/*
 * Sets the language at the start of the game, and turns counts of seconds into short texts. The
 * two tasks share no state.
 */
#include "core/ui/number_manager.h"

#include <fmt/core.h>

#include <charconv>

#include "core/ui/localization.h"
#include "engine/runtime/system_language.h"
#include "engine/storage/preferences.h"

namespace core {
namespace {

constexpr long long kMinute = 60;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;

}  // namespace

std::string NumberManager::formatDateTime(const std::string& secondTime) {
    LogError("Time:" + secondTime);
    std::string text;
    long long seconds = 0;
    if (std::from_chars(secondTime.data(), secondTime.data() + secondTime.size(), seconds).ec == std::errc{}) {
        if (seconds % kDay >= kHour) text += fmt::format("{}h:", seconds % kDay / kHour);
        // Tests what is left of the day, not of the hour, so that minutes stay in once hours are
        // shown: 3605 gives "1h:0m:5s", while 59 gives just "59s".
        if (seconds % kDay >= kMinute) text += fmt::format("{}m:", seconds % kHour / kMinute);
        text += fmt::format("{}s", seconds % kMinute);
    }
    LogError("转换Time:" + text);
    return text;
}

void NumberManager::OnFirstFrame() {
    Lan = Global<SystemLanguage>().name;
    const bool chinese = Lan == "ChineseSimplified" || Lan == "ChineseTraditional" || Lan == "Chinese";
    // The name is also the last part of the path of the table, such as "Localization/Chinese", so
    // an asset has to exist under each of the two.
    const std::string language = chinese ? "Chinese" : "English";
    LogInfo("本地语言" + language);
    Global<Preferences>().SetString("GameLanguage", language);
    XLocalization::SetLanguage(language);
}

}  // namespace core

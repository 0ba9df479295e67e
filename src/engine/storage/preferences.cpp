/*
 * Keeps values by key in one JSON object in memory and moves that object to and from disk as a
 * whole. Getters look a key up through `At` and fall back when its type or range doesn't suit;
 * setters go through `Set`, which marks the store changed only when the value differs. `Flush`
 * turns that mark into one save, so any number of changes in between cost a single write.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/base/log.h"
#include "engine/storage/saved_file.h"

namespace engine {

using Json = nlohmann::json;

struct Preferences::Store {
    Json values = Json::object();
    std::optional<SavedFile> file;
    bool changed = false;
    bool failureLogged = false;

    /// Null when absent.
    const Json& At(std::string_view key) const {
        static const Json kAbsent;
        const auto found = values.find(key);
        return found == values.end() ? kAbsent : *found;
    }

    void Set(std::string_view key, Json value) {
        // A new key starts as null here, which equals no number or string, so a first value is
        // stored even if it is 0.
        Json& stored = values[key];
        // 1 and 1.0 are equal, but only one of them reads as an integer.
        if (stored == value && stored.is_number_float() == value.is_number_float()) return;
        stored = std::move(value);
        changed = true;
    }
};

Preferences::Preferences() : store_(std::make_unique<Store>()) {}

Preferences::Preferences(const std::filesystem::path& dataFolder) : Preferences() {
    store_->file.emplace(dataFolder / "preferences.json").Load([this](const std::string& text) {
        Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        // With exceptions off, broken text parses to a discarded value, which isn't an object
        // either. Returning false makes `SavedFile` set this version aside; if no version is
        // accepted, the values stay an empty object.
        if (!parsed.is_object()) return false;
        store_->values = std::move(parsed);
        return true;
    });
}

Preferences::~Preferences() {
    Flush();
}

bool Preferences::Has(std::string_view key) const {
    return !store_->At(key).is_null();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json& value = store_->At(key);
    if (!value.is_number_integer()) return fallback;
    // Compared as a double, so 3000000000 gives the fallback instead of wrapping round.
    const auto wide = value.get<double>();
    const bool fits = wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
    return fits ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json& value = store_->At(key);
    // Integers count too: a stored 3 reads as 3.0, while 1e300 is beyond a float and gives the
    // fallback.
    const bool fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return fits ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = store_->At(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    store_->Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    store_->Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store_->Set(key, value);
}

void Preferences::Remove(std::string_view key) {
    if (store_->values.erase(key) > 0) store_->changed = true;
}

void Preferences::Clear() {
    if (!store_->values.empty()) store_->changed = true;
    store_->values.clear();
}

void Preferences::Flush() {
    // The mark is cleared before the save, so a failed write is not repeated on each call but
    // waits for the next change.
    if (!std::exchange(store_->changed, false) || !store_->file) return;
    // Text that isn't valid UTF-8 would make `dump` throw by default; here the bad bytes are
    // replaced.
    const std::string text = store_->values.dump(2, ' ', false, Json::error_handler_t::replace);
    try {
        store_->file->Save(text + '\n');
    } catch (const std::system_error& error) {
        if (std::exchange(store_->failureLogged, true)) return;
        LogWarning(std::string("Progress can't be saved: ") + error.what());
    }
}

}  // namespace engine

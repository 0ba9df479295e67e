#pragma once

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace core {

/// A dictionary stored as two lists of the same length, keys and values, for files that know no dictionaries.
template <class TKey, class TValue>
struct Serialization {
    Serialization() = default;
    explicit Serialization(std::map<TKey, TValue> dictionary) : target(std::move(dictionary)) {}

    const std::map<TKey, TValue>& ToDictionary() const { return target; }

    /// Before writing: the lists from the dictionary, in its order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// After reading: the dictionary from the pairs that both lists have.
    void OnAfterDeserialize() {
        target.clear();
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) target.emplace(keys[i], values[i]);
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
    std::map<TKey, TValue> target;
};

template <class TKey, class TValue>
void to_json(nlohmann::json& json, Serialization<TKey, TValue> record) {
    record.OnBeforeSerialize();
    json = {{"keys", record.keys}, {"values", record.values}};
}

template <class TKey, class TValue>
void from_json(const nlohmann::json& json, Serialization<TKey, TValue>& record) {
    record.keys = json.value("keys", std::vector<TKey>{});
    record.values = json.value("values", std::vector<TValue>{});
    record.OnAfterDeserialize();
}

}  // namespace core

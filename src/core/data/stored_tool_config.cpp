/*
 * Turns a `ToolConfig` into a `Value` tree and back. `Write` and `Read` pick a branch by the
 * field's type at compile time and recurse through records, which `Fields` opens up, and through
 * lists. Both go by position, without field names, so a change to the order in `Fields` makes data
 * stored before it unreadable or wrong.
 */
#include "core/data/stored_tool_config.h"

#include <tuple>
#include <type_traits>

#include "engine/base/errors.h"

namespace core {
namespace {

using engine::Value;

// A record is stored as the list of its fields. Naming them once keeps writing and reading in step.
// clang-format off
auto Fields(ToolInfo& r) { return std::tie(r._name, r.ID, r.Locked, r.type, r.toolClass, r.Prefab, r.toolSprite); }
auto Fields(ClothingInfo& r) { return std::tie(r.ID, r.Locked, r.Prefab, r.sprite); }
// For example, the ID "A-1-2", locked and with no sprite, is stored as the list "A-1-2", true,
// null.
auto Fields(DiyDiscInfo& r) { return std::tie(r.ID, r.Locked, r.sprite); }
auto Fields(ToolSummary& r) { return std::tie(r.ToolId, r.Prefab, r.ClothingLocked, r.downSprite); }
auto Fields(CustomerSummary& r) { return std::tie(r.name, r.tools); }
// clang-format on
auto Fields(ToolConfig& r) {
    return std::tie(r.toolInfos, r.lockedTool, r.lockedClothing, r.roleItems, r.allDiyDisc, r.lockedDiyDisc);
}

template <class T>
Value Write(T& field) {
    if constexpr (std::is_same_v<T, CataloguePicture>) {
        return field ? Value(field.name) : Value();
    } else if constexpr (std::is_same_v<T, engine::Prefab>) {
        return field.Name();
    } else if constexpr (std::is_enum_v<T>) {
        // Stored by number, so moving an enumerator changes what stored data means.
        return static_cast<int>(field);
    } else if constexpr (std::is_convertible_v<T, Value>) {
        return field;
    } else if constexpr (requires { Fields(field); }) {
        return std::apply([](auto&... parts) { return Value::List({Write(parts)...}); }, Fields(field));
    } else {
        Value list = Value::List();
        for (auto& item : field) list.AsList().push_back(Write(item));
        return list;
    }
}

template <class T>
void Read(const Value& stored, T& field, engine::Assets& assets) {
    if constexpr (std::is_same_v<T, CataloguePicture>) {
        // Null is how `Write` stores a picture without a name, so the field keeps its empty one.
        if (stored.IsNull()) return;
        field.name = stored.AsText();
        // Checked now, as it would be if the picture were loaded: a reward panel is a late place to find it missing.
        if (!assets.GetPack()->Has(engine::AssetKind::Sprite, field.name)) {
            throw engine::ContentError("the catalogue names a missing sprite '" + field.name + "'");
        }
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, engine::Prefab>) {
        field = T(stored.AsText());
    } else if constexpr (std::is_same_v<T, bool>) {
        field = stored.AsBool();
    } else if constexpr (std::is_scalar_v<T>) {
        field = static_cast<T>(stored.AsInt());
    } else if constexpr (requires { Fields(field); }) {
        std::size_t next = 0;
        // The comma fold runs from left to right, so `next` stays in step with the fields.
        std::apply([&](auto&... parts) { (Read(stored.AsList().at(next++), parts, assets), ...); }, Fields(field));
    } else {
        // Appends, so the list must start out empty, as it does in a fresh `ToolConfig`.
        for (const Value& item : stored.AsList()) Read(item, field.emplace_back(), assets);
    }
}

}  // namespace

// Taken by value because `Fields` ties non-const references, which a const configuration couldn't
// give.
Value StoreToolConfig(ToolConfig config) {
    return Write(config);
}

ToolConfig LoadToolConfig(engine::Assets& assets) {
    ToolConfig config;
    Read(assets.ReadValue(engine::AssetKind::Data, ToolConfig::kResource), config, assets);
    return config;
}

}  // namespace core

#pragma once

#include <optional>
#include <type_traits>

#include "engine/scene/reader.h"

// How each type of field is read from content and re-pointed in a copy. A type of your own is one of:
//  - an enumeration with `constexpr auto NamesOf(E) { return std::array{"First", "Second"}; }` beside it;
//  - a record with a static `Describe`;
//  - a class with `Read(const Value&, Reader&)`, and `Repoint(const Remap&)` if it holds references.

namespace engine {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

template <class T>
const Description& DescriptionOf();

template <class T>
void ReadField(T& out, const Value& value, Reader& reader);

template <class T>
void SetFromNode(Ref<T>& out, Node& node, const Value& path) {
    if constexpr (std::same_as<T, Node>) {
        out = node;
    } else {
        out = node.Get<T>();
        if (!out) path.Fail(node.Path() + " has no " + PlainName(typeid(T)));
    }
}

template <class T>
void ReadList(std::vector<T>& out, const Value& list, Reader& reader) {
    out.clear();
    for (const Value& item : list.AsList()) {
        if constexpr (kIsA<T, Ref>) {
            for (const Ref<Node>& node : reader.FindNodes(item)) SetFromNode(out.emplace_back(), *node, item);
        } else {
            ReadField(out.emplace_back(), item, reader);
        }
    }
}

/// An asset type that has a `kDrawnInSheets` member can be named by its short name.
template <class T>
void ReadAsset(std::shared_ptr<T>& out, const Value& value, Reader& reader) {
    std::string name;
    if constexpr (requires { T::kDrawnInSheets; })
        name = reader.SpriteName(value.AsText());
    else
        name = value.AsText();
    try {
        out = Global<Assets>().Load<std::remove_const_t<T>>(name);
    } catch (const ContentError& problem) {
        value.Fail(problem.what());
    }
}

template <class T>
void ReadField(T& out, const Value& value, Reader& reader) {
    if constexpr (requires { ReadPlain(out, value); }) {
        ReadPlain(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadChoice(value, NamesOf(T{})));
    } else if constexpr (kIsA<T, Ref>) {
        SetFromNode(out, reader.FindNode(value), value);
    } else if constexpr (kIsA<T, std::vector>) {
        ReadList(out, value, reader);
    } else if constexpr (kIsA<T, std::optional>) {
        ReadField(out.emplace(), value, reader);
    } else if constexpr (kIsA<T, std::shared_ptr>) {
        ReadAsset(out, value, reader);
    } else if constexpr (requires { out.Read(value, reader); }) {
        out.Read(value, reader);
    } else {
        DescriptionOf<T>().Read(&out, value, reader);
    }
}

template <class T>
void RepointField(T& field, const Remap& remap) {
    if constexpr (kIsA<T, Ref>) {
        field = remap(field.Get());
    } else if constexpr (kIsA<T, std::vector>) {
        for (auto& item : field) RepointField(item, remap);
    } else if constexpr (kIsA<T, std::optional>) {
        if (field) RepointField(*field, remap);
    } else if constexpr (requires { field.Repoint(remap); }) {
        field.Repoint(remap);
    } else if constexpr (requires { &T::Describe; }) {
        DescriptionOf<T>().Copy(&field, &field, remap);
    }
}

/// Reads a record that belongs to no node from the pack's data.
template <class T>
T ReadData(std::string_view name) {
    T data;
    Reader reader;
    ReadField(data, Global<Assets>().ReadValue(AssetKind::Data, name), reader);
    return data;
}

}  // namespace engine

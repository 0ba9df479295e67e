/*
 * Resolves what a file extends and the parameters it takes. `Expand` puts the parameters into the
 * file's content and has a `Merger` lay it over an empty map; `Apply` first lays down the bases,
 * each of which comes back to `Apply` with bases of its own, and then the layer's own entries, so
 * what comes later wins. Parameters are substituted file by file before merging, so a base sees
 * only its own. The `Shape` is handed down along the way and decides how keys are read.
 */
#include "editor/yaml/expand.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "editor/yaml/descendants.h"
#include "editor/yaml/parameters.h"

namespace editor {
namespace {

using engine::Value;

// An absent key counts as an empty map. The empty vector is static because a reference to it is
// returned.
const std::vector<Value::Entry>& EntriesAt(const Value& map, std::string_view key) {
    static const std::vector<Value::Entry> kNone;
    const Value* found = map.Find(key);
    return found == nullptr ? kNone : found->AsMap();
}

// Under a node, `children` is a `Children` map whose entries are nodes again; the other keys lead
// to `Data`, and below that it stays `Data`.
Shape ShapeBelow(Shape shape, std::string_view key) {
    if (shape == Shape::Children) return Shape::Node;
    return shape == Shape::Node && key == "children" ? Shape::Children : Shape::Data;
}

/// The file's content, for these values of its parameters. `user` is where it was asked for.
Value Instantiate(const Value& file, const Parameters& given, const Value& user, Shape shape) {
    Parameters parameters;
    for (const auto& [name, fallback] : EntriesAt(file, "params")) {
        const auto found = given.find(name);
        if (found == given.end() && fallback.IsNull())
            user.Fail(fmt::format("'with' must set the parameter '{}'", name));
        // A default may use the parameters declared above it: with `a: 2` and `b: ${a}`, `b` is 2,
        // or 5 if the user sets `a` to 5.
        parameters[name] = found == given.end() ? Substitute(fallback, parameters) : found->second;
    }
    Value body = file;
    // Taken off the copy, so that a base does not hand these down to the file that extends it.
    for (const char* key : {"params", "abstract", "resource"}) body.Erase(key);
    // In a data file `name` is an ordinary field and stays.
    if (shape == Shape::Node) body.Erase("name");
    return Substitute(body, parameters);
}

/// Lays maps over one another.
class Merger {
public:
    explicit Merger(const YamlFiles& files) : files_(files) {}

    void Apply(Value& target, const Value& layer, Shape shape) {
        // In a `children` map, `extends` would be the name of a child.
        const bool extends = shape != Shape::Children && layer.Find("extends") != nullptr;
        if (extends) ApplyBases(target, layer, shape);
        for (const auto& [key, value] : layer.AsMap()) {
            if (extends && (key == "extends" || key == "with")) continue;
            if (shape == Shape::Children && key.starts_with('/')) {
                // Searched in what has been merged so far, so the node must come from a base or
                // from an earlier entry of this layer.
                const Descendant found = FindDescendant(target, key, value);
                ApplyEntry(*found.siblings, found.name, value, shape);
            } else {
                ApplyEntry(target, key, value, shape);
            }
        }
        target.origin = layer.origin;
    }

    /// A value that has nothing beneath it, though the maps inside it may extend files.
    Value Alone(const Value& value) {
        // A map is laid over an empty one rather than copied, because only `Apply` resolves an
        // `extends` inside it.
        Value result = value.IsMap() ? Value::Map() : value;
        if (value.IsMap()) Apply(result, value, Shape::Data);
        if (value.IsList()) {
            for (Value& item : result.AsList()) item = Alone(item);
        }
        return result;
    }

private:
    void ApplyEntry(Value& target, const std::string& key, const Value& value, Shape shape) {
        // `tags+: [c]` over `tags: [a, b]` gives `[a, b, c]`; without the plus the list would be
        // replaced.
        if (key.ends_with('+')) return Append(target, key.substr(0, key.size() - 1), value);
        if (value.IsNull()) return Remove(target, key, value, shape);
        Value* below = target.Find(key);
        if (!value.IsMap()) {
            target.Set(key, Alone(value));
        } else {
            // `{y: 3}` over `{x: 1, y: 2}` gives `{x: 1, y: 3}`. Over anything but a map, the
            // value starts from an empty map.
            Apply(below != nullptr && below->IsMap() ? *below : target.Set(key, Value::Map()), value,
                  ShapeBelow(shape, key));
        }
    }

    void Append(Value& target, const std::string& key, const Value& more) {
        const Value items = Alone(more);
        Value* list = target.Find(key);
        if (list == nullptr) {
            list = &target.Set(key, Value::List());
            list->origin = more.origin;
        }
        for (const Value& item : items.AsList()) list->AsList().push_back(item);
    }

    static void Remove(Value& target, const std::string& key, const Value& where, Shape shape) {
        // A bare `Name:` reads as `~`, though a new and empty child or component was probably meant.
        const bool isPart = shape == Shape::Children || (shape == Shape::Node && std::isupper(key[0]) != 0);
        // Other keys, such as `art`, may be removed even where they are absent.
        if (isPart && target.Find(key) == nullptr) {
            where.Fail(fmt::format("there is no '{}' to remove; an empty one is written {{}}", key));
        }
        target.Erase(key);
    }

    void ApplyBases(Value& target, const Value& layer, Shape shape) {
        const Value& extends = layer.At("extends");
        std::set<std::string> declared;
        for (const Value& base : extends.IsList() ? extends.AsList() : std::vector{extends}) {
            const Value& name = base.IsMap() ? base.At("from") : base;
            const Value* file = files_.Find(name.AsText());
            if (file == nullptr) name.Fail(fmt::format("there is no valid file '{}.yaml' to extend", name.AsText()));
            std::set<std::string> own;
            for (const auto& entry : EntriesAt(*file, "params")) own.insert(entry.key);

            Parameters given;
            // The layer's `with` goes to each base, and a base's own `with` is read after it and
            // wins.
            for (const auto& [key, value] : EntriesAt(layer, "with")) given[key] = value;
            if (base.IsMap()) {
                CheckDeclared(base, own);
                for (const auto& [key, value] : EntriesAt(base, "with")) given[key] = value;
            }
            ApplyBase(target, Instantiate(*file, given, name, shape), name, shape);
            declared.merge(own);
        }
        // Checked after the loop, since a key of the layer's `with` need only be a parameter of
        // one of the bases.
        CheckDeclared(layer, declared);
    }

    void ApplyBase(Value& target, const Value& base, const Value& name, Shape shape) {
        // Without this, files that extend each other would recurse without end. The file given to
        // `Expand` is not in `open_` at first, so a loop through it is noticed on the second time
        // round.
        if (std::ranges::count(open_, name.AsText()) != 0) name.Fail(fmt::format("'{}' extends itself", name.AsText()));
        open_.push_back(name.AsText());
        Apply(target, base, shape);
        open_.pop_back();
    }

    static void CheckDeclared(const Value& user, const std::set<std::string>& declared) {
        for (const auto& [key, value] : EntriesAt(user, "with")) {
            if (!declared.contains(key)) value.Fail(fmt::format("what this extends has no parameter '{}'", key));
        }
    }

    const YamlFiles& files_;
    std::vector<std::string> open_;  // The files being applied, outermost first.
};

}  // namespace

bool IsAbstract(const Value& file) {
    if (!file.IsMap()) return false;
    const Value* abstract = file.Find("abstract");
    return (abstract != nullptr && abstract->AsBool()) ||
           std::ranges::any_of(EntriesAt(file, "params"), [](const auto& entry) { return entry.value.IsNull(); });
}

Value Expand(const YamlFiles& files, const std::string& name, Shape shape) {
    const Value& file = *files.Find(name);
    Merger merger(files);
    // A data file may also be a list or a single value, which has no keys for parameters or bases.
    if (shape == Shape::Data && !file.IsMap()) return merger.Alone(Substitute(file, {}));
    Value result = Value::Map();
    merger.Apply(result, Instantiate(file, {}, file, shape), shape);
    return result;
}

}  // namespace editor

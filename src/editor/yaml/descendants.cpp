/*
 * Looks for a path of names in a tree of `children` maps, one level at a time. `Follow` tests
 * whether the whole path leads down from one map, and `FindDescendant` tries that on each map of a
 * level before it goes deeper, so a shallow match hides deeper ones and only matches of the same
 * level can tie.
 */
#include "editor/yaml/descendants.h"

#include <fmt/core.h>

#include <span>
#include <vector>

#include "editor/support/text.h"

namespace editor {
namespace {

using engine::Value;

/// The `children` map that holds the last of the names, if they lead down from this one.
Value* Follow(Value* children, std::span<const std::string> names) {
    // `names` must not be empty here; the loop in `FindDescendant` does not run if it is.
    Value* node = children == nullptr ? nullptr : children->Find(names.front());
    if (node == nullptr) return nullptr;
    return names.size() == 1 ? children : Follow(node->Find("children"), names.subspan(1));
}

}  // namespace

Descendant FindDescendant(Value& children, std::string_view path, const Value& user) {
    const std::vector<std::string> names = Split(path, "/");
    for (std::vector<Value*> level = {&children}; !level.empty() && !names.empty();) {
        std::vector<Value*> matches;
        std::vector<Value*> deeper;
        for (Value* siblings : level) {
            if (Value* match = Follow(siblings, names)) matches.push_back(match);
            for (Value::Entry& child : siblings->AsMap()) {
                if (Value* below = child.value.Find("children")) deeper.push_back(below);
            }
        }
        if (matches.size() > 1) user.Fail(fmt::format("'{}' fits {} nodes equally well", path, matches.size()));
        if (matches.size() == 1) return {matches.front(), names.back()};
        level = std::move(deeper);
    }
    user.Fail(fmt::format("there is no inherited node '{}'", path));
}

}  // namespace editor

/*
 * Remembers the paths of nodes that were left out, then clears the entries that name them from the
 * lists in a finished document. `Add` is called while the tree is being built, `RemoveMentions`
 * after it, since the paths of all the kept nodes must be known to spare an entry that also fits
 * one of them.
 */
#include "editor/yaml/dropped_nodes.h"

#include <algorithm>
#include <functional>

#include "editor/support/text.h"

namespace editor {
namespace {

using engine::Value;
using Paths = std::vector<std::string>;

/// Whether a path as written in a field could lead to one of these nodes.
bool FitsAny(const std::string& written, const Paths& nodes) {
    const std::vector<std::string> wanted = Split(written, "/");
    return !wanted.empty() && std::ranges::any_of(nodes, [&](const std::string& path) {
        const std::vector<std::string> names = Split(path, "/");
        // Compared from the last name backwards, so `Ani/Packet` fits `/Town/Ani/Packet` but not
        // `/Town/Packet`.
        return names.size() >= wanted.size() &&
               std::equal(wanted.rbegin(), wanted.rend(), names.rbegin(), MatchesWildcard);
    });
}

void VisitNodes(Value& node, const std::string& path, const std::function<void(Value&, const std::string&)>& visit) {
    visit(node, path);
    // This is the built form, where `children` is a list on each node; `Add` sees the written
    // form, a map that may be absent.
    for (Value& child : node.Find("children")->AsList())
        VisitNodes(child, path + "/" + child.At("name").AsText(), visit);
}

void RemoveEntries(Value& fields, const std::function<bool(const Value&)>& isGone) {
    if (fields.IsMap()) {
        for (Value::Entry& entry : fields.AsMap()) RemoveEntries(entry.value, isGone);
    } else if (fields.IsList()) {
        // Only list entries go. A field of a map keeps its text, even if that names a dropped
        // node.
        std::erase_if(fields.AsList(), isGone);
        for (Value& item : fields.AsList()) RemoveEntries(item, isGone);
    }
}

}  // namespace

void DroppedNodes::Add(const std::string& path, const Value& node) {
    paths_.push_back(path);
    if (const Value* children = node.Find("children")) {
        for (const auto& [name, child] : children->AsMap()) Add(path + "/" + name, child);
    }
}

void DroppedNodes::RemoveMentions(Value& top) const {
    if (paths_.empty()) return;
    Paths kept;
    VisitNodes(top, "", [&](Value&, const std::string& path) { kept.push_back(path); });
    const auto isGone = [&](const Value& entry) {
        return entry.IsScalar() && FitsAny(entry.AsText(), paths_) && !FitsAny(entry.AsText(), kept);
    };
    VisitNodes(top, "", [&](Value& node, const std::string&) { RemoveEntries(*node.Find("components"), isGone); });
}

}  // namespace editor

/*
 * Builds the engine's form of an expanded scene or template, from the top node down. `Build` works
 * out the sheet and the anchor of a node, writes its pose relative to its parent, and hands both
 * on to the children as their `Footing`. Optional children whose art or place is missing are noted
 * in `dropped` instead of being built, and once the whole tree stands, the list entries that name
 * them are removed. Each child is built within its own `Collect`, so that its mistakes need not
 * stop its siblings.
 */
#include "editor/yaml/node_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "editor/yaml/dropped_nodes.h"

namespace editor {
namespace {

using engine::Value;
using engine::Vec2;
using engine::Vec3;

constexpr std::string_view kRenderer = "SpriteRenderer";
constexpr std::array<std::string_view, 3> kRendererKeys = {"order", "layer", "color"};
// A key in neither list is taken for a component, so a new key of a node must be added here.
constexpr std::array<std::string_view, 9> kNodeKeys = {"active", "pos", "rot",      "scale",   "sheet",
                                                       "art",    "at",  "optional", "children"};

/// Where a node stands in the art.
struct Footing {
    // Empty until a node from the top down names one.
    std::string sheet;
    Vec2 anchor{};  // From the sheet's origin.
};

// `Town/Gate` names its sheet itself; a bare `Gate` is looked up in the sheet in force.
bool IsFullName(const Value& name) {
    return name.AsText().find('/') != std::string::npos;
}

bool FlagOr(const Value& node, std::string_view key, bool fallback) {
    const Value* flag = node.Find(key);
    return flag == nullptr ? fallback : flag->AsBool();
}

// `z` stands in for a missing third number: 0 for `pos` and `rot`, but 1 for `scale`, so `[2, 3]`
// scales by (2, 3, 1).
Vec3 ReadVector(const Value& list, float z) {
    const auto& items = list.AsList();
    if (items.size() != 2 && items.size() != 3) list.Fail("expected [x, y] or [x, y, z]");
    return {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : z};
}

Value ToValue(const Vec3& vector) {
    return Value::List({vector.x, vector.y, vector.z});
}

void SetPose(Value& result, const Value& node, Vec2 place) {
    // `pos` is added to the place from the art, not put instead of it: a place of (10, 4) and a
    // `pos` of `[1, 2]` give (11, 6, 0).
    Vec3 position(place, 0);
    Vec3 rotation(0);
    Vec3 scale(1);
    if (const Value* pos = node.Find("pos")) position += ReadVector(*pos, 0);
    if (const Value* rot = node.Find("rot"))
        rotation = rot->IsList() ? ReadVector(*rot, 0) : Vec3(0, 0, rot->AsFloat());
    if (const Value* size = node.Find("scale")) {
        // A single number scales x and y alone: 2 gives (2, 2, 1). Likewise, a single `rot` turns
        // about z.
        scale = size->IsList() ? ReadVector(*size, 1) : Vec3(size->AsFloat(), size->AsFloat(), 1);
    }
    result.Set("pos", ToValue(position));
    result.Set("rot", ToValue(rotation));
    result.Set("scale", ToValue(scale));
}

/// Spells out the renderer that `art`, `order`, `layer` and `color` are short for.
void AddRendererFields(Value& components, const Value& node, const std::string& sheet) {
    if (const Value* art = node.Find("art")) {
        if (components.Find(kRenderer) == nullptr) {
            // A renderer made from `art` goes before the other components; one that was written
            // out keeps its position and its other fields.
            components.AsMap().insert(components.AsMap().begin(), {std::string(kRenderer), Value::Map()});
            components.Find(kRenderer)->origin = art->origin;
        }
        const std::string name = IsFullName(*art) ? art->AsText() : sheet + "/" + art->AsText();
        components.Find(kRenderer)->Set("sprite", name).origin = art->origin;
    }
    // Comes after `art`, which may just have made the renderer that these keys need. They replace
    // fields of the same name in it.
    for (const std::string_view key : kRendererKeys) {
        const Value* value = node.Find(key);
        if (value == nullptr) continue;
        Value* renderer = components.Find(kRenderer);
        if (renderer == nullptr) value->Fail(fmt::format("'{}' needs an 'art' or a {} beside it", key, kRenderer));
        renderer->Set(key, *value);
    }
}

Value ComponentsOf(const Value& node, const std::string& sheet) {
    Value components = Value::Map();
    for (const auto& [key, fields] : node.AsMap()) {
        if (std::ranges::count(kNodeKeys, key) + std::ranges::count(kRendererKeys, key) != 0) continue;
        // The top node arrives without its `name`, as `Expand` takes it off, so one found here
        // belongs to a child.
        if (key == "name") fields.Fail("only a file's top node has a 'name'; a child is named by its key");
        if (!fields.IsMap())
            fields.Fail(fmt::format("'{}' is neither a key of a node nor a component with fields", key));
        components.Set(key, fields);
    }
    AddRendererFields(components, node, sheet);
    return components;
}

class NodeBuilder {
public:
    NodeBuilder(const Places& places, Problems& problems, const std::string& document)
        : places_(places), problems_(problems), document_(document) {}

    Value Build(const Value& node, const std::string& name, const std::string& path, const Footing& parent) {
        const Value* ownSheet = node.Find("sheet");
        Vec2 anchor = parent.anchor;
        const std::string& sheet = SheetOf(node, parent);
        if (const Value* art = node.Find("art")) {
            const Place& place = Require(*art, sheet);
            if (!place.isSprite) art->Fail(fmt::format("'{}' is a point, not a sprite", art->AsText()));
            // The art moves the anchor only if it lies in the inherited sheet. A place in another
            // sheet is measured from a different origin and cannot be compared with the parent's
            // anchor.
            if (!IsFullName(*art) && ownSheet == nullptr) anchor = place.position;
        }
        if (const Value* at = node.Find("at")) {
            if (IsFullName(*at)) at->Fail("'at' names a place of the sheet in force, with no slash");
            // Looked up in the parent's sheet even if this node names its own, and it overrides
            // the anchor from `art`.
            anchor = Require(*at, parent.sheet).position;
        }

        Value result = Value::Map();
        result.origin = node.origin;
        result.Set("name", name);
        result.Set("active", FlagOr(node, "active", true));
        // Both anchors count from the same sheet's origin: a parent at (100, 50) and a place at
        // (130, 40) give (30, -10).
        SetPose(result, node, anchor - parent.anchor);
        result.Set("sheet", sheet);
        result.Set("components", ComponentsOf(node, sheet));
        // A node with a sheet of its own starts afresh: its children are placed from that sheet's
        // origin.
        result.Set("children", BuildChildren(node, path, {sheet, ownSheet == nullptr ? anchor : Vec2(0)}));
        return result;
    }

    DroppedNodes dropped;

private:
    static const std::string& SheetOf(const Value& node, const Footing& parent) {
        const Value* sheet = node.Find("sheet");
        return sheet == nullptr ? parent.sheet : sheet->AsText();
    }

    Value BuildChildren(const Value& node, const std::string& path, const Footing& footing) {
        Value built = Value::List();
        const Value* children = node.Find("children");
        if (children == nullptr) return built;
        for (const Value::Entry& child : children->AsMap()) {
            const std::string childPath = path + "/" + child.key;
            const auto buildChild = [&] {
                // Tested before `Build`, where the missing art would be an error.
                if (IsDropped(child.value, footing)) return dropped.Add(childPath, child.value);
                built.AsList().push_back(Build(child.value, child.key, childPath, footing));
            };
            problems_.Collect(buildChild, document_);
        }
        return built;
    }

    // Must look in the same sheets as `Build`, `art` in the node's own and `at` in the parent's,
    // or a node could pass here and fail there.
    bool IsDropped(const Value& node, const Footing& parent) const {
        const auto lacks = [&](const Value* name, const std::string& sheet) {
            return name != nullptr && Find(*name, sheet) == nullptr;
        };
        return FlagOr(node, "optional", false) &&
               (lacks(node.Find("art"), SheetOf(node, parent)) || lacks(node.Find("at"), parent.sheet));
    }

    const Place* Find(const Value& name, const std::string& sheet) const {
        const auto found = places_.find(IsFullName(name) ? name.AsText() : sheet + "/" + name.AsText());
        return found == places_.end() ? nullptr : &found->second;
    }

    const Place& Require(const Value& name, const std::string& sheet) const {
        if (const Place* place = Find(name, sheet)) return *place;
        if (IsFullName(name)) name.Fail(fmt::format("there is no sprite '{}'", name.AsText()));
        if (sheet.empty()) name.Fail(fmt::format("no sheet is in force in which to find '{}'", name.AsText()));
        name.Fail(fmt::format("the sheet '{}' has no '{}'", sheet, name.AsText()));
    }

    // The builder lives only as long as one call of `BuildNodeDocument`, so it can refer to the
    // caller's objects.
    const Places& places_;
    Problems& problems_;
    const std::string& document_;
};

}  // namespace

Value BuildNodeDocument(const Value& top, const std::string& name, const Places& places, Problems& problems,
                        const std::string& document) {
    NodeBuilder builder(places, problems, document);
    // The top starts with no sheet and an anchor of (0, 0). `IsDropped` is asked only about
    // children, so `optional` does not remove the top.
    Value result = builder.Build(top, name, "", {});
    builder.dropped.RemoveMentions(result);
    return result;
}

}  // namespace editor

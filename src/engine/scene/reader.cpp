/*
 * Turns written values into nodes, numbers, colours and choices, and fails at the value when it
 * has the wrong shape. A path is split at its slashes, and each step starts from the single node
 * that the step before it found. The first step searches outward through the ancestors, the later
 * ones only downward. The plain readers are overloads told apart by the type of their output.
 */
#include "engine/scene/reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// Only a `*` at the end is special: `Tray*` matches `Tray` and `Tray2`, and `*` alone matches
// every name.
bool Matches(const Node& node, std::string_view name) {
    return name.ends_with('*') ? node.Name().starts_with(name.substr(0, name.size() - 1)) : node.Name() == name;
}

/// The matches below `top`: all of them for a wildcard, otherwise those at the shallowest depth that has any.
Refs<Node> FindBelow(Node& top, std::string_view name) {
    Refs<Node> found;
    if (name.ends_with('*')) {
        top.ForEach([&](Node& node) {
            if (&node != &top && Matches(node, name)) found.emplace_back(node);
        });
        return found;
    }
    // Breadth first: `next` gathers the children of `level`, and the exchange leaves it empty for
    // the following depth. A level is searched to its end even after a match, so that two equal
    // names at one depth both come back and the caller can report them.
    for (std::vector<Node*> level{&top}, next; found.empty() && !level.empty(); level = std::exchange(next, {})) {
        for (const Node* parent : level) {
            for (const auto& child : parent->Children()) {
                if (Matches(*child, name)) found.emplace_back(*child);
                next.push_back(child.get());
            }
        }
    }
    return found;
}

// Widens the search one ancestor at a time, so a match anywhere below `from` beats one that is
// only below its parent.
Refs<Node> FindNearest(Node& from, std::string_view name) {
    for (Node* scope = &from; scope != nullptr; scope = scope->Parent().Get()) {
        if (Refs<Node> found = FindBelow(*scope, name); !found.empty()) return found;
        // FindBelow leaves out the scope itself. Other ancestors turn up as children of the next
        // scope, but the topmost node has to be compared here.
        if (!scope->Parent() && scope->Name() == name) return {scope};
    }
    return {};
}

// At the top of the tree `..` gives an empty list, which FindNodes reports as a missing node.
Refs<Node> FindStep(Node& from, std::string_view name, bool isFirst) {
    if (name == ".") return {from};
    if (name == "..") return from.Parent() ? Refs<Node>{from.Parent()} : Refs<Node>{};
    return isFirst ? FindNearest(from, name) : FindBelow(from, name);
}

// `out` must have room for `most` floats in a row. When the list is shorter, the rest keep their
// values.
void ReadNumbers(float* out, const Value& value, std::size_t least, std::size_t most) {
    if (!value.IsList() || value.AsList().size() < least || value.AsList().size() > most) {
        value.Fail(fmt::format("expected a list of {} numbers", most));
    }
    for (const Value& number : value.AsList()) *out++ = number.AsFloat();
}

}  // namespace

Refs<Node> Reader::FindNodes(const Value& path) const {
    if (node_ == nullptr) path.Fail("a node can't be named here");
    const std::string_view text = path.AsText();
    Refs<Node> found{node_};
    // `Trays/Wipe` gives the steps 0 to 5 and 6 to 10, then `start` is 11 and the loop ends.
    // Because of the `<=`, an empty text or a slash at the end still makes a step, with an empty
    // name.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        const std::string_view name = text.substr(start, end - start);
        found = FindStep(*found.front(), name, start == 0);
        if (found.empty()) path.Fail(fmt::format("there is no node '{}' near {}", text, node_->Path()));
        // Several matches are accepted only from a wildcard in the last step, because any other
        // step must leave one node to go on from.
        if (found.size() > 1 && !(end == text.size() && name.ends_with('*'))) {
            path.Fail(fmt::format("'{}' could be {} or {}", name, found[0]->Path(), found[1]->Path()));
        }
        start = end + 1;
    }
    return found;
}

Node& Reader::FindNode(const Value& path) const {
    const Refs<Node> found = FindNodes(path);
    if (found.size() > 1) path.Fail("expected one node, not several");
    return *found.front();
}

// With the sheet `shop`, `star` becomes `shop/star`, while `menu/star` has a slash and counts as
// full already.
std::string Reader::SpriteName(const std::string& name) const {
    return sheet_.empty() || name.find('/') != std::string::npos ? name : sheet_ + "/" + name;
}

void ReadPlain(bool& out, const Value& value) {
    out = value.AsBool();
}

void ReadPlain(int& out, const Value& value) {
    out = value.AsInt();
}

void ReadPlain(float& out, const Value& value) {
    out = value.AsFloat();
}

void ReadPlain(std::string& out, const Value& value) {
    out = value.AsText();
}

void ReadPlain(Vec2& out, const Value& value) {
    ReadNumbers(&out.x, value, 2, 2);
}

void ReadPlain(Vec3& out, const Value& value) {
    ReadNumbers(&out.x, value, 2, 3);
}

void ReadPlain(Vec4& out, const Value& value) {
    ReadNumbers(&out.x, value, 4, 4);
}

void ReadPlain(Color& out, const Value& value) {
    std::string text = value.AsText();
    // The short form is opaque: `#ff86aa` is read as `#ff86aaff`.
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The parse stops at the first character that isn't a hex digit, so it reaches `end` only when
    // all eight are. Eight digits just fill 32 bits and can't overflow.
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        value.Fail("expected a colour such as \"#ff86aa\"");
    }
    // The first pair of digits lands in the highest byte: 0xff86aaff shifted by 16 and cut to a
    // byte gives 0x86, the green.
    const auto channel = [rgba](unsigned shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    out = ToColor({channel(24), channel(16), channel(8), channel(0)});
}

void ReadPlain(Value& out, const Value& value) {
    out = value;
}

// The order of `names` must agree with the numbers that the caller makes of the result: `right` in
// `left, right` gives 1.
int ReadChoice(const Value& value, std::span<const char* const> names) {
    const auto found = std::find(names.begin(), names.end(), value.AsText());
    if (found == names.end()) value.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

}  // namespace engine

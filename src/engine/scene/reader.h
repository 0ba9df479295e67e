#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/color.h"
#include "engine/base/errors.h"
#include "engine/scene/description.h"
#include "engine/scene/global.h"
#include "engine/scene/node.h"

namespace engine {

/// Resolves the names in a component's fields. Every failure is a `ContentError` with file and line.
class Reader {
public:
    /// For data that belongs to no node.
    Reader() = default;
    explicit Reader(Node& node, std::string sheet = {}) : node_(&node), sheet_(std::move(sheet)) {}

    Node& GetNode() const { return *node_; }
    /// The node at a path, as docs/content.md defines it.
    Node& FindNode(const Value& path) const;
    /// The same, but a last name that ends in `*` gives every match.
    Refs<Node> FindNodes(const Value& path) const;
    /// A sprite's full name, given its full or its short one.
    std::string SpriteName(const std::string& name) const;

private:
    Node* node_ = nullptr;
    std::string sheet_;
};

/// From each node and component of an original to its copy.
class Remap {
public:
    void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }

    /// The copy of `original`, or `original` when it lies outside what was copied.
    template <class T>
    T* operator()(T* original) const {
        const auto found = copies_.find(original);
        return found == copies_.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

/// Collects the complaints of `Component::Check`.
class ContentCheck {
public:
    ContentCheck(Origin origin, std::vector<std::string>& problems) : origin_(std::move(origin)), problems_(problems) {}

    /// Reports `reason` at the component's line unless `holds`, and returns `holds`.
    bool Require(bool holds, std::string_view reason) { return Require(holds, reason, origin_); }
    bool Require(bool holds, std::string_view reason, const Origin& at) {
        if (!holds) problems_.push_back(at.Prefix().append(reason));
        return holds;
    }

private:
    Origin origin_;
    std::vector<std::string>& problems_;
};

void ReadPlain(bool& out, const Value& value);
void ReadPlain(int& out, const Value& value);
void ReadPlain(float& out, const Value& value);
void ReadPlain(std::string& out, const Value& value);
void ReadPlain(Vec2& out, const Value& value);
/// Two numbers leave z as it is.
void ReadPlain(Vec3& out, const Value& value);
void ReadPlain(Vec4& out, const Value& value);
void ReadPlain(Color& out, const Value& value);
void ReadPlain(Value& out, const Value& value);
/// The index of the value's text in `names`.
int ReadChoice(const Value& value, std::span<const char* const> names);

}  // namespace engine

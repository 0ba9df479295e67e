#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

class Reader;

/// Names a template in the pack, or a node inside one. Holding it costs nothing: the template is built when it is
/// first looked at, and forgotten when the scene changes.
///
/// Content writes it as `customers/alba`, or `customers/alba#Trays/Wipe` with a path of direct children.
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::string name) : name_(std::move(name)) {}

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Prefab&) const = default;
    const std::string& Name() const { return name_; }

    /// The dormant original. It can be read, but none of its hooks ever runs.
    Node& Original() const;
    /// The prefab for one of the original's descendants.
    Prefab Part(const Node& descendant) const;
    Node& CopyTo(Node& parent) const { return Original().CopyTo(parent); }

    void Read(const Value& value, Reader& reader);
    static void ForgetOriginals();

private:
    std::string TemplateName() const { return name_.substr(0, name_.find('#')); }

    std::string name_;
};

}  // namespace engine

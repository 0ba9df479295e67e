#pragma once

#include <string>
#include <vector>

#include "engine/base/value.h"

namespace editor {

/// The optional nodes that one document lost, remembered so that the list entries that name them can go too.
class DroppedNodes {
public:
    /// Notes a node, as it was written, and all below it. `path` is its names from the top, each after a slash.
    void Add(const std::string& path, const engine::Value& node);

    /// Removes from the components of a finished document each list entry that fits a dropped node and no other.
    void RemoveMentions(engine::Value& top) const;

private:
    std::vector<std::string> paths_;
};

}  // namespace editor
